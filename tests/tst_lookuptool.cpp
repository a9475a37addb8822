// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// hebrewverbs-lookup, run as a user runs it: words or a text in, the
// readings or the study list on standard output, what went wrong on
// standard error, and the exit status.
#include "asnobody.h"
#include "testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

namespace {

const QString fixtureDir = QStringLiteral(TEST_DATA_DIR "/lookup");
const QString libraryDir = QStringLiteral(LEXICON_DIR "/verbs");

// What one run of the tool left behind. The -1 stays when the tool did not start, crashed or ran
// out of time; no test expects that status, so such a run fails its test and is not taken for a
// real result.
struct LookupRun
{
    int exitCode = -1;
    QString output;
    // Standard error cut into lines, with empty lines left out, so a silent run compares equal to
    // an empty list.
    QStringList errors;
};

// Starts the tool, hands it the whole input and waits for its end before reading either stream.
// With no input given, standard input ends at once, so a tool that reads it finds no words there.
LookupRun runLookup(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables change which Qt messages are printed and how they look. Left over from the
    // caller's shell, they could break the comparisons with exact lines on standard error.
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    environment.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    process.setProcessEnvironment(environment);
    process.start(besideTestProgram(QStringLiteral(LOOKUP_TOOL)), arguments);
    process.write(input);
    // Marks the end of standard input once the written bytes have gone out. Without it a tool
    // reading to the end of its input would wait on, and the run would end in the timeout below.
    process.closeWriteChannel();
    LookupRun run;
    // Two minutes leave room for the row with 400,000 words on one line. A tool that could not be
    // started also makes waitForFinished return false.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

// Puts the small library in front of the arguments. Tests that choose their own folder, or need
// none, call runLookup directly.
QStringList onFixture(QStringList arguments)
{
    return QStringList{QStringLiteral("--verbs"), fixtureDir} + arguments;
}

} // namespace

// The tests share no state: each run is a new process with its own arguments and input, so they
// can be run singly or in another order.
class tst_LookupTool : public QObject
{
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void standardInput();
    void json();
    void table();
    void studyList();
    void studyListJson();
    void exitStatus_data();
    void exitStatus();
    void unreadableFolder();
    void badInput_data();
    void badInput();
    void helpAndVersion();
    void shippedLibrary_data();
    void shippedLibrary();
};

void tst_LookupTool::words_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");

    // The exact reading is the flagged one and is printed as "the window's answer"; the prefix
    // reading below it names the prefix and the remaining form separately.
    QTest::newRow("exact and a prefix")
        << QStringList{"שכתבתי"}
        << "שכתבתי\n"
           "  exact, the window's answer: שכתב, pi'el (פיעל), past שכתב, \"To rewrite\"\n"
           "    עבר אני\n"
           "  prefix ש + כתבתי: כתב, qal (פעל), past כתב, \"To write\"\n"
           "    עבר אני\n"
        << 0;
    QTest::newRow("two binyanim")
        << QStringList{"תאבד"}
        << "תאבד\n"
           "  exact, the window's answer: אבד, pi'el (פיעל), past איבד, \"To lose\"\n"
           "    עתיד אתה, עתיד היא\n"
           "  exact: אבד, qal (פעל), past אבד, \"To be lost, perish\"\n"
           "    עתיד אתה, עתיד היא\n"
        << 0;
    // Variant readings print the form that was found, not the word as typed, and neither of the
    // two is called the window's answer.
    QTest::newRow("full spelling") << QStringList{"סדרתי"}
                                   << "סדרתי\n"
                                      "  variant סידרתי: סידר, pi'el (פיעל), past סידר, \"To arrange\"\n"
                                      "    עבר אני\n"
                                      "  variant סודרתי: סידר, pu'al (פועל), past סודר, \"To be arranged\"\n"
                                      "    עבר אני\n"
                                   << 0;
    // The heading repeats the word with its points, while prefix and form below are bare letters.
    QTest::newRow("points and a prefix") << QStringList{"וְכָתַבְתִּי"}
                                         << "וְכָתַבְתִּי\n"
                                            "  prefix ו + כתבתי: כתב, qal (פעל), past כתב, \"To write\"\n"
                                            "    עבר אני\n"
                                         << 0;
    // One word without a reading is enough for status 1, even though the other word was read. It
    // is an answer and not an error, so it stands on standard output and standard error stays
    // empty.
    QTest::newRow("one word without a reading")
        << QStringList{"כתבו", "אין"}
        << "כתבו\n"
           "  exact, the window's answer: כתב, qal (פעל), past כתב, \"To write\"\n"
           "    עבר הם, עבר הן\n"
           "אין\n"
           "  no reading\n"
        << 1;
    // An argument is itself split at blanks and tabs, and the blanks at its ends yield no empty
    // word. The output is therefore that of the row above, where the words were two arguments.
    QTest::newRow("two words in one argument")
        << QStringList{"  כתבו\tאין "}
        << "כתבו\n"
           "  exact, the window's answer: כתב, qal (פעל), past כתב, \"To write\"\n"
           "    עבר הם, עבר הן\n"
           "אין\n"
           "  no reading\n"
        << 1;
}

