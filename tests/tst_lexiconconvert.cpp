// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The converter from hspell's generator output to verb files. The fixtures
// data/lexicon/excerpt.hif and imperatives.hif are `woo -d` run on the .dat
// files of the same names after marking their verb lines as
// tools/lexicon/regenerate.sh does.
#include "engine.h"
#include "engine/verbreading.h"
#include "lexicon.h"
#include "lexiconsupport.h"
#include "testsupport.h"

#include <QProcess>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Reads a fixture from the data folder and turns its ISO-8859-8 bytes into text. A byte that
// cannot be decoded is only warned about here: the caller then goes on with the empty string that
// decodeHebrew8 returns on failure, so the test fails at its first look at the lexicon, with the
// warning above it as the explanation.
QString generatorOutput(const QString &name)
{
    QString error;
    const QString text = decodeHebrew8(readFile(QStringLiteral(TEST_DATA_DIR "/lexicon/") + name), &error);
    if (!error.isEmpty())
        qWarning() << error;
    return text;
}

// The fixture is read and decoded anew on each call, so no test can be influenced by what another
// did with the text.
QString excerptOutput()
{
    return generatorOutput(u"excerpt.hif"_s);
}

// Finds a verb by the name of its file, the one key that also tells two verbs of the same root
// apart (GDL.json and GDL-2.json). The pointer leads into the lexicon's own list, so it holds only
// while that lexicon lives and its list is left alone. A missing file gives nullptr; a caller that
// is not sure of the file checks it with QVERIFY before use.
const LexiconVerb *verbIn(const Lexicon &lexicon, const QString &fileName)
{
    for (const LexiconVerb &verb : lexicon.verbs) {
        if (verb.fileName == fileName)
            return &verb;
    }
    return nullptr;
}

// The same look-up one level down, by the Hebrew name of the binyan. The pointer leads into the
// verb passed in, and nullptr means that the verb has no such binyan. A binyan that exists but
// lacks a tense is still found; its has() tells that.
const LexiconBinyan *binyanIn(const LexiconVerb &verb, const QString &name)
{
    for (const LexiconBinyan &binyan : verb.binyanim) {
        if (binyan.name == name)
            return &binyan;
    }
    return nullptr;
}

// Keeps the order in which the verb holds its binyanim, since several tests compare that order and
// not just the set of names.
QStringList binyanNamesOf(const LexiconVerb &verb)
{
    QStringList names;
    for (const LexiconBinyan &binyan : verb.binyanim)
        names.append(binyan.name);
    return names;
}

// Generator output written by hand, in woo's layout, for the merging rules.
QString mark(int line, const QString &text)
{
    // mark(1, "גדל פ,פי") gives "#*@ 1", a tab, "גדל פ,פי" and a line break. The number is the
    // woo.dat line that the converter reports in its messages and keeps as the source of a tense,
    // so a test may choose any number and expect it back. The options after the root decide how
    // many paradigms must follow the mark.
    return QStringLiteral("#*@ %1\t%2\n").arg(line).arg(text);
}

// A paradigm whose forms are built from stem; tenses names those it has
// ("עבר", "הווה", "עתיד", and "מקור" and "ציווי" for the infinitive and the
// imperative, each beside a form with an object suffix). A form for every
// slot, closed by "-----".
QString paradigm(const QString &stem, const QStringList &tenses = {u"עבר"_s, u"הווה"_s, u"עתיד"_s},
                 const QString &skipPastPerson = QString())
{
    // The three lists run in parallel: index i is the same person in each. For the stem גידל and i
    // = 0 the person is אני, the past גידל + תי and the future א + גידל. The first person plural
    // is written אנו here, as the generator has it, while the verb files call that slot אנחנו; the
    // tests that read it back use the file's key.
    static const QStringList persons = {u"אני"_s, u"אתה"_s, u"את"_s,  u"הוא"_s, u"היא"_s,
                                        u"אנו"_s, u"אתם"_s, u"אתן"_s, u"הם"_s,  u"הן"_s};
    // The person הוא has an empty ending, so the stem passed in is itself the past הוא form. The
    // tests count on this: that form tells two paradigms of one binyan apart and supplies the
    // lemma. Some persons share a spelling, as הם and הן both end in ו, and yet each fills a slot
    // of its own.
    static const QStringList pastEndings = {u"תי"_s, u"ת"_s,  u"ת"_s,  QString(), u"ה"_s,
                                            u"נו"_s, u"תם"_s, u"תן"_s, u"ו"_s,    u"ו"_s};
    // Only prefixes are added, with no endings, so the futures are not all real Hebrew: אתם of
    // גידל becomes תגידל. The converter sorts forms by their description and not by their shape,
    // which makes that good enough for the merging rules.
    static const QStringList futurePrefixes = {u"א"_s, u"ת"_s, u"ת"_s, u"י"_s, u"ת"_s,
                                               u"נ"_s, u"ת"_s, u"ת"_s, u"י"_s, u"ת"_s};
    QString text;
    // The tense is tested in the loop's condition, so a tense that is not wanted writes no line at
    // all. The default skipPastPerson is a null string, which equals no person, and all ten lines
    // are written; with "הן" nine remain, which is how a test gets an incomplete tense.
    for (int i = 0; i < 10 && tenses.contains(u"עבר"_s); ++i) {
        if (persons.at(i) != skipPastPerson)
            text += stem + pastEndings.at(i) + u" פ,עבר,"_s + persons.at(i) + u'\n';
    }
    // The present has four forms and no persons. The stem גידל gives מגידל, מגידלת, מגידלים and
    // מגידלות, each described by number and gender, which the converter maps to the file's keys
    // יחיד, יחידה, רבים and רבות.
    if (tenses.contains(u"הווה"_s)) {
        text += u"מ"_s + stem + u" פ,הווה,יחיד,ז\n"_s;
        text += u"מ"_s + stem + u"ת פ,הווה,יחיד,נ\n"_s;
        text += u"מ"_s + stem + u"ים פ,הווה,רבים,ז\n"_s;
        text += u"מ"_s + stem + u"ות פ,הווה,רבים,נ\n"_s;
    }
    for (int i = 0; i < 10 && tenses.contains(u"עתיד"_s); ++i)
        text += futurePrefixes.at(i) + stem + u" פ,עתיד,"_s + persons.at(i) + u'\n';
    // Three lines, of which one should reach the file. For גידל they are "Lגידל", the infinitive
    // to keep; "Lגידלו" with an object suffix; and "Bגידל", the form with bet. The last two are
    // there to be skipped, without being counted as second spellings.
    if (tenses.contains(u"מקור"_s))
        text += u"L"_s + stem + u" פ,מקור\nL"_s + stem + u"ו פ,מקור,כינוי/הוא\nB"_s + stem + u" פ,מקור\n"_s;
    // The form with הו+ and the description כינוי/הוא stands right after the masculine singular. A
    // converter that looked only at the start of the description "פ,ציווי,אתה" would take it for a
    // second spelling of that slot.
    if (tenses.contains(u"ציווי"_s)) {
        text += stem + u" פ,ציווי,אתה\n"_s + stem + u"הו+ פ,ציווי,אתה,כינוי/הוא\n"_s + stem
                + u"י פ,ציווי,את\n"_s + stem + u"ו פ,ציווי,אתם\n"_s + stem + u"נה פ,ציווי,אתן\n"_s;
    }
    // The closing line is exactly six characters long with its line break. Tests that want more
    // lines inside the same paradigm cut it off with chopped(6), add their lines and close the
    // paradigm again. Change its length and those tests would cut into a form or leave half a mark
    // behind.
    return text + u"-----\n"_s;
}

// A paradigm as hspell's irregular verbs write it: no verb line mark, the
// present by its key alone, "אנו", comments, an infinitive, imperatives.
QString irregularParadigm(const QString &stem)
{
    // A paradigm of the irregular verbs is identified by its first form, so the bare past הוא form
    // comes before the rest: the paradigm of יכל begins with "יכל" and not with "יכלתי". The same
    // form comes again among the ten persons below; a repeat with the same spelling is not counted
    // as an alternative.
    QString text = u"# a comment\n"_s + stem + u" פ,עבר,הוא\n"_s;
    // The present is left out of the tenses asked for, as it is written differently below, and the
    // closing line is dropped so that the caller decides how the paradigm ends. The comment, the
    // first form, ten past, ten future, three infinitive, five imperative and five present lines
    // make 35 lines in all. The line numbers in the expected messages, such as 37, rest on that
    // sum.
    for (const QString &line :
         paradigm(stem, {u"עבר"_s, u"עתיד"_s, u"מקור"_s, u"ציווי"_s}).split(u'\n', Qt::SkipEmptyParts)) {
        if (line != u"-----"_s)
            text += line + u'\n';
    }
    // These present forms have no מ before the stem. The first has two blanks before its
    // description, so the converter must not rely on a single one. The last line, with סמיכות, is
    // a construct form whose description begins like that of the plural; it has to be skipped and
    // must not count as a second spelling.
    text += stem + u"  פ,הווה,יחיד\n"_s + stem + u"ה פ,הווה,יחידה\n"_s + stem + u"ים פ,הווה,רבים\n"_s + stem
            + u"ות פ,הווה,רבות\n"_s + stem + u"י פ,הווה,רבים,סמיכות\n"_s;
    return text;
}

} // namespace

// Qt Test finds the tests through the private slots and runs them in the order of their
// declaration; a slot with the suffix _data fills the table for the slot of the same name, which
// then runs once for each row. The class has no data members and no set-up: every test builds its
// lexicon from text, so the tests do not depend on one another.
class tst_LexiconConvert : public QObject
{
    Q_OBJECT

private slots:
    void hebrew8_data();
    void hebrew8();
    void hebrew8Rejects_data();
    void hebrew8Rejects();
    void rootLetters_data();
    void rootLetters();
    void fileNames_data();
    void fileNames();
    void fileNamesNeverCollide();
    void finalLetter_data();
    void finalLetter();

    void excerptVerbs_data();
    void excerptVerbs();
    void excerptFigures();
    void excerptLeavesOutOtherForms_data();
    void excerptLeavesOutOtherForms();
    void excerptParts_data();
    void excerptParts();
    void infinitiveAndImperativeAfterThePersons();
    void infinitiveAsWritten_data();
    void infinitiveAsWritten();
    void moodsTakeNoAnswer_data();
    void moodsTakeNoAnswer();
    void imperativeTakesTheFuturesVowel_data();
    void imperativeTakesTheFuturesVowel();
    void sharedFormKeptByOneBinyan_data();
    void sharedFormKeptByOneBinyan();
    void sharedFormTable_data();
    void sharedFormTable();
    void sharedFormProblems_data();
    void sharedFormProblems();
    void mendedFormInItsSlot_data();
    void mendedFormInItsSlot();
    void mendedFormTable_data();
    void mendedFormTable();
    void mendedFormProblems_data();
    void mendedFormProblems();
    void usualParadigmFirst_data();
    void usualParadigmFirst();
    void usualParadigmTable_data();
    void usualParadigmTable();
    void usualParadigmProblems_data();
    void usualParadigmProblems();

    void linesOfOneRootMerge();
    void earlierLineKeepsItsTense();
    void otherPastFormIsAnotherVerb();
    void refiledLineRanksAfterTargetRoot();
    void refiledLeftOut_data();
    void refiledLeftOut();
    void refilingTable();
    void lemmaFromFirstBinyanWithPast();
    void lemmaPrefersActiveBinyanim_data();
    void lemmaPrefersActiveBinyanim();
    void passiveJoinsItsActive_data();
    void passiveJoinsItsActive();
    void irregularVerbs();
    void irregularRanksAfterRootLines();
    void irregularInfinitivesInUse();
    void irregularTable_data();
    void irregularTable();
    void irregularProblems_data();
    void irregularProblems();
    void conversionProblems_data();
    void conversionProblems();

    void glosses_data();
    void glosses();
    void glossForHomographs();
    void glossOfBinyanWithoutPast_data();
    void glossOfBinyanWithoutPast();

    void layoutOfSamples_data();
    void layoutOfSamples();
    void escapesInGloss();

    void commandWritesFolder();
    void commandWritesNothingOnProblem_data();
    void commandWritesNothingOnProblem();
};

// The rows serve both directions, bytes to text and back, so each must hold characters that have
// exactly one encoding.
void tst_LexiconConvert::hebrew8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // 0xE0 to 0xFA are 27 bytes, the 22 letters and the five final forms, in the order of the
    // alphabet with each final form before its ordinary one. The counter is an int because these
    // values lie beyond a signed char, where the comparison with 0xFA could not work.
    QByteArray alphabet;
    for (int byte = 0xE0; byte <= 0xFA; ++byte)
        alphabet.append(char(byte));
    QTest::newRow("every letter") << alphabet << u"אבגדהוזחטיךכלםמןנסעףפץצקרשת"_s;
    // A hexadecimal escape in C++ swallows all hexadecimal digits after it, so an escape here is
    // followed by a backslash, a blank, a comma or the end of the string. E0 E9 E1 E3 FA E9 reads
    // as איבדתי; the blank and the commas are plain ASCII and pass unchanged.
    QTest::newRow("a generated line")
        << QByteArray("\xE0\xE9\xE1\xE3\xFA\xE9 \xF4,\xF2\xE1\xF8,\xE0\xF0\xE9") << u"איבדתי פ,עבר,אני"_s;
    // An apostrophe serves as geresh and is ASCII, like the mark of a verb line, its tab and the
    // closing dashes. They have to survive the conversion, or the converter could not find the
    // structure of the text.
    QTest::newRow("geresh and ASCII") << QByteArray("\xF6'\xF4\xF8 #*@ 12\t-----") << u"צ'פר #*@ 12\t-----"_s;
}

// Decodes and encodes back. The error is compared after each step, since a conversion that
// succeeds must leave the string empty: callers tell failure from success by that string alone.
void tst_LexiconConvert::hebrew8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QString error;
    QCOMPARE(decodeHebrew8(bytes, &error), text);
    QCOMPARE(error, QString());
    QCOMPARE(encodeHebrew8(text, &error), bytes);
    QCOMPARE(error, QString());
}

// Each row fills either the bytes or the text and leaves the other null, which tells the test the
// direction to try.
void tst_LexiconConvert::hebrew8Rejects_data()
{
    QTest::addColumn<QByteArray>("bytes"); // decoded when not null
    QTest::addColumn<QString>("text");     // encoded otherwise
    QTest::addColumn<QString>("expectedError");

    // 0xDF and, in the next row, 0xFB are the direct neighbours of the letters 0xE0 to 0xFA, so a
    // limit that is off by one shows up here. The offset counts from zero: the bad byte is the
    // second one and is reported at offset 1.
    QTest::newRow("byte below the letters")
        << QByteArray("\xE0\xDF") << QString() << u"byte 0xdf at offset 1 is not a Hebrew letter"_s;
    QTest::newRow("byte above the letters")
        << QByteArray("\xFB") << QString() << u"byte 0xfb at offset 0 is not a Hebrew letter"_s;
    // The message quotes the whole string and names the code point that failed. In אָב that is the
    // point U+05B8 between two letters that would encode well, so one bad character fails the
    // whole string and no partial result comes back.
    QTest::newRow("vowel point") << QByteArray() << u"אָב"_s
                                 << u"\"אָב\" holds U+05b8, which ISO-8859-8 lacks"_s;
    QTest::newRow("Latin letter with accent")
        << QByteArray() << u"é"_s << u"\"é\" holds U+00e9, which ISO-8859-8 lacks"_s;
}

// isNull() and not isEmpty() picks the direction, for an empty array would be valid input to
// decode. On failure the result must be empty as well as the message set. QCOMPARE treats a null
// and an empty string as equal, so either passes.
void tst_LexiconConvert::hebrew8Rejects()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, expectedError);
    QString error;
    if (!bytes.isNull())
        QCOMPARE(decodeHebrew8(bytes, &error), QString());
    else
        QCOMPARE(encodeHebrew8(text, &error), QByteArray());
    QCOMPARE(error, expectedError);
}

// The word is the first part of a verb line as woo.dat writes it. The letters come back as a list
// and not as a string because a letter with geresh takes up two characters.
void tst_LexiconConvert::rootLetters_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QString>("expectedError");

    QTest::newRow("three letters") << u"אבד"_s << QStringList{u"א"_s, u"ב"_s, u"ד"_s} << QString();
    // The split gives the ordinary נ for the final ן. The form for display is made later by
    // withFinalLetter, so roots can be compared letter by letter wherever a letter stands.
    QTest::newRow("final letter as ordinary")
        << u"אבחן"_s << QStringList{u"א"_s, u"ב"_s, u"ח"_s, u"נ"_s} << QString();
    // The Latin y and w mark a consonant in the root. They are read as י and ו, so a root spelled
    // with the mark and one spelled without it give the same letters and therefore the same file.
    QTest::newRow("consonantal yod mark") << u"עyף"_s << QStringList{u"ע"_s, u"י"_s, u"פ"_s} << QString();
    QTest::newRow("consonantal vav mark") << u"wסת"_s << QStringList{u"ו"_s, u"ס"_s, u"ת"_s} << QString();
    // Takes two rules at once: the w becomes ו and the two hyphens vanish, which leaves five
    // letters.
    QTest::newRow("hyphens dropped") << u"קw-נט-ט"_s << QStringList{u"ק"_s, u"ו"_s, u"נ"_s, u"ט"_s, u"ט"_s}
                                     << QString();
    QTest::newRow("geresh joins its letter")
        << u"צ'פר"_s << QStringList{u"צ'"_s, u"פ"_s, u"ר"_s} << QString();
    // A word with an unexpected character gives no letters at all, not those before it, so a
    // caller cannot go on with half a root.
    QTest::newRow("digit") << u"אב1"_s << QStringList() << u"\"אב1\" is not a root: unexpected \"1\""_s;
    // An apostrophe is accepted only after a letter that can take it. After ב it is reported as an
    // unexpected character and not silently dropped, which would turn the word into the root of
    // another verb.
    QTest::newRow("geresh after bet")
        << u"ב'ד"_s << QStringList() << u"\"ב'ד\" is not a root: unexpected \"'\""_s;
    // A hyphen is allowed, so no character is at fault here; the empty result needs a message of
    // its own.
    QTest::newRow("only a hyphen") << u"-"_s << QStringList() << u"\"-\" has no root letters"_s;
}

// Compares letters and message together: a good word must give letters and no message, a bad one a
// message and no letters.
void tst_LexiconConvert::rootLetters()
{
    QFETCH(QString, word);
    QFETCH(QStringList, letters);
    QFETCH(QString, expectedError);
    QString error;
    QCOMPARE(rootLettersOfWord(word, &error), letters);
    QCOMPARE(error, expectedError);
}

