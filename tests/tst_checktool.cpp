// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// hebrewverbs-check, run as a user runs it: the findings and the summary on
// standard output, paths that cannot be read on standard error, and the exit
// status.
#include "asnobody.h"
#include "testsupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <sys/stat.h>

namespace {

// What one run of the tool left behind. A default-constructed value stands for a run that did not
// end normally: its -1 is none of the statuses 0, 1 and 2 that the tests expect, so such a run
// cannot pass for a real one.
struct CheckRun
{
    int exitCode = -1;
    QStringList output;
    QStringList errors;
};

// Runs the tool to its end and splits both of its streams into lines. The arguments go over as a
// list without a shell, so a path reaches the tool exactly as written. Relative paths are resolved
// against workingDir, which is why the expected lines can say "LMD.json" although the directory
// has a random name.
CheckRun runCheck(const QString &workingDir, const QStringList &arguments)
{
    QProcess process;
    // Must come before start(): the directory is handed to the process as it is started. The test
    // program's own directory stays as it is.
    process.setWorkingDirectory(workingDir);
    process.start(besideTestProgram(QStringLiteral(CHECK_TOOL)), arguments);
    CheckRun run;
    // Waits two minutes at most. A tool that hangs, crashes or cannot be started gives back the
    // untouched run, with status -1 and no lines, as an exit code means nothing after a crash. The
    // QProcess destructor ends a process that is still running.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // Dropping empty parts removes the one behind the last newline. It also means that blank lines
    // in the output go unnoticed by the comparisons.
    run.output = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.errors = QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

// A sample verb file, found also by a run as nobody (asnobody.h).
QByteArray sampleVerb()
{
    return readFile(besideTestProgram(QStringLiteral(SAMPLE_DIR "/ABHN.json")));
}

// The example of a user's file: the pi'el's conjugation key spelled in full.
QByteArray misspeltConjugation(const QByteArray &verb)
{
    // The quotes belong to the searched text, so a longer word that contains the key does not
    // match. Sizes count UTF-8 bytes: four letters of two bytes and two quotes make 10. The verb
    // must hold the key, and the first place found is the one changed.
    const QByteArray key = "\"הטיה\"";
    return QByteArray(verb).replace(verb.indexOf(key), key.size(), "\"הטייה\"");
}

// The line and column are those of the key in the sample ABHN.json once misspeltConjugation has
// changed it, so a new layout of the sample changes them. Both exitStatus and jsonLines compare
// with this text.
const QString misspeltLine = QStringLiteral("LMD.json:12:7: error: unknown key \"הטייה\" in the binyan "
                                            "\"פיעל\", so the binyan has no forms; did you mean "
                                            "\"הטיה\"?");
// Belongs to empty.json, where initTestCase empties the pi'el's form "מאבחן". It is a warning, so
// the exit status stays 0.
const QString emptyFormLine = QStringLiteral("empty.json:14:19: warning: the form of \"יחיד\" in the present "
                                             "(הווה) of \"פיעל\" is empty, so Generate on an "
                                             "empty box finds this verb; write the form, or remove the key");

// The block of lexicon/README.md that shows what the check gives there.
QStringList libraryLinesOfReadme()
{
    // Gives the lines between the two fences, or an empty list when the heading or one of the
    // fences is not found. indexOf on a list compares whole lines, so a heading with other words
    // around it does not count.
    const QStringList readme =
        QString::fromUtf8(readFile(QStringLiteral(LEXICON_DIR "/README.md"))).split(u'\n');
    const qsizetype heading =
        readme.indexOf(QStringLiteral("## What hebrewverbs-check tells of the library"));
    // The search starts at the heading, so a text block further up in the README is not taken for
    // this one.
    const qsizetype start = readme.indexOf(QStringLiteral("```text"), heading);
    // The closing fence is a line of three backquotes and nothing else, so "```text" cannot match
    // it.
    const qsizetype end = readme.indexOf(QStringLiteral("```"), start + 1);
    if (heading < 0 || start < 0 || end < 0)
        return {};
    return readme.mid(start + 1, end - start - 1);
}

} // namespace

// Qt Test runs initTestCase once before the other slots, and calls a slot named with _data to fill
// the table that its partner then goes through row by row.
class tst_CheckTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exitStatus_data();
    void exitStatus();
    void helpAndVersion_data();
    void helpAndVersion();
    void jsonLines();
    void badInput_data();
    void badInput();
    void unreadableFile();
    void shippedLibrary();

private:
    // Filled by initTestCase and only read afterwards, so the tests do not depend on each other's
    // order. Tests that need special files make a temporary directory of their own. This one is
    // removed with the test object.
    QTemporaryDir dir;
    // The unchanged bytes of the sample. badInput and unreadableFile build their files from copies
    // of it.
    QByteArray wholeVerb;
};