void tst_LookupTool::words()
{
    QFETCH(QStringList, words);
    QFETCH(QString, output);
    QFETCH(int, exitCode);

    const LookupRun run = runLookup(onFixture(words));

    QCOMPARE(run.output, output);
    QCOMPARE(run.errors, QStringList());
    QCOMPARE(run.exitCode, exitCode);
}

void tst_LookupTool::standardInput()
{
    // With no words among the arguments the tool takes them from standard input. The input has two
    // words on one line, an empty line, a line of blanks and CRLF endings: three words come out,
    // and the carriage return does not stick to הגעתי.
    const LookupRun run = runLookup(onFixture({}), "כתבו ולך\n\n  \r\nהגעתי\r\n");

    QCOMPARE(run.output,
             QStringLiteral("כתבו\n"
                            "  exact, the window's answer: כתב, qal (פעל), past כתב, \"To write\"\n"
                            "    עבר הם, עבר הן\n"
                            "ולך\n"
                            "  prefix ו + לך: הלך, qal (פעל), past הלך, \"To go\"\n"
                            "    ציווי אתה\n"
                            "הגעתי\n"
                            "  exact, the window's answer: הגיע, hif'il (הפעיל), past הגיע, \"To arrive\"\n"
                            "    עבר אני\n"));
    QCOMPARE(run.errors, QStringList());
    QCOMPARE(run.exitCode, 0);
}

void tst_LookupTool::json()
{
    // Three kinds of answer in one run: two exact readings with one flagged, two variants behind a
    // prefix, and a word with an empty list. The last one makes the status 1.
    const LookupRun run = runLookup(onFixture(
        {QStringLiteral("--json"), QStringLiteral("תאבד"), QStringLiteral("וסדר"), QStringLiteral("שלום")}));

    // Kept out of QCOMPARE: moc reads a raw string inside a macro as a character literal.
    const QString expected = QStringLiteral(
        R"({"word":"תאבד","readings":[)"
        R"({"verb":"אבד","binyan":"פיעל","english":"pi'el","past":"איבד","translation":"To lose","cells":["עתיד אתה","עתיד היא"],"via":"exact","prefix":"","form":"תאבד","first":true},)"
        R"({"verb":"אבד","binyan":"פעל","english":"qal","past":"אבד","translation":"To be lost, perish","cells":["עתיד אתה","עתיד היא"],"via":"exact","prefix":"","form":"תאבד","first":false}]})"
        "\n"
        R"({"word":"וסדר","readings":[)"
        R"({"verb":"סידר","binyan":"פיעל","english":"pi'el","past":"סידר","translation":"To arrange","cells":["עבר הוא"],"via":"variant","prefix":"ו","form":"סידר","first":false},)"
        R"({"verb":"סידר","binyan":"פועל","english":"pu'al","past":"סודר","translation":"To be arranged","cells":["עבר הוא"],"via":"variant","prefix":"ו","form":"סודר","first":false}]})"
        "\n"
        R"({"word":"שלום","readings":[]})"
        "\n");
    // Compared as text and not as parsed JSON, so the order of the keys and the line break after
    // each word are pinned as well.
    QCOMPARE(run.output, expected);
    QCOMPARE(run.exitCode, 1);
    // Each line is one JSON document a program can read.
    for (const QString &line : run.output.split(u'\n', Qt::SkipEmptyParts)) {
        QJsonParseError error;
        QVERIFY2(QJsonDocument::fromJson(line.toUtf8(), &error).isObject(), qPrintable(error.errorString()));
    }
}