// Each letter of the root becomes one Latin capital, and a geresh adds an underscore. The variant
// number tells several verbs of one root apart: 1 adds nothing, a higher one adds a hyphen and the
// number.
void tst_LexiconConvert::fileNames_data()
{
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("fileName");

    // ABD.json and ABHN.json are also the names of the sample files. The second root is given with
    // its final ן, which must lead to the same N as the ordinary letter.
    QTest::newRow("sample ABD") << QStringList{u"א"_s, u"ב"_s, u"ד"_s} << 1 << u"ABD.json"_s;
    QTest::newRow("sample ABHN, final nun")
        << QStringList{u"א"_s, u"ב"_s, u"ח"_s, u"ן"_s} << 1 << u"ABHN.json"_s;
    // Splitting by an empty string yields every character, with an empty part at both ends that
    // SkipEmptyParts removes. The 22 letters give 22 different capitals; note that ה is E and ח is
    // H, and that ט is X and ש is W.
    QTest::newRow("every letter") << QString(u"אבגדהוזחטיכלמנסעפצקרשת"_s).split(QString(), Qt::SkipEmptyParts)
                                  << 1 << u"ABGDEVZHXYKLMNSOPCQRWT.json"_s;
    QTest::newRow("geresh") << QStringList{u"צ'"_s, u"פ"_s, u"ר"_s} << 1 << u"C_PR.json"_s;
    // The geresh stays with its own letter, so two of them give two underscores: ג' becomes G_ and
    // ץ' becomes C_. The final form does not change the name.
    QTest::newRow("geresh at the end, final form")
        << QStringList{u"ג'"_s, u"י"_s, u"ץ'"_s} << 1 << u"G_YC_.json"_s;
    QTest::newRow("second verb of a root") << QStringList{u"כ"_s, u"ו"_s, u"ן"_s} << 2 << u"KVN-2.json"_s;
    // The number is written in full and without padding, so the names of one root do not sort by
    // number: KVN-12.json comes before KVN-2.json.
    QTest::newRow("twelfth verb of a root") << QStringList{u"כ"_s, u"ו"_s, u"ן"_s} << 12 << u"KVN-12.json"_s;
}

void tst_LexiconConvert::fileNames()
{
    QFETCH(QStringList, letters);
    QFETCH(int, variant);
    QFETCH(QString, fileName);
    QCOMPARE(fileNameOfRoot(letters, variant), fileName);
}

// Goes through the roots by brute force instead of trusting the letter table. Two roots with one
// file name would mean that the second verb written overwrites the first.
void tst_LexiconConvert::fileNamesNeverCollide()
{
    // Every root of one to three letters, geresh letters included, as the
    // first and the second verb of its letters; the names must stay apart
    // even where letter case is ignored.
    QStringList symbols = QString(u"אבגדהוזחטיכלמנסעפצקרשת"_s).split(QString(), Qt::SkipEmptyParts);
    // With the three geresh letters there are 25 symbols. A geresh adds a character to the name,
    // so names of different root lengths can have the same length: C_P has two letters and ABD
    // three. That is where a collision might hide.
    symbols << u"ג'"_s << u"ז'"_s << u"צ'"_s;
    QSet<QString> names;
    int roots = 0;
    // Starts with one empty root, from which the first round makes the roots of one letter. An
    // empty list would leave the loops with nothing to extend.
    QList<QStringList> previous = {{}};
    // Each round extends every root of the round before by every symbol, giving 25, then 625, then
    // 15625 roots.
    for (int length = 1; length <= 3; ++length) {
        QList<QStringList> current;
        // std::as_const keeps the range loop from detaching the shared Qt lists, that is, from
        // copying them before the walk.
        for (const QStringList &prefix : std::as_const(previous)) {
            for (const QString &symbol : std::as_const(symbols)) {
                current.append(prefix + QStringList{symbol});
                const QString name = fileNameOfRoot(current.last());
                // Windows does not allow a question mark in a file name, so none may stand in one.
                QVERIFY2(!name.contains(u'?'), qPrintable(name));
                // Names go into the set in folded case, because common file systems on Windows and
                // macOS treat ABD.json and abd.json as one file. A set drops duplicates, so a
                // collision makes it smaller than expected.
                names.insert(name.toCaseFolded());
                names.insert(fileNameOfRoot(current.last(), 2).toCaseFolded());
                ++roots;
            }
        }
        // The roots of this length are the prefixes of the next. Without this step each round
        // would build the one-letter roots again.
        previous = current;
    }
    // 25 + 625 + 15625 = 16275 roots, each with two names, so 32550 entries are expected. The
    // count of the roots is checked first: it shows that the loops covered what they should,
    // without which a small set might pass unnoticed.
    QCOMPARE(roots, 25 + 25 * 25 + 25 * 25 * 25);
    QCOMPARE(names.size(), 2 * roots);
}

void tst_LexiconConvert::finalLetter_data()
{
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nun") << QStringList{u"א"_s, u"ב"_s, u"ח"_s, u"נ"_s}
                         << QStringList{u"א"_s, u"ב"_s, u"ח"_s, u"ן"_s};
    // כ, מ and פ have final forms too but do not stand at the end, so just the צ changes. The row
    // would fail if the function replaced each letter that has a final form.
    QTest::newRow("kaf, mem, pe, tsadi")
        << QStringList{u"כ"_s, u"מ"_s, u"פ"_s, u"צ"_s} << QStringList{u"כ"_s, u"מ"_s, u"פ"_s, u"ץ"_s};
    QTest::newRow("no final form") << QStringList{u"א"_s, u"ב"_s, u"ד"_s}
                                   << QStringList{u"א"_s, u"ב"_s, u"ד"_s};
    // Only the letter takes its final form; the geresh after it stays, so צ' becomes ץ'.
    QTest::newRow("tsadi with geresh") << QStringList{u"פ"_s, u"צ'"_s} << QStringList{u"פ"_s, u"ץ'"_s};
    QTest::newRow("only the last letter") << QStringList{u"מ"_s, u"מ"_s} << QStringList{u"מ"_s, u"ם"_s};
}

void tst_LexiconConvert::finalLetter()
{
    QFETCH(QStringList, letters);
    QFETCH(QStringList, expected);
    QCOMPARE(withFinalLetter(letters), expected);
}

// What the excerpt should give for each of its verbs. The lines are numbers of woo.dat as the
// marks carry them, not lines of the generator's output.
void tst_LexiconConvert::excerptVerbs_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("lemma");
    QTest::addColumn<QStringList>("root");
    QTest::addColumn<QStringList>("binyanim");
    QTest::addColumn<QList<int>>("lines");

    QTest::newRow("two lines, pi'el and hitpael before qal")
        << u"ABD.json"_s << u"אבד"_s << QStringList{u"א"_s, u"ב"_s, u"ד"_s}
        << QStringList{u"פעל"_s, u"פיעל"_s, u"התפעל"_s} << QList<int>{5, 6};
    QTest::newRow("four letters, final nun")
        << u"ABHN.json"_s << u"אבחן"_s << QStringList{u"א"_s, u"ב"_s, u"ח"_s, u"ן"_s}
        << QStringList{u"פיעל"_s, u"פועל"_s} << QList<int>{7};
    QTest::newRow("past form given for the root")
        << u"EYE.json"_s << u"היה"_s << QStringList{u"ה"_s, u"י"_s, u"ה"_s}
        << QStringList{u"פעל"_s, u"נפעל"_s} << QList<int>{8, 9};
    QTest::newRow("no qal: lemma from pi'el")
        << u"BQW.json"_s << u"ביקש"_s << QStringList{u"ב"_s, u"ק"_s, u"ש"_s}
        << QStringList{u"פיעל"_s, u"פועל"_s, u"התפעל"_s} << QList<int>{10};
    // Both lines give the nif'al, with the same past הוא form as far as they have one, so their
    // tenses go into one binyan. With no other binyan the lemma is the nif'al's נורה.
    QTest::newRow("one binyan from two lines")
        << u"YRE.json"_s << u"נורה"_s << QStringList{u"י"_s, u"ר"_s, u"ה"_s} << QStringList{u"נפעל"_s}
        << QList<int>{12, 13};
}

// Builds the whole excerpt for each row and looks at one verb. An error anywhere in the excerpt
// fails every row, since the list of errors must be empty before the verb is looked at.
void tst_LexiconConvert::excerptVerbs()
{
    QFETCH(QString, fileName);
    QFETCH(QString, lemma);
    QFETCH(QStringList, root);
    QFETCH(QStringList, binyanim);
    QFETCH(QList<int>, lines);

    QStringList errors;
    const Lexicon lexicon = buildLexicon(excerptOutput(), {}, &errors);
    QCOMPARE(errors, QStringList());
    const LexiconVerb *verb = verbIn(lexicon, fileName);
    QVERIFY(verb);
    QCOMPARE(verb->lemma, lemma);
    QCOMPARE(verb->root, root);
    QCOMPARE(binyanNamesOf(*verb), binyanim);
    QCOMPARE(verb->lines, lines);
}

// Checks the sums over the whole excerpt. They catch what the tests of single verbs cannot: a verb
// too many, or a form that is dropped without being counted.
void tst_LexiconConvert::excerptFigures()
{
    QStringList errors;
    const Lexicon lexicon = buildLexicon(excerptOutput(), {}, &errors);
    QCOMPARE(errors, QStringList());

    // The verbs come sorted by file name and not in the order of their woo.dat lines, so the order
    // is part of what is compared.
    QStringList fileNames;
    for (const LexiconVerb &verb : lexicon.verbs)
        fileNames.append(verb.fileName);
    // מהה has only a passive participle, no binyan: no file.
    QCOMPARE(fileNames,
             (QStringList{u"ABD.json"_s, u"ABHN.json"_s, u"BQW.json"_s, u"EYE.json"_s, u"YRE.json"_s}));
    // Five verbs have 3, 2, 3, 2 and 1 binyanim, in the order of the files above, which makes 11.
    const LexiconFigures &figures = lexicon.figures;
    QCOMPARE(figures.verbs, 5);
    QCOMPARE(figures.roots, 5);
    QCOMPARE(figures.binyanim, 11);
    // Nine complete binyanim, היה's qal without present, its nif'al without
    // future; all but the two pu'als and that nif'al with an infinitive and
    // four imperatives, but for the pi'el's אבד and אבדו, the qal's past.
    QCOMPARE(figures.forms, 9 * 24 + 20 + 14 + 8 * 5 - 2);
    // The infinitives and imperatives are counted within the forms above and again on their own.
    // 11 binyanim without the two pu'als and the nif'al of היה leave 8, and of their 32
    // imperatives two are left out.
    QCOMPARE(figures.infinitives, 8);
    QCOMPARE(figures.imperatives, 8 * 4 - 2);
    // The two are the imperatives missing from the sums above. They are counted apart from second
    // spellings, as their slots end up empty and not filled by another form.
    QCOMPARE(figures.formsOfOtherTensesLeftOut, 2);
    QCOMPARE(figures.alternativesDropped, 10); // the nitpa'el past of בקש
    QCOMPARE(figures.tensesDropped, 0);
    QCOMPARE(figures.linesWithoutVerb, 1);
    QCOMPARE(figures.glossed, 0);
}

// For each kind of form to skip, one example as the generator writes it and as it would look in a
// file had it slipped through: without the plus sign, and with ל or ב in place of the Latin L or
// B.
void tst_LexiconConvert::excerptLeavesOutOtherForms_data()
{
    QTest::addColumn<QString>("writtenAs"); // in the generator's output
    QTest::addColumn<QString>("form");
    QTest::newRow("object suffix") << u"איבדתיו+"_s << u"איבדתיו"_s;
    QTest::newRow("imperative with object suffix") << u"אבדני+"_s << u"אבדני"_s;
    QTest::newRow("infinitive with object suffix") << u"Lאבדני"_s << u"לאבדני"_s;
    QTest::newRow("construct present") << u"מאבדי"_s << u"מאבדי"_s;
    QTest::newRow("infinitive with bet") << u"Bאבדו"_s << u"באבדו"_s;
    // The masculine אבוד is also the qal's imperative.
    QTest::newRow("passive participle") << u"אבודה"_s << u"אבודה"_s;
    QTest::newRow("nitpa'el past") << u"נתבקשתי"_s << u"נתבקשתי"_s;
}

// Makes sure that a form of the generator's output appears in no part of any binyan.
void tst_LexiconConvert::excerptLeavesOutOtherForms()
{
    QFETCH(QString, writtenAs);
    QFETCH(QString, form);
    // Without this check a row would also pass if the fixture did not contain the form at all. The
    // line break before it and the blank after it make it match a whole word at the start of a
    // line and not a piece of a longer form.
    QVERIFY2(excerptOutput().contains(u'\n' + writtenAs + u' '), "the generator writes the form");

    QStringList errors;
    const Lexicon lexicon = buildLexicon(excerptOutput(), {}, &errors);
    QCOMPARE(errors, QStringList());
    for (const LexiconVerb &verb : lexicon.verbs) {
        // Looks through all verbs and not just the one the form belongs to, so a form filed in the
        // wrong place is found too. The message names the file and the binyan in which it turned
        // up.
        for (const LexiconBinyan &binyan : verb.binyanim) {
            for (const LexiconTense &tense : binyan.tenses)
                QVERIFY2(!tense.forms.contains(form), qPrintable(verb.fileName + u' ' + binyan.name));
        }
    }
}

void tst_LexiconConvert::excerptParts_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("binyan");
    QTest::addColumn<int>("part");          // a Tense
    QTest::addColumn<QStringList>("forms"); // in the order of its keys; empty: the binyan lacks it
    QTest::addColumn<int>("sourceLine");

    // The nitpa'el past נתבקשתי ... is the second spelling of each slot.
    QTest::newRow("hitpael past, first spelling kept")
        << u"BQW.json"_s << u"התפעל"_s << int(Past)
        << QStringList{u"התבקשתי"_s, u"התבקשת"_s,  u"התבקשת"_s,  u"התבקש"_s,  u"התבקשה"_s,
                       u"התבקשנו"_s, u"התבקשתם"_s, u"התבקשתן"_s, u"התבקשו"_s, u"התבקשו"_s}
        << 10;
    // The lexicon gives the qal of היה no present, its nif'al no future.
    QTest::newRow("qal without present") << u"EYE.json"_s << u"פעל"_s << int(Present) << QStringList() << 0;
    // The same qal that lacks a present must still have its past and, in the next row, its future:
    // a missing tense must not pull down the others.
    QTest::newRow("qal past of a verb without present")
        << u"EYE.json"_s << u"פעל"_s << int(Past)
        << QStringList{u"הייתי"_s, u"היית"_s,  u"היית"_s,  u"היה"_s, u"הייתה"_s,
                       u"היינו"_s, u"הייתם"_s, u"הייתן"_s, u"היו"_s, u"היו"_s}
        << 8;
    QTest::newRow("qal future of a verb without present")
        << u"EYE.json"_s << u"פעל"_s << int(Future)
        << QStringList{u"אהיה"_s, u"תהיה"_s, u"תהיי"_s,   u"יהיה"_s, u"תהיה"_s,
                       u"נהיה"_s, u"תהיו"_s, u"תהיינה"_s, u"יהיו"_s, u"תהיינה"_s}
        << 8;
    QTest::newRow("nif'al without future") << u"EYE.json"_s << u"נפעל"_s << int(Future) << QStringList() << 0;
    QTest::newRow("nif'al present of a verb without future")
        << u"EYE.json"_s << u"נפעל"_s << int(Present)
        << QStringList{u"נהיה"_s, u"נהיית"_s, u"נהיים"_s, u"נהיות"_s} << 9;
    QTest::newRow("nif'al past of a verb without future")
        << u"EYE.json"_s << u"נפעל"_s << int(Past)
        << QStringList{u"נהייתי"_s, u"נהיית"_s,  u"נהיית"_s,  u"נהיה"_s, u"נהייתה"_s,
                       u"נהיינו"_s, u"נהייתם"_s, u"נהייתן"_s, u"נהיו"_s, u"נהיו"_s}
        << 9;
    // ירה's nif'al: past and present from line 12, the rest from line 13.
    QTest::newRow("past from the first line")
        << u"YRE.json"_s << u"נפעל"_s << int(Past)
        << QStringList{u"נוריתי"_s, u"נורית"_s,  u"נורית"_s,  u"נורה"_s, u"נורתה"_s,
                       u"נורינו"_s, u"נוריתם"_s, u"נוריתן"_s, u"נורו"_s, u"נורו"_s}
        << 12;
    QTest::newRow("present from the first line")
        << u"YRE.json"_s << u"נפעל"_s << int(Present)
        << QStringList{u"נורה"_s, u"נורית"_s, u"נורים"_s, u"נורות"_s} << 12;
    QTest::newRow("future from the later line")
        << u"YRE.json"_s << u"נפעל"_s << int(Future)
        << QStringList{u"איירה"_s, u"תיירה"_s, u"תיירי"_s,   u"יירה"_s, u"תיירה"_s,
                       u"ניירה"_s, u"תיירו"_s, u"תיירינה"_s, u"יירו"_s, u"תיירינה"_s}
        << 13;
    QTest::newRow("qal infinitive") << u"ABD.json"_s << u"פעל"_s << int(Infinitive) << QStringList{u"לאבוד"_s}
                                    << 6;
    QTest::newRow("qal imperative") << u"ABD.json"_s << u"פעל"_s << int(Imperative)
                                    << QStringList{u"אבוד"_s, u"אבדי"_s, u"אבדו"_s, u"אבודנה"_s} << 6;
    // The pi'el's אבד and אבדו are the qal's past, and left out.
    QTest::newRow("pi'el imperative") << u"ABD.json"_s << u"פיעל"_s << int(Imperative)
                                      << QStringList{QString(), u"אבדי"_s, QString(), u"אבדנה"_s} << 5;
    // The hitpael's התאבד is also its own past.
    QTest::newRow("hitpael imperative")
        << u"ABD.json"_s << u"התפעל"_s << int(Imperative)
        << QStringList{u"התאבד"_s, u"התאבדי"_s, u"התאבדו"_s, u"התאבדנה"_s} << 5;
    QTest::newRow("hitpael infinitive")
        << u"ABD.json"_s << u"התפעל"_s << int(Infinitive) << QStringList{u"להתאבד"_s} << 5;
    QTest::newRow("pu'al: no infinitive")
        << u"ABHN.json"_s << u"פועל"_s << int(Infinitive) << QStringList() << 0;
    QTest::newRow("pu'al: no imperative")
        << u"ABHN.json"_s << u"פועל"_s << int(Imperative) << QStringList() << 0;
    // woo.dat gives the nif'al of היה "אין_ציווי" and "אין_מקור".
    QTest::newRow("nif'al without imperative")
        << u"EYE.json"_s << u"נפעל"_s << int(Imperative) << QStringList() << 0;
    QTest::newRow("nif'al without infinitive")
        << u"EYE.json"_s << u"נפעל"_s << int(Infinitive) << QStringList() << 0;
    QTest::newRow("infinitive from the later line")
        << u"YRE.json"_s << u"נפעל"_s << int(Infinitive) << QStringList{u"להיירות"_s} << 13;
}

