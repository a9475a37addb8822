// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's look-up: words of a text, their bare letters, every reading
// of a word on a small library, and the index against the window's rule over
// the shipped library.
#include "engine.h"
#include "engine/hebrewtext.h"
#include "engine/lookup.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QTest>

#include <map>
#include <memory>
#include <set>

namespace {

const QString fixtureDir = QStringLiteral(TEST_DATA_DIR "/lookup");

// "exact כתבתי כתב פעל [עבר אני] first", one reading as a test reads it.
QString describeReading(const Reading &reading)
{
    // Indexed by reading.via, so the order of these words has to follow the values of that
    // enumeration. An enumerator put in between would print the wrong word, and one added at the
    // end would read past the array.
    const char *const via[] = {"exact", "prefix", "variant"};
    QStringList cells;
    for (const Cell &cell : reading.cells)
        cells.append(cellLabel(cell));
    // Prefix and form share a place with a plus between them, as in "prefix ו+כתבו כתב פעל [עבר
    // הם, עבר הן]"; without a prefix the plus goes too. The multi-argument arg() fills the places
    // in one pass, so a text put in is not searched for place markers.
    QString text = QStringLiteral("%1 %2%3 %4 %5 [%6]")
                       .arg(QString::fromUtf8(via[reading.via]),
                            reading.prefix.isEmpty() ? QString() : reading.prefix + u'+', reading.form,
                            reading.verb->lemma, reading.binyan.key(), cells.join(QStringLiteral(", ")));
    // A row that leaves out " first" thereby also claims that the flag is false.
    return reading.first ? text + QStringLiteral(" first") : text;
}

// Keeps the order of the look-up, so comparing the lists also pins which reading comes before
// which.
QStringList describeReadings(const QList<Reading> &readings)
{
    QStringList lines;
    for (const Reading &reading : readings)
        lines.append(describeReading(reading));
    return lines;
}

QStringList strings(const QList<QStringView> &views)
{
    QStringList list;
    for (const QStringView view : views)
        list.append(view.toString());
    return list;
}

} // namespace

// Qt Test calls initTestCase first, then the other tests in the order declared, and feeds a test
// the rows of the slot named after it with _data. The index on the small library is built once and
// shared by the tests that read it.
class tst_Lookup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void splitWords_data();
    void splitWords();
    void normalisedWord_data();
    void normalisedWord();
    void readings_data();
    void readings();
    void longWordCostsNothing();
    void indexAgreesWithTheWindow();

private:
    // Empty until initTestCase has run; readings and longWordCostsNothing dereference it
    // unchecked.
    std::unique_ptr<FormIndex> fixture;
};

void tst_Lookup::initTestCase()
{
    const MessageLog quiet;
    fixture = std::make_unique<FormIndex>(loadAllVerbs(fixtureDir));
    // The count pins the small library, so a verb lost or added stops here. A failure in
    // initTestCase keeps Qt Test from running the other tests.
    QCOMPARE(fixture->verbs.size(), 8);
}

void tst_Lookup::splitWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("blanks and punctuation")
        << "ויאמר משה: \"כתבתי!\" (שוב)." << QStringList{"ויאמר", "משה", "כתבתי", "שוב"};
    QTest::newRow("maqaf and hyphen end a word") << "אל־תלך כי-טוב" << QStringList{"אל", "תלך", "כי", "טוב"};
    QTest::newRow("geresh between letters") << "צ'יפרתי צ׳יפר" << QStringList{"צ'יפרתי", "צ׳יפר"};
    // A mark at the end of a word could be a geresh or a closing quote. After צ and ז it stays
    // with the letter; the next row shows it dropped after י and ב.
    QTest::newRow("geresh after צ at the end") << "פנצ' ז'" << QStringList{"פנצ'", "ז'"};
    QTest::newRow("closing quote after another letter") << "'כתבתי' ‘כתב’" << QStringList{"כתבתי", "כתב"};
    QTest::newRow("gershayim between letters")
        << "צה\"ל בצה״ל \"שלום\"" << QStringList{"צה\"ל", "בצה״ל", "שלום"};
    QTest::newRow("points stay with their word") << "וַיֹּאמֶר שִׁכְתַּבְתִּי׃" << QStringList{"וַיֹּאמֶר", "שִׁכְתַּבְתִּי"};
    QTest::newRow("Latin letters and digits are passed over")
        << "כתב abc 123 COVID-19 כתבו3" << QStringList{"כתב", "כתבו"};
    QTest::newRow("a direction mark inside a word") << "כת\u200Fבתי" << QStringList{"כת\u200Fבתי"};
    QTest::newRow("points alone are no word") << "\u05B0 \u05B4" << QStringList{};
    QTest::newRow("empty text") << "" << QStringList{};
}