void tst_CheckTool::initTestCase()
{
    wholeVerb = sampleVerb();
    // readFile gives an empty array for a file it cannot open. Stopping here keeps the other tests
    // from running on empty files, as Qt Test runs none of them after a failed initTestCase.
    QVERIFY(!wholeVerb.isEmpty());
    writeFile(dir.filePath(QStringLiteral("ABHN.json")), wholeVerb);
    writeFile(dir.filePath(QStringLiteral("LMD.json")), misspeltConjugation(wholeVerb));
    // The quotes keep longer words that begin with the same letters as they are. replace changes
    // the array it is called on, hence the copy.
    writeFile(dir.filePath(QStringLiteral("empty.json")), QByteArray(wholeVerb).replace("\"מאבחן\"", "\"\""));
    QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("folder"))));
    // Two files with the same verb have the same lemma, which is what the duplicate warning needs.
    // a.json is read before b.json, so the warning stands at a.json.
    writeFile(dir.filePath(QStringLiteral("folder/a.json")), wholeVerb);
    writeFile(dir.filePath(QStringLiteral("folder/b.json")), wholeVerb);
}

// The rows fix the order of the statuses: 0 without errors, even with warnings; 1 with at least
// one error; 2 when a path cannot be read or the command line is wrong, which outranks 1.
void tst_CheckTool::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("file without fault")
        << QStringList{"ABHN.json"} << 0 << QStringList{"1 file checked: 0 errors, 0 warnings"}
        << QStringList();
    QTest::newRow("a warning only") << QStringList{"empty.json"} << 0
                                    << QStringList{emptyFormLine, "1 file checked: 0 errors, 1 warning"}
                                    << QStringList();
    QTest::newRow("an error") << QStringList{"LMD.json"} << 1
                              << QStringList{misspeltLine, "1 file checked: 1 error, 0 warnings"}
                              << QStringList();
    // Findings come in the order of the arguments, and one summary adds up the three files.
    QTest::newRow("an error in one of three files")
        << QStringList{"ABHN.json", "LMD.json", "empty.json"} << 1
        << QStringList{misspeltLine, emptyFormLine, "3 files checked: 1 error, 1 warning"} << QStringList();
    QTest::newRow("folder with a lemma twice")
        << QStringList{"folder"} << 0
        << QStringList{"folder/a.json:2:10: warning: the lemma \"אבחן\" is also that of \"b.json\", which "
                       "the window "
                       "reads after this file and keeps in its place; give one of the two another lemma, or "
                       "remove "
                       "one",
                       "2 files checked: 0 errors, 1 warning"}
        << QStringList();
    // The path that cannot be read goes to standard error and is not counted, so the summary tells
    // of 1 file although 2 were named. The other file is still checked.
    QTest::newRow("path that does not exist, beside an error")
        << QStringList{"nothing.json", "LMD.json"} << 2
        << QStringList{misspeltLine, "1 file checked: 1 error, 0 warnings"}
        << QStringList{"hebrewverbs-check: nothing.json: cannot read: No such file or directory"};
    // With a wrong command line nothing is checked, so standard output stays empty, without even a
    // summary.
    QTest::newRow("no path") << QStringList() << 2 << QStringList()
                             << QStringList{"hebrewverbs-check: no file or folder to check",
                                            "Try 'hebrewverbs-check --help' for more information."};
    QTest::newRow("unknown option") << QStringList{"--fix", "LMD.json"} << 2 << QStringList()
                                    << QStringList{"hebrewverbs-check: Unknown option 'fix'.",
                                                   "Try 'hebrewverbs-check --help' for more information."};
}