// Checks a part twice: first in the lexicon that buildLexicon returns, then in the file, by
// writing the verb as JSON and reading it back with the reader that the program itself uses.
void tst_LexiconConvert::excerptParts()
{
    QFETCH(QString, fileName);
    QFETCH(QString, binyan);
    QFETCH(int, part);
    QFETCH(QStringList, forms);
    QFETCH(int, sourceLine);
    const Tense tense = Tense(part);

    QStringList errors;
    const Lexicon lexicon = buildLexicon(excerptOutput(), {}, &errors);
    QCOMPARE(errors, QStringList());
    const LexiconVerb *verb = verbIn(lexicon, fileName);
    QVERIFY(verb);
    const LexiconBinyan *found = binyanIn(*verb, binyan);
    QVERIFY(found);
    QCOMPARE(found->tenses[tense].forms, forms);
    // has() must agree with the forms in both directions, so a part that is expected to be missing
    // is really reported as missing.
    QCOMPARE(found->has(tense), !forms.isEmpty());
    if (found->has(tense))
        QCOMPARE(found->tenses[tense].sourceLine, sourceLine);

    // The file holds the part's keys in its tense's map, or none of them,
    // and that map no other keys than those of the parts the binyan has.
    const Verb read = verbFromFileContent(verbFileJson(*verb), fileName);
    // value() hands out a copy, and binding a reference to a member of it keeps the whole copy
    // alive to the end of the scope. The file knows three maps only, so the infinitive and the
    // imperative are looked up in that of the future.
    const Hatya &hatya = read.binyanim.value(binyan).hatya;
    const FormMap &map = tense == Present ? hatya.present : tense == Past ? hatya.past : hatya.future;
    const QStringList &keys = tenseKeys(tense);
    // The loop goes over the keys and not over the forms. For a missing part forms.value(i) gives
    // an empty string at every index, so each key must then be absent from the map; for a part
    // with a gap this holds for that key alone.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QCOMPARE(map.contains(keys.at(i)), !forms.value(i).isEmpty());
        QCOMPARE(map.value(keys.at(i)), forms.value(i));
    }
    // Adds up the forms of all parts that share this map. For the qal of אבד the future's map
    // holds 10 + 1 + 4 = 15 keys; for its pi'el, with two imperatives left out, 13. A stray key
    // that no part accounts for makes the sizes differ.
    qsizetype inMap = 0;
    for (int t = 0; t < tenseCount; ++t) {
        const QStringList &partForms = found->tenses[t].forms;
        if (tenseKey(Tense(t)) == tenseKey(tense))
            inMap += partForms.size() - partForms.count(QString());
    }
    QCOMPARE(map.size(), inMap);
}

void tst_LexiconConvert::infinitiveAndImperativeAfterThePersons()
{
    // The future's object lists the ten persons, then the infinitive, then the
    // four imperatives; a pu'al's future ends with its persons.
    QStringList errors;
    const Lexicon lexicon = buildLexicon(excerptOutput(), {}, &errors);
    QCOMPARE(errors, QStringList());
    // Compares the text of the file and not the verb read back, because reading puts the keys into
    // a sorted map and their order in the file would be lost. The blanks at the start of each line
    // belong to the layout and are compared too.
    const QString abd = QString::fromUtf8(verbFileJson(*verbIn(lexicon, u"ABD.json"_s)));
    QVERIFY2(abd.contains(u"          \"הם\": \"יאבדו\",\n"
                          "          \"הן\": \"תאבדנה\",\n"
                          "          \"שם הפועל\": \"לאבוד\",\n"
                          "          \"ציווי אתה\": \"אבוד\",\n"
                          "          \"ציווי את\": \"אבדי\",\n"
                          "          \"ציווי אתם\": \"אבדו\",\n"
                          "          \"ציווי אתן\": \"אבודנה\"\n"
                          "        }\n"_s),
             qPrintable(abd));
    const QString abhn = QString::fromUtf8(verbFileJson(*verbIn(lexicon, u"ABHN.json"_s)));
    // The closing brace directly after הן shows that no key follows and that no comma is left
    // hanging there.
    QVERIFY2(abhn.contains(u"          \"הן\": \"תאובחנה\"\n        }\n"_s), qPrintable(abhn));
    QCOMPARE(abhn.count(u"שם הפועל"_s), 1); // the pi'el's
}

// Each row adds its own infinitive lines to a pi'el and says which one is kept, how many are
// counted as second spellings and which keys the future's object then has.
void tst_LexiconConvert::infinitiveAsWritten_data()
{
    QTest::addColumn<QString>("infinitives"); // the generator's lines, after the paradigm's tenses
    QTest::addColumn<QStringList>("tenses");  // the paradigm's tenses
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<int>("alternativesDropped");
    QTest::addColumn<QStringList>("futureKeys"); // of the file's future object

    const QStringList all = {u"עבר"_s, u"הווה"_s, u"עתיד"_s};
    // The ten persons and the infinitive are all the keys a future gets here, since these
    // paradigms have no imperative.
    QStringList withInfinitive = personKeys();
    withInfinitive.append(u"שם הפועל"_s);
    QTest::newRow("L for the prefix ל") << u"Lגדל פ,מקור\n"_s << all << u"לגדל"_s << 0 << withInfinitive;
    // The generator writes a few whole, ל included (ליפול of נפל).
    QTest::newRow("written whole") << u"ליגדל פ,מקור\n"_s << all << u"ליגדל"_s << 0 << withInfinitive;
    // Two spellings for one slot: the first one met is kept and the other counted. The next row
    // also has two lines, but the one with bet is no spelling of the infinitive, so it is skipped
    // without being counted, even though it comes first.
    QTest::newRow("second spelling: the first kept")
        << u"Lהיגדל פ,מקור\nLיגדל פ,מקור\n"_s << all << u"להיגדל"_s << 1 << withInfinitive;
    QTest::newRow("with bet: left out")
        << u"Bגדל פ,מקור\nLגדל פ,מקור\n"_s << all << u"לגדל"_s << 0 << withInfinitive;
    // The lexicon gives a few binyanim an infinitive but no future (בגר).
    QTest::newRow("without a future")
        << u"Lגדל פ,מקור\n"_s << QStringList{u"עבר"_s} << u"לגדל"_s << 0 << QStringList{u"שם הפועל"_s};
}

void tst_LexiconConvert::infinitiveAsWritten()
{
    QFETCH(QString, infinitives);
    QFETCH(QStringList, tenses);
    QFETCH(QString, infinitive);
    QFETCH(int, alternativesDropped);
    QFETCH(QStringList, futureKeys);

    // chopped(6) takes the closing line off the paradigm, the infinitive lines go in, and a new
    // closing line follows. Were the old one left in place, the infinitives would form a second
    // paradigm for a line that names one binyan.
    const QString output =
        mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s, tenses).chopped(6) + infinitives + u"-----\n"_s;
    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, {}, &errors);
    QCOMPARE(errors, QStringList());
    const LexiconBinyan &piel = lexicon.verbs.first().binyanim.first();
    QCOMPARE(piel.tenses[Infinitive].forms, QStringList{infinitive});
    QVERIFY(!piel.has(Imperative));
    QCOMPARE(lexicon.figures.alternativesDropped, alternativesDropped);
    QCOMPARE(lexicon.figures.infinitives, 1);

    const Verb read = verbFromFileContent(verbFileJson(lexicon.verbs.first()), u"GDL.json"_s);
    QStringList keys = read.binyanim.value(u"פיעל"_s).hatya.future.keys();
    QStringList expected = futureKeys;
    // The keys read back come in the order of the map, which is sorted, so the expected keys must
    // be sorted before the two lists can be compared.
    expected.sort();
    QCOMPARE(keys, expected);
    QCOMPARE(read.binyanim.value(u"פיעל"_s).hatya.future.value(u"שם הפועל"_s), infinitive);
}

// A rule for infinitives and imperatives: one that is spelled like a tense form of another binyan
// is left out of the file, so that the look-up finds the tense form. Each row holds one such
// clash, or in one case a clash that must not count.
void tst_LexiconConvert::moodsTakeNoAnswer_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("binyan");
    QTest::addColumn<QStringList>("imperative"); // as kept, an empty form left out
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<int>("leftOut");

    const QStringList moods = {u"עבר"_s, u"עתיד"_s, u"מקור"_s, u"ציווי"_s};
    // The pi'el's imperative גדל and גדלו are the qal's past; the look-up,
    // visiting the pi'el first, would credit it with them.
    QTest::newRow("another binyan's past")
        << mark(1, u"גדל פ,קל_אפעל,פי"_s) + paradigm(u"גדל"_s, {u"עבר"_s})
               + paradigm(u"גידל"_s, moods)
                     .replace(u"\nגידל פ,ציווי"_s, u"\nגדל פ,ציווי"_s)
                     .replace(u"\nגידלו פ,ציווי"_s, u"\nגדלו פ,ציווי"_s)
        << u"GDL.json"_s << u"פיעל"_s << QStringList{QString(), u"גידלי"_s, QString(), u"גידלנה"_s}
        << u"לגידל"_s << 2;
    QTest::newRow("another verb's future")
        << mark(1, u"גדל פ,פי"_s)
               + paradigm(u"גידל"_s, moods).replace(u"\nגידל פ,ציווי"_s, u"\nאגדל פ,ציווי"_s)
               + mark(2, u"נגד פ,קל_אפעל"_s)
               + paradigm(u"אגד"_s).replace(u"אאגד פ,עתיד,אני"_s, u"אגדל פ,עתיד,אני"_s)
        << u"GDL.json"_s << u"פיעל"_s << QStringList{QString(), u"גידלי"_s, u"גידלו"_s, u"גידלנה"_s}
        << u"לגידל"_s << 1;
    // The same binyan's past: no other answer to take.
    QTest::newRow("its own past") << mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s, moods) << u"GDL.json"_s
                                  << u"פיעל"_s << QStringList{u"גידל"_s, u"גידלי"_s, u"גידלו"_s, u"גידלנה"_s}
                                  << u"לגידל"_s << 0;
    // The same rule for the infinitive: the past הוא of an unrelated root is changed to לגידל,
    // which is also the pi'el's infinitive. That part disappears from the binyan altogether, as it
    // has no other form.
    QTest::newRow("infinitive") << mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s, moods)
                                       + mark(2, u"לגד פ,קל_אפעל"_s)
                                       + paradigm(u"לגד"_s).replace(u"\nלגד פ,עבר,הוא"_s,
                                                                    u"\nלגידל פ,עבר,הוא"_s)
                                << u"GDL.json"_s << u"פיעל"_s
                                << QStringList{u"גידל"_s, u"גידלי"_s, u"גידלו"_s, u"גידלנה"_s} << QString()
                                << 1;
}

// Checks the lexicon, its counts and the file read back. The infinitive is a single form, so
// leaving it out makes has() false, while an imperative with gaps is still there.
void tst_LexiconConvert::moodsTakeNoAnswer()
{
    QFETCH(QString, output);
    QFETCH(QString, fileName);
    QFETCH(QString, binyan);
    QFETCH(QStringList, imperative);
    QFETCH(QString, infinitive);
    QFETCH(int, leftOut);

    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, {}, &errors);
    QCOMPARE(errors, QStringList());
    const LexiconBinyan *found = binyanIn(*verbIn(lexicon, fileName), binyan);
    QVERIFY(found);
    QCOMPARE(found->tenses[Imperative].forms, imperative);
    QCOMPARE(found->form(Infinitive, u"שם הפועל"_s), infinitive);
    QCOMPARE(found->has(Infinitive), !infinitive.isEmpty());
    // Counts forms and not verbs or binyanim: two emptied slots of one pi'el count as 2. The
    // imperatives counted in the next line are those that remain.
    QCOMPARE(lexicon.figures.formsOfOtherTensesLeftOut, leftOut);
    QCOMPARE(lexicon.figures.imperatives, int(imperative.size() - imperative.count(QString())));

    // The file leaves the key out; the look-up then credits the tense's binyan.
    const Verb read = verbFromFileContent(verbFileJson(*verbIn(lexicon, fileName)), fileName);
    const FormMap future = read.binyanim.value(binyan).hatya.future;
    // The default "(none)" tells a key that is absent from one that holds an empty string. An
    // empty string would be a fault in the file: the slot must not be written at all.
    for (qsizetype i = 0; i < imperativeKeys().size(); ++i)
        QCOMPARE(future.value(imperativeKeys().at(i), u"(none)"_s),
                 imperative.at(i).isEmpty() ? u"(none)"_s : imperative.at(i));
}

// Gives for each verb the imperatives of the generator and those the file should hold, in the
// order אתה, את, אתם, אתן. Where the two lists are equal the rule must keep its hands off.
void tst_LexiconConvert::imperativeTakesTheFuturesVowel_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("generated");  // the generator's imperatives
    QTest::addColumn<QStringList>("imperative"); // the file's

    // hspell reads both spellings of the masculine as words, so only this
    // rule tells חסר from חסור: an a-type future takes an a-type imperative.
    QTest::newRow("a-type future: the o dropped")
        << u"HSR.json"_s << QStringList{u"חסור"_s, u"חסרי"_s, u"חסרו"_s, u"חסורנה"_s}
        << QStringList{u"חסר"_s, u"חסרי"_s, u"חסרו"_s, u"חסרנה"_s};
    // The generator's feminine plural קטונה is another word, "little (f.)".
    QTest::newRow("stem ending in nun")
        << u"QXN.json"_s << QStringList{u"קטון"_s, u"קטני"_s, u"קטנו"_s, u"קטונה"_s}
        << QStringList{u"קטן"_s, u"קטני"_s, u"קטנו"_s, u"קטנה"_s};
    // With the ו gone, שכוך becomes שכך, still with its final ך, and שכוכנה becomes שככנה with the
    // ordinary כ inside. The two forms without a ו are unchanged.
    QTest::newRow("final letter") << u"WKK.json"_s
                                  << QStringList{u"שכוך"_s, u"שככי"_s, u"שככו"_s, u"שכוכנה"_s}
                                  << QStringList{u"שכך"_s, u"שככי"_s, u"שככו"_s, u"שככנה"_s};
    // יֹאכַל, but אֱכֹל: the future's vowel is the silent א's.
    QTest::newRow("future of a silent aleph: the o kept")
        << u"AKL.json"_s << QStringList{u"אכול"_s, u"אכלי"_s, u"אכלו"_s, u"אכולנה"_s}
        << QStringList{u"אכול"_s, u"אכלי"_s, u"אכלו"_s, u"אכולנה"_s};
    // The counterpart to the first row: here the ו has to stay, so the rule must look at the
    // future and not drop every ו before the last letter.
    QTest::newRow("o-type future") << u"KTB.json"_s
                                   << QStringList{u"כתוב"_s, u"כתבי"_s, u"כתבו"_s, u"כתובנה"_s}
                                   << QStringList{u"כתוב"_s, u"כתבי"_s, u"כתבו"_s, u"כתובנה"_s};
    // Without its first י the vowel alone would make בש of בוש, no better.
    QTest::newRow("imperative without its first yod: as given")
        << u"YBW.json"_s << QStringList{u"בוש"_s, u"בשי"_s, u"בשו"_s, u"בושנה"_s}
        << QStringList{u"בוש"_s, u"בשי"_s, u"בשו"_s, u"בושנה"_s};
}

// First makes sure that the fixture has the forms the row claims, then that the converter changed
// the ones it should and no others.
void tst_LexiconConvert::imperativeTakesTheFuturesVowel()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, generated);
    QFETCH(QStringList, imperative);
    const QString output = generatorOutput(u"imperatives.hif"_s);
    for (qsizetype i = 0; i < generated.size(); ++i) {
        // Builds the generator's line back from the file's key: "ציווי אתה" becomes "ציווי,אתה",
        // which gives "חסור פ,ציווי,אתה". The copy in QString() is needed because replace()
        // changes the string it is called on.
        const QString line = generated.at(i) + u" פ,"_s + QString(imperativeKeys().at(i)).replace(u' ', u',');
        QVERIFY2(output.contains(u'\n' + line + u'\n'), qPrintable(line));
    }

    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, {}, &errors);
    QCOMPARE(errors, QStringList());
    const LexiconVerb *verb = verbIn(lexicon, fileName);
    QVERIFY(verb);
    QCOMPARE(binyanIn(*verb, u"פעל"_s)->tenses[Imperative].forms, imperative);
    // A count for the whole fixture and therefore the same in each row. It counts verbs and not
    // forms: three qals are changed, in two forms each, and the result is 3.
    QCOMPARE(lexicon.figures.imperativesMended, 3);
    const Verb read = verbFromFileContent(verbFileJson(*verb), fileName);
    for (qsizetype i = 0; i < imperative.size(); ++i)
        QCOMPARE(read.binyanim.value(u"פעל"_s).hatya.future.value(imperativeKeys().at(i)), imperative.at(i));
}

namespace {

// A qal and a pi'el of גדל that spell their infinitive and imperatives
// alike: לגדל, גדלי, גדלנה (their גדל and גדלו are the qal's past).
QString sharedMoods()
{
    // The qal's three tenses and the two moods are written as separate pieces and joined with
    // chopped(6), so that the pi'el can have tenses from גידל but an infinitive and imperatives
    // from גדל.
    const QStringList moods = {u"מקור"_s, u"ציווי"_s};
    return mark(1, u"גדל פ,קל_אפעל,פי"_s) + paradigm(u"גדל"_s).chopped(6) + paradigm(u"גדל"_s, moods)
           + paradigm(u"גידל"_s).chopped(6) + paradigm(u"גדל"_s, moods);
}

} // namespace