void tst_LookupTool::table()
{
    // The imperative לך has no person row of its own and stands below the table, while the single
    // present form הולך stands in the row of הוא. Cells without a form show a dash.
    const LookupRun run = runLookup(onFixture({QStringLiteral("--table"), QStringLiteral("ולך")}));

    QCOMPARE(run.output, QStringLiteral("ולך\n"
                                        "  prefix ו + לך: הלך, qal (פעל), past הלך, \"To go\"\n"
                                        "    ציווי אתה\n"
                                        "  conjugation of הלך\n"
                                        "    qal (פעל): \"To go\"\n"
                                        "      גוף        עבר  הווה  עתיד\n"
                                        "      אני        -    -     -\n"
                                        "      אתה        -    -     -\n"
                                        "      את         -    -     -\n"
                                        "      הוא        הלך  הולך  -\n"
                                        "      היא        -    -     -\n"
                                        "      אנחנו      -    -     -\n"
                                        "      אתם        -    -     -\n"
                                        "      אתן        -    -     -\n"
                                        "      הם         -    -     -\n"
                                        "      הן         -    -     -\n"
                                        "      ציווי אתה  לך\n"));
    QCOMPARE(run.exitCode, 0);

    // In JSON the table becomes a "conjugations" array beside the readings. It lists the filled
    // cells alone, three here, with no entry for a cell that the table shows as a dash.
    const LookupRun json =
        runLookup(onFixture({QStringLiteral("--table"), QStringLiteral("--json"), QStringLiteral("ולך")}));
    const QJsonObject word = QJsonDocument::fromJson(json.output.toUtf8()).object();
    const QString conjugations = QStringLiteral(
        R"([{"binyanim":[{"binyan":"פעל","english":"qal","forms":[)"
        R"({"cell":"עבר הוא","form":"הלך"},{"cell":"הווה יחיד","form":"הולך"},)"
        R"({"cell":"ציווי אתה","form":"לך"}],"past":"הלך","translation":"To go"}],"verb":"הלך"}])");
    // QJsonObject keeps its keys sorted, so this text is in alphabetical order (binyanim before
    // verb, past before translation) whatever order the tool wrote. The expected string has to be
    // sorted in the same way.
    QCOMPARE(QJsonDocument(word.value(u"conjugations").toArray()).toJson(QJsonDocument::Compact),
             conjugations.toUtf8());
}

void tst_LookupTool::studyList()
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("text.txt"));
    // Nine words: four are read and five are not. שלום־שלום counts as two words because the maqaf
    // parts them, which is how four different unread words make five in all.
    writeFile(text, "ויאמר אל משה: \"כתבתי, וְכָתַבְתִּי ושכתבתי!\"\nשלום־שלום כתבו\n");

    const LookupRun run = runLookup(onFixture({QStringLiteral("--text"), text}));

    // A word is counted under one reading. ושכתבתי can be ו+שכתבתי or וש+כתבתי, but it appears
    // under שכתב alone, the first of the two. The pointed word is listed by its bare letters, and
    // כתבו joins the earlier entry of כתב although שכתב came in between.
    QCOMPARE(run.output, QStringLiteral("Verbs, in order of first appearance:\n"
                                        "כתב\n"
                                        "  qal (פעל), past כתב, \"To write\"\n"
                                        "    כתבתי 1, וכתבתי 1, כתבו 1\n"
                                        "שכתב\n"
                                        "  pi'el (פיעל), past שכתב, \"To rewrite\"\n"
                                        "    ושכתבתי 1\n"
                                        "Words without a reading: 4 different, 5 in all\n"
                                        "  ויאמר 1, אל 1, משה 1, שלום 2\n"));
    QCOMPARE(run.errors, QStringList());
    QCOMPARE(run.exitCode, 1);

    // Standard input as the text, every word read.
    const LookupRun piped =
        runLookup(onFixture({QStringLiteral("--text"), QStringLiteral("-")}), "כתבו, כתבו. נכתב\n");
    // Two binyanim of one verb share its heading, and the second כתבו raises the count to 2
    // instead of adding an entry. With nothing unread the closing line says "none" and the status
    // is 0.
    QCOMPARE(piped.output, QStringLiteral("Verbs, in order of first appearance:\n"
                                          "כתב\n"
                                          "  qal (פעל), past כתב, \"To write\"\n"
                                          "    כתבו 2\n"
                                          "  nif'al (נפעל), past נכתב, \"To be written\"\n"
                                          "    נכתב 1\n"
                                          "Words without a reading: none\n"));
    QCOMPARE(piped.exitCode, 0);
}

