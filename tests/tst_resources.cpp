// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine.h"
#include "testsupport.h"

#include <QDir>
#include <QResource>
#include <QTest>

// Nothing here registers the resource set: the program's static registration,
// linked in from the resource object library, must already have done it.
class tst_Resources : public QObject
{
    Q_OBJECT

private slots:
    void sampleFile_data();
    void sampleFile();
    void treeHoldsOnlyTheSamples();
    void noOtherPaths_data();
    void noOtherPaths();
};

void tst_Resources::sampleFile_data()
{
    // The binyanim column lists keys as the verb's map returns them, sorted by code unit: התפעל
    // comes first because ה precedes פ, then פיעל before פעל because י precedes ע.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lemma");
    QTest::addColumn<QList<QString>>("binyanim");

    QTest::newRow("ABD.json") << "ABD.json" << QStringLiteral("אבד")
                              << QList<QString>{QStringLiteral("התפעל"), QStringLiteral("פיעל"),
                                                QStringLiteral("פעל")};
    QTest::newRow("ABHN.json") << "ABHN.json" << QStringLiteral("אבחן")
                               << QList<QString>{QStringLiteral("פועל"), QStringLiteral("פיעל")};
}

void tst_Resources::sampleFile()
{
    QFETCH(QString, name);
    QFETCH(QString, lemma);
    QFETCH(QList<QString>, binyanim);
    const QString resourcePath = QStringLiteral(":/verbs/data/verbs/") + name;

    const QResource resource(resourcePath);
    QVERIFY(resource.isValid());
    QCOMPARE(resource.compressionAlgorithm(), QResource::ZlibCompression);
    // The C locale means the entry is registered for no particular language, so it does not hang
    // on the user's language.
    QCOMPARE(resource.locale().language(), QLocale::C);

    const QByteArray onDisk = readFile(sampleFilePath(qPrintable(name)));
    // Two empty arrays would compare equal below, so an unreadable or empty sample has to stop the
    // test here.
    QVERIFY(!onDisk.isEmpty());
    // The bytes are compared twice, once read through the file path and once through the
    // resource's own decompression.
    QCOMPARE(readFile(resourcePath), onDisk);
    QCOMPARE(resource.uncompressedData(), onDisk);

    MessageLog log;
    const Verb verb = loadVerbFromJson(resourcePath);
    // A successful load of a single file writes nothing; the "Loaded verb" lines belong to loading
    // a folder.
    QCOMPARE(log.lines, QStringList());
    QCOMPARE(verb.lemma, lemma);
    QCOMPARE(verb.binyanim.keys(), binyanim);
}

void tst_Resources::treeHoldsOnlyTheSamples()
{
    QCOMPARE(QDir(QStringLiteral(":/verbs")).entryList(), QStringList{QStringLiteral("data")});
    QCOMPARE(QDir(QStringLiteral(":/verbs/data")).entryList(), QStringList{QStringLiteral("verbs")});
    // The extra parentheses keep the comma between the two names from splitting the macro's
    // arguments.
    QCOMPARE(QDir(QStringLiteral(":/verbs/data/verbs")).entryList(),
             (QStringList{QStringLiteral("ABD.json"), QStringLiteral("ABHN.json")}));
}

void tst_Resources::noOtherPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("without the data folders") << ":/verbs/ABD.json";
    QTest::newRow("without the prefix") << ":/data/verbs/ABD.json";
    // Resource names are case-sensitive on every platform, even where file names on disk are not.
    QTest::newRow("lower-case name") << ":/verbs/data/verbs/abd.json";
}

void tst_Resources::noOtherPaths()
{
    QFETCH(QString, path);
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(tst_Resources)
#include "tst_resources.moc"