void tst_Lookup::splitWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);

    // The :: is needed: inside the class the bare name means the test slot, which takes no
    // argument.
    QCOMPARE(strings(::splitWords(text)), words);
}

void tst_Lookup::normalisedWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("letters");

    QTest::newRow("vowel points") << "כָּתַבְתִּי"
                                  << "כתבתי";
    QTest::newRow("shin dot and dagesh") << "שִׁכְתַּבְתִּי"
                                         << "שכתבתי";
    QTest::newRow("cantillation") << "וַיֹּ֣אמֶר"
                                  << "ויאמר";
    QTest::newRow("presentation forms") << "\uFB2Aמר\uFB35"
                                        << "שמרו";
    QTest::newRow("presentation form of a ligature with its point") << "\uFB1F"
                                                                    << "יי";
    QTest::newRow("ligatures") << "\u05F0יכוח \u05F1 \u05F2"
                               << "וויכוח וי יי";
    QTest::newRow("geresh and gershayim") << "צ\u05F3יפר צה\u05F4ל ג\u2019"
                                          << "צ'יפר צה\"ל ג'";
    QTest::newRow("invisible characters") << "\u200Fכת\u200Dבתי\u00AD"
                                          << "כתבתי";
    // Both marks lie among the points in Unicode's Hebrew block, so dropping that whole range
    // would lose them.
    QTest::newRow("maqaf and sof pasuq stay") << "אל\u05BEתלך\u05C3"
                                              << "אל\u05BEתלך\u05C3";
    QTest::newRow("bare word unchanged") << "כתבתי"
                                         << "כתבתי";
    QTest::newRow("Latin unchanged") << "Walk"
                                     << "Walk";
}

void tst_Lookup::normalisedWord()
{
    QFETCH(QString, word);
    QFETCH(QString, letters);

    QCOMPARE(::normalisedWord(word), letters);
    // Normalising bare letters once more must change nothing.
    QCOMPARE(::normalisedWord(letters), letters);
}

