// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "asnobody.h"
#include "engine.h"
#include "testsupport.h"

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTest>

#include <utility>

namespace {

// File name (a sub-folder before a "/") and content.
using Files = QList<std::pair<QString, QByteArray>>;

// Writes the files in the order given, creating sub-folders as names ask for them. A failed
// QVERIFY returns from this helper alone: the failure is recorded, but the calling test carries
// on.
void writeFiles(const QString &folder, const Files &files)
{
    for (const auto &[name, content] : files) {
        const QString path = QDir(folder).filePath(name);
        // The parent folder has to exist before the file is written; for a plain name it is the
        // folder itself, and mkpath succeeds on a folder that is already there.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        writeFile(path, content);
    }
}

Files lemmaOnlyFiles(const QList<std::pair<QString, QString>> &nameAndLemma)
{
    Files files;
    for (const auto &[name, lemma] : nameAndLemma)
        files.append({name, lemmaOnlyJson(lemma)});
    return files;
}

QString loadedLine(const QString &lemma, const QString &name)
{
    // Both values go into one arg() call, which replaces them in a single pass, so a percent sign
    // and digit inside the lemma would not be taken for a placeholder.
    return debugLine(QStringLiteral("Loaded verb: \"%1\" from \"%2\"").arg(lemma, name));
}

// What the loader keeps of files that hold a lemma and nothing else.
QString lemmaOnlyLibrary(const QList<QString> &lemmas)
{
    // The map sorts by lemma, so the order in which the lemmas are passed does not affect the
    // description.
    VerbMap verbs;
    for (const QString &lemma : lemmas)
        verbs.insert(lemma, Verb{lemma, {}, {}});
    return describe(verbs);
}

// The log as written for the folder at path; "{folder}" stands for the path.
QStringList inFolder(QStringList lines, const QString &path)
{
    for (QString &line : lines)
        line.replace(QStringLiteral("{folder}"), path);
    return lines;
}

} // namespace

// The tests fall into two groups. The first calls loadAllVerbs() on a temporary folder and checks
// the log and the map. The second calls HebrewLevel1(), which is given no folder, so those tests
// put their files in place through VerbFolder before asking for the report.
class tst_VerbFolder : public QObject
{
    Q_OBJECT

private slots:
    void missingFolder_data();
    void missingFolder();
    void folderWithoutVerbFiles_data();
    void folderWithoutVerbFiles();
    void folderLoad_data();
    void folderLoad();
    void unreadableEntries_data();
    void unreadableEntries();
    void logFilterRules_data();
    void logFilterRules();

    void reportOfSampleVerbs();
    void reportOfNothing_data();
    void reportOfNothing();
    void reportIgnoresArgument();
    void reportLines_data();
    void reportLines();
};

void tst_VerbFolder::missingFolder_data()
{
    QTest::addColumn<bool>("pathNamesFile");
    QTest::newRow("nothing there") << false;
    // A path that exists but names a file gets the same warning as a missing one, even though the
    // file holds a valid verb.
    QTest::newRow("a file") << true;
}

void tst_VerbFolder::missingFolder()
{
    QFETCH(bool, pathNamesFile);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("verbs"));
    if (pathNamesFile)
        writeFile(path, lemmaOnlyJson(QStringLiteral("אבד")));

    // The log has to exist before the call whose messages it collects, so each test creates it
    // after its files are in place and right before loading.
    MessageLog log;
    const VerbMap verbs = loadAllVerbs(path);

    QCOMPARE(log.lines, QStringList{warningLine(QStringLiteral("Folder does not exist: \"%1\"").arg(path))});
    QVERIFY(!log.contextAttached);
    QVERIFY(verbs.isEmpty());
}