void tst_CheckTool::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, output);
    QFETCH(QStringList, errors);

    const CheckRun run = runCheck(dir.path(), arguments);

    // A failed QCOMPARE leaves the function. With the lines compared first, a failure shows what
    // the tool printed before it shows a bare status.
    QCOMPARE(run.output, output);
    QCOMPARE(run.errors, errors);
    QCOMPARE(run.exitCode, exitCode);
}

void tst_CheckTool::helpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("expected"); // words of the output
    QTest::newRow("help") << "--help"
                          << QStringList{"Usage: ", " [options] FILE|FOLDER...", "--json",
                                         "Print the findings as JSON Lines", "--version"};
    QTest::newRow("version") << "--version" << QStringList{"hebrewverbs-check 1.0"};
}

void tst_CheckTool::helpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QStringList, expected);

    // LMD.json alone would give status 1 and a finding. Status 0 and an output without its name
    // show that either option ends the run before a file is checked.
    const CheckRun run = runCheck(dir.path(), {option, QStringLiteral("LMD.json")});

    QCOMPARE(run.exitCode, 0);
    const QString output = run.output.join(u'\n');
    // The rows give pieces to look for, not whole lines, so the layout of the help text may change
    // around them.
    for (const QString &words : expected)
        QVERIFY2(output.contains(words), qPrintable(output));
    QVERIFY(!output.contains(QStringLiteral("LMD.json")));
    QCOMPARE(run.errors, QStringList());
}

// With --json each line of output has to parse as an object of its own: first the findings, in the
// order of the arguments, then the summary.
void tst_CheckTool::jsonLines()
{
    // One file, a folder of two and one more file make the 4 of the summary. All four have the
    // same lemma, yet one duplicate is told, the one inside the folder: files named one by one are
    // not compared with each other.
    const CheckRun run = runCheck(dir.path(), {QStringLiteral("--json"), QStringLiteral("LMD.json"),
                                               QStringLiteral("folder"), QStringLiteral("ABHN.json")});

    QCOMPARE(run.exitCode, 1);
    QList<QJsonObject> objects;
    for (const QString &line : run.output) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError && document.isObject(), qPrintable(line));
        objects.append(document.object());
    }
    QCOMPARE(objects.size(), 3);
    // The whole object is compared, so a member too many fails as well. section(": error: ", 1)
    // keeps what follows the first separator: "LMD.json:12:7: error: unknown key ..." becomes
    // "unknown key ...", since file, place and severity have members of their own here.
    QCOMPARE(objects.at(0), QJsonObject({{"file", "LMD.json"},
                                         {"line", 12},
                                         {"column", 7},
                                         {"severity", "error"},
                                         {"kind", "misspelt-key"},
                                         {"message", misspeltLine.section(QStringLiteral(": error: "), 1)}}));
    QCOMPARE(objects.at(1).value("file").toString(), QStringLiteral("folder/a.json"));
    QCOMPARE(objects.at(1).value("severity").toString(), QStringLiteral("warning"));
    QCOMPARE(objects.at(1).value("kind").toString(), QStringLiteral("duplicate-lemma"));
    QCOMPARE(objects.at(2),
             QJsonObject({{"summary", QJsonObject{{"files", 4}, {"errors", 1}, {"warnings", 1}}}}));
}