void tst_LookupTool::studyListJson()
{
    const LookupRun run =
        runLookup(onFixture({QStringLiteral("--text"), QStringLiteral("-"), QStringLiteral("--json")}),
                  "כתבו נכתב שלום כתבו\n");

    // One line for a verb, then a last line with the unread words. The two כתבו are counted
    // together although other words stand between them.
    const QString expected = QStringLiteral(
        R"({"verb":"כתב","binyanim":[)"
        R"({"binyan":"פעל","english":"qal","past":"כתב","translation":"To write","forms":[{"form":"כתבו","count":2}]},)"
        R"({"binyan":"נפעל","english":"nif'al","past":"נכתב","translation":"To be written","forms":[{"form":"נכתב","count":1}]}]})"
        "\n"
        R"({"unread":[{"word":"שלום","count":1}]})"
        "\n");
    QCOMPARE(run.output, expected);
    QCOMPARE(run.exitCode, 1);
}

// Status 0 means that no word was left without a reading, 1 that some word was, and 2 that the
// tool could not do its work because of its arguments, the verb folder or the text.
void tst_LookupTool::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error"); // the one line on standard error, or empty

    const QString tool = QStringLiteral("hebrewverbs-lookup");
    QTest::newRow("every word read") << onFixture({"כתבו", "ולך"}) << 0 << QString();
    // An empty text has no word that could fail, so the status is 0.
    QTest::newRow("no word at all") << onFixture({QStringLiteral("--text"), QStringLiteral("/dev/null")}) << 0
                                    << QString();
    QTest::newRow("a word not read") << onFixture({"כתבו", "xyz"}) << 1 << QString();
    QTest::newRow("unknown option") << onFixture({"--frobnicate"}) << 2
                                    << tool + ": Unknown option 'frobnicate'.";
    // The text would be standard input here, yet the error is the clash of the two ways to give
    // words; the tool does not pick one of them.
    QTest::newRow("words and --text")
        << onFixture({"--text", "-", "כתבו"}) << 2 << tool + ": words and --text do not go together";
    QTest::newRow("--verbs without a folder")
        << QStringList{"--verbs"} << 2 << tool + ": Missing value after '--verbs'.";
    QTest::newRow("missing verb folder") << QStringList{"--verbs", "/nonexistent/verbs", "כתבו"} << 2
                                         << tool + ": the verb folder \"/nonexistent/verbs\" does not exist";
    QTest::newRow("verb folder is a file") << QStringList{"--verbs", fixtureDir + "/KTB.json", "כתבו"} << 2
                                           << tool + ": \"" + fixtureDir + "/KTB.json\" is not a folder";
    QTest::newRow("missing text")
        << onFixture({"--text", "/nonexistent/text.txt"}) << 2
        << tool + ": cannot read \"/nonexistent/text.txt\": No such file or directory";
    // A folder can exist and still hold no text, so it gets a message of its own, unlike the path
    // in the row above, which does not exist.
    QTest::newRow("text is a folder") << onFixture({"--text", fixtureDir}) << 2
                                      << tool + ": cannot read \"" + fixtureDir + "\": it is a folder";
}

void tst_LookupTool::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);

    const LookupRun run = runLookup(arguments);

    QCOMPARE(run.exitCode, exitCode);
    if (error.isEmpty()) {
        QCOMPARE(run.errors, QStringList());
    } else {
        // Compares the first line alone, so further lines may follow it. value(0) gives an empty
        // string when there are no errors, which fails the comparison where at() on an empty list
        // would abort the program.
        QCOMPARE(run.errors.value(0), error);
        // A run that ends with an error must not have printed part of an answer.
        QCOMPARE(run.output, QString());
    }
}

void tst_LookupTool::unreadableFolder()
{
    // Root can read a folder whatever its permission bits say, so the refusal tested here shows
    // only under an ordinary user.
    RUN_AS_NOBODY(QStringLiteral(LOOKUP_TOOL));
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("verbs"));
    QVERIFY(QDir().mkdir(folder));
    // The owner may write to the folder and enter it but not list it. It therefore exists and is a
    // folder, and what fails is the reading, which has a message of its own.
    QVERIFY(QFile::setPermissions(folder, QFile::WriteOwner | QFile::ExeOwner));
    // Gives back the read permission, which QTemporaryDir needs to empty and remove the folder.
    // Declared after dir, the guard runs before dir is destroyed, also when a failed QCOMPARE
    // leaves the function early.
    const auto unlock = qScopeGuard(
        [&folder] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });

    const LookupRun run = runLookup({QStringLiteral("--verbs"), folder, QStringLiteral("כתבו")});

    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.output, QString());
    QCOMPARE(
        run.errors,
        QStringList{QStringLiteral("hebrewverbs-lookup: cannot read the verb folder \"%1\"").arg(folder)});
}