void tst_VerbFolder::folderWithoutVerbFiles_data()
{
    QTest::addColumn<Files>("files");
    QTest::newRow("empty folder") << Files();
    QTest::newRow("only a text file") << lemmaOnlyFiles({{"notes.txt", "אבד"}});
    // A leading dot makes the file hidden on Unix, and the loader passes over it although its
    // suffix fits.
    QTest::newRow("only a hidden verb file") << lemmaOnlyFiles({{".hidden.json", "אבד"}});
    QTest::newRow("json only inside the name") << lemmaOnlyFiles({{"abd.json.bak", "אבד"}});
    // All four are valid JSON objects that yield no lemma: the key is absent, empty, a number, or
    // the object has no members. In a.json the word פעל appears only as a binyan name, which does
    // not count. Such files are left out without a warning.
    QTest::newRow("files without a lemma") << Files{{"a.json", R"({"שורש": ["א"], "בניינים": {"פעל": {}}})"},
                                                    {"b.json", R"({"פעל": ""})"},
                                                    {"c.json", R"({"פעל": 7})"},
                                                    {"d.json", "{}"}};
}

void tst_VerbFolder::folderWithoutVerbFiles()
{
    QFETCH(Files, files);
    QTemporaryDir dir;
    writeFiles(dir.path(), files);

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(dir.path());

    QCOMPARE(log.lines, QStringList());
    QVERIFY(verbs.isEmpty());
}

void tst_VerbFolder::folderLoad_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("expectedLog"); // "{folder}" for the folder's path
    QTest::addColumn<QList<QString>>("expectedKeys");
    QTest::addColumn<QString>("expectedLibrary"); // empty: lemma-only verbs of the keys

    // The suffix matches in any case, so c.JSON is loaded. The entry d.json fits by name but is a
    // folder, so neither it nor the e.json inside it is read.
    QTest::newRow("visiting order ignores case, skips other names and sub-folders")
        << lemmaOnlyFiles({{"b.json", "ב"},
                           {"A.json", "א"},
                           {"c.JSON", "ג"},
                           {"notes.txt", "ה"},
                           {"d.json/e.json", "ו"}})
        << QStringList{loadedLine("א", "A.json"), loadedLine("ב", "b.json"), loadedLine("ג", "c.JSON")}
        << QList<QString>{"א", "ב", "ג"} << QString();

    // By code unit "B" (0x42) would come before "a" (0x61). Ignoring case, a.json is visited
    // first, so B.json is the later file and wins. Nothing is merged: the root א and the binyan
    // פיעל from a.json are gone.
    const Binyan fromB{QStringLiteral("from B"), {}};
    QTest::newRow("last file with the same lemma wins whole")
        << Files{{"B.json", R"({"פעל": "אבד", "שורש": ["ב"], "בניינים": {"פעל": {"תרגום": "from B"}}})"},
                 {"a.json", R"({"פעל": "אבד", "שורש": ["א"], "בניינים": {"פיעל": {"תרגום": "from a"}}})"}}
        << QStringList{loadedLine("אבד", "a.json"), loadedLine("אבד", "B.json")} << QList<QString>{"אבד"}
        << describe(VerbMap{{"אבד", Verb{"אבד", {"ב"}, {{"פעל", fromB}}}}});

    // A broken file costs one warning and its own verb, no more. The warnings stand among the
    // "Loaded verb" lines at the place of their file.
    QTest::newRow("broken files among good ones")
        << Files{{"1.json", lemmaOnlyJson("א")},
                 {"2.json", "{\"פעל\": "},
                 {"3.json", "[]"},
                 {"4.json", lemmaOnlyJson("ב")}}
        << QStringList{loadedLine("א", "1.json"),
                       warningLine("JSON parse error in \"{folder}/2.json\" : \"unterminated object\""),
                       warningLine("Invalid JSON root object: \"{folder}/3.json\""),
                       loadedLine("ב", "4.json")}
        << QList<QString>{"א", "ב"} << QString();

    // Two orders are at work: the log follows the file names, a.json before z.json, while the map
    // follows the lemmas, אבד before אבחן because ד comes before ח.
    QTest::newRow("ordered by lemma, not by file name")
        << lemmaOnlyFiles({{"z.json", "אבד"}, {"a.json", "אבחן"}})
        << QStringList{loadedLine("אבחן", "a.json"), loadedLine("אבד", "z.json")}
        << QList<QString>{"אבד", "אבחן"} << QString();
}