// Each row gives a table of shared forms and the five slots that both binyanim then hold. Listing
// a form takes it away from the other binyan and leaves it with the one that is named.
void tst_LexiconConvert::sharedFormKeptByOneBinyan_data()
{
    QTest::addColumn<QList<SharedForm>>("sharedForms");
    QTest::addColumn<QStringList>("qal");  // infinitive, then the four imperatives
    QTest::addColumn<QStringList>("piel"); // "-" for a key left out

    // The qal holds all five. The pi'el lacks גדל and גדלו in every row, whatever is listed: they
    // are the qal's past and go by the rule for tense forms.
    const QStringList both = {u"לגדל"_s, u"גדל"_s, u"גדלי"_s, u"גדלו"_s, u"גדלנה"_s};
    QTest::newRow("none listed: both keep them")
        << QList<SharedForm>() << both << QStringList{u"לגדל"_s, u"-"_s, u"גדלי"_s, u"-"_s, u"גדלנה"_s};
    QTest::newRow("the qal keeps the infinitive")
        << QList<SharedForm>{{1, u"גדל"_s, u"לגדל"_s, u"פעל"_s, u"x"_s}} << both
        << QStringList{u"-"_s, u"-"_s, u"גדלי"_s, u"-"_s, u"גדלנה"_s};
    QTest::newRow("the pi'el keeps two imperatives")
        << QList<SharedForm>{{1, u"גדל"_s, u"גדלי"_s, u"פיעל"_s, u"x"_s},
                             {2, u"גדל"_s, u"גדלנה"_s, u"פיעל"_s, u"x"_s}}
        << QStringList{u"לגדל"_s, u"גדל"_s, u"-"_s, u"גדלו"_s, u"-"_s}
        << QStringList{u"לגדל"_s, u"-"_s, u"גדלי"_s, u"-"_s, u"גדלנה"_s};
}

// Reads the written file, since it is the file that decides which binyan a look-up of the form
// will name.
void tst_LexiconConvert::sharedFormKeptByOneBinyan()
{
    QFETCH(QList<SharedForm>, sharedForms);
    QFETCH(QStringList, qal);
    QFETCH(QStringList, piel);

    QStringList errors;
    const Lexicon lexicon = buildLexicon(sharedMoods(), {}, &errors, {}, sharedForms);
    QCOMPARE(errors, QStringList());
    QCOMPARE(lexicon.verbs.size(), 1);
    // The file holds the key only in the binyan that keeps it.
    const Verb read = verbFromFileContent(verbFileJson(lexicon.verbs.first()), u"GDL.json"_s);
    const QStringList keys = infinitiveKeys() + imperativeKeys();
    // The same five keys are checked in both binyanim, with "-" as the default for a key the file
    // lacks. The default is needed here as well to tell an absent key from an empty form.
    for (const auto &[binyan, expected] : {std::pair(u"פעל"_s, qal), std::pair(u"פיעל"_s, piel)}) {
        const FormMap future = read.binyanim.value(binyan).hatya.future;
        for (qsizetype i = 0; i < keys.size(); ++i)
            QCOMPARE(future.value(keys.at(i), u"-"_s), expected.at(i));
    }
    // The two subtracted are the pi'el's גדל and גדלו, shown as "-" but left out under another
    // rule and counted elsewhere. So the first row gives 2 - 2 = 0, the second 3 - 2 = 1 and the
    // third 4 - 2 = 2.
    QCOMPARE(lexicon.figures.sharedFormsLeftOut, int(qal.count(u"-"_s) + piel.count(u"-"_s)) - 2);
}

// Five fields separated by tabs, with the judgement of two readers in the third and fourth. A line
// is accepted only when both name the same binyan, which then becomes the keeper.
void tst_LexiconConvert::sharedFormTable_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<SharedForm>>("sharedForms");
    QTest::addColumn<QStringList>("expectedErrors");

    // The backslashes are doubled because the message shows the characters \t to its reader and
    // not a real tab.
    const QString format =
        u"expected <lemma>\\t<form>\\t<reader A's binyan>\\t<reader B's binyan>\\t<reason>"_s;
    QTest::newRow("both readers alike, comments, blank lines, CR LF")
        << u"# shared\n\nרצה\tלרצות\tפעל\tפעל\t to want \r\n"_s
        << QList<SharedForm>{{3, u"רצה"_s, u"לרצות"_s, u"פעל"_s, u"to want"_s}} << QStringList();
    QTest::newRow("readers who differ")
        << u"רצה\tלרצות\tפעל\tפיעל\tx\n"_s << QList<SharedForm>()
        << QStringList{u"shared form line 1: the readers name two binyanim; only a "
                       "form both give to one is listed"_s};
    // The readers agree here, but "-" names no binyan that could keep the form, so the line is
    // still refused.
    QTest::newRow("neither reading first")
        << u"רצה\tלרצות\t-\t-\tboth\n"_s << QList<SharedForm>()
        << QStringList{u"shared form line 1: \"-\" is not a binyan name"_s};
    // A reason made of blanks counts as missing. It gives the same message as the next row, where
    // a whole field is missing, since the format asks for five fields that are not empty.
    QTest::newRow("no reason") << u"רצה\tלרצות\tפעל\tפעל\t \n"_s << QList<SharedForm>()
                               << QStringList{u"shared form line 1: "_s + format};
    QTest::newRow("one reader") << u"רצה\tלרצות\tפעל\tto want\n"_s << QList<SharedForm>()
                                << QStringList{u"shared form line 1: "_s + format};
    // The lemma and the form make up the key, whatever the binyan and the reason say. The first
    // line stays in force, and each later one is reported with a pointer to it, even the one that
    // names the same binyan.
    QTest::newRow("listed twice")
        << u"רצה\tלרצות\tפעל\tפעל\tx\nרצה\tלרצות\tפיעל\tפיעל\ty\nרצה\tלרצות\tפעל\tפעל\tz\n"_s
        << QList<SharedForm>{{1, u"רצה"_s, u"לרצות"_s, u"פעל"_s, u"x"_s}}
        << QStringList{u"shared form line 2: לרצות of רצה is listed again (first on line 1)"_s,
                       u"shared form line 3: לרצות of רצה is listed again (first on line 1)"_s};
}

// The errors are compared first, then the sizes, so that the loop can use one index for both lists
// without running past the end of either. Comparing field by field makes a failure name the field
// that differs.
void tst_LexiconConvert::sharedFormTable()
{
    QFETCH(QString, table);
    QFETCH(QList<SharedForm>, sharedForms);
    QFETCH(QStringList, expectedErrors);
    QStringList errors;
    const QList<SharedForm> parsed = parseSharedForms(table, &errors);
    QCOMPARE(errors, expectedErrors);
    QCOMPARE(parsed.size(), sharedForms.size());
    for (qsizetype i = 0; i < parsed.size(); ++i) {
        QCOMPARE(parsed.at(i).line, sharedForms.at(i).line);
        QCOMPARE(parsed.at(i).lemma, sharedForms.at(i).lemma);
        QCOMPARE(parsed.at(i).form, sharedForms.at(i).form);
        QCOMPARE(parsed.at(i).keeper, sharedForms.at(i).keeper);
        QCOMPARE(parsed.at(i).reason, sharedForms.at(i).reason);
    }
}

// Entries that parse well but do not fit the lexicon. Each would have no effect, so it is reported
// and not ignored; otherwise a table would silently go out of date when the forms change.
void tst_LexiconConvert::sharedFormProblems_data()
{
    QTest::addColumn<SharedForm>("sharedForm");
    QTest::addColumn<QString>("expectedError");

    // A verb is named by its lemma. This one has a qal, so its lemma is גדל, and the pi'el's past
    // גידל does not find it.
    QTest::newRow("no verb with the lemma") << SharedForm{4, u"גידל"_s, u"לגדל"_s, u"פעל"_s, u"x"_s}
                                            << u"shared form line 4: no verb has the lemma גידל"_s;
    QTest::newRow("keeper without the form") << SharedForm{4, u"גדל"_s, u"לגדל"_s, u"התפעל"_s, u"x"_s}
                                             << u"shared form line 4: the התפעל of גדל has no infinitive or "
                                                "imperative לגדל"_s;
    // יגדל does exist in the qal, but as a future form. The table deals with infinitives and
    // imperatives alone, so it gets the same message as a form that is not there.
    QTest::newRow("a tense form") << SharedForm{
        4, u"גדל"_s, u"יגדל"_s, u"פעל"_s,
        u"x"_s} << u"shared form line 4: the פעל of גדל has no infinitive or imperative יגדל"_s;
    // The pi'el's גדל is left out, being the qal's past: nothing to share.
    QTest::newRow("form of one binyan")
        << SharedForm{4, u"גדל"_s, u"גדלו"_s, u"פעל"_s, u"x"_s}
        << u"shared form line 4: no other binyan of גדל has the infinitive or "
           "imperative גדלו"_s;
}

// The list must hold this one message and no other, so a faulty line is reported once and does not
// bring further errors after it.
void tst_LexiconConvert::sharedFormProblems()
{
    QFETCH(SharedForm, sharedForm);
    QFETCH(QString, expectedError);
    QStringList errors;
    buildLexicon(sharedMoods(), {}, &errors, {}, {sharedForm});
    QCOMPARE(errors, QStringList{expectedError});
}

namespace {

// The slots of a binyan of the one verb of the file that the tests of the
// mended forms look at, "-" for one the file leaves out.
QStringList slotsShown(const Verb &verb, const QString &binyan)
{
    const Hatya &hatya = verb.binyanim.value(binyan).hatya;
    // Always six entries: the past אני form, the infinitive and the four imperatives. One past
    // form is enough to show whether a tense was changed; the others show which keys the file
    // leaves out.
    QStringList shown = {hatya.past.value(u"אני"_s, u"-"_s)};
    for (const QString &key : infinitiveKeys() + imperativeKeys())
        shown.append(hatya.future.value(key, u"-"_s));
    return shown;
}

} // namespace

// A mended form replaces what the generator gave for one slot, and an empty form takes the slot
// out. Each row lists the six slots of both binyanim, so a change in the wrong binyan or a
// neighbouring slot is seen as well.
void tst_LexiconConvert::mendedFormInItsSlot_data()
{
    QTest::addColumn<QList<MendedForm>>("mendedForms");
    // past אני, the infinitive, the four imperatives
    QTest::addColumn<QStringList>("qal");
    QTest::addColumn<QStringList>("piel");

    // What comes out when nothing is mended. The pi'el lacks two imperatives here for the reason
    // given at sharedMoods().
    const QStringList qal = {u"גדלתי"_s, u"לגדל"_s, u"גדל"_s, u"גדלי"_s, u"גדלו"_s, u"גדלנה"_s};
    const QStringList piel = {u"גידלתי"_s, u"לגדל"_s, u"-"_s, u"גדלי"_s, u"-"_s, u"גדלנה"_s};
    QTest::newRow("none listed: as the generator gives them") << QList<MendedForm>() << qal << piel;
    QTest::newRow("a past form")
        << QList<MendedForm>{{1, u"גדל"_s, u"פעל"_s, Past, u"אני"_s, u"גדולתי"_s, u"x"_s}}
        << QStringList{u"גדולתי"_s, u"לגדל"_s, u"גדל"_s, u"גדלי"_s, u"גדלו"_s, u"גדלנה"_s} << piel;
    // The generator's גדל is the qal's past; the readers' is no tense form.
    QTest::newRow("an imperative in place of one left out")
        << QList<MendedForm>{{1, u"גדל"_s, u"פיעל"_s, Imperative, u"ציווי אתה"_s, u"גדלל"_s, u"x"_s}} << qal
        << QStringList{u"גידלתי"_s, u"לגדל"_s, u"גדלל"_s, u"גדלי"_s, u"-"_s, u"גדלנה"_s};
    // Two lines take out two slots of the qal. The forms גדלי and גדלו between them stay in their
    // places, so leaving out a slot does not shift the others.
    QTest::newRow("imperatives not in use left out")
        << QList<MendedForm>{{1, u"גדל"_s, u"פעל"_s, Imperative, u"ציווי אתה"_s, QString(), u"x"_s},
                             {2, u"גדל"_s, u"פעל"_s, Imperative, u"ציווי אתן"_s, QString(), u"x"_s}}
        << QStringList{u"גדלתי"_s, u"לגדל"_s, u"-"_s, u"גדלי"_s, u"גדלו"_s, u"-"_s} << piel;
    // Two of the pi'el's imperatives are already left out as tense forms of the qal; the table
    // takes out the other two, and the binyan ends up with none. Its infinitive remains.
    QTest::newRow("every imperative left out")
        << QList<MendedForm>{{1, u"גדל"_s, u"פיעל"_s, Imperative, u"ציווי את"_s, QString(), u"x"_s},
                             {2, u"גדל"_s, u"פיעל"_s, Imperative, u"ציווי אתן"_s, QString(), u"x"_s}}
        << qal << QStringList{u"גידלתי"_s, u"לגדל"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s};
    // Mended first, a form is still left out where it is another binyan's tense form.
    QTest::newRow("an imperative spelled like the qal's past")
        << QList<MendedForm>{{1, u"גדל"_s, u"פיעל"_s, Imperative, u"ציווי את"_s, u"גדלתי"_s, u"x"_s}} << qal
        << QStringList{u"גידלתי"_s, u"לגדל"_s, u"-"_s, u"-"_s, u"-"_s, u"גדלנה"_s};
}

// Passes the table as the last argument of buildLexicon, after empty ones for the irregular verbs,
// the shared forms and the usual paradigms.
void tst_LexiconConvert::mendedFormInItsSlot()
{
    QFETCH(QList<MendedForm>, mendedForms);
    QFETCH(QStringList, qal);
    QFETCH(QStringList, piel);

    QStringList errors;
    const Lexicon lexicon = buildLexicon(sharedMoods(), {}, &errors, {}, {}, {}, mendedForms);
    QCOMPARE(errors, QStringList());
    QCOMPARE(lexicon.verbs.size(), 1);
    const Verb read = verbFromFileContent(verbFileJson(lexicon.verbs.first()), u"GDL.json"_s);
    QCOMPARE(slotsShown(read, u"פעל"_s), qal);
    QCOMPARE(slotsShown(read, u"פיעל"_s), piel);
    // Counts the lines of the table that were applied, including those that take a slot out and
    // the one whose form is then left out again as a tense form of the qal.
    QCOMPARE(lexicon.figures.formsMended, mendedForms.size());
}

// Six fields: the slot is written as the name of the file's object and the key in it, then come
// the forms of the two readers and the reason.
void tst_LexiconConvert::mendedFormTable_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<MendedForm>>("mendedForms");
    QTest::addColumn<QStringList>("expectedErrors");

    const QString format =
        u"expected <lemma>\\t<binyan>\\t<slot>\\t<reader A's form>\\t<reader B's>\\t<reason>"_s;
    // The slot "עתיד ציווי אתה" is split into the object עתיד and the key "ציווי אתה". The part is
    // then Imperative and not Future, because the key decides it.
    QTest::newRow("both readers alike, comments, blank lines, CR LF")
        << u"# mended\n\nירא\tפעל\tעתיד ציווי אתה\tירא\tירא\t as in the future \r\n"_s
        << QList<MendedForm>{{3, u"ירא"_s, u"פעל"_s, Imperative, u"ציווי אתה"_s, u"ירא"_s,
                              u"as in the future"_s}}
        << QStringList();
    // One line for each kind of slot. Both הוא and שם הפועל stand under עתיד, yet the first gives
    // Future and the second Infinitive.
    QTest::newRow("each part by its object and key")
        << u"חי\tפיעל\tעבר אני\tחייתי\tחייתי\tx\nחי\tפיעל\tהווה יחידה\tמחייה\tמחייה\tx\n"
           "חי\tפיעל\tעתיד הוא\tיחייה\tיחייה\tx\nחי\tפיעל\tעתיד שם הפועל\tלחיות\tלחיות\tx\n"_s
        << QList<MendedForm>{{1, u"חי"_s, u"פיעל"_s, Past, u"אני"_s, u"חייתי"_s, u"x"_s},
                             {2, u"חי"_s, u"פיעל"_s, Present, u"יחידה"_s, u"מחייה"_s, u"x"_s},
                             {3, u"חי"_s, u"פיעל"_s, Future, u"הוא"_s, u"יחייה"_s, u"x"_s},
                             {4, u"חי"_s, u"פיעל"_s, Infinitive, u"שם הפועל"_s, u"לחיות"_s, u"x"_s}}
        << QStringList();
    // A "-" from both readers is read as an empty form, the sign for leaving the slot out.
    QTest::newRow("an imperative not in use")
        << u"יבש\tפעל\tעתיד ציווי את\t-\t-\tnone in use\n"_s
        << QList<MendedForm>{{1, u"יבש"_s, u"פעל"_s, Imperative, u"ציווי את"_s, QString(), u"none in use"_s}}
        << QStringList();
    // A question mark is simply another form here: it does not equal ינקי, so the readers differ
    // and the line is refused.
    QTest::newRow("readers who differ")
        << u"ינק\tפעל\tעתיד ציווי את\tינקי\t?\tx\n"_s << QList<MendedForm>()
        << QStringList{u"mended form line 1: the readers give two forms; only a slot both fill alike is "
                       "listed"_s};
    // A tense must have all its forms, since a gap in one is an error elsewhere in the conversion.
    // So "-" is refused for a person of the future, although the same object also holds keys for
    // which it is allowed.
    QTest::newRow("a tense form left out")
        << u"יבש\tפעל\tעתיד אתה\t-\t-\tx\n"_s << QList<MendedForm>()
        << QStringList{
               u"mended form line 1: a tense keeps all its forms; only an infinitive or imperative is "
               "left out"_s};
    QTest::newRow("no binyan") << u"יבש\tקל\tעתיד ציווי את\t-\t-\tx\n"_s << QList<MendedForm>()
                               << QStringList{u"mended form line 1: \"קל\" is not a binyan name"_s};
    // The first slot lacks the person after ציווי; the second asks for a person in the present,
    // which has number and gender only. Both lines are reported, so parsing goes on after an
    // error.
    QTest::newRow("no slot") << u"יבש\tפעל\tעתיד ציווי\t-\t-\tx\nיבש\tפעל\tהווה אני\t-\t-\tx\n"_s
                             << QList<MendedForm>()
                             << QStringList{
                                    u"mended form line 1: \"עתיד ציווי\" is not a slot of a verb file"_s,
                                    u"mended form line 2: \"הווה אני\" is not a slot of a verb file"_s};
    QTest::newRow("no reason") << u"יבש\tפעל\tעתיד ציווי את\t-\t-\t \n"_s << QList<MendedForm>()
                               << QStringList{u"mended form line 1: "_s + format};
    // The slot is the key, so a second line for it is refused even if it gives another form. The
    // message names the slot as the table writes it.
    QTest::newRow("listed twice")
        << u"ירא\tפעל\tעתיד ציווי אתה\tירא\tירא\tx\nירא\tפעל\tעתיד ציווי אתה\t-\t-\ty\n"_s
        << QList<MendedForm>{{1, u"ירא"_s, u"פעל"_s, Imperative, u"ציווי אתה"_s, u"ירא"_s, u"x"_s}}
        << QStringList{u"mended form line 2: עתיד ציווי אתה of the פעל of ירא is listed again (first on "
                       "line 1)"_s};
}