void tst_Lookup::readings_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("exact, one binyan") << "כתבתי" << QStringList{"exact כתבתי כתב פעל [עבר אני] first"};
    QTest::newRow("exact, two cells of one binyan")
        << "כתבו" << QStringList{"exact כתבו כתב פעל [עבר הם, עבר הן] first"};
    QTest::newRow("exact, two binyanim of one verb")
        << "תאבד"
        << QStringList{"exact תאבד אבד פיעל [עתיד אתה, עתיד היא] first",
                       "exact תאבד אבד פעל [עתיד אתה, עתיד היא]"};
    QTest::newRow("exact, two verbs")
        << "יוסרו"
        << QStringList{"exact יוסרו ייסר פועל [עבר הם, עבר הן] first", "exact יוסרו סר הופעל [עתיד הם]"};
    QTest::newRow("exact, two cells of two tenses")
        << "נכתב" << QStringList{"exact נכתב כתב נפעל [עבר הוא, הווה יחיד] first"};
    QTest::newRow("infinitive and imperative")
        << "כתוב" << QStringList{"exact כתוב כתב פעל [ציווי אתה] first"};
    QTest::newRow("exact and a prefix")
        << "שכתבתי"
        << QStringList{"exact שכתבתי שכתב פיעל [עבר אני] first", "prefix ש+כתבתי כתב פעל [עבר אני]"};
    QTest::newRow("ו") << "וכתבו" << QStringList{"prefix ו+כתבו כתב פעל [עבר הם, עבר הן]"};
    QTest::newRow("ו before an imperative") << "ולך" << QStringList{"prefix ו+לך הלך פעל [ציווי אתה]"};
    QTest::newRow("ו before an infinitive") << "ולכתוב" << QStringList{"prefix ו+לכתוב כתב פעל [שם הפועל]"};
    QTest::newRow("ה before a present form") << "ההולך" << QStringList{"prefix ה+הולך הלך פעל [הווה יחיד]"};
    // נכתב alone is past or present; after ה the past cell is dropped and the present one stays.
    QTest::newRow("ה keeps the present of a form")
        << "הנכתב" << QStringList{"prefix ה+נכתב כתב נפעל [הווה יחיד]"};
    QTest::newRow("ה before no imperative") << "הלך" << QStringList{"exact הלך הלך פעל [עבר הוא] first"};
    QTest::newRow("ש before no imperative") << "שלך" << QStringList{};
    QTest::newRow("ש before no infinitive") << "שלכתוב" << QStringList{};
    QTest::newRow("כש") << "כשהגעתי" << QStringList{"prefix כש+הגעתי הגיע הפעיל [עבר אני]"};
    QTest::newRow("מש") << "משהגיע" << QStringList{"prefix מש+הגיע הגיע הפעיל [עבר הוא]"};
    QTest::newRow("לכש") << "לכשיכתוב" << QStringList{"prefix לכש+יכתוב כתב פעל [עתיד הוא]"};
    QTest::newRow("וכש") << "וכשהגעתי" << QStringList{"prefix וכש+הגעתי הגיע הפעיל [עבר אני]"};
    QTest::newRow("ושה") << "ושהכותב" << QStringList{"prefix ושה+כותב כתב פעל [הווה יחיד]"};
    // Both splits leave a known form: ו leaves שכתבתי and וש leaves כתבתי. The shorter prefix is
    // listed first.
    QTest::newRow("shorter prefix first")
        << "ושכתבתי"
        << QStringList{"prefix ו+שכתבתי שכתב פיעל [עבר אני]", "prefix וש+כתבתי כתב פעל [עבר אני]"};
    // Points make the written word differ from the form, so the reading counts as a variant and is
    // not flagged first; with a prefix, as in the next row, it counts as a prefix reading.
    QTest::newRow("vowel points") << "כָּתַבְתִּי" << QStringList{"variant כתבתי כתב פעל [עבר אני]"};
    QTest::newRow("vowel points and a prefix") << "וְכָתַבְתִּי" << QStringList{"prefix ו+כתבתי כתב פעל [עבר אני]"};
    QTest::newRow("shin dot, exact and a prefix")
        << "שִׁכְתַּבְתִּי" << QStringList{"variant שכתבתי שכתב פיעל [עבר אני]", "prefix ש+כתבתי כתב פעל [עבר אני]"};
    QTest::newRow("final letter at the end") << "כותבימ" << QStringList{"variant כותבים כתב פעל [הווה רבים]"};
    QTest::newRow("final letter in the middle")
        << "נךתב" << QStringList{"variant נכתב כתב נפעל [עבר הוא, הווה יחיד]"};
    // A spelling without its vowel letter is read with י put in and then with ו: סדרתי gives
    // סידרתי, then סודרתי.
    QTest::newRow("full spelling, י before ו")
        << "סדרתי" << QStringList{"variant סידרתי סידר פיעל [עבר אני]", "variant סודרתי סידר פועל [עבר אני]"};
    QTest::newRow("full spelling after a prefix")
        << "וסדר" << QStringList{"variant ו+סידר סידר פיעל [עבר הוא]", "variant ו+סודר סידר פועל [עבר הוא]"};
    // יכתוב is a known form, but reaching it from שכתוב would mean putting the י right after the
    // prefix ש, and that gives no reading. כתוב itself is an imperative, which ש cannot precede.
    QTest::newRow("full spelling not between prefix and form") << "שכתוב" << QStringList{};
    // Adding י would give איבד, the past of פיעל, but the exact reading keeps variants out.
    QTest::newRow("no variant where a reading is exact")
        << "אבד" << QStringList{"exact אבד אבד פעל [עבר הוא] first"};
    QTest::newRow("not a verb") << "שלום" << QStringList{};
    QTest::newRow("Latin letters") << "abc" << QStringList{};
    QTest::newRow("a binyan name") << "פיעל" << QStringList{};
}