void tst_VerbFolder::folderLoad()
{
    QFETCH(Files, files);
    QFETCH(QStringList, expectedLog);
    QFETCH(QList<QString>, expectedKeys);
    QFETCH(QString, expectedLibrary);
    QTemporaryDir dir;
    writeFiles(dir.path(), files);

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(dir.path());

    // The temporary path differs from run to run, so it is filled into the expected lines only
    // now.
    QCOMPARE(log.lines, inFolder(expectedLog, dir.path()));
    QVERIFY(!log.contextAttached);
    QCOMPARE(verbs.keys(), expectedKeys);
    // Each verb must be filed under its own lemma, which a comparison of the keys alone would not
    // show.
    for (auto it = verbs.constBegin(); it != verbs.constEnd(); ++it)
        QCOMPARE(it.value().lemma, it.key());
    QCOMPARE(describe(verbs), expectedLibrary.isEmpty() ? lemmaOnlyLibrary(expectedKeys) : expectedLibrary);
}

void tst_VerbFolder::unreadableEntries_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("locked"); // the file made unreadable, or empty for the folder itself
    QTest::addColumn<int>("lockedMode"); // QFile::Permissions
    QTest::addColumn<QStringList>("expectedLog");
    QTest::addColumn<QList<QString>>("expectedKeys");

    const Files three = lemmaOnlyFiles({{"1.json", "א"}, {"2.json", "ב"}, {"3.json", "ג"}});
    // The owner may write but not read, so the file is still listed in the folder while opening it
    // for reading fails.
    const int writeOnly = int(QFile::WriteOwner);
    QTest::newRow("file that cannot be opened")
        << three << "2.json" << writeOnly
        << QStringList{loadedLine("א", "1.json"), warningLine("Cannot open file: \"{folder}/2.json\""),
                       loadedLine("ג", "3.json")}
        << QList<QString>{"א", "ג"};

    // Enough files for the thread pool to read them.
    Files many;
    QStringList manyLog;
    QList<QString> manyKeys;
    // Indexes 10 to 49 have two digits each, so names and lemmas sort in the order of the numbers.
    // Number 30 gets a warning in the middle of the log and no key, which requires the lines to
    // come out in file order however the reading is spread over threads.
    for (int index = 10; index < 50; ++index) {
        const QString name = QStringLiteral("%1.json").arg(index);
        const QString lemma = QStringLiteral("א%1").arg(index);
        many.append({name, lemmaOnlyJson(lemma)});
        manyLog.append(index == 30 ? warningLine("Cannot open file: \"{folder}/30.json\"")
                                   : loadedLine(lemma, name));
        if (index != 30)
            manyKeys.append(lemma);
    }
    QTest::newRow("file that cannot be opened among forty")
        << many << "30.json" << writeOnly << manyLog << manyKeys;

    const QStringList cannotRead{warningLine("Cannot read folder: \"{folder}\"")};
    // Without the read permission the folder's names cannot be listed. One warning about the
    // folder takes the place of any about its files.
    QTest::newRow("folder that cannot be listed")
        << three << QString() << int(QFile::WriteOwner | QFile::ExeOwner) << cannotRead << QList<QString>();
    // Read without execute permission gives up the names but not the files behind them, so each of
    // the three files gets its own warning.
    QTest::newRow("folder that lists but cannot be entered")
        << three << QString() << int(QFile::ReadOwner)
        << QStringList{warningLine("Cannot open file: \"{folder}/1.json\""),
                       warningLine("Cannot open file: \"{folder}/2.json\""),
                       warningLine("Cannot open file: \"{folder}/3.json\"")}
        << QList<QString>();
    QTest::newRow("folder without any permission")
        << three << QString() << 0 << cannotRead << QList<QString>();
    // An empty folder that can be listed loads silently; this one must still warn, since the
    // loader cannot know that it is empty.
    QTest::newRow("empty folder that cannot be listed")
        << Files() << QString() << 0 << cannotRead << QList<QString>();
}