// Compares the tense and the key separately, because a key alone would not show whether the slot
// was put into the right part.
void tst_LexiconConvert::mendedFormTable()
{
    QFETCH(QString, table);
    QFETCH(QList<MendedForm>, mendedForms);
    QFETCH(QStringList, expectedErrors);
    QStringList errors;
    const QList<MendedForm> parsed = parseMendedForms(table, &errors);
    QCOMPARE(errors, expectedErrors);
    QCOMPARE(parsed.size(), mendedForms.size());
    for (qsizetype i = 0; i < parsed.size(); ++i) {
        QCOMPARE(parsed.at(i).line, mendedForms.at(i).line);
        QCOMPARE(parsed.at(i).lemma, mendedForms.at(i).lemma);
        QCOMPARE(parsed.at(i).binyan, mendedForms.at(i).binyan);
        QCOMPARE(parsed.at(i).tense, mendedForms.at(i).tense);
        QCOMPARE(parsed.at(i).key, mendedForms.at(i).key);
        QCOMPARE(parsed.at(i).form, mendedForms.at(i).form);
        QCOMPARE(parsed.at(i).reason, mendedForms.at(i).reason);
    }
}

// Entries that parse but cannot be applied to the lexicon. The checks go from the outside in: the
// verb, its binyan, the part, and then the form that is there already.
void tst_LexiconConvert::mendedFormProblems_data()
{
    QTest::addColumn<MendedForm>("mendedForm");
    QTest::addColumn<QString>("expectedError");

    QTest::newRow("no verb with the lemma")
        << MendedForm{4, u"גידל"_s, u"פיעל"_s, Past, u"אני"_s, u"גדלתי"_s, u"x"_s}
        << u"mended form line 4: no verb has the lemma גידל"_s;
    QTest::newRow("no such binyan") << MendedForm{4, u"גדל"_s, u"התפעל"_s, Past, u"אני"_s, u"גדלתי"_s, u"x"_s}
                                    << u"mended form line 4: גדל has no התפעל"_s;
    // The file would have room for a present, but the table replaces single forms and does not
    // create a part the generator never gave.
    QTest::newRow("no such part") << MendedForm{4,         u"גדל"_s,   u"פיעל"_s, Present,
                                                u"יחיד"_s, u"מגודל"_s, u"x"_s}
                                  << u"mended form line 4: the פיעל of גדל has no הווה יחיד"_s;
    // A line that changes nothing is an error too. It shows that the generator has caught up with
    // the table or that the line was meant for another slot.
    QTest::newRow("the generator's own form")
        << MendedForm{4, u"גדל"_s, u"פעל"_s, Imperative, u"ציווי את"_s, u"גדלי"_s, u"x"_s}
        << u"mended form line 4: the פעל of גדל already has גדלי in עתיד ציווי את"_s;
}

void tst_LexiconConvert::mendedFormProblems()
{
    QFETCH(MendedForm, mendedForm);
    QFETCH(QString, expectedError);
    // The pi'el of the fixture has no present.
    const QStringList moods = {u"מקור"_s, u"ציווי"_s};
    // Like sharedMoods(), but the pi'el has a past and a future only. With the present there, the
    // row about the missing part would find a form to replace.
    const QString output = mark(1, u"גדל פ,קל_אפעל,פי"_s) + paradigm(u"גדל"_s).chopped(6)
                           + paradigm(u"גדל"_s, moods) + paradigm(u"גידל"_s, {u"עבר"_s, u"עתיד"_s}).chopped(6)
                           + paradigm(u"גדל"_s, moods);
    QStringList errors;
    buildLexicon(output, {}, &errors, {}, {}, {}, {mendedForm});
    QCOMPARE(errors, QStringList{expectedError});
}

namespace {

// Two hitpaels of דפק on two lines, הידפק beside the qal and התדפק alone,
// and two pi'els of גדל, גידל with its pu'al גודל and גדלל alone.
QString twoParadigmsOfOneBinyan()
{
    return mark(1, u"דפק פ,קל_אפעול,הת"_s) + paradigm(u"דפק"_s) + paradigm(u"הידפק"_s)
           + mark(2, u"דפק פ,הת"_s) + paradigm(u"התדפק"_s) + mark(3, u"גדל פ,פי,פו"_s) + paradigm(u"גידל"_s)
           + paradigm(u"גודל"_s) + mark(4, u"גדל פ,פי"_s) + paradigm(u"גדלל"_s);
}

// Each binyan of the verb as "<binyan> <past הוא form>".
QStringList binyanimShown(const LexiconVerb &verb)
{
    QStringList shown;
    for (const LexiconBinyan &binyan : verb.binyanim)
        shown.append(binyan.name + u' ' + binyan.form(Past, u"הוא"_s));
    return shown;
}

} // namespace

// Without a table the order of the lines decides which paradigm goes into the first file. A line
// in the table moves the usual one there; the rows show what else moves with it.
void tst_LexiconConvert::usualParadigmFirst_data()
{
    QTest::addColumn<QList<UsualParadigm>>("usualParadigms");
    QTest::addColumn<QStringList>("files"); // "<file> <lemma>: <binyanim shown>"

    QTest::newRow("none listed: in the order of the lines")
        << QList<UsualParadigm>()
        << QStringList{u"DPQ.json דפק: פעל דפק, התפעל הידפק"_s, u"DPQ-2.json התדפק: התפעל התדפק"_s,
                       u"GDL.json גידל: פיעל גידל, פועל גודל"_s, u"GDL-2.json גדלל: פיעל גדלל"_s};
    // The binyanim change places; the second file's lemma is the other one.
    QTest::newRow("the usual hitpael first")
        << QList<UsualParadigm>{{1, u"דפק"_s, u"התפעל"_s, u"התדפק"_s, u"x"_s}}
        << QStringList{u"DPQ.json דפק: פעל דפק, התפעל התדפק"_s, u"DPQ-2.json הידפק: התפעל הידפק"_s,
                       u"GDL.json גידל: פיעל גידל, פועל גודל"_s, u"GDL-2.json גדלל: פיעל גדלל"_s};
    // The pu'al goes on standing beside the pi'el it is the passive of.
    QTest::newRow("the usual pi'el first, its passive stays with the other")
        << QList<UsualParadigm>{{1, u"גדל"_s, u"פיעל"_s, u"גדלל"_s, u"x"_s}}
        << QStringList{u"DPQ.json דפק: פעל דפק, התפעל הידפק"_s, u"DPQ-2.json התדפק: התפעל התדפק"_s,
                       u"GDL.json גדלל: פיעל גדלל"_s, u"GDL-2.json גידל: פיעל גידל, פועל גודל"_s};
}

// Turns each verb into one line of text with its file, its lemma and its binyanim, so that a
// failure shows the whole distribution at a glance.
void tst_LexiconConvert::usualParadigmFirst()
{
    QFETCH(QList<UsualParadigm>, usualParadigms);
    QFETCH(QStringList, files);
    QStringList errors;
    const Lexicon lexicon = buildLexicon(twoParadigmsOfOneBinyan(), {}, &errors, {}, {}, usualParadigms);
    QCOMPARE(errors, QStringList());
    QStringList shown;
    for (const LexiconVerb &verb : lexicon.verbs)
        shown.append(u"%1 %2: %3"_s.arg(verb.fileName, verb.lemma, binyanimShown(verb).join(u", "_s)));
    // The lexicon is sorted by file name, and the hyphen sorts before the dot, so DPQ-2.json
    // precedes DPQ.json. The rows list the first file first because that is easier to read, and
    // are brought into the same order here.
    std::sort(files.begin(), files.end());
    QCOMPARE(shown, files);
    QCOMPARE(lexicon.figures.usualParadigmsFirst, usualParadigms.size());
}

// Five fields: the root, the binyan, the past הוא form chosen by each of two readers, and the
// reason. That form is enough to name a paradigm, since it is what tells two paradigms of one
// binyan apart.
void tst_LexiconConvert::usualParadigmTable_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<UsualParadigm>>("usualParadigms");
    QTest::addColumn<QStringList>("expectedErrors");

    const QString format =
        u"expected <root>\\t<binyan>\\t<reader A's past הוא form>\\t<reader B's>\\t<reason>"_s;
    QTest::newRow("both readers alike, comments, blank lines, CR LF")
        << u"# usual\n\nדפק\tהתפעל\tהתדפק\tהתדפק\t in use \r\n"_s
        << QList<UsualParadigm>{{3, u"דפק"_s, u"התפעל"_s, u"התדפק"_s, u"in use"_s}} << QStringList();
    QTest::newRow("readers who differ")
        << u"דפק\tהתפעל\tהתדפק\tהידפק\tx\n"_s << QList<UsualParadigm>()
        << QStringList{u"usual paradigm line 1: the readers name two paradigms; only a binyan both judge "
                       "alike is listed"_s};
    QTest::newRow("no binyan") << u"דפק\t-\tהתדפק\tהתדפק\tx\n"_s << QList<UsualParadigm>()
                               << QStringList{u"usual paradigm line 1: \"-\" is not a binyan name"_s};
    // The root is checked while the table is parsed, with the same rules as a root of woo.dat, and
    // the message of that check is passed on after the line number.
    QTest::newRow("no root") << u"1\tהתפעל\tהתדפק\tהתדפק\tx\n"_s << QList<UsualParadigm>()
                             << QStringList{
                                    u"usual paradigm line 1: \"1\" is not a root: unexpected \"1\""_s};
    QTest::newRow("no reason") << u"דפק\tהתפעל\tהתדפק\tהתדפק\n"_s << QList<UsualParadigm>()
                               << QStringList{u"usual paradigm line 1: "_s + format};
    // The root and the binyan make up the key. A root has one usual paradigm for a binyan, so a
    // second line is refused even though it names another form.
    QTest::newRow("listed twice")
        << u"דפק\tהתפעל\tהתדפק\tהתדפק\tx\nדפק\tהתפעל\tהידפק\tהידפק\ty\n"_s
        << QList<UsualParadigm>{{1, u"דפק"_s, u"התפעל"_s, u"התדפק"_s, u"x"_s}}
        << QStringList{u"usual paradigm line 2: the התפעל of דפק is listed again (first on line 1)"_s};
}

// The root is compared as the table spells it, as a string, not as the list of letters it is split
// into.
void tst_LexiconConvert::usualParadigmTable()
{
    QFETCH(QString, table);
    QFETCH(QList<UsualParadigm>, usualParadigms);
    QFETCH(QStringList, expectedErrors);
    QStringList errors;
    const QList<UsualParadigm> parsed = parseUsualParadigms(table, &errors);
    QCOMPARE(errors, expectedErrors);
    QCOMPARE(parsed.size(), usualParadigms.size());
    for (qsizetype i = 0; i < parsed.size(); ++i) {
        QCOMPARE(parsed.at(i).line, usualParadigms.at(i).line);
        QCOMPARE(parsed.at(i).root, usualParadigms.at(i).root);
        QCOMPARE(parsed.at(i).binyan, usualParadigms.at(i).binyan);
        QCOMPARE(parsed.at(i).pastForm, usualParadigms.at(i).pastForm);
        QCOMPARE(parsed.at(i).reason, usualParadigms.at(i).reason);
    }
}

// Entries that fit no paradigm of the lexicon, or that have no effect because their paradigm would
// come first anyway.
void tst_LexiconConvert::usualParadigmProblems_data()
{
    QTest::addColumn<UsualParadigm>("usualParadigm");
    QTest::addColumn<QString>("expectedError");

    QTest::newRow("no verb of the root") << UsualParadigm{4, u"דפר"_s, u"התפעל"_s, u"התדפר"_s, u"x"_s}
                                         << u"usual paradigm line 4: no verb has the root דפר"_s;
    QTest::newRow("no such paradigm")
        << UsualParadigm{4, u"דפק"_s, u"נפעל"_s, u"נדפק"_s, u"x"_s}
        << u"usual paradigm line 4: no verb of the root דפק has the נפעל נדפק"_s;
    QTest::newRow("already in the first verb")
        << UsualParadigm{4, u"דפק"_s, u"התפעל"_s, u"הידפק"_s, u"x"_s}
        << u"usual paradigm line 4: the התפעל הידפק already stands in the first verb of the root דפק"_s;
}

void tst_LexiconConvert::usualParadigmProblems()
{
    QFETCH(UsualParadigm, usualParadigm);
    QFETCH(QString, expectedError);
    QStringList errors;
    buildLexicon(twoParadigmsOfOneBinyan(), {}, &errors, {}, {}, {usualParadigm});
    QCOMPARE(errors, QStringList{expectedError});
}

void tst_LexiconConvert::linesOfOneRootMerge()
{
    const QString output = mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s) + mark(2, u"גדל פ,הת"_s)
                           + paradigm(u"התגדל"_s) + mark(3, u"גדל פ,קל_אפעל+"_s) + paradigm(u"גדל"_s);
    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, {}, &errors);
    QCOMPARE(errors, QStringList());
    QCOMPARE(lexicon.verbs.size(), 1);
    const LexiconVerb &verb = lexicon.verbs.first();
    QCOMPARE(verb.fileName, u"GDL.json"_s);
    QCOMPARE(binyanNamesOf(verb), (QStringList{u"פעל"_s, u"פיעל"_s, u"התפעל"_s}));
    QCOMPARE(verb.lemma, u"גדל"_s);
    QCOMPARE(verb.lines, (QList<int>{1, 2, 3}));
}

void tst_LexiconConvert::earlierLineKeepsItsTense()
{
    // The same binyan (same past "הוא" form) in another conjugation.
    QString older = paradigm(u"גידל"_s);
    older.replace(u"גידלתי פ"_s, u"גידלותי פ"_s);
    older.replace(u"מגידלת פ"_s, u"מגודלת פ"_s);
    const QString output = mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s, {u"עבר"_s, u"הווה"_s})
                           + mark(2, u"גדל פ,פי,שמור_עע"_s) + older;
    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, {}, &errors);
    QCOMPARE(errors, QStringList());
    QCOMPARE(lexicon.verbs.size(), 1);
    const LexiconBinyan &piel = lexicon.verbs.first().binyanim.first();
    // A tense is taken whole from the first line that has it. Mixing single forms from two lines
    // would produce a conjugation that neither line describes.
    QCOMPARE(piel.form(Past, u"אני"_s), u"גידלתי"_s);
    QCOMPARE(piel.form(Present, u"יחידה"_s), u"מגידלת"_s);
    QCOMPARE(piel.form(Future, u"אנחנו"_s), u"נגידל"_s); // only the second line has it
    QCOMPARE(piel.tenses[Past].sourceLine, 1);
    QCOMPARE(piel.tenses[Future].sourceLine, 2);
    QCOMPARE(lexicon.figures.tensesDropped, 2);
}

void tst_LexiconConvert::otherPastFormIsAnotherVerb()
{
    // Line 2 gives the root a qal, which the first verb lacks, and a pi'el
    // with another past "הוא" form: a second verb of the same root letters.
    const QString output = mark(1, u"גדל פ,פי,הת"_s) + paradigm(u"גידל"_s) + paradigm(u"התגדל"_s)
                           + mark(2, u"גדל פ,קל_אפעל,פי"_s) + paradigm(u"גדל"_s) + paradigm(u"גדלל"_s)
                           + mark(3, u"גדל פ,פי"_s) + paradigm(u"גידל"_s);
    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, {}, &errors);
    QCOMPARE(errors, QStringList());
    QCOMPARE(lexicon.verbs.size(), 2);
    // Both files must exist before the references are taken, as the two lines that follow
    // dereference the pointers.
    QVERIFY(verbIn(lexicon, u"GDL.json"_s) && verbIn(lexicon, u"GDL-2.json"_s));
    const LexiconVerb &first = *verbIn(lexicon, u"GDL.json"_s);
    const LexiconVerb &second = *verbIn(lexicon, u"GDL-2.json"_s);
    QCOMPARE(binyanNamesOf(first), (QStringList{u"פעל"_s, u"פיעל"_s, u"התפעל"_s}));
    QCOMPARE(first.lemma, u"גדל"_s);
    QCOMPARE(first.lines, (QList<int>{1, 2, 3}));
    QCOMPARE(binyanNamesOf(second), QStringList{u"פיעל"_s});
    QCOMPARE(second.lemma, u"גדלל"_s);
    QCOMPARE(second.root, (QStringList{u"ג"_s, u"ד"_s, u"ל"_s}));
    QCOMPARE(second.lines, QList<int>{2});
    QCOMPARE(lexicon.figures.roots, 1);
    QCOMPARE(lexicon.figures.verbs, 2);
    QCOMPARE(lexicon.figures.tensesDropped, 0);
}

void tst_LexiconConvert::refiledLineRanksAfterTargetRoot()
{
    // Same past הוא form, another past אני form. After the refiling both lines give the pi'el of
    // גדל, and this one form shows which of them won.
    QString other = paradigm(u"גידל"_s);
    other.replace(u"גידלתי פ"_s, u"גידלותי פ"_s);
    const QString output = mark(1, u"גדד פ,פי"_s) + other + mark(2, u"גדל פ,פי"_s) + paradigm(u"גידל"_s);
    // A refiling names the verb line by its whole text, then the root it should go to, the reason,
    // and the binyanim it is limited to, none here. The line of גדד is filed under גדל.
    const QList<Refiling> refilings = {{u"גדד פ,פי"_s, u"גדל"_s, u"test"_s, {}}};
    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, refilings, &errors);
    QCOMPARE(errors, QStringList());
    QCOMPARE(lexicon.verbs.size(), 1);
    const LexiconVerb &verb = lexicon.verbs.first();
    QCOMPARE(verb.fileName, u"GDL.json"_s);
    QCOMPARE(verb.lines, (QList<int>{2, 1}));
    QCOMPARE(verb.binyanim.first().form(Past, u"אני"_s), u"גידלתי"_s);
    // Just the past differs between the two paradigms; the present and the future are equal and do
    // not count as dropped.
    QCOMPARE(lexicon.figures.tensesDropped, 1);
}

// An empty target root means leaving out. Without a list of binyanim the whole line goes; with
// one, just those named go and the rest of the line is used as usual.
void tst_LexiconConvert::refiledLeftOut_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<Refiling>("refiling");
    QTest::addColumn<QStringList>("binyanim"); // of the one verb that stays
    QTest::addColumn<QList<int>>("lines");     // its woo.dat lines

    QTest::newRow("whole line") << mark(1, u"גדד פ,פי"_s) + paradigm(u"גודד"_s) + mark(2, u"גדל פ,פי"_s)
                                       + paradigm(u"גידל"_s)
                                << Refiling{u"גדד פ,פי"_s, QString(), u"test"_s, {}} << QStringList{u"פיעל"_s}
                                << QList<int>{2};
    QTest::newRow("some binyanim of the line")
        << mark(1, u"גדל פ,פי,הת"_s) + paradigm(u"גידל"_s) + paradigm(u"התגדל"_s)
        << Refiling{u"גדל פ,פי,הת"_s, QString(), u"test"_s, {u"התפעל"_s}} << QStringList{u"פיעל"_s}
        << QList<int>{1};
}

