// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine.h"
#include "engine/verbreading.h"
#include "syntheticverbs.h"
#include "testsupport.h"

#include <QSet>
#include <QTest>

// The benchmark and the large-folder tests rely on the generator for verbs of
// the shape real verb files have.
class tst_SyntheticVerbs : public QObject
{
    Q_OBJECT

private slots:
    void lemmasAndFileNamesAreUnique();
    void verbFilesHaveTheFullShape();
    void folderLoadsWhole();
};

void tst_SyntheticVerbs::lemmasAndFileNamesAreUnique()
{
    const int count = 20000;
    QSet<QString> lemmas;
    QSet<QString> names;
    for (int index = 0; index < count; ++index) {
        const QString lemma = syntheticLemma(index);
        QVERIFY2(lemma.size() >= 3, qPrintable(lemma));
        // The range runs from alef to tav, which takes in the five final letters but no vowel
        // points, blanks or Latin letters.
        for (const QChar letter : lemma)
            QVERIFY2(letter >= u'\u05D0' && letter <= u'\u05EA', qPrintable(lemma));
        lemmas.insert(lemma);
        names.insert(syntheticFileName(index));
    }
    // A set drops duplicates, so a single repeated lemma or file name would leave it smaller than
    // count.
    QCOMPARE(lemmas.size(), count);
    QCOMPARE(names.size(), count);
    // The number is padded to six digits, so the names sort in the order of their index.
    QCOMPARE(syntheticFileName(17), QStringLiteral("verb000017.json"));
}

void tst_SyntheticVerbs::verbFilesHaveTheFullShape()
{
    // Both key lists stand in map order, by code unit, because keys() is compared as a whole:
    // אנחנו precedes אני since ח comes before י.
    const QStringList persons = {QStringLiteral("אנחנו"), QStringLiteral("אני"), QStringLiteral("את"),
                                 QStringLiteral("אתה"),   QStringLiteral("אתם"), QStringLiteral("אתן"),
                                 QStringLiteral("הוא"),   QStringLiteral("היא"), QStringLiteral("הם"),
                                 QStringLiteral("הן")};
    const QStringList presentKeys = {QStringLiteral("יחיד"), QStringLiteral("יחידה"), QStringLiteral("רבות"),
                                     QStringLiteral("רבים")};
    QSet<qsizetype> binyanCounts;
    MessageLog log;
    for (int index = 0; index < 64; ++index) {
        const Verb verb = verbFromFileContent(syntheticVerbJson(index), syntheticFileName(index));
        QCOMPARE(verb.lemma, syntheticLemma(index));
        // Only lengths are compared here: the root's letters joined together must be as long as
        // the lemma.
        QCOMPARE(verb.root.join(QString()).size(), verb.lemma.size());
        QVERIFY(verb.binyanim.size() >= 1 && verb.binyanim.size() <= 7);
        binyanCounts.insert(verb.binyanim.size());
        for (const Binyan &binyan : verb.binyanim) {
            QVERIFY(!binyan.translation.isEmpty());
            QCOMPARE(binyan.hatya.present.keys(), presentKeys);
            QCOMPARE(binyan.hatya.past.keys(), persons);
            QCOMPARE(binyan.hatya.future.keys(), persons);
            for (const FormMap *forms : {&binyan.hatya.present, &binyan.hatya.past, &binyan.hatya.future}) {
                for (const QString &form : *forms)
                    QVERIFY(form.size() >= 3);
            }
        }
    }
    QCOMPARE(log.lines, QStringList());
    // The loop admits sizes from 1 to 7, so seven distinct sizes mean that every one of them
    // occurred among the 64 verbs.
    QCOMPARE(binyanCounts.size(), 7);
}

void tst_SyntheticVerbs::folderLoadsWhole()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("verbs"));
    QVERIFY(writeSyntheticVerbFolder(folder, 40));

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(folder);
    QCOMPARE(verbs.size(), 40);
    // One line for each of the forty verbs leaves no room for a warning beside them.
    QCOMPARE(log.lines.size(), 40);
    // Files are visited in name order, and the padded numbers put index 0 first.
    QCOMPARE(
        log.lines.first(),
        debugLine(
            QStringLiteral("Loaded verb: \"%1\" from \"%2\"").arg(syntheticLemma(0), syntheticFileName(0))));
    // value() returns a default verb for a missing key, whose empty lemma would fail the
    // comparison.
    for (int index = 0; index < 40; ++index)
        QCOMPARE(verbs.value(syntheticLemma(index)).lemma, syntheticLemma(index));
}

QTEST_GUILESS_MAIN(tst_SyntheticVerbs)
#include "tst_syntheticverbs.moc"