// Nothing a user may name makes the check crash or hang, or read what could
// block it.
void tst_CheckTool::badInput_data()
{
    // Picks the branch of badInput that builds the file, so a new kind needs a branch there; one
    // without a branch is checked as the device.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("output"); // "{file}" stands for the path checked
    QTest::addColumn<QStringList>("errors");

    // The file begins with 10 ASCII bytes, and the bytes 0xFF follow. The first byte that is not
    // UTF-8 is therefore the 11th, which gives column 11.
    QTest::newRow("binary file")
        << "binary" << 1
        << QStringList{"{file}:1:1: error: no JSON value begins here; write text in double quotes, and look "
                       "for a "
                       "stray or missing character (the window passes over the file: \"illegal value\")",
                       "{file}:1:11: warning: bytes that are not UTF-8, the first here, which the window "
                       "reads as "
                       "U+FFFD; save the file as UTF-8",
                       "1 file checked: 1 error, 1 warning"}
        << QStringList();
    QTest::newRow("60 MB file")
        << "large" << 1
        << QStringList{"{file}:77:1: error: the form of \"הן\" in the future (עתיד) of "
                       "\"פועל\" is a number, not a string, so the window reads it as "
                       "empty; write it in double quotes",
                       "1 file checked: 1 error, 0 warnings"}
        << QStringList();
    // Above the bound the window reads no byte of it, and neither does the check.
    QTest::newRow("100 MB file")
        << "huge" << 1
        << QStringList{"{file}: error: the window passes over this file, as it is larger than 64 MiB "
                       "(\"File larger than 64 MiB, passed over\"); make it a verb file, or remove it",
                       "1 file checked: 1 error, 0 warnings"}
        << QStringList();
    QTest::newRow("sparse file of 6 GiB")
        << "sparse" << 1
        << QStringList{"{file}: error: the window passes over this file, as it is larger than 64 MiB "
                       "(\"File larger than 64 MiB, passed over\"); make it a verb file, or remove it",
                       "1 file checked: 1 error, 0 warnings"}
        << QStringList();
    // 1,024 levels are accepted, so the bracket that is one too many is the 1,025th character of
    // the line.
    QTest::newRow("100,000 levels of nesting")
        << "deep" << 1
        << QStringList{"{file}:1:1025: error: objects and arrays nested more than 1,024 deep; a verb file "
                       "needs "
                       "five levels (the window passes over the file: \"too deeply nested document\")",
                       "1 file checked: 1 error, 0 warnings"}
        << QStringList();
    // A FIFO that is named is a path that cannot be read, so the status is 2. The next row has the
    // same FIFO inside a folder, where it is passed over and the status is 0.
    QTest::newRow("FIFO") << "fifo" << 2 << QStringList{"0 files checked: 0 errors, 0 warnings"}
                          << QStringList{"hebrewverbs-check: {file}: cannot read: a FIFO"};
    QTest::newRow("FIFO in a folder")
        << "fifo in folder" << 0 << QStringList{"0 files checked: 0 errors, 0 warnings"} << QStringList();
    QTest::newRow("sparse file of 6 GiB in a folder")
        << "huge in folder" << 1
        << QStringList{"{file}/v.json: error: the window passes over this file, as it is larger than 64 MiB "
                       "(\"File larger than 64 MiB, passed over\"); make it a verb file, or remove it",
                       "1 file checked: 1 error, 0 warnings"}
        << QStringList();
    QTest::newRow("device") << "device" << 2 << QStringList{"0 files checked: 0 errors, 0 warnings"}
                            << QStringList{"hebrewverbs-check: {file}: cannot read: a device"};
}