// One verb must remain in each row, and its lines show that a line left out entirely is no longer
// named, while one left out in part still is.
void tst_LexiconConvert::refiledLeftOut()
{
    QFETCH(QString, output);
    QFETCH(Refiling, refiling);
    QFETCH(QStringList, binyanim);
    QFETCH(QList<int>, lines);
    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, {refiling}, &errors);
    QCOMPARE(errors, QStringList());
    QCOMPARE(lexicon.verbs.size(), 1);
    QCOMPARE(binyanNamesOf(lexicon.verbs.first()), binyanim);
    QCOMPARE(lexicon.verbs.first().lines, lines);
}

// Parses a good table first and a faulty one after it. In the good one the root "-" becomes an
// empty string, a remark after "#" is cut off the verb line, and the optional fourth field is
// split at its commas.
void tst_LexiconConvert::refilingTable()
{
    QStringList errors;
    const QList<Refiling> refilings =
        parseRefilings(u"# comment\n"
                       "גדל פ,פי\tגוד\tsame forms\n"
                       "גדל פ,פי,הת,הפ # note\t-\tno such binyanim\tהתפעל,הפעיל\n"_s,
                       &errors);
    QCOMPARE(errors, QStringList());
    QCOMPARE(refilings.size(), 2);
    QCOMPARE(refilings.at(0).targetRoot, u"גוד"_s);
    QCOMPARE(refilings.at(0).binyanim, QStringList());
    QCOMPARE(refilings.at(1).line, u"גדל פ,פי,הת,הפ"_s);
    QCOMPARE(refilings.at(1).targetRoot, QString());
    QCOMPARE(refilings.at(1).binyanim, (QStringList{u"התפעל"_s, u"הפעיל"_s}));

    // The list of errors is still empty from the first half, so it can be used again. The first
    // line names binyanim together with a new root, which is refused because a line can be moved
    // only as a whole; the second has a word that is no binyan.
    parseRefilings(u"גדל פ,פי\tגוד\tmoving binyanim\tפיעל\n"
                   "גדל פ,הת\t-\tunknown name\tהתפעלות\n"_s,
                   &errors);
    QCOMPARE(errors, (QStringList{u"refiling line 1: binyanim can only be left out, with \"-\" as the root"_s,
                                  u"refiling line 2: \"התפעלות\" is not a binyan name"_s}));
}

void tst_LexiconConvert::lemmaFromFirstBinyanWithPast()
{
    const QString output =
        mark(1, u"גדל פ,נפ,הת"_s) + paradigm(u"יגדל"_s, {u"עתיד"_s}) + paradigm(u"התגדל"_s);
    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, {}, &errors);
    QCOMPARE(errors, QStringList());
    QCOMPARE(binyanNamesOf(lexicon.verbs.first()), (QStringList{u"נפעל"_s, u"התפעל"_s}));
    QCOMPARE(lexicon.verbs.first().lemma, u"התגדל"_s);
}

// Taken together the rows fix a full order of preference: qal, pi'el, hif'il, nif'al, hitpael,
// pu'al, hof'al. It is not the order in which woo prints the paradigms, nor the one in which the
// file lists the binyanim.
void tst_LexiconConvert::lemmaPrefersActiveBinyanim_data()
{
    QTest::addColumn<QString>("options");   // of one woo.dat line of גדל
    QTest::addColumn<QStringList>("pasts"); // the past "הוא" forms of its binyanim, in woo's order
    QTest::addColumn<QString>("lemma");

    // woo prints קל, נפ, הפ, הו, פי, פו, הת.
    QTest::newRow("pi'el before nif'al")
        << u"גדל פ,נפ,פי"_s << QStringList{u"נגדל"_s, u"גידל"_s} << u"גידל"_s;
    QTest::newRow("hif'il before nif'al and hitpael")
        << u"גדל פ,נפ,הפ,הת"_s << QStringList{u"נגדל"_s, u"הגדיל"_s, u"התגדל"_s} << u"הגדיל"_s;
    // The hif'il stands before the pi'el both in the options and in the output, so a choice by
    // position would give הגדיל.
    QTest::newRow("pi'el before hif'il")
        << u"גדל פ,הפ,פי"_s << QStringList{u"הגדיל"_s, u"גידל"_s} << u"גידל"_s;
    QTest::newRow("nif'al before hitpael and pu'al")
        << u"גדל פ,נפ,פו,הת"_s << QStringList{u"נגדל"_s, u"גודל"_s, u"התגדל"_s} << u"נגדל"_s;
    QTest::newRow("hitpael before the passives")
        << u"גדל פ,הו,פו,הת"_s << QStringList{u"הוגדל"_s, u"גודל"_s, u"התגדל"_s} << u"התגדל"_s;
    QTest::newRow("pu'al before hof'al")
        << u"גדל פ,הו,פו"_s << QStringList{u"הוגדל"_s, u"גודל"_s} << u"גודל"_s;
    QTest::newRow("qal first") << u"גדל פ,קל_אפעל,נפ,פי"_s << QStringList{u"גדל"_s, u"נגדל"_s, u"גידל"_s}
                               << u"גדל"_s;
}

void tst_LexiconConvert::lemmaPrefersActiveBinyanim()
{
    QFETCH(QString, options);
    QFETCH(QStringList, pasts);
    QFETCH(QString, lemma);
    // The paradigms have to follow in the generator's fixed order, since the converter matches
    // them to the binyanim by position. The order of the options in the line does not matter:
    // "הפ,הו" and "נפ" may stand in any sequence there.
    QString output = mark(1, options);
    for (const QString &past : std::as_const(pasts))
        output += paradigm(past);
    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, {}, &errors);
    QCOMPARE(errors, QStringList());
    QCOMPARE(lexicon.verbs.size(), 1);
    QCOMPARE(lexicon.verbs.first().lemma, lemma);
    // The file keeps the traditional order of binyanim.
    QStringList names = binyanNamesOf(lexicon.verbs.first());
    // The expected order is derived by sorting a copy by the position in binyanNames(). So the
    // test does not repeat the traditional order for every row and shows that the preference for
    // the lemma leaves the file's order alone.
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return binyanNames().indexOf(a) < binyanNames().indexOf(b);
    });
    QCOMPARE(names, sorted);
}

// The lines of a root are read in order, but a passive may come before the line of its active. The
// rows show into which verb a pu'al or a hof'al goes when the root has more than one.
void tst_LexiconConvert::passiveJoinsItsActive_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("expected"); // "file binyan past-הוא", every binyan of the root

    // The lines of the root ע-ו-ר: a pu'al on a line of its own comes before
    // the line of its pi'el, and the pi'el עורר's line brings the pu'al עורר.
    QTest::newRow("pu'al before its pi'el's line")
        << mark(1, u"עור פ,נפ"_s) + paradigm(u"ניעור"_s) + mark(2, u"עור פ,פו,שמור_עו"_s)
               + paradigm(u"עוור"_s) + mark(3, u"עור פ,פי,פו,הת"_s) + paradigm(u"עורר"_s)
               + paradigm(u"עורר"_s) + paradigm(u"התעורר"_s) + mark(4, u"עור פ,פי,פו,הת,שמור_עו"_s)
               + paradigm(u"עיוור"_s) + paradigm(u"עוור"_s) + paradigm(u"התעוור"_s)
        << QStringList{u"OVR-2.json פיעל עיוור"_s, u"OVR-2.json פועל עוור"_s, u"OVR-2.json התפעל התעוור"_s,
                       u"OVR.json נפעל ניעור"_s,   u"OVR.json פיעל עורר"_s,   u"OVR.json פועל עורר"_s,
                       u"OVR.json התפעל התעורר"_s};
    // The line of הביט and ניבט comes first; the hof'al of הנביט follows its hif'il.
    QTest::newRow("hof'al beside its hif'il")
        << mark(1, u"נבט פ,הפ,נפ"_s) + paradigm(u"ניבט"_s) + paradigm(u"הביט"_s)
               + mark(2, u"נבט פ,קל_אפעול,הפ+,הו"_s) + paradigm(u"נבט"_s) + paradigm(u"הנביט"_s)
               + paradigm(u"הונבט"_s)
        << QStringList{u"NBX-2.json הפעיל הנביט"_s, u"NBX-2.json הופעל הונבט"_s, u"NBX.json פעל נבט"_s,
                       u"NBX.json נפעל ניבט"_s, u"NBX.json הפעיל הביט"_s};
    // No pi'el has its letters: the pu'al joins the first verb it fits.
    QTest::newRow("passive without its active")
        << mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s) + mark(2, u"גדל פ,פי,פו"_s) + paradigm(u"גדלל"_s)
               + paradigm(u"גודד"_s)
        << QStringList{u"GDL-2.json פיעל גדלל"_s, u"GDL.json פיעל גידל"_s, u"GDL.json פועל גודד"_s};
    // The pi'el with its letters has a pu'al already: the next verb it fits.
    QTest::newRow("active's verb has another passive")
        << mark(1, u"גדל פ,פי,פו"_s) + paradigm(u"גידל"_s) + paradigm(u"גודד"_s) + mark(2, u"גדל פ,פו"_s)
               + paradigm(u"גודל"_s)
        << QStringList{u"GDL-2.json פועל גודל"_s, u"GDL.json פיעל גידל"_s, u"GDL.json פועל גודד"_s};
}

// Writes every binyan as one string with its file and its past הוא form, so that the whole
// distribution is compared at once, including that no binyan is lost or doubled.
void tst_LexiconConvert::passiveJoinsItsActive()
{
    QFETCH(QString, output);
    QFETCH(QStringList, expected);
    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, {}, &errors);
    QCOMPARE(errors, QStringList());
    QStringList actual; // files in name order, "-2" before the first
    for (const LexiconVerb &verb : lexicon.verbs) {
        for (const LexiconBinyan &binyan : verb.binyanim)
            actual.append(verb.fileName + u' ' + binyan.name + u' ' + binyan.form(Past, u"הוא"_s));
    }
    QCOMPARE(actual, expected);
}

void tst_LexiconConvert::irregularVerbs()
{
    // A new root in a file of its own, a further binyan of a root of woo.dat,
    // and a fragment left out; empty paradigms and the missing closing line
    // at the end are the file's own.
    IrregularVerbs irregular;
    // The text is made of six paradigms with content or without. After the forms of חי comes a
    // second future for הוא; לומר has no description at all; and ירום ends with the text, without
    // a closing line. For the irregular verbs that is allowed, while the generator's own output
    // must close its last paradigm.
    irregular.paradigms = u"-----\n"_s + irregularParadigm(u"יכל"_s) + u"-----\n"_s
                          + irregularParadigm(u"חי"_s) + u"יחיה פ,עתיד,הוא\n-----\n-----\n"_s
                          + u"לומר\n-----\nירום פ,עתיד,הוא"_s;
    // Each entry names a paradigm by its first form, then a root and a binyan to file it under;
    // two empty strings mean that it is left out. Every paradigm needs an entry, so the two
    // fragments are listed too.
    irregular.filings = {{u"יכל"_s, u"יכל"_s, u"פעל"_s, u"whole"_s},
                         {u"חי"_s, u"חyה"_s, u"פעל"_s, u"qal"_s},
                         {u"לומר"_s, QString(), QString(), u"infinitive"_s},
                         {u"ירום"_s, QString(), QString(), u"phrase"_s}};
    // The root חyה is spelled the same here and in the entry above. The woo.dat line gives the
    // hif'il and the irregular paradigm the qal, and both must meet in HYE.json.
    const QString output = mark(7, u"חyה פ,הפ"_s) + paradigm(u"החיה"_s);
    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, {}, &errors, irregular);
    QCOMPARE(errors, QStringList());

    QCOMPARE(lexicon.verbs.size(), 2);
    const LexiconVerb *able = verbIn(lexicon, u"YKL.json"_s);
    QVERIFY(able);
    QCOMPARE(able->lemma, u"יכל"_s);
    QCOMPARE(able->root, (QStringList{u"י"_s, u"כ"_s, u"ל"_s}));
    // A verb made of irregular paradigms alone has no woo.dat lines; the list of first forms says
    // where it comes from instead.
    QCOMPARE(able->lines, QList<int>());
    QCOMPARE(able->irregular, QStringList{u"יכל"_s});
    const LexiconBinyan &qal = able->binyanim.first();
    QCOMPARE(qal.name, u"פעל"_s);
    QCOMPARE(qal.tenses[Present].forms, (QStringList{u"יכל"_s, u"יכלה"_s, u"יכלים"_s, u"יכלות"_s}));
    // The generator's person אנו has become the file's key אנחנו, for the irregular verbs as for
    // the others.
    QCOMPARE(qal.form(Past, u"אנחנו"_s), u"יכלנו"_s);
    QCOMPARE(qal.form(Future, u"הוא"_s), u"ייכל"_s);
    QCOMPARE(qal.tenses[Infinitive].forms, QStringList{u"ליכל"_s});
    QCOMPARE(qal.tenses[Imperative].forms, (QStringList{u"יכל"_s, u"יכלי"_s, u"יכלו"_s, u"יכלנה"_s}));
    // A source line of 0 marks a part that comes from the irregular verbs and not from woo.dat.
    QCOMPARE(qal.tenses[Past].sourceLine, 0);

    const LexiconVerb *live = verbIn(lexicon, u"HYE.json"_s);
    QVERIFY(live);
    QCOMPARE(binyanNamesOf(*live), (QStringList{u"פעל"_s, u"הפעיל"_s}));
    // The irregular qal takes part in the choice of the lemma like any other: it is preferred to
    // the hif'il החיה that woo.dat gives.
    QCOMPARE(live->lemma, u"חי"_s);
    QCOMPARE(live->lines, QList<int>{7});
    QCOMPARE(live->irregular, QStringList{u"חי"_s});
    // The first spelling of a slot stays, so יחי wins over יחיה, which is the one alternative
    // counted below.
    QCOMPARE(live->binyanim.first().form(Future, u"הוא"_s), u"יחי"_s);

    const LexiconFigures &figures = lexicon.figures;
    QCOMPARE(figures.irregularFiled, 2);
    QCOMPARE(figures.irregularLeftOut, 2);
    QCOMPARE(figures.alternativesDropped, 1); // the second future יחיה
    QCOMPARE(figures.binyanim, 3);
    // The two irregular qals add an infinitive and four imperatives each.
    QCOMPARE(figures.forms, 3 * 24 + 2 * 5);
    QCOMPARE(figures.infinitives, 2);
    QCOMPARE(figures.imperatives, 8);
}

void tst_LexiconConvert::irregularRanksAfterRootLines()
{
    // The irregular qal gives a second spelling of the future הוא and a past
    // that the root's own qal also has: woo.dat's forms are kept.
    IrregularVerbs irregular;
    // The replacement puts a second line behind the future הוא form, so the paradigm offers both
    // יגדל and ייגדל for one slot.
    irregular.paradigms =
        irregularParadigm(u"גדל"_s).replace(u"יגדל פ,עתיד,הוא\n"_s, u"יגדל פ,עתיד,הוא\nייגדל פ,עתיד,הוא\n"_s);
    irregular.filings = {{u"גדל"_s, u"גדל"_s, u"פעל"_s, u"older"_s}};
    // woo.dat gives the root a qal with a past alone. The irregular paradigm has the same past and
    // adds the future, the present, the infinitive and the imperative, so each part has a definite
    // source.
    const QString output = mark(3, u"גדל פ,קל_אפעל"_s) + paradigm(u"גדל"_s, {u"עבר"_s});
    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, {}, &errors, irregular);
    QCOMPARE(errors, QStringList());
    QCOMPARE(lexicon.verbs.size(), 1);
    const LexiconBinyan &qal = lexicon.verbs.first().binyanim.first();
    QCOMPARE(qal.tenses[Past].sourceLine, 3);
    QCOMPARE(qal.tenses[Future].sourceLine, 0); // only the irregular paradigm has it
    QCOMPARE(qal.tenses[Infinitive].sourceLine, 0);
    QCOMPARE(qal.form(Infinitive, u"שם הפועל"_s), u"לגדל"_s);
    QCOMPARE(qal.tenses[Imperative].sourceLine, 0);
    QCOMPARE(qal.form(Future, u"הוא"_s), u"יגדל"_s);
    QCOMPARE(qal.form(Present, u"יחידה"_s), u"גדלה"_s);
    QCOMPARE(lexicon.figures.alternativesDropped, 1);
    QCOMPARE(lexicon.figures.tensesDropped, 0); // both give the same past
}

void tst_LexiconConvert::irregularInfinitivesInUse()
{
    // The irregular verbs write לומר bare and give לסגת and לטעת, of two
    // verbs, in one paradigm; each line names one infinitive.
    IrregularVerbs irregular;
    // The second paradigm holds two infinitives, so its first form is not enough to name them
    // both. That is why an entry can stand for a single infinitive and not for a whole paradigm.
    irregular.paradigms = u"לומר\n-----\nLסגת פ,מקור\nLטעת פ,מקור\n-----\n"_s;
    // The last field, true, marks an entry for one infinitive. With a root and a binyan it
    // replaces the infinitive of that binyan; without them it is passed over.
    irregular.filings = {{u"לומר"_s, u"אמר"_s, u"פעל"_s, u"in use"_s, true},
                         {u"Lסגת"_s, u"סוג"_s, u"נפעל"_s, u"in use"_s, true},
                         {u"Lטעת"_s, QString(), QString(), u"not in use"_s, true}};
    // Each root has a past and an infinitive from woo.dat: לאמר, לנסוג and לנטע. The first two are
    // to be replaced and the third is to stay, as the entry for לטעת files it nowhere.
    const QString output = mark(1, u"אמר פ,קל_אפעל"_s) + paradigm(u"אמר"_s, {u"עבר"_s, u"מקור"_s})
                           + mark(2, u"סוג פ,נפ"_s) + paradigm(u"נסוג"_s, {u"עבר"_s, u"מקור"_s})
                           + mark(3, u"נטע פ,קל_אפעל"_s) + paradigm(u"נטע"_s, {u"עבר"_s, u"מקור"_s});
    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, {}, &errors, irregular);
    QCOMPARE(errors, QStringList());

    // What a learner types finds the verb: the file holds the form in use.
    const QList<std::pair<QString, QString>> expected = {
        {u"AMR.json"_s, u"לומר"_s}, {u"SVG.json"_s, u"לסגת"_s}, {u"NXO.json"_s, u"לנטע"_s}};
    for (const auto &[fileName, infinitive] : expected) {
        const LexiconVerb *verb = verbIn(lexicon, fileName);
        QVERIFY2(verb, qPrintable(fileName));
        const Verb read = verbFromFileContent(verbFileJson(*verb), fileName);
        QCOMPARE(read.binyanim.first().hatya.future.value(u"שם הפועל"_s), infinitive);
        // The future's object holds one key. So the new infinitive took the place of the old one,
        // and neither a second key nor an empty future was written.
        QCOMPARE(read.binyanim.first().hatya.future.size(), 1);
    }
    QCOMPARE(lexicon.figures.infinitivesInUse, 2);
    QCOMPARE(lexicon.figures.infinitivesLeftOut, 1);
    // Paradigms that are used through their infinitives count neither as filed nor as left out;
    // the two counts above are theirs.
    QCOMPARE(lexicon.figures.irregularFiled, 0);
    QCOMPARE(lexicon.figures.irregularLeftOut, 0);
    QCOMPARE(lexicon.figures.infinitives, 3);
}

