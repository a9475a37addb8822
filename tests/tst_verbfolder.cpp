#include "engine.h"
#include "testsupport.h"

#include <QTest>

class tst_VerbFolder : public QObject
{
    Q_OBJECT

private slots:
    void missingFolder_data();
    void missingFolder();
    void folderWithoutVerbFiles_data();
    void folderWithoutVerbFiles();
    void visitingOrder();
    void lastFileWithSameLemmaWins();
    void brokenFileAmongGoodOnes();
    void fileWithoutLemmaSkipped();
    void orderedByLemma();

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
    QTest::newRow("a file") << true;
}

void tst_VerbFolder::missingFolder()
{
    QFETCH(bool, pathNamesFile);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("verbs"));
    if (pathNamesFile)
        writeFile(path, lemmaOnlyJson(QStringLiteral("אבד")));

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(path);

    QCOMPARE(log.lines, QStringList{warningLine(QStringLiteral("Folder does not exist: \"%1\"").arg(path))});
    QVERIFY(!log.contextAttached);
    QVERIFY(verbs.isEmpty());
}

void tst_VerbFolder::folderWithoutVerbFiles_data()
{
    QTest::addColumn<QString>("fileName"); // empty: the folder stays empty
    QTest::newRow("empty folder") << QString();
    QTest::newRow("only a text file") << QStringLiteral("notes.txt");
    QTest::newRow("only a hidden verb file") << QStringLiteral(".hidden.json");
    QTest::newRow("json only inside the name") << QStringLiteral("abd.json.bak");
}

void tst_VerbFolder::folderWithoutVerbFiles()
{
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    if (!fileName.isEmpty())
        writeFile(dir.filePath(fileName), lemmaOnlyJson(QStringLiteral("אבד")));

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(dir.path());

    QCOMPARE(log.lines, QStringList());
    QVERIFY(verbs.isEmpty());
}

void tst_VerbFolder::visitingOrder()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("b.json")), lemmaOnlyJson(QStringLiteral("ב")));
    writeFile(dir.filePath(QStringLiteral("A.json")), lemmaOnlyJson(QStringLiteral("א")));
    writeFile(dir.filePath(QStringLiteral("c.JSON")), lemmaOnlyJson(QStringLiteral("ג")));
    writeFile(dir.filePath(QStringLiteral("notes.txt")), lemmaOnlyJson(QStringLiteral("ה")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("d.json")));
    writeFile(dir.filePath(QStringLiteral("d.json/e.json")), lemmaOnlyJson(QStringLiteral("ו")));

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(dir.path());

    QCOMPARE(log.lines, (QStringList{debugLine(QStringLiteral("Loaded verb: \"א\" from \"A.json\"")),
                                     debugLine(QStringLiteral("Loaded verb: \"ב\" from \"b.json\"")),
                                     debugLine(QStringLiteral("Loaded verb: \"ג\" from \"c.JSON\""))}));
    QVERIFY(!log.contextAttached);
    QCOMPARE(verbs.keys(), (QList<QString>{QStringLiteral("א"), QStringLiteral("ב"), QStringLiteral("ג")}));
    for (auto it = verbs.constBegin(); it != verbs.constEnd(); ++it)
        QCOMPARE(it.value().lemma, it.key());
}

void tst_VerbFolder::lastFileWithSameLemmaWins()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("B.json")),
              R"({"פעל": "אבד", "שורש": ["ב"], "בניינים": {"פעל": {"תרגום": "from B"}}})");
    writeFile(dir.filePath(QStringLiteral("a.json")),
              R"({"פעל": "אבד", "שורש": ["א"], "בניינים": {"פיעל": {"תרגום": "from a"}}})");

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(dir.path());

    QCOMPARE(log.lines, (QStringList{debugLine(QStringLiteral("Loaded verb: \"אבד\" from \"a.json\"")),
                                     debugLine(QStringLiteral("Loaded verb: \"אבד\" from \"B.json\""))}));
    QCOMPARE(verbs.size(), 1);
    const Verb verb = verbs.value(QStringLiteral("אבד"));
    QCOMPARE(verb.root, QList<QString>{QStringLiteral("ב")});
    QCOMPARE(verb.binyanim.keys(), QList<QString>{QStringLiteral("פעל")});
    QCOMPARE(verb.binyanim.value(QStringLiteral("פעל")).translation, QStringLiteral("from B"));
}