void tst_LookupTool::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<int>("exitCode");

    // The full output for a single כתבו. Rows use it once for each such word they expect to be
    // read, so a line passed over shows as a block less.
    const QString kotvu =
        QStringLiteral("כתבו\n"
                       "  exact, the window's answer: כתב, qal (פעל), past כתב, \"To write\"\n"
                       "    עבר הם, עבר הן\n");
    const QString notUtf8 = QStringLiteral(
        "hebrewverbs-lookup: standard input, line %1: not UTF-8 (convert a text in another encoding first, "
        "e.g. with iconv -f WINDOWS-1255 -t UTF-8); the line is passed over");
    const QString nul = QStringLiteral(
        "hebrewverbs-lookup: standard input, line %1: a NUL byte, which no text holds; the line "
        "is passed over");
    // Empty on purpose: without words or --text the tool reads standard input as a list of words.
    // The rows for a text pass --text and - instead.
    const QStringList words;

    // The bad line is dropped and the next one is still read. The status is 1 although the word
    // that was read has a reading.
    QTest::newRow("a line in Windows-1255")
        << words << QByteArray("\xeb\xfa\xe1\xe5\nכתבו\n") << kotvu << QStringList{notUtf8.arg(1)} << 1;
    // The zero byte is added as a char because a string literal would end at it. The whole line
    // goes, not just the part behind the byte: of three כתבו one is left.
    QTest::newRow("a NUL byte") << words << QByteArray("כתבו") + '\0' + "כתבו\nכתבו\n"
                                << kotvu << QStringList{nul.arg(1)} << 1;
    QTest::newRow("empty lines") << words << QByteArray("\n\n\r\n כתבו \n\n") << kotvu << QStringList() << 0;
    // Four letters of two bytes and a blank make 9 bytes, so this one line is 3.6 million bytes
    // long and has to yield 400,000 answers.
    QTest::newRow("a line of megabytes") << words << QByteArray("כתבו ").repeated(400000) + "\n"
                                         << kotvu.repeated(400000) << QStringList() << 0;
    // Four letters 250 times over, a thousand in all. The word is echoed whole and gets the
    // ordinary answer for a word without a reading.
    const QString longWord = QStringLiteral("כתבו").repeated(250);
    QTest::newRow("a word of a thousand letters")
        << words << longWord.toUtf8() << longWord + QStringLiteral("\n  no reading\n") << QStringList() << 1;
    QTest::newRow("Latin letters and digits as words")
        << words << QByteArray("abc 123\n") << QStringLiteral("abc\n  no reading\n123\n  no reading\n")
        << QStringList() << 1;
    // The same letters and digits as in the row above, but in a text they are passed over and not
    // listed as unread, so the status is 0 and not 1.
    QTest::newRow("Latin letters and digits in a text")
        << QStringList{QStringLiteral("--text"), QStringLiteral("-")} << QByteArray("abc 123 כתבו\n")
        << QStringLiteral("Verbs, in order of first appearance:\n"
                          "כתב\n"
                          "  qal (פעל), past כתב, \"To write\"\n"
                          "    כתבו 1\n"
                          "Words without a reading: none\n")
        << QStringList() << 0;
    // Twelve lines that are not text: ten told, the rest counted.
    QByteArray binary;
    QStringList binaryErrors;
    for (int line = 1; line <= 12; ++line) {
        // The length 3 is needed because the bytes include a zero, where the constructor would
        // otherwise stop. The bytes are not valid UTF-8 either, but the message expected is the
        // one about the NUL byte.
        binary += QByteArray("\x80\x00\xff", 3) + '\n';
        if (line <= 10)
            binaryErrors.append(nul.arg(line));
    }
    // Twelve lines less the ten told one by one leave the 2 in this message.
    binaryErrors.append(
        QStringLiteral("hebrewverbs-lookup: standard input: 2 more lines that are not text passed over"));
    QTest::newRow("binary input") << words << binary << QString() << binaryErrors << 1;
}