// Four fields and an optional fifth, which may only be the word מקור and marks an entry for a
// single infinitive. A "-" for both the root and the binyan leaves the form out.
void tst_LexiconConvert::irregularTable_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<IrregularFiling>>("filings");
    QTest::addColumn<QStringList>("expectedErrors");

    const QString format =
        u"irregular table line 1: expected <first form>\\t<root or ->\\t<binyan or ->\\t<reason>[\\tמקור]"_s;
    QTest::newRow("filed and left out, comments, blank lines")
        << u"# irregular\n\nיכל\tיכל\tפעל\tto be able\nלומר\t-\t-\tinfinitive\n"_s
        << QList<IrregularFiling>{{u"יכל"_s, u"יכל"_s, u"פעל"_s, u"to be able"_s},
                                  {u"לומר"_s, QString(), QString(), u"infinitive"_s}}
        << QStringList();
    QTest::newRow("one infinitive, filed and left out")
        << u"לומר\tאמר\tפעל\tin use\tמקור\nLטעת\t-\t-\tliterary\tמקור\n"_s
        << QList<IrregularFiling>{{u"לומר"_s, u"אמר"_s, u"פעל"_s, u"in use"_s, true},
                                  {u"Lטעת"_s, QString(), QString(), u"literary"_s, true}}
        << QStringList();
    QTest::newRow("no reason") << u"יכל\tיכל\tפעל\t \n"_s << QList<IrregularFiling>() << QStringList{format};
    QTest::newRow("fifth field other than מקור")
        << u"לומר\tאמר\tפעל\tin use\tעתיד\n"_s << QList<IrregularFiling>() << QStringList{format};
    // A line with the right number of fields but a wrong value is reported and still returned,
    // unlike one with a wrong format. The caller must therefore go by the errors and not by the
    // list.
    QTest::newRow("root without binyan")
        << u"יכל\tיכל\t-\tx\n"_s << QList<IrregularFiling>{{u"יכל"_s, u"יכל"_s, QString(), u"x"_s}}
        << QStringList{u"irregular table line 1: give both a root and a binyan, or neither"_s};
    QTest::newRow("unknown binyan") << u"יכל\tיכל\tקל\tx\n"_s
                                    << QList<IrregularFiling>{{u"יכל"_s, u"יכל"_s, u"קל"_s, u"x"_s}}
                                    << QStringList{u"irregular table line 1: \"קל\" is not a binyan name"_s};
    QTest::newRow("root that is no root")
        << u"יכל\tיכ1\tפעל\tx\n"_s << QList<IrregularFiling>{{u"יכל"_s, u"יכ1"_s, u"פעל"_s, u"x"_s}}
        << QStringList{u"irregular table line 1: \"יכ1\" is not a root: unexpected \"1\""_s};
}

// Also compares the mark for a single infinitive, which is false wherever the fifth field is
// missing.
void tst_LexiconConvert::irregularTable()
{
    QFETCH(QString, table);
    QFETCH(QList<IrregularFiling>, filings);
    QFETCH(QStringList, expectedErrors);
    QStringList errors;
    const QList<IrregularFiling> parsed = parseIrregularTable(table, &errors);
    QCOMPARE(errors, expectedErrors);
    QCOMPARE(parsed.size(), filings.size());
    for (qsizetype i = 0; i < parsed.size(); ++i) {
        QCOMPARE(parsed.at(i).firstForm, filings.at(i).firstForm);
        QCOMPARE(parsed.at(i).root, filings.at(i).root);
        QCOMPARE(parsed.at(i).binyan, filings.at(i).binyan);
        QCOMPARE(parsed.at(i).reason, filings.at(i).reason);
        QCOMPARE(parsed.at(i).infinitive, filings.at(i).infinitive);
    }
}

void tst_LexiconConvert::irregularProblems_data()
{
    QTest::addColumn<QString>("paradigms");
    QTest::addColumn<QList<IrregularFiling>>("filings");
    QTest::addColumn<QString>("expectedError");

    const QString two = irregularParadigm(u"יכל"_s) + u"-----\nלומר\n"_s;
    const IrregularFiling able{u"יכל"_s, u"יכל"_s, u"פעל"_s, u"x"_s};
    const IrregularFiling say{u"לומר"_s, QString(), QString(), u"x"_s};
    QTest::newRow("paradigm without a table line")
        << two << QList<IrregularFiling>{able}
        << u"irregular verbs line 37: the paradigm \"לומר\" has no line in the irregular table"_s;
    QTest::newRow("table line beginning no paradigm")
        << two << QList<IrregularFiling>{able, say, {u"יהי"_s, QString(), QString(), u"x"_s}}
        << u"irregular table: \"יהי\" begins no paradigm of the irregular verbs"_s;
    QTest::newRow("listed twice") << two << QList<IrregularFiling>{able, say, say}
                                  << u"irregular table: \"לומר\" is listed again"_s;
    QTest::newRow("two paradigms with one first form")
        << two + u"-----\nלומר\n"_s << QList<IrregularFiling>{able, say}
        << u"irregular verbs line 39: a second paradigm begins with \"לומר\" (first on line 37)"_s;
    // A paradigm that is filed must bring something to file. לומר has no description and therefore
    // no form of a known tense.
    QTest::newRow("filed paradigm without a tense")
        << two << QList<IrregularFiling>{able, {u"לומר"_s, u"אמר"_s, u"פעל"_s, u"x"_s}}
        << u"irregular verbs line 37 (פעל): no form of a tense the verb files hold"_s;
    QTest::newRow("incomplete tense")
        << QString(irregularParadigm(u"יכל"_s)).remove(u"יכלנו פ,עבר,אנו\n"_s) << QList<IrregularFiling>{able}
        << u"irregular verbs line 2 (פעל): the עבר has 9 of its 10 forms"_s;
    const QString infinitives = u"Lסגת פ,מקור\nLטעת פ,מקור\n-----\n"_s + two;
    const IrregularFiling retreat{u"Lסגת"_s, u"גדל"_s, u"פעל"_s, u"x"_s, true};
    const IrregularFiling plant{u"Lטעת"_s, QString(), QString(), u"x"_s, true};
    QTest::newRow("infinitive of a paradigm without a line")
        << infinitives << QList<IrregularFiling>{able, say, retreat}
        << u"irregular verbs line 1: \"Lטעת\" of the paradigm \"Lסגת\" has no line in the irregular table"_s;
    // The entry for Lסגת appears twice, once as an infinitive and once as a whole paradigm. The
    // two would treat the same lines in different ways, so the combination is refused.
    QTest::newRow("paradigm filed whole and by its infinitives")
        << infinitives
        << QList<IrregularFiling>{able, say, retreat, plant, {u"Lסגת"_s, QString(), QString(), u"x"_s}}
        << u"irregular verbs line 1: the paradigm \"Lסגת\" is filed whole and by its infinitives"_s;
    QTest::newRow("infinitive in no paradigm")
        << two << QList<IrregularFiling>{able, say, {u"Lסגת"_s, QString(), QString(), u"x"_s, true}}
        << u"irregular table: \"Lסגת\" stands in no paradigm of the irregular verbs"_s;
    // The entry claims an infinitive, but the form is found with the description of a past. The
    // message shows that description, so that one can see which form was met.
    QTest::newRow("a form that is no infinitive")
        << two << QList<IrregularFiling>{able, say, {u"יכלנו"_s, u"גדל"_s, u"פעל"_s, u"x"_s, true}}
        << u"irregular table: \"יכלנו\" is described as \"פ,עבר,אנו\", not as an infinitive"_s;
    QTest::newRow("infinitive listed twice")
        << infinitives << QList<IrregularFiling>{able, say, retreat, plant, plant}
        << u"irregular table: \"Lטעת\" is listed again"_s;
    // An infinitive can replace one but not add one: the root גדל exists in the output, yet it has
    // no nif'al whose infinitive could be replaced.
    QTest::newRow("no binyan with an infinitive to replace")
        << infinitives
        << QList<IrregularFiling>{able, say, {u"Lסגת"_s, u"גדל"_s, u"נפעל"_s, u"x"_s, true}, plant}
        << u"irregular table: נפעל of the root גדל has no infinitive for לסגת to replace"_s;
    // The irregular גדל is filed under the root גוד and gives the same lemma as the qal of the
    // root גדל. The message names both sources, one by its line and the other by its first form.
    QTest::newRow("lemma clash with a root of woo.dat")
        << irregularParadigm(u"גדל"_s) << QList<IrregularFiling>{{u"גדל"_s, u"גוד"_s, u"פעל"_s, u"x"_s}}
        << u"lemma clash: roots גדל (woo.dat lines 1) and גוד (irregular גדל) both give the lemma גדל"_s;
}

void tst_LexiconConvert::irregularProblems()
{
    QFETCH(QString, paradigms);
    QFETCH(QList<IrregularFiling>, filings);
    QFETCH(QString, expectedError);
    QStringList errors;
    // The generator's output is the same for all rows, one qal of גדל, so that the entries have a
    // root to refer to or to clash with. The braces build the irregular verbs from the text and
    // the table.
    buildLexicon(mark(1, u"גדל פ,קל_אפעל"_s) + paradigm(u"גדל"_s), {}, &errors, {paradigms, filings});
    // Asks only that the message be among the errors, since one mistake may lead to others. On
    // failure all of them are printed.
    QVERIFY2(errors.contains(expectedError), qPrintable(errors.join(u'\n')));
}

// Faults in the generator's output or in the refilings. Every message names the woo.dat line or
// the line of the output, so that the place can be found in files of considerable length.
void tst_LexiconConvert::conversionProblems_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QList<Refiling>>("refilings");
    QTest::addColumn<QString>("expectedError");

    // The program finds verbs by their lemma, so two roots may not end in the same one. Both
    // paradigms here have the past הוא form גד.
    QTest::newRow("lemma clash")
        << mark(1, u"גדל פ,קל_אפעל"_s) + paradigm(u"גד"_s) + mark(2, u"גוד פ,קל_אפעול"_s) + paradigm(u"גד"_s)
        << QList<Refiling>()
        << u"lemma clash: roots גדל (woo.dat lines 1) and גוד (woo.dat lines 2) both give "
           "the lemma גד"_s;
    QTest::newRow("no past at all")
        << mark(4, u"גדל פ,פי"_s) + paradigm(u"גדל"_s, {u"עתיד"_s}) << QList<Refiling>()
        << u"root גדל (woo.dat lines 4) has no past tense, so no lemma; leave its lines "
           "out or file them under another root"_s;
    // Paradigms are matched to the options by position. With one paradigm for two binyanim it
    // would be unclear which one is missing, so the line is refused as a whole.
    QTest::newRow("fewer paradigms than binyanim")
        << mark(3, u"גדל פ,פי,הת"_s) + paradigm(u"גידל"_s) << QList<Refiling>()
        << u"woo.dat line 3: 1 verb paradigms for the 2 binyanim of "
           "\"גדל פ,פי,הת\""_s;
    QTest::newRow("unknown description")
        << mark(1, u"גדל פ,פי"_s) + u"גידלתי פ,עבר,אנוכי\n-----\n"_s << QList<Refiling>()
        << u"woo.dat line 1 (פיעל): unknown description \"פ,עבר,אנוכי\""_s;
    QTest::newRow("noun among the verb forms")
        << mark(1, u"גדל פ,פי"_s) + u"גודל ע,ז,יחיד\n-----\n"_s << QList<Refiling>()
        << u"woo.dat line 1 (פיעל): \"גודל\" is not described as a verb "
           "form"_s;
    // The Latin y is allowed in a root as a mark for a consonant, but not in a form, which a
    // learner has to be able to type.
    QTest::newRow("form with a Latin letter")
        << mark(1, u"גדל פ,פי"_s) + u"גידלy פ,עבר,אני\n-----\n"_s << QList<Refiling>()
        << u"woo.dat line 1 (פיעל): unexpected characters in \"גידלy\""_s;
    // Leaving out the last person, הן, gives nine forms of ten. A tense is either complete or
    // absent; a gap is an error, unlike in the infinitive and the imperative, where the converter
    // itself may leave a form out.
    QTest::newRow("incomplete tense")
        << mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s, {u"עבר"_s}, u"הן"_s) << QList<Refiling>()
        << u"woo.dat line 1 (פיעל): the עבר has 9 of its 10 forms"_s;
    // Here the gap comes from the generator: one imperative of four. That is an error too, since
    // forms are left out by the converter's own rules only after this check.
    QTest::newRow("incomplete imperative")
        << mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s, {u"עבר"_s}).chopped(6) + u"גדל פ,ציווי,אתה\n-----\n"_s
        << QList<Refiling>() << u"woo.dat line 1 (פיעל): the ציווי has 1 of its 4 forms"_s;
    QTest::newRow("imperative of a third person")
        << mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s, {u"עבר"_s}).chopped(6)
               + u"יגדל פ,ציווי,הוא\n-----\n"_s
        << QList<Refiling>() << u"woo.dat line 1 (פיעל): unknown description \"פ,ציווי,הוא\""_s;
    // An L at the start stands for ל in an infinitive. In front of an imperative it is just a
    // wrong character.
    QTest::newRow("L on a form that is no infinitive")
        << mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s, {u"עבר"_s}).chopped(6)
               + u"Lגדל פ,ציווי,אתה\n-----\n"_s
        << QList<Refiling>() << u"woo.dat line 1 (פיעל): unexpected characters in \"Lגדל\""_s;
    QTest::newRow("form before the first mark")
        << u"גידל פ,עבר,הוא\n"_s + mark(1, u"גדל פ,פי"_s) << QList<Refiling>()
        << u"generator output line 1: a form before the first marked verb "
           "line"_s;
    // chopped(6) removes the closing line at the end of the text, which would also happen if the
    // generator's output had been cut short.
    QTest::newRow("paradigm not closed")
        << mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s).chopped(6) << QList<Refiling>()
        << u"generator output: the last paradigm is not closed"_s;
    // The refiling names a line that the output does not have. It is reported so that an entry
    // does not lose its effect unnoticed when a line changes.
    QTest::newRow("refiling without its line") << mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s)
                                               << QList<Refiling>{{u"גדל פ,הת"_s, u"-"_s, u"x"_s, {}}}
                                               << u"refiling \"גדל פ,הת\" matches no verb line of woo.dat"_s;
    QTest::newRow("binyan left out that the line lacks")
        << mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s)
        << QList<Refiling>{{u"גדל פ,פי"_s, QString(), u"x"_s, {u"הפעיל"_s}}}
        << u"woo.dat line 1: the refiling leaves out הפעיל, which \"גדל פ,פי\" lacks"_s;
    QTest::newRow("word that is no root") << mark(7, u"גד1 פ,פי"_s) + paradigm(u"גידל"_s) << QList<Refiling>()
                                          << u"woo.dat line 7: \"גד1\" is not a root: unexpected \"1\""_s;
}

void tst_LexiconConvert::conversionProblems()
{
    QFETCH(QString, output);
    QFETCH(QList<Refiling>, refilings);
    QFETCH(QString, expectedError);
    QStringList errors;
    buildLexicon(output, refilings, &errors);
    QVERIFY2(errors.contains(expectedError), qPrintable(errors.join(u'\n')));
}

// The table names a binyan by its name and its past הוא form; a root as a fourth field is needed
// only to decide between equal ones. Each row also says how many binyanim get a gloss in spite of
// errors on other lines.
void tst_LexiconConvert::glosses_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("expectedErrors");
    QTest::addColumn<QString>("glossOfPiel"); // of אבד
    QTest::addColumn<int>("glossed");

    QTest::newRow("one gloss") << u"פיעל\tאיבד\tTo lose\n"_s << QStringList() << u"To lose"_s << 1;
    // A comment may be indented, and lines may end in CR LF. The gloss itself may contain a comma,
    // and the blanks around it are cut off.
    QTest::newRow("comments, blank lines, CR LF, blanks around the gloss")
        << u"# glosses\n\n  # more\r\nפיעל\tאיבד\t To lose \r\nפעל\tאבד\tTo be lost, perish\r\n"_s
        << QStringList() << u"To lose"_s << 2;
    QTest::newRow("gloss matching no binyan")
        << u"פיעל\tאיבד\tTo lose\nפעל\tאיבד\tTo lose\n"_s
        << QStringList{u"gloss line 2: פעל איבד matches no binyan of the library"_s} << u"To lose"_s << 1;
    // Only a binyan without a past is named by its future.
    QTest::newRow("binyan with a past named by its future")
        << u"פיעל\tיאבד\tTo lose\n"_s
        << QStringList{u"gloss line 1: פיעל יאבד matches no binyan of the library"_s} << QString() << 0;
    QTest::newRow("unknown binyan name")
        << u"פיעול\tאיבד\tTo lose\n"_s << QStringList{u"gloss line 1: \"פיעול\" is not a binyan name"_s}
        << QString() << 0;
    QTest::newRow("no gloss")
        << u"פיעל\tאיבד\t \n"_s
        << QStringList{u"gloss line 1: expected <binyan>\\t<past הוא form>\\t<gloss>[\\t<root>]"_s}
        << QString() << 0;
    QTest::newRow("blanks instead of tabs")
        << u"פיעל איבד To lose\n"_s
        << QStringList{u"gloss line 1: expected <binyan>\\t<past הוא form>\\t<gloss>[\\t<root>]"_s}
        << QString() << 0;
    // The second line adds the root and so looks different, but it means the same binyan. The
    // first gloss stays, and the message gives the line where it stands.
    QTest::newRow("glossed twice")
        << u"פיעל\tאיבד\tTo lose\nפיעל\tאיבד\tTo mislay\tאבד\n"_s
        << QStringList{u"gloss line 2: פיעל איבד of the root אבד is glossed again (first on "
                       "line 1)"_s}
        << u"To lose"_s << 1;
    QTest::newRow("root that does not hold it")
        << u"פיעל\tאיבד\tTo lose\tאבחן\n"_s
        << QStringList{u"gloss line 1: פיעל איבד of the root אבחן matches no binyan of the library"_s}
        << QString() << 0;
}