void tst_VerbFolder::unreadableEntries()
{
    // Permission bits do not hold back root on Unix, so these rows mean something only under an
    // ordinary user.
    RUN_AS_NOBODY();
    QFETCH(Files, files);
    QFETCH(QString, locked);
    QFETCH(int, lockedMode);
    QFETCH(QStringList, expectedLog);
    QFETCH(QList<QString>, expectedKeys);
    QTemporaryDir dir;
    // The folder to be locked sits inside the temporary one, which keeps its own permissions
    // throughout.
    const QString folder = dir.filePath(QStringLiteral("verbs"));
    QVERIFY(QDir().mkdir(folder));
    writeFiles(folder, files);
    const QString lockedPath = locked.isEmpty() ? folder : QDir(folder).filePath(locked);
    const QFile::Permissions mode = QFile::permissions(lockedPath);
    QVERIFY(QFile::setPermissions(lockedPath, QFile::Permissions(lockedMode)));
    // Declared after dir, the guard runs before dir is destroyed, so the permissions are back when
    // the temporary folder has to be removed. It also runs when a failed check returns early.
    const auto unlock = qScopeGuard([&] { QFile::setPermissions(lockedPath, mode); });

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(folder);

    QCOMPARE(log.lines, inFolder(expectedLog, folder));
    QCOMPARE(verbs.keys(), expectedKeys);
    QCOMPARE(describe(verbs), lemmaOnlyLibrary(expectedKeys));
}

void tst_VerbFolder::logFilterRules_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QStringList>("expectedLog"); // "{folder}" for the folder's path

    // Messages logged without a category of their own belong to Qt's "default" category, which is
    // why the rules name it.
    QTest::newRow("debug lines off") << "default.debug=false"
                                     << QStringList{
                                            warningLine("Invalid JSON root object: \"{folder}/2.json\"")};
    QTest::newRow("warnings off") << "default.warning=false"
                                  << QStringList{loadedLine("א", "1.json"), loadedLine("ב", "3.json")};
}

// A user who turns a level of the message log off gets none of its lines,
// and the library all the same.
void tst_VerbFolder::logFilterRules()
{
    QFETCH(QString, rules);
    QFETCH(QStringList, expectedLog);
    QTemporaryDir dir;
    writeFiles(dir.path(),
               {{"1.json", lemmaOnlyJson("א")}, {"2.json", "[]"}, {"3.json", lemmaOnlyJson("ב")}});
    QLoggingCategory::setFilterRules(rules);
    // Filter rules hold for the whole process. Resetting them in a guard keeps a failed check here
    // from silencing the log lines that later tests expect.
    const auto allOn = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(dir.path());

    QCOMPARE(log.lines, inFolder(expectedLog, dir.path()));
    // The keys are the same for both rows: switching off log lines must not change what is loaded.
    QCOMPARE(verbs.keys(), (QList<QString>{"א", "ב"}));
}

void tst_VerbFolder::reportOfSampleVerbs()
{
    VerbFolder folder;
    REQUIRE_RELATIVE_VERB_FOLDER(folder);
    folder.addSamples();
    const QString expected = QString::fromUtf8(readFile(QStringLiteral(TEST_DATA_DIR "/samples-report.txt")));
    // The report closes with a blank line. An expected text that is empty or has lost its last
    // line ends is caught here, before the comparison.
    QVERIFY(expected.endsWith(QStringLiteral("\n\n")));

    MessageLog log;
    const QString report = HebrewLevel1(QString());

    QCOMPARE(report, expected);
    QVERIFY(!report.contains(u'\r'));
    QCOMPARE(log.lines, (QStringList{debugLine(QStringLiteral("Loaded verb: \"אבד\" from \"ABD.json\"")),
                                     debugLine(QStringLiteral("Loaded verb: \"אבחן\" from \"ABHN.json\""))}));
}

void tst_VerbFolder::reportOfNothing_data()
{
    QTest::addColumn<QString>("content"); // "missing", "empty" or "broken"
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("empty folder") << "empty";
    QTest::newRow("only broken files") << "broken";
}