void tst_LookupTool::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, output);
    QFETCH(QStringList, errors);
    QFETCH(int, exitCode);

    const LookupRun run = runLookup(onFixture(arguments), input);

    QCOMPARE(run.errors, errors);
    // The sizes are compared first so that a wrong output in the row of 400,000 words fails with
    // two numbers and not with megabytes of text.
    QCOMPARE(run.output.size(), output.size());
    QCOMPARE(run.output, output);
    QCOMPARE(run.exitCode, exitCode);
}

void tst_LookupTool::helpAndVersion()
{
    // Neither run names a verb folder, so help and version must not depend on a given library.
    const LookupRun help = runLookup({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.output.startsWith(QStringLiteral("Usage: ")), qPrintable(help.output));
    // Checks that the options are named, together with the placeholders for their values, but
    // leaves the rest of the wording free.
    for (const char *option : {"--text <FILE>", "--verbs <DIR>", "--json", "--table", "--version"})
        QVERIFY2(help.output.contains(QLatin1String(option)), option);

    const LookupRun version = runLookup({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    // PROJECT_VERSION is joined in as a string literal, so this follows the version the test was
    // built with.
    QCOMPARE(version.output, QStringLiteral("hebrewverbs-lookup " PROJECT_VERSION "\n"));
}

void tst_LookupTool::shippedLibrary_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("reading"); // the first reading: via, prefix + form, verb, binyan

    QTest::newRow("ויאמר") << "ויאמר"
                           << "prefix ו+יאמר אמר פעל";
    QTest::newRow("שכתבתי") << "שכתבתי"
                            << "exact שכתבתי שכתב פיעל";
    // The same word has הגיע as its verb in the small library; here it stands under נגע. Expected
    // lemmas depend on the library and cannot be copied from one test to the other.
    QTest::newRow("כשהגעתי") << "כשהגעתי"
                             << "prefix כש+הגעתי נגע הפעיל";
    QTest::newRow("המשתמש") << "המשתמש"
                            << "prefix ה+משתמש שימש התפעל";
    QTest::newRow("כָּתַבְתִּי") << "כָּתַבְתִּי"
                           << "variant כתבתי כתב פעל";
    QTest::newRow("סדרתי") << "סדרתי"
                           << "variant סידרתי סידר פיעל";
    QTest::newRow("דברתי") << "דברתי"
                           << "variant דיברתי דיבר פיעל";
    QTest::newRow("תאבד") << "תאבד"
                          << "exact תאבד אבד פיעל";
    QTest::newRow("יוסרו") << "יוסרו"
                           << "exact יוסרו ייסר פועל";
    QTest::newRow("תשדדי") << "תשדדי"
                           << "exact תשדדי שדד פיעל";
}

// The examples a learner meets, on the library the program ships: the first
// reading, and for the forms of two verbs or binyanim the other one too.
void tst_LookupTool::shippedLibrary()
{
    QFETCH(QString, word);
    QFETCH(QString, reading);

    // A single word gives a single JSON document, so the whole output can be parsed at once below.
    const LookupRun run = runLookup({QStringLiteral("--verbs"), libraryDir, QStringLiteral("--json"), word});

    QCOMPARE(run.exitCode, 0);
    const QJsonArray readings =
        QJsonDocument::fromJson(run.output.toUtf8()).object().value(u"readings").toArray();
    QVERIFY(!readings.isEmpty());
    // Builds the notation of the "reading" column from the JSON, for example "prefix ו+יאמר אמר
    // פעל". Cells, translation and the flag are left out, so a row does not depend on them.
    const auto describe = [](const QJsonValue &value) {
        const QJsonObject object = value.toObject();
        const QString prefix = object.value(u"prefix").toString();
        return QStringLiteral("%1 %2%3 %4 %5")
            .arg(object.value(u"via").toString(), prefix.isEmpty() ? QString() : prefix + u'+',
                 object.value(u"form").toString(), object.value(u"verb").toString(),
                 object.value(u"binyan").toString());
    };
    QCOMPARE(describe(readings.first()), reading);
    // The flag has to be set for an exact reading and unset for a prefix or a variant. The row's
    // text tells which, since it begins with the kind of reading.
    QCOMPARE(readings.first().toObject().value(u"first").toBool(), reading.startsWith(u"exact"));
    // For these three words the number of readings is checked but not what the others are, so a
    // verb added to the library with the same form does not break the test.
    if (word == u"תאבד" || word == u"יוסרו" || word == u"תשדדי")
        QVERIFY2(readings.size() >= 2, qPrintable(run.output));
}

QTEST_GUILESS_MAIN(tst_LookupTool)
#include "tst_lookuptool.moc"