void tst_LexiconConvert::glosses()
{
    QFETCH(QString, table);
    QFETCH(QStringList, expectedErrors);
    QFETCH(QString, glossOfPiel);
    QFETCH(int, glossed);

    QStringList errors;
    // The lexicon is not const because applyGlosses writes the glosses and their count into it.
    Lexicon lexicon = buildLexicon(excerptOutput(), {}, &errors);
    QCOMPARE(errors, QStringList());
    applyGlosses(lexicon, table, &errors);
    QCOMPARE(errors, expectedErrors);
    // The gloss is read from the pi'el of אבד in every row, and an empty string is expected
    // wherever the line was refused.
    QCOMPARE(binyanIn(*verbIn(lexicon, u"ABD.json"_s), u"פיעל"_s)->translation, glossOfPiel);
    QCOMPARE(lexicon.figures.glossed, glossed);
}

void tst_LexiconConvert::glossForHomographs()
{
    // Two roots whose pi'el shares its past "הוא" form; their lemmas differ.
    const QString output = mark(1, u"גדל פ,קל_אפעל,פי"_s) + paradigm(u"גדל"_s) + paradigm(u"גידל"_s)
                           + mark(2, u"גיל פ,פי"_s) + paradigm(u"גידל"_s);
    QStringList errors;
    Lexicon lexicon = buildLexicon(output, {}, &errors);
    QCOMPARE(errors, QStringList());

    applyGlosses(lexicon, u"פיעל\tגידל\tTo grow\n"_s, &errors);
    // The message lists all the binyanim that match, with their files and roots, so that the
    // missing field can be filled in from it. Neither of them gets the gloss.
    QCOMPARE(errors,
             QStringList{u"gloss line 1: פיעל גידל matches 2 binyanim, in GDL.json (root גדל), GYL.json "
                         "(root גיל); add the root as a fourth field"_s});
    QCOMPARE(lexicon.figures.glossed, 0);

    // Empties the list so that only the messages of the second call are compared.
    errors.clear();
    applyGlosses(lexicon, u"פיעל\tגידל\tTo grow\tגדל\nפיעל\tגידל\tTo rejoice\tגיל\n"_s, &errors);
    QCOMPARE(errors, QStringList());
    QCOMPARE(binyanIn(*verbIn(lexicon, u"GDL.json"_s), u"פיעל"_s)->translation, u"To grow"_s);
    QCOMPARE(binyanIn(*verbIn(lexicon, u"GYL.json"_s), u"פיעל"_s)->translation, u"To rejoice"_s);
    // The gloss belongs to one binyan. The qal in the same file must not receive it.
    QCOMPARE(binyanIn(*verbIn(lexicon, u"GDL.json"_s), u"פעל"_s)->translation, QString());
    QCOMPARE(lexicon.figures.glossed, 2);
}

// A binyan without a past is named by its future, and one without either by its present. The
// refused rows show that this is no free choice: the name must come from the first of the three
// that the binyan has.
void tst_LexiconConvert::glossOfBinyanWithoutPast_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("expectedErrors");
    QTest::addColumn<QStringList>("translations"); // of the qal, nif'al and pi'el

    QTest::newRow("pi'el by its future") << u"פיעל\tיפחד\tTo be afraid\n"_s << QStringList()
                                         << QStringList{QString(), QString(), u"To be afraid"_s};
    QTest::newRow("nif'al without a future, by its present")
        << u"נפעל\tמנפחד\tTo be scared\n"_s << QStringList()
        << QStringList{QString(), u"To be scared"_s, QString()};
    QTest::newRow("not by its present where it has a future")
        << u"פיעל\tמפחד\tTo be afraid\n"_s
        << QStringList{u"gloss line 1: פיעל מפחד matches no binyan of the library"_s}
        << QStringList{QString(), QString(), QString()};
    QTest::newRow("not by its future where it has a past")
        << u"פעל\tיפחד\tTo fear\n"_s
        << QStringList{u"gloss line 1: פעל יפחד matches no binyan of the library"_s}
        << QStringList{QString(), QString(), QString()};
}

void tst_LexiconConvert::glossOfBinyanWithoutPast()
{
    QFETCH(QString, table);
    QFETCH(QStringList, expectedErrors);
    QFETCH(QStringList, translations);
    // The lexicon gives the pi'el of פחד a present and a future, no past.
    const QString output = mark(1, u"פחד פ,קל_אפעל"_s) + paradigm(u"פחד"_s) + mark(2, u"פחד פ,פי,אין_עבר"_s)
                           + paradigm(u"פחד"_s, {u"הווה"_s, u"עתיד"_s}) + mark(3, u"פחד פ,נפ"_s)
                           + paradigm(u"נפחד"_s, {u"הווה"_s});
    QStringList errors;
    Lexicon lexicon = buildLexicon(output, {}, &errors);
    QCOMPARE(errors, QStringList());
    // The order is checked because the translations below are compared as a list in this order:
    // qal, nif'al, pi'el.
    QCOMPARE(binyanNamesOf(lexicon.verbs.first()), (QStringList{u"פעל"_s, u"נפעל"_s, u"פיעל"_s}));

    applyGlosses(lexicon, table, &errors);
    QCOMPARE(errors, expectedErrors);
    QStringList shown;
    for (const LexiconBinyan &binyan : std::as_const(lexicon.verbs.first().binyanim))
        shown.append(binyan.translation);
    QCOMPARE(shown, translations);
}

void tst_LexiconConvert::layoutOfSamples_data()
{
    QTest::addColumn<QString>("name");
    // Reading a file puts the binyanim into a map, which loses their order. The samples do not
    // follow the traditional order either, so it is given here for writing them back.
    QTest::addColumn<QStringList>("binyanOrder"); // as the sample lists them
    QTest::newRow("ABD.json") << u"ABD.json"_s << QStringList{u"פיעל"_s, u"התפעל"_s, u"פעל"_s};
    QTest::newRow("ABHN.json") << u"ABHN.json"_s << QStringList{u"פיעל"_s, u"פועל"_s};
}

// Reads a sample, writes it again and compares the bytes. Blanks, line breaks, the order of keys
// and the end of the file must all agree, which shows that generated files look like those written
// by hand.
void tst_LexiconConvert::layoutOfSamples()
{
    QFETCH(QString, name);
    QFETCH(QStringList, binyanOrder);
    const QByteArray sample = readFile(sampleFilePath(qPrintable(name)));
    const Verb verb = verbFromFileContent(sample, name);
    QCOMPARE(verbFileJson(lexiconVerbOf(verb, name, binyanOrder)), sample);
}

void tst_LexiconConvert::escapesInGloss()
{
    QStringList errors;
    Lexicon lexicon = buildLexicon(excerptOutput(), {}, &errors);
    QCOMPARE(errors, QStringList());
    // Holds the three kinds of characters that JSON does not allow as they are inside a string:
    // the quotation mark, the backslash and, with the tab, a control character.
    const QString gloss = u"To \"lose\" \\ mislay\ttoo"_s;
    // Works on a copy of the verb, since verbIn gives a pointer to const. The binyan is found by
    // its position in the list of names.
    LexiconVerb verb = *verbIn(lexicon, u"ABD.json"_s);
    verb.binyanim[binyanNamesOf(verb).indexOf(u"פיעל"_s)].translation = gloss;

    const QByteArray json = verbFileJson(verb);
    QVERIFY(json.contains(u"\"תרגום\": \"To \\\"lose\\\" \\\\ mislay\\u0009too\""_s.toUtf8()));
    // Made before the file is read, so that a message from the reader would end up in it. An empty
    // log shows that the escapes were accepted without complaint.
    MessageLog log;
    const Verb read = verbFromFileContent(json, u"ABD.json"_s);
    QCOMPARE(log.lines, QStringList());
    QCOMPARE(read.binyanim.value(u"פיעל"_s).translation, gloss);
}

namespace {

// makelexicon run on the excerpt and two irregular paradigms, with the given
// gloss, refiling and irregular tables, into a verb folder that already holds
// an old verb file.
struct MakelexiconRun
{
    // Writes all input files; the command itself is started by run(), so a test can add files to
    // the folder in between. The tables that most tests do not need have defaults: a single
    // comment line, and for the irregular verbs one paradigm filed and one left out.
    MakelexiconRun(const QByteArray &glosses, const QByteArray &refilings,
                   const QByteArray &irregularTable = "יכל\tיכל\tפעל\twhole\nלומר\t-\t-\tinfinitive\n",
                   const QByteArray &sharedForms = "# none\n", const QByteArray &usualParadigms = "# none\n",
                   const QByteArray &mendedForms = "# none\n")
    {
        writeFile(glossPath, glosses);
        writeFile(refilingPath, refilings);
        writeFile(sharedPath, sharedForms);
        writeFile(usualPath, usualParadigms);
        writeFile(mendedPath, mendedForms);
        QString error;
        writeFile(irregularPath, encodeHebrew8(irregularParadigm(u"יכל"_s) + u"-----\nלומר\n"_s, &error));
        writeFile(irregularTablePath, irregularTable);
        // The folder must exist before the old file can be written into it. That file tells
        // success from failure: it is gone after a good run and still there after one that
        // reported a problem.
        QDir().mkpath(folder);
        writeFile(folder + u"/OLD.json"_s, lemmaOnlyJson(u"ישן"_s));
    }
    // Starts the command and waits up to a minute. The result is false if it does not start or
    // does not finish in time; the exit code is for the caller to check, because some tests expect
    // a failure.
    bool run()
    {
        // The order of the arguments is the interface of the command: the generator's output, the
        // refilings, the irregular verbs and their table, the shared forms, the usual paradigms,
        // the mended forms, the glosses, and the folder to write to.
        process.start(QStringLiteral(MAKELEXICON),
                      {QStringLiteral(TEST_DATA_DIR "/lexicon/excerpt.hif"), refilingPath, irregularPath,
                       irregularTablePath, sharedPath, usualPath, mendedPath, glossPath, folder});
        return process.waitForFinished(60000);
    }

    // Must be declared before the paths: members are initialised in the order of their
    // declaration, and each path is built from this folder. It is also destroyed after the
    // process, and its destructor removes the files.
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"verbs"_s);
    const QString glossPath = dir.filePath(u"glosses.txt"_s);
    const QString refilingPath = dir.filePath(u"refile.txt"_s);
    const QString irregularPath = dir.filePath(u"biza-verbs.hif"_s);
    const QString irregularTablePath = dir.filePath(u"irregular.txt"_s);
    const QString sharedPath = dir.filePath(u"sharedforms.txt"_s);
    const QString usualPath = dir.filePath(u"usualparadigms.txt"_s);
    const QString mendedPath = dir.filePath(u"mendedforms.txt"_s);
    QProcess process;
};

} // namespace

void tst_LexiconConvert::commandWritesFolder()
{
    MakelexiconRun command(u"פיעל\tאיבד\tTo lose\nפעל\tיכל\tTo be able, can\n"_s.toUtf8(), "# none\n");
    const QString &folder = command.folder;
    QProcess &process = command.process;
    // A file that is no verb file. It has to survive the run, which replaces the verb files in the
    // folder and nothing else.
    writeFile(folder + u"/notes.txt"_s, "kept");

    QVERIFY(command.run());
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    // The excerpt's figures plus one qal of יכל with 24 tense forms, an infinitive and four
    // imperatives: 288 + 29 = 317 forms, 8 + 1 infinitives and 30 + 4 imperatives. The whole
    // output is compared, so a new figure or a changed word in a line needs a change here as well.
    QCOMPARE(process.readAllStandardOutput(),
             QByteArray("verbs: 6\n"
                        "roots: 6\n"
                        "binyanim: 12\n"
                        "forms: 317\n"
                        "infinitives among them: 9\n"
                        "imperatives among them: 34\n"
                        "glossed binyanim: 2\n"
                        "second spellings left out: 10\n"
                        "tenses already given by an earlier line, left out: 0\n"
                        "infinitives and imperatives spelled like another binyan's tense form, left out: 2\n"
                        "verb lines without a binyan: 1\n"
                        "irregular paradigms filed: 1\n"
                        "irregular paradigms left out: 1\n"
                        "irregular infinitives in place of woo.dat's: 0\n"
                        "irregular infinitives left out: 0\n"
                        "qal imperatives given the vowel of their future: 0\n"
                        "shared infinitives and imperatives left to another binyan: 0\n"
                        "paradigms put in their root's first verb as the usual one: 0\n"
                        "forms set or left out as two readers gave them: 0\n"));
    // OLD.json has disappeared, so verbs that the lexicon no longer has do not stay behind. The
    // listing ignores case, which puts notes.txt between EYE.json and YKL.json.
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             (QStringList{u"ABD.json"_s, u"ABHN.json"_s, u"BQW.json"_s, u"EYE.json"_s, u"notes.txt"_s,
                          u"YKL.json"_s, u"YRE.json"_s}));

    MessageLog log;
    // Loads the folder the way the program does, with the verbs under their lemmas. One verb from
    // the irregular paradigms and two from the excerpt are then looked at, with and without a
    // gloss.
    const VerbMap verbs = loadAllVerbs(folder);
    QCOMPARE(verbs.size(), 6);
    QCOMPARE(verbs.value(u"יכל"_s).binyanim.value(u"פעל"_s).translation, u"To be able, can"_s);
    QCOMPARE(verbs.value(u"יכל"_s).binyanim.value(u"פעל"_s).hatya.present.value(u"רבות"_s), u"יכלות"_s);
    QCOMPARE(verbs.value(u"אבד"_s).binyanim.value(u"פיעל"_s).translation, u"To lose"_s);
    QCOMPARE(verbs.value(u"אבד"_s).binyanim.value(u"פעל"_s).translation, QString());
    QCOMPARE(verbs.value(u"ביקש"_s).binyanim.value(u"התפעל"_s).hatya.past.value(u"הוא"_s), u"התבקש"_s);
}

// Each row has a mistake in one of the inputs and leaves the other tables empty or harmless, so
// exactly one problem is reported. The places %1 to %5 are filled in by the test, as the paths of
// the temporary files are known only then.
void tst_LexiconConvert::commandWritesNothingOnProblem_data()
{
    QTest::addColumn<QByteArray>("glosses");
    QTest::addColumn<QByteArray>("irregularTable");
    QTest::addColumn<QByteArray>("sharedForms");
    QTest::addColumn<QByteArray>("usualParadigms");
    QTest::addColumn<QByteArray>("mendedForms");
    // %1 the gloss table, %2 the irregular table, %3 the shared forms, %4 the
    // usual paradigms, %5 the mended forms
    QTest::addColumn<QString>("problem");

    // The same as the default table for the irregular verbs. It has to be passed explicitly
    // because the tables after it are given too.
    const QByteArray irregular = "יכל\tיכל\tפעל\twhole\nלומר\t-\t-\tinfinitive\n";
    QTest::newRow("gloss matching no binyan")
        << u"פעל\tאיבד\tTo lose\n"_s.toUtf8() << irregular << QByteArray() << QByteArray() << QByteArray()
        << u"%1: gloss line 1: פעל איבד matches no binyan of the library"_s;
    QTest::newRow("irregular table line without reason")
        << QByteArray() << irregular + u"יהי\t-\t-\n"_s.toUtf8() << QByteArray() << QByteArray()
        << QByteArray()
        << u"%2: irregular table line 3: expected <first form>\\t<root or ->\\t<binyan or ->\\t<reason>[\\tמקור]"_s;
    // The table itself is well formed, so the message begins with the line of the irregular verbs
    // and not with the path of a table.
    QTest::newRow("irregular paradigm without table line")
        << QByteArray() << u"יכל\tיכל\tפעל\twhole\n"_s.toUtf8() << QByteArray() << QByteArray()
        << QByteArray()
        << u"irregular verbs line 37: the paradigm \"לומר\" has no line in the irregular table"_s;
    QTest::newRow("shared form line whose readers differ")
        << QByteArray() << irregular << u"אבד\tאבדי\tפעל\tפיעל\tx\n"_s.toUtf8() << QByteArray()
        << QByteArray()
        << u"%3: shared form line 1: the readers name two binyanim; only a form both give to one is listed"_s;
    // The pi'el's אבדו is left out, being the qal's past.
    QTest::newRow("shared form matching nothing")
        << QByteArray() << irregular << u"# the qal's\n\nאבד\tאבדו\tפעל\tפעל\tx\n"_s.toUtf8() << QByteArray()
        << QByteArray()
        << u"%3: shared form line 3: no other binyan of אבד has the infinitive or imperative אבדו"_s;
    QTest::newRow("usual paradigm matching nothing")
        << QByteArray() << irregular << QByteArray() << u"ירה\tנפעל\tנורה\tנורה\tx\n"_s.toUtf8()
        << QByteArray()
        << u"%4: usual paradigm line 1: the נפעל נורה already stands in the first verb of the root ירה"_s;
    QTest::newRow("mended form matching nothing")
        << QByteArray() << irregular << QByteArray() << QByteArray()
        << u"# the generator's\n\nנורה\tנפעל\tעבר הוא\tנורה\tנורה\tx\n"_s.toUtf8()
        << u"%5: mended form line 3: the נפעל of נורה already has נורה in עבר הוא"_s;
}

// A problem in any table must stop the command before it touches the folder. All tables but the
// irregular one may be empty files, as the refilings are here.
void tst_LexiconConvert::commandWritesNothingOnProblem()
{
    QFETCH(QByteArray, glosses);
    QFETCH(QByteArray, irregularTable);
    QFETCH(QByteArray, sharedForms);
    QFETCH(QByteArray, usualParadigms);
    QFETCH(QByteArray, mendedForms);
    QFETCH(QString, problem);
    // The object must outlive the checks below, because its temporary folder with the files
    // disappears together with it.
    MakelexiconRun command(glosses, "", irregularTable, sharedForms, usualParadigms, mendedForms);
    const QString &folder = command.folder;
    QProcess &process = command.process;

    QVERIFY(command.run());
    // Exit code 1 with a message tells a refused input from a crash, after which QProcess would
    // give no dependable exit code.
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             u"makelexicon: "_s
                 + problem.replace(u"%1"_s, command.glossPath)
                       .replace(u"%2"_s, command.irregularTablePath)
                       .replace(u"%3"_s, command.sharedPath)
                       .replace(u"%4"_s, command.usualPath)
                       .replace(u"%5"_s, command.mendedPath)
                 + u"\nmakelexicon: 1 problems; nothing written\n"_s);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    // The old file is the only one in the folder: nothing was written and nothing removed, so a
    // failed run leaves the previous library as it was.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"OLD.json"_s});
}

// Provides main() with a QCoreApplication and without a GUI, so the tests run on machines that
// have no display. The include after it is needed because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(tst_LexiconConvert)
#include "tst_lexiconconvert.moc"