void tst_VerbFolder::reportOfNothing()
{
    QFETCH(QString, content);
    VerbFolder folder;
    REQUIRE_RELATIVE_VERB_FOLDER(folder);
    // The "missing" row takes neither this step nor the next, so no folder is there when the
    // report is built.
    if (content == u"empty")
        folder.create();
    if (content == u"broken") {
        // The two files fail in different ways: no bytes at all is a JSON parse error, while "{}"
        // parses but has no lemma.
        folder.add("a.json", "");
        folder.add("b.json", "{}");
    }

    MessageLog log;
    const QString report = HebrewLevel1(QStringLiteral("אבד"));

    QCOMPARE(report, QString());
    // Only the missing folder has its log checked; the other two rows are about the empty report.
    if (content == u"missing")
        QCOMPARE(
            log.lines,
            QStringList{warningLine(
                QStringLiteral("Folder does not exist: \"%1\"").arg(QString::fromUtf8(verbFolderPath)))});
}

void tst_VerbFolder::reportIgnoresArgument()
{
    VerbFolder folder;
    REQUIRE_RELATIVE_VERB_FOLDER(folder);
    folder.addSamples();

    const QString report = HebrewLevel1(QString());
    // Checking the start first makes sure the report has content, so that the comparisons below do
    // not merely match empty strings.
    QVERIFY(report.startsWith(QStringLiteral("========================\nפעל: אבד\n")));
    // QString() above is null while this string is empty but not null; both must give the same
    // report.
    QCOMPARE(HebrewLevel1(QStringLiteral("")), report);
    // A lemma that is in the library does not narrow the report to that verb either.
    QCOMPARE(HebrewLevel1(QStringLiteral("אבחן")), report);
    QCOMPARE(HebrewLevel1(QStringLiteral("/etc/passwd")), report);
}

void tst_VerbFolder::reportLines_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");

    // A dot follows every root letter, the last one included, so א, ב, ד gives "א.ב.ד." and an
    // empty root gives nothing after the label.
    QTest::newRow("verb without binyanim") << QByteArray(R"({"פעל": "אבד", "שורש": ["א", "ב", "ד"]})")
                                           << "========================\nפעל: אבד\nשורש: א.ב.ד.\n\n";
    QTest::newRow("empty root") << QByteArray(R"({"פעל": "אבד"})")
                                << "========================\nפעל: אבד\nשורש: \n\n";
    // An empty letter still gets its dot: "אב" + "." + "" + "." + "ד" + "." makes "אב..ד.".
    QTest::newRow("root letter of two characters") << QByteArray(R"({"פעל": "אבד", "שורש": ["אב", "", "ד"]})")
                                                   << "========================\nפעל: אבד\nשורש: אב..ד.\n\n";
    // The three tense headings appear even with no forms below them. Binyanim and persons come in
    // map order rather than file order, so התפעל precedes פעל and אני precedes הוא, and the
    // unknown person key זר is printed like the others.
    QTest::newRow("binyan with empty tenses")
        << QByteArray(R"({"פעל": "אבד", "שורש": ["א"], "בניינים": {"פעל": {"תרגום": "To be lost, perish",
                          "הטיה": {"עבר": {"הוא": "אבד", "אני": "אבדתי", "זר": "x"}}}, "התפעל": {}}})")
        << "========================\nפעל: אבד\nשורש: א.\n"
           "\nבניין: התפעל\nתרגום: \n\nהווה:\n\nעבר:\n\nעתיד:\n"
           "\nבניין: פעל\nתרגום: To be lost, perish\n\nהווה:\n\nעבר:\n  אני: אבדתי\n  הוא: אבד\n  זר: "
           "x\n\nעתיד:\n"
           "\n";
}

void tst_VerbFolder::reportLines()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    VerbFolder folder;
    REQUIRE_RELATIVE_VERB_FOLDER(folder);
    folder.add("verb.json", json);

    QCOMPARE(HebrewLevel1(QString()), expected);
}

QTEST_GUILESS_MAIN(tst_VerbFolder)
#include "tst_verbfolder.moc"