void tst_VerbFolder::brokenFileAmongGoodOnes()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("1.json")), lemmaOnlyJson(QStringLiteral("א")));
    writeFile(dir.filePath(QStringLiteral("2.json")), "{\"פעל\": ");
    writeFile(dir.filePath(QStringLiteral("3.json")), "[]");
    writeFile(dir.filePath(QStringLiteral("4.json")), lemmaOnlyJson(QStringLiteral("ב")));

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(dir.path());

    QCOMPARE(
        log.lines,
        (QStringList{debugLine(QStringLiteral("Loaded verb: \"א\" from \"1.json\"")),
                     warningLine(QStringLiteral("JSON parse error in \"%1/2.json\" : \"unterminated object\"")
                                     .arg(dir.path())),
                     warningLine(QStringLiteral("Invalid JSON root object: \"%1/3.json\"").arg(dir.path())),
                     debugLine(QStringLiteral("Loaded verb: \"ב\" from \"4.json\""))}));
    QCOMPARE(verbs.keys(), (QList<QString>{QStringLiteral("א"), QStringLiteral("ב")}));
}

void tst_VerbFolder::fileWithoutLemmaSkipped()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a.json")), R"({"שורש": ["א"], "בניינים": {"פעל": {}}})");
    writeFile(dir.filePath(QStringLiteral("b.json")), R"({"פעל": ""})");
    writeFile(dir.filePath(QStringLiteral("c.json")), R"({"פעל": 7})");
    writeFile(dir.filePath(QStringLiteral("d.json")), "{}");

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(dir.path());

    QCOMPARE(log.lines, QStringList());
    QVERIFY(verbs.isEmpty());
}

void tst_VerbFolder::orderedByLemma()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("z.json")), lemmaOnlyJson(QStringLiteral("אבד")));
    writeFile(dir.filePath(QStringLiteral("a.json")), lemmaOnlyJson(QStringLiteral("אבחן")));

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(dir.path());

    QCOMPARE(log.lines, (QStringList{debugLine(QStringLiteral("Loaded verb: \"אבחן\" from \"a.json\"")),
                                     debugLine(QStringLiteral("Loaded verb: \"אבד\" from \"z.json\""))}));
    QCOMPARE(verbs.keys(), (QList<QString>{QStringLiteral("אבד"), QStringLiteral("אבחן")}));
}

void tst_VerbFolder::reportOfSampleVerbs()
{
    VerbFolder folder;
    REQUIRE_RELATIVE_VERB_FOLDER(folder);
    folder.addSamples();
    const QString expected = QString::fromUtf8(readFile(QStringLiteral(TEST_DATA_DIR "/samples-report.txt")));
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
    if (content == u"empty")
        folder.create();
    if (content == u"broken") {
        folder.add("a.json", "");
        folder.add("b.json", "{}");
    }

    MessageLog log;
    const QString report = HebrewLevel1(QStringLiteral("אבד"));

    QCOMPARE(report, QString());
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
    QVERIFY(report.startsWith(QStringLiteral("========================\nפעל: אבד\n")));
    QCOMPARE(HebrewLevel1(QStringLiteral("")), report);
    QCOMPARE(HebrewLevel1(QStringLiteral("אבחן")), report);
    QCOMPARE(HebrewLevel1(QStringLiteral("/etc/passwd")), report);
}

void tst_VerbFolder::reportLines_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");

    QTest::newRow("verb without binyanim") << QByteArray(R"({"פעל": "אבד", "שורש": ["א", "ב", "ד"]})")
                                           << "========================\nפעל: אבד\nשורש: א.ב.ד.\n\n";
    QTest::newRow("empty root") << QByteArray(R"({"פעל": "אבד"})")
                                << "========================\nפעל: אבד\nשורש: \n\n";
    QTest::newRow("root letter of two characters") << QByteArray(R"({"פעל": "אבד", "שורש": ["אב", "", "ד"]})")
                                                   << "========================\nפעל: אבד\nשורש: אב..ד.\n\n";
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