void tst_CheckTool::badInput()
{
    QFETCH(QString, kind);
    QFETCH(int, exitCode);
    QFETCH(QStringList, output);
    QFETCH(QStringList, errors);
    QTemporaryDir work;
    QString path = work.filePath(QStringLiteral("v.json"));
    if (kind == u"binary") {
        // The length 10 is given because the text holds NUL bytes, at which a constructor without
        // a length would stop. The literal is split after \x7F because the E that follows would
        // otherwise be read as part of the hex escape.
        writeFile(path, QByteArray("\x7F"
                                   "ELF\x02\x01\x01\0\0\0",
                                   10)
                            + QByteArray(4096, '\xFF'));
    } else if (kind == u"large" || kind == u"huge") {
        // The pi'el's translation takes 60 or 100 MB, and after it a form is
        // told at its place.
        const qsizetype megabytes = kind == u"large" ? 60 : 100;
        // 60 MiB is 62,914,560 bytes, below the bound of 64 MiB (67,108,864), and 100 MiB is
        // 104,857,600, above it. The few bytes of the words in front do not change either case.
        const QByteArray translation = "To diagnose" + QByteArray(megabytes * 1024 * 1024, 'x');
        // The newline before the 0 puts the number at column 1 of a line of its own, so the
        // expected place does not depend on the long translation.
        writeFile(path, QByteArray(wholeVerb)
                            .replace("\"To diagnose\"", '"' + translation + '"')
                            .replace("\"הן\": \"יאובחנו\"", "\"הן\":\n0"));
    } else if (kind == u"sparse") {
        QFile file(path);
        // The cast matters: 6 << 30 does not fit a 32-bit int. resize sets the length without
        // writing 6 GiB of data.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(6) << 30));
    } else if (kind == u"deep") {
        writeFile(path, QByteArray(100000, '[') + QByteArray(100000, ']'));
    } else if (kind == u"fifo") {
        // Nothing writes to this FIFO, so a plain open for reading would block until runCheck
        // gives up and returns -1.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"huge in folder") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(6) << 30));
        // From here "{file}" stands for the folder, and the row itself adds "/v.json" behind it.
        path = work.path();
    } else if (kind == u"fifo in folder") {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        path = work.path();
    } else {
        // Reading this device never reaches an end, so a check that read it would not finish.
        path = QStringLiteral("/dev/zero");
    }
    // Has to wait until the branches above have settled the path.
    output.replaceInStrings(QStringLiteral("{file}"), path);
    errors.replaceInStrings(QStringLiteral("{file}"), path);

    const CheckRun run = runCheck(work.path(), {path});

    QCOMPARE(run.output, output);
    QCOMPARE(run.errors, errors);
    QCOMPARE(run.exitCode, exitCode);
}

// A file that cannot be read is a path that cannot be read when named, and
// the window's "Cannot open file" when its folder is.
void tst_CheckTool::unreadableFile()
{
    // Root reads a file whatever its permissions are, so taking the read permission away shows
    // something only for an ordinary user.
    RUN_AS_NOBODY(QStringLiteral(CHECK_TOOL), QStringLiteral(SAMPLE_DIR "/ABHN.json"));
    QTemporaryDir work;
    QVERIFY(QDir().mkdir(work.filePath(QStringLiteral("verbs"))));
    const QString path = work.filePath(QStringLiteral("verbs/v.json"));
    writeFile(path, wholeVerb);
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));

    // The same file, reached in two ways: named, it ends in status 2 and a line on standard error;
    // through its folder, it is an error among the findings with status 1.
    const CheckRun named = runCheck(work.path(), {QStringLiteral("verbs/v.json")});
    const CheckRun inFolder = runCheck(work.path(), {QStringLiteral("verbs")});

    QCOMPARE(named.exitCode, 2);
    QCOMPARE(named.errors, QStringList{"hebrewverbs-check: verbs/v.json: cannot read: Permission denied"});
    QCOMPARE(inFolder.exitCode, 1);
    QCOMPARE(inFolder.output,
             QStringList(
                 {"verbs/v.json: error: the window cannot read this file (Permission denied) and passes over "
                  "it (\"Cannot open file\"); make it a readable verb file, or remove it",
                  "1 file checked: 1 error, 0 warnings"}));
    QCOMPARE(inFolder.errors, QStringList());
}

// The library holds no error, and each of its warnings is listed and told
// of in its README.
void tst_CheckTool::shippedLibrary()
{
    const QStringList listed = libraryLinesOfReadme();
    // Without this, a renamed heading would show up below as a puzzling difference between two
    // lists.
    QVERIFY2(!listed.isEmpty(), "lexicon/README.md shows no output of hebrewverbs-check");

    // Run from the lexicon's directory with a relative path, so that the printed lines do not
    // contain the place of the source tree.
    const CheckRun run = runCheck(QStringLiteral(LEXICON_DIR), {QStringLiteral("verbs")});

    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errors, QStringList());
    // Compares every line, the summary included. A change to the verbs that adds, moves or removes
    // a warning needs the README block changed with it.
    QCOMPARE(run.output, listed);
}

// Builds a main without a window system. The moc file is included below because the class with
// Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(tst_CheckTool)
#include "tst_checktool.moc"