void tst_Lookup::readings()
{
    QFETCH(QString, word);
    QFETCH(QStringList, expected);

    QCOMPARE(describeReadings(readingsOf(*fixture, word)), expected);
}

void tst_Lookup::longWordCostsNothing()
{
    const QString word = QStringLiteral("כתבתי").repeated(200);

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(readingsOf(*fixture, word).size(), 0);
    QCOMPARE(readingsOf(*fixture, QString(1000000, u'ס')).size(), 0);
    // The limit covers both look-ups together. Building a changed copy for each place in a word of
    // a million letters would copy about a million million letters, far beyond a second.
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

// For every form of the shipped library, the index's first reading is the
// window's answer: the first verb by lemma whose binyanHolding finds it.
// Verbs that lack the form cannot answer, so only those that hold it are
// asked, in lemma order.
void tst_Lookup::indexAgreesWithTheWindow()
{
    const MessageLog quiet;
    const VerbMap verbs = loadAllVerbs(QStringLiteral(LEXICON_DIR "/verbs"));
    // Without this check an empty or nearly empty library would pass, since the loops below would
    // have little or nothing to compare.
    QVERIFY(verbs.size() > 1000);
    const FormIndex index(verbs);

    // Maps a form to the lemmas that have it. The set keeps the lemmas sorted, which is the order
    // the search below relies on, and takes a lemma once though the form may fill several cells.
    std::map<QString, std::set<QString>> holders;
    for (const Verb &verb : verbs) {
        for (const Binyan &binyan : verb.binyanim) {
            for (const FormMap *forms : {&binyan.hatya.past, &binyan.hatya.present, &binyan.hatya.future}) {
                for (const QString &form : *forms)
                    holders[form].insert(verb.lemma);
            }
        }
    }
    // Equal counts, with the gathered forms all found as exact readings in the loop below, mean
    // that the index holds no form beyond these.
    QCOMPARE(qsizetype(holders.size()), index.forms.size());
    for (const auto &[form, lemmas] : holders) {
        const Verb *answerVerb = nullptr;
        BinyanMap::const_iterator answerBinyan;
        // Stops at the first lemma whose verb answers. answerBinyan then still points into that
        // verb, which stays in place because verbs is not changed.
        for (const QString &lemma : lemmas) {
            const Verb &verb = *verbs.find(lemma);
            answerBinyan = binyanHolding(verb, form);
            if (answerBinyan != verb.binyanim.cend()) {
                answerVerb = &verb;
                break;
            }
        }
        const QList<Reading> readings = readingsOf(index, form);
        QVERIFY2(!readings.isEmpty() && readings.first().first, qPrintable(form));
        QCOMPARE(readings.first().verb->lemma, answerVerb->lemma);
        QCOMPARE(readings.first().binyan.key(), answerBinyan.key());
        QCOMPARE(readings.first().via, Reading::Exact);
    }
}

QTEST_GUILESS_MAIN(tst_Lookup)
#include "tst_lookup.moc"
