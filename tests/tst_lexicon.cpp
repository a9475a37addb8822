// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shipped verb library, lexicon/verbs: every file readable and laid out
// as the converter writes it, every form known to hspell's own analyser with
// the reading its key promises, the glosses of the gloss table merged, and the
// figures the READMEs state.
#include "engine.h"
#include "engine/verbreading.h"
#include "lexicon.h"
#include "lexiconsupport.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString lexiconDir = QStringLiteral(LEXICON_DIR);
const QString verbsDir = lexiconDir + u"/verbs"_s;

// hspell -l describes a verb reading as lemma(פ,gender,person,number,tense).
QString readingFeatures(const QString &key)
{
    static const QHash<QString, QString> features = {
        {u"אני"_s, u"1,יחיד"_s},   {u"אתה"_s, u"ז,2,יחיד"_s}, {u"את"_s, u"נ,2,יחיד"_s},
        {u"הוא"_s, u"ז,3,יחיד"_s}, {u"היא"_s, u"נ,3,יחיד"_s}, {u"אנחנו"_s, u"1,רבים"_s},
        {u"אתם"_s, u"ז,2,רבים"_s}, {u"אתן"_s, u"נ,2,רבים"_s}, {u"הם"_s, u"ז,3,רבים"_s},
        {u"הן"_s, u"נ,3,רבים"_s},  {u"יחיד"_s, u"ז,יחיד"_s},  {u"יחידה"_s, u"נ,יחיד"_s},
        {u"רבים"_s, u"ז,רבים"_s},  {u"רבות"_s, u"נ,רבים"_s},
    };
    return features.value(key);
}

// The readings hspell gives each word it knows, on its own ("כתבי") or after
// a prefix ("ל+כתוב"); a known word may have none.
QHash<QString, QSet<QString>> parseAnalyses(const QString &output)
{
    const QStringList headings = {u"מילה חוקית: "_s, u"צירוף חוקי: "_s};
    QHash<QString, QSet<QString>> readings;
    QString word;
    for (const QString &line : output.split(u'\n')) {
        const auto heading = std::find_if(headings.cbegin(), headings.cend(),
                                          [&line](const QString &h) { return line.startsWith(h); });
        if (heading != headings.cend()) {
            word = line.mid(heading->size());
            readings[word];
        } else if (line.startsWith(u'\t') && !word.isEmpty()) {
            readings[word].insert(line.mid(1));
        } else {
            word.clear(); // the list of unknown words
        }
    }
    return readings;
}

// The word under which hspell lists a form's reading, and that reading. hspell
// reads an infinitive as ל and the infinitive's stem, lemma(פ,מקור), and an
// imperative as lemma(פ,gender,2,number,ציווי).
struct Reading
{
    QString word;
    QString reading;
};

Reading expectedReading(const QString &tense, const QString &key, const QString &form, const QString &lemma)
{
    if (key == u"שם הפועל"_s)
        return {form.startsWith(u'ל') ? u"ל+"_s + form.mid(1) : form, lemma + u"(פ,מקור)"_s};
    const QString imperative = u"ציווי "_s;
    if (key.startsWith(imperative))
        return {form, lemma + u"(פ,"_s + readingFeatures(key.mid(imperative.size())) + u",ציווי)"_s};
    return {form, lemma + u"(פ,"_s + readingFeatures(key) + u',' + tense + u')'};
}

// Marks a present that hspell describes as its irregular verbs write it, by
// "יחיד", "יחידה", "רבים", "רבות" alone: hspell keeps the number of the first
// and third and drops the other two, so the readings are lemma(פ,יחיד,הווה),
// lemma(פ,הווה), lemma(פ,רבים,הווה), lemma(פ,הווה).
const QString presentWithoutGender = u"הווה בלי מין"_s;

QString presentWithoutGenderFeatures(const QString &key)
{
    return key == u"יחיד"_s || key == u"רבים"_s ? u","_s + key : QString();
}

// Marks an infinitive that hspell accepts as a word, under the heading the
// exception gives in place of a lemma, but without a verb reading.
const QString infinitiveWithoutReading = u"שם הפועל"_s;

// Marks an infinitive that hspell reads under the lemma the exception gives,
// its own stem (ל+סגת: סגת(פ,מקור)).
const QString infinitiveOfItsOwn = u"שם הפועל בערך משלו"_s;

// Marks a qal whose imperative takes the vowel of its future (חסר, חסרנה
// beside יחסר): hspell, made from the generator's forms, reads only the
// generator's spelling (חסור, חסורנה) as the imperative.
const QString imperativeAfterTheFuture = u"ציווי בתנועת העתיד"_s;

// The generator's spelling of such an imperative: the o written as a ו before
// the last letter, and the feminine plural made of the masculine (קטון, קטונה).
QString generatorsImperative(const QString &key, const FormMap &future)
{
    QString masculine = future.value(u"ציווי אתה"_s);
    masculine.insert(masculine.size() - 1, u'ו');
    if (key == u"ציווי אתה"_s)
        return masculine;
    if (key != u"ציווי אתן"_s)
        return future.value(key);
    const qsizetype final = u"ךםןףץ"_s.indexOf(masculine.back());
    if (final >= 0)
        masculine.back() = u"כמנפצ"_s.at(final);
    return masculine + (masculine.endsWith(u'נ') ? u"ה"_s : u"נה"_s);
}

// Marks a form that hspell does not know in its slot: a form written
// otherwise than the generator, as two readers gave it (ירא for the
// generator's רא), or a form of the project's own verb lines. The exception
// names the slot by its tense and key ("עתיד ציווי אתה") and gives the
// generator's spelling, which hspell reads in that slot, or this mark where
// hspell knows none.
const QString notInHspell = u"-"_s;

struct Exception
{
    QString file;
    QString binyan;
    QString tense; // "*" for all, one of the markers above, or a tense and key
    QString lemma; // or, for a slot, the spelling hspell knows in its place
    bool used = false;
};

// The key of an exception that names a slot of the tense, else empty.
QString slotKeyOf(const Exception &exception, const QString &tense)
{
    static const QHash<QString, QStringList> keys = {
        {u"הווה"_s, {u"יחיד"_s, u"יחידה"_s, u"רבים"_s, u"רבות"_s}},
        {u"עבר"_s,
         {u"אני"_s, u"אתה"_s, u"את"_s, u"הוא"_s, u"היא"_s, u"אנחנו"_s, u"אתם"_s, u"אתן"_s, u"הם"_s, u"הן"_s}},
        {u"עתיד"_s,
         {u"אני"_s, u"אתה"_s, u"את"_s, u"הוא"_s, u"היא"_s, u"אנחנו"_s, u"אתם"_s, u"אתן"_s, u"הם"_s, u"הן"_s,
          u"שם הפועל"_s, u"ציווי אתה"_s, u"ציווי את"_s, u"ציווי אתם"_s, u"ציווי אתן"_s}},
    };
    const QString prefix = tense + u' ';
    const QString key = exception.tense.mid(prefix.size());
    return exception.tense.startsWith(prefix) && keys.value(tense).contains(key) ? key : QString();
}

QList<Exception> readExceptions(QStringList *problems)
{
    QList<Exception> exceptions;
    const QStringList lines =
        QString::fromUtf8(readFile(lexiconDir + u"/hspell-exceptions.txt"_s)).split(u'\n');
    for (const QString &line : lines) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 5 || fields.at(4).isEmpty())
            problems->append(u"hspell-exceptions.txt: malformed line: "_s + line);
        else
            exceptions.append({fields.at(0), fields.at(1), fields.at(2), fields.at(3)});
    }
    return exceptions;
}

} // namespace

class tst_Lexicon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileReadsWithoutWarning();
    void everyFileReadsAsParsed();
    void folderGivesOneVerbPerFile();
    void filesInTheConvertersLayout();
    void namesAndLemmasFollowTheRules();
    void passivesBesideTheirActives();
    void formsKnownToHspell();
    void infinitivesAndImperativesTakeNoAnswer();
    void sharedFormsStandInTheirKeeper();
    void mendedFormsStandInTheirSlots();
    void qalImperativeTakesTheFuturesVowel();
    void firstYodQalImperativeOfOneShape();
    void firstYodNifalWithDoubledVav();
    void noThreeYodsInARow();
    void usualParadigmInTheFirstFile();
    void supplementInTheLibrary();
    void qalImperative_data();
    void qalImperative();
    void glossTableMerged();
    void figuresInReadmes_data();
    void figuresInReadmes();
    void glossCoverage();
    void agreesWithSamples_data();
    void agreesWithSamples();

private:
    QStringList fileNames;
    QList<Verb> verbs;           // one per file name
    QList<QStringList> logLines; // what reading each file logged
};

void tst_Lexicon::initTestCase()
{
    fileNames = QDir(verbsDir).entryList({u"*.json"_s}, QDir::Files, QDir::Name);
    QVERIFY2(fileNames.size() > 1000, qPrintable(verbsDir));
    for (const QString &name : std::as_const(fileNames)) {
        MessageLog log;
        verbs.append(loadVerbFromJson(verbsDir + u'/' + name));
        logLines.append(log.lines);
    }
}

void tst_Lexicon::everyFileReadsWithoutWarning()
{
    QStringList problems;
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        if (!logLines.at(i).isEmpty())
            problems.append(fileNames.at(i) + u": "_s + logLines.at(i).join(u"; "_s));
        else if (verbs.at(i).lemma.isEmpty() || verbs.at(i).binyanim.isEmpty())
            problems.append(fileNames.at(i) + u": no lemma or no binyan"_s);
    }
    QCOMPARE(problems, QStringList());
}

// The library's files are read without the JSON parser's tree; with an
// unknown member, which is ignored, the parser reads them, to the same verb.
void tst_Lexicon::everyFileReadsAsParsed()
{
    QStringList problems;
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        const QByteArray bytes = readFile(verbsDir + u'/' + fileNames.at(i));
        const Verb parsed = verbFromFileContent("{\"unknown\": 0, " + bytes.mid(1), fileNames.at(i));
        if (!bytes.startsWith('{') || describe(parsed) != describe(verbs.at(i)))
            problems.append(fileNames.at(i));
    }
    QCOMPARE(problems, QStringList());
}

void tst_Lexicon::folderGivesOneVerbPerFile()
{
    MessageLog log;
    const VerbMap library = loadAllVerbs(verbsDir);
    QCOMPARE(library.size(), fileNames.size());
    QCOMPARE(log.lines.size(), fileNames.size());
    for (const QString &line : std::as_const(log.lines))
        QVERIFY2(line.startsWith(debugLine(u"Loaded verb: "_s)), qPrintable(line));
}

void tst_Lexicon::filesInTheConvertersLayout()
{
    // Byte for byte what verbFileJson writes: UTF-8 without BOM, LF, two-space
    // indentation, members in the samples' order, binyanim in the traditional
    // order, complete tenses.
    QStringList problems;
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        const QByteArray bytes = readFile(verbsDir + u'/' + fileNames.at(i));
        if (verbFileJson(lexiconVerbOf(verbs.at(i), fileNames.at(i))) != bytes)
            problems.append(fileNames.at(i));
    }
    QCOMPARE(problems, QStringList());
}

void tst_Lexicon::namesAndLemmasFollowTheRules()
{
    const QRegularExpression variantName(u"-([0-9]+)\\.json$"_s);
    QHash<QString, QString> lemmas; // to the first file with it
    QStringList problems;
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        const Verb &verb = verbs.at(i);
        QString error;
        const QStringList letters = rootLettersOfWord(verb.root.join(QString()), &error);
        if (withFinalLetter(letters) != verb.root)
            problems.append(fileNames.at(i) + u": root not in one-letter entries with a final last letter"_s);
        // A second or later verb of the same root letters is named "...-2.json" and so on.
        const QRegularExpressionMatch variant = variantName.match(fileNames.at(i));
        const int number = variant.hasMatch() ? variant.captured(1).toInt() : 1;
        if (fileNameOfRoot(letters, number) != fileNames.at(i))
            problems.append(fileNames.at(i) + u": root "_s + verb.root.join(QString()) + u" gives "_s
                            + fileNameOfRoot(letters, number));
        if (number > 1 && !fileNames.contains(fileNameOfRoot(letters, number - 1)))
            problems.append(fileNames.at(i) + u": no "_s + fileNameOfRoot(letters, number - 1));
        // The headword: the active binyanim first, the passives last.
        QString lemma;
        for (const QString &name :
             {u"פעל"_s, u"פיעל"_s, u"הפעיל"_s, u"נפעל"_s, u"התפעל"_s, u"פועל"_s, u"הופעל"_s}) {
            lemma = verb.binyanim.value(name).hatya.past.value(u"הוא"_s);
            if (!lemma.isEmpty())
                break;
        }
        if (lemma != verb.lemma)
            problems.append(fileNames.at(i) + u": lemma "_s + verb.lemma + u", first past הוא form "_s
                            + lemma);
        if (lemmas.contains(verb.lemma))
            problems.append(fileNames.at(i) + u": lemma "_s + verb.lemma + u" also of "_s
                            + lemmas.value(verb.lemma));
        lemmas.insert(verb.lemma, fileNames.at(i));
    }
    QCOMPARE(problems, QStringList());
}

void tst_Lexicon::passivesBesideTheirActives()
{
    // A pu'al is the passive of the pi'el, a hof'al of the hif'il, whose past
    // has the same letters in all ten persons once ו and י are set aside, the
    // letters that write the two binyanim's vowels (דוברתי, דיברתי; הונבטתי,
    // הנבטתי). Where a verb of the same root has that active binyan, the
    // passive must stand in its file. The library has no exception to this.
    const QList<QPair<QString, QString>> passives = {{u"פועל"_s, u"פיעל"_s}, {u"הופעל"_s, u"הפעיל"_s}};
    auto letters = [](const FormMap &past) {
        QStringList forms;
        for (QString form : past) {
            form.remove(u'ו');
            form.remove(u'י');
            forms.append(form);
        }
        return forms;
    };
    QHash<QString, QList<qsizetype>> filesOfRoot;
    for (qsizetype i = 0; i < fileNames.size(); ++i)
        filesOfRoot[verbs.at(i).root.join(QString())].append(i);
    QStringList problems;
    int besideActive = 0;
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        for (const auto &[passive, active] : passives) {
            const FormMap past = verbs.at(i).binyanim.value(passive).hatya.past;
            if (past.isEmpty())
                continue;
            QStringList homes;
            for (const qsizetype j : filesOfRoot.value(verbs.at(i).root.join(QString()))) {
                const FormMap activePast = verbs.at(j).binyanim.value(active).hatya.past;
                if (!activePast.isEmpty() && letters(activePast) == letters(past))
                    homes.append(fileNames.at(j));
            }
            if (homes.contains(fileNames.at(i)))
                ++besideActive;
            else if (!homes.isEmpty())
                problems.append(u"%1: %2 %3 belongs beside the %4 of %5"_s.arg(
                    fileNames.at(i), passive, past.value(u"הוא"_s), active, homes.join(u", "_s)));
        }
    }
    QCOMPARE(problems, QStringList());
    QVERIFY(besideActive > 1000);
}

namespace {

// The exceptions that bear on one binyan's forms of one tense.
struct BinyanExceptions
{
    QString lemma;                      // as hspell names the paradigm
    Exception *withoutGender = nullptr; // its present read without gender
    Exception *unreadInfinitive = nullptr;
    Exception *ownInfinitive = nullptr;
    Exception *afterTheFuture = nullptr;
    QHash<QString, Exception *> otherSpelling = {}; // by key
};

BinyanExceptions exceptionsOf(QList<Exception> &exceptions, const QString &file, const QString &binyan,
                              const QString &tense, const Hatya &hatya)
{
    // hspell names a paradigm by its past "הוא" form, unless listed otherwise.
    BinyanExceptions found{hatya.past.value(u"הוא"_s)};
    for (Exception &exception : exceptions) {
        if (exception.file != file || exception.binyan != binyan)
            continue;
        if (exception.tense == u'*' || exception.tense == tense) {
            found.lemma = exception.lemma;
            exception.used = true;
        } else if (const QString key = slotKeyOf(exception, tense); !key.isEmpty()) {
            found.otherSpelling.insert(key, &exception);
        } else if (exception.tense == presentWithoutGender && tense == u"הווה"_s) {
            found.lemma = exception.lemma;
            found.withoutGender = &exception;
        } else if (tense == u"עתיד"_s) {
            if (exception.tense == infinitiveWithoutReading)
                found.unreadInfinitive = &exception;
            else if (exception.tense == infinitiveOfItsOwn)
                found.ownInfinitive = &exception;
            else if (exception.tense == imperativeAfterTheFuture)
                found.afterTheFuture = &exception;
        }
    }
    return found;
}

// Whether hspell gives the form the reading its key promises, with the
// exceptions' leave; word and reading say what was looked for.
bool confirmedByHspell(const QHash<QString, QSet<QString>> &readings, const BinyanExceptions &listed,
                       const QString &tense, const QString &key, const QString &form, const FormMap &future,
                       Reading *expected)
{
    const bool infinitive = key == infinitiveWithoutReading;
    *expected = expectedReading(tense, key, form, listed.lemma);
    if (readings.value(expected->word).contains(expected->reading)) {
        return true;
    } else if (Exception *other = listed.otherSpelling.value(key)) {
        other->used = true;
        if (other->lemma == notInHspell)
            return true;
        *expected = expectedReading(tense, key, other->lemma, listed.lemma);
    } else if (listed.withoutGender) {
        expected->reading = listed.lemma + u"(פ"_s + presentWithoutGenderFeatures(key) + u",הווה)"_s;
        listed.withoutGender->used = true;
    } else if (listed.unreadInfinitive && infinitive) {
        *expected = {listed.unreadInfinitive->lemma, u"the word alone"_s};
        listed.unreadInfinitive->used = true;
        return readings.contains(expected->word);
    } else if (listed.ownInfinitive && infinitive) {
        *expected = expectedReading(tense, key, form, listed.ownInfinitive->lemma);
        listed.ownInfinitive->used = true;
    } else if (listed.afterTheFuture && key.startsWith(u"ציווי "_s)) {
        expected->word = generatorsImperative(key, future);
        listed.afterTheFuture->used = true;
    } else {
        return false;
    }
    return readings.value(expected->word).contains(expected->reading);
}

// Every form of the library once, and the generator's spelling of each
// imperative given the future's vowel.
QStringList wordsToAsk(const QStringList &fileNames, const QList<Verb> &verbs,
                       const QList<Exception> &exceptions)
{
    QStringList words;
    for (const Verb &verb : verbs) {
        for (const Binyan &binyan : verb.binyanim) {
            for (const FormMap *forms : {&binyan.hatya.present, &binyan.hatya.past, &binyan.hatya.future})
                words += forms->values();
        }
    }
    for (const Exception &exception : exceptions) {
        const FormMap future =
            verbs.value(fileNames.indexOf(exception.file)).binyanim.value(exception.binyan).hatya.future;
        for (const QString &key : {u"ציווי אתה"_s, u"ציווי אתן"_s}) {
            if (exception.tense == imperativeAfterTheFuture && future.contains(key))
                words.append(generatorsImperative(key, future));
        }
        for (const QString &tense : {u"הווה"_s, u"עבר"_s, u"עתיד"_s}) {
            if (!slotKeyOf(exception, tense).isEmpty() && exception.lemma != notInHspell)
                words.append(exception.lemma);
        }
    }
    words.removeDuplicates();
    return words;
}

// hspell's readings of the words, or an empty hash with the problem in error.
QHash<QString, QSet<QString>> hspellReadings(const QStringList &words, QString *error)
{
    const QString hspell = QStandardPaths::findExecutable(u"hspell"_s);
    if (hspell.isEmpty()) {
        *error = u"hspell is not installed; scripts/setup.sh installs it"_s;
        return {};
    }
    const QByteArray input = encodeHebrew8(words.join(u'\n') + u'\n', error);
    QProcess process;
    process.start(hspell, {u"-l"_s});
    if (!error->isEmpty() || !process.waitForStarted()) {
        error->append(process.errorString());
        return {};
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        *error = u"hspell did not finish"_s;
        return {};
    }
    return parseAnalyses(decodeHebrew8(process.readAllStandardOutput(), error));
}

} // namespace

void tst_Lexicon::formsKnownToHspell()
{
    QStringList problems;
    QList<Exception> exceptions = readExceptions(&problems);
    const QStringList words = wordsToAsk(fileNames, verbs, exceptions);
    QString error;
    const QHash<QString, QSet<QString>> readings = hspellReadings(words, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QList<QPair<QString, const FormMap Hatya::*>> tenses = {
        {u"הווה"_s, &Hatya::present}, {u"עבר"_s, &Hatya::past}, {u"עתיד"_s, &Hatya::future}};
    int checked = 0;
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        for (auto binyan = verbs.at(i).binyanim.constBegin(); binyan != verbs.at(i).binyanim.constEnd();
             ++binyan) {
            const Hatya &hatya = binyan.value().hatya;
            for (const auto &[tense, member] : tenses) {
                const BinyanExceptions listed =
                    exceptionsOf(exceptions, fileNames.at(i), binyan.key(), tense, hatya);
                const FormMap &forms = hatya.*member;
                for (auto form = forms.constBegin(); form != forms.constEnd(); ++form) {
                    ++checked;
                    Reading expected;
                    if (confirmedByHspell(readings, listed, tense, form.key(), form.value(), hatya.future,
                                          &expected)
                        && !listed.lemma.isEmpty())
                        continue;
                    QStringList given = readings.value(expected.word).values();
                    given.sort();
                    problems.append(u"%1 %2 %3 %4 \"%5\": expected %6 %7, hspell gives: %8"_s.arg(
                        fileNames.at(i), binyan.key(), tense, form.key(), form.value(), expected.word,
                        listed.lemma.isEmpty() ? u"a lemma (no past הוא form, no exception)"_s
                                               : expected.reading,
                        given.isEmpty() ? u"nothing"_s : given.join(u"; "_s)));
                }
            }
        }
    }
    for (const Exception &exception : std::as_const(exceptions)) {
        if (!exception.used)
            problems.append(u"hspell-exceptions.txt: %1 %2 %3 is not needed"_s.arg(
                exception.file, exception.binyan, exception.tense));
    }
    QVERIFY(checked > 100000);
    for (const QString &problem : std::as_const(problems))
        qWarning().noquote() << problem;
    QVERIFY2(problems.isEmpty(),
             qPrintable(u"%1 of %2 forms without the expected reading"_s.arg(problems.size()).arg(checked)));
}

void tst_Lexicon::infinitivesAndImperativesTakeNoAnswer()
{
    // The look-up credits the first binyan holding a form. An infinitive or
    // imperative spelled like a past, present or future form of another
    // binyan would take that form's answer, unless its own binyan has the form
    // in a tense too.
    const QStringList moodKeys = {u"שם הפועל"_s, u"ציווי אתה"_s, u"ציווי את"_s, u"ציווי אתם"_s,
                                  u"ציווי אתן"_s};
    QHash<QString, QSet<QString>> tenseHolders; // form to "file binyan"
    QList<QPair<QString, QString>> moods;       // "file binyan", form
    int keys = 0;
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        for (auto binyan = verbs.at(i).binyanim.constBegin(); binyan != verbs.at(i).binyanim.constEnd();
             ++binyan) {
            const QString where = fileNames.at(i) + u' ' + binyan.key();
            const Hatya &hatya = binyan.value().hatya;
            for (const FormMap *forms : {&hatya.present, &hatya.past, &hatya.future}) {
                for (auto form = forms->constBegin(); form != forms->constEnd(); ++form) {
                    if (moodKeys.contains(form.key())) {
                        moods.append({where, form.value()});
                        ++keys;
                    } else {
                        tenseHolders[form.value()].insert(where);
                    }
                }
            }
        }
    }
    QStringList problems;
    for (const auto &[where, form] : std::as_const(moods)) {
        const QSet<QString> holders = tenseHolders.value(form);
        if (!holders.isEmpty() && !holders.contains(where)) {
            QStringList others = holders.values();
            others.sort();
            problems.append(u"%1 %2: also in a tense of %3"_s.arg(where, form, others.join(u", "_s)));
        }
    }
    QCOMPARE(problems, QStringList());
    QVERIFY(keys > 15000);
}

void tst_Lexicon::sharedFormsStandInTheirKeeper()
{
    // Each infinitive or imperative that the table of shared forms gives one
    // binyan stands in no other binyan of its verb, so that the look-up
    // credits the binyan both readers took it for.
    const QString table = QFileInfo(QStringLiteral(GLOSS_TABLE)).dir().filePath(u"sharedforms.txt"_s);
    QStringList errors;
    const QList<SharedForm> sharedForms = parseSharedForms(QString::fromUtf8(readFile(table)), &errors);
    QCOMPARE(errors, QStringList());
    QVERIFY(sharedForms.size() > 100);
    const QStringList moodKeys = {u"שם הפועל"_s, u"ציווי אתה"_s, u"ציווי את"_s, u"ציווי אתם"_s,
                                  u"ציווי אתן"_s};
    QStringList problems;
    for (const SharedForm &shared : sharedForms) {
        const auto verb = std::find_if(verbs.cbegin(), verbs.cend(),
                                       [&shared](const Verb &v) { return v.lemma == shared.lemma; });
        QVERIFY2(verb != verbs.cend(), qPrintable(shared.lemma));
        QStringList holders;
        for (auto binyan = verb->binyanim.constBegin(); binyan != verb->binyanim.constEnd(); ++binyan) {
            for (const QString &key : moodKeys) {
                if (binyan.value().hatya.future.value(key) == shared.form)
                    holders.append(binyan.key());
            }
        }
        if (holders != QStringList{shared.keeper})
            problems.append(u"%1 %2: in %3, not in the %4 alone"_s.arg(shared.lemma, shared.form,
                                                                       holders.join(u", "_s), shared.keeper));
    }
    QCOMPARE(problems, QStringList());
}

namespace {

// A table of the converter's beside the gloss table.
QString converterTable(const QString &name)
{
    return QString::fromUtf8(readFile(QFileInfo(QStringLiteral(GLOSS_TABLE)).dir().filePath(name)));
}

// The map of a verb file that holds a part: the future's for the infinitive
// and the imperative too.
const FormMap &mapOf(const Hatya &hatya, Tense tense)
{
    return tense == Present ? hatya.present : tense == Past ? hatya.past : hatya.future;
}

} // namespace

void tst_Lexicon::mendedFormsStandInTheirSlots()
{
    // Each slot that two readers filled otherwise than the generator holds
    // their form, or no form where they found none in use. A form the slot
    // lacks stands in another binyan, which the look-up would credit with
    // it: left out as the generator's own forms are.
    QStringList errors;
    const QList<MendedForm> mendedForms = parseMendedForms(converterTable(u"mendedforms.txt"_s), &errors);
    QCOMPARE(errors, QStringList());
    QVERIFY(!mendedForms.isEmpty());
    QHash<QString, QSet<QString>> holders; // form to "file binyan"
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        for (auto binyan = verbs.at(i).binyanim.constBegin(); binyan != verbs.at(i).binyanim.constEnd();
             ++binyan) {
            const Hatya &hatya = binyan.value().hatya;
            for (const FormMap *forms : {&hatya.present, &hatya.past, &hatya.future}) {
                for (const QString &form : *forms)
                    holders[form].insert(fileNames.at(i) + u' ' + binyan.key());
            }
        }
    }
    QStringList problems;
    for (const MendedForm &mended : mendedForms) {
        const auto verb = std::find_if(verbs.cbegin(), verbs.cend(),
                                       [&mended](const Verb &v) { return v.lemma == mended.lemma; });
        QVERIFY2(verb != verbs.cend(), qPrintable(mended.lemma));
        const QString where = fileNames.at(verb - verbs.cbegin()) + u' ' + mended.binyan;
        const Binyan binyan = verb->binyanim.value(mended.binyan);
        const FormMap &forms = mapOf(binyan.hatya, mended.tense);
        const QString shown = forms.value(mended.key);
        const bool elsewhere = !mended.form.isEmpty() && shown.isEmpty()
                               && !(holders.value(mended.form) - QSet<QString>{where}).isEmpty();
        if (shown != mended.form && !elsewhere)
            problems.append(u"%1 %2 %3: \"%4\", the readers gave \"%5\""_s.arg(
                where, tenseKey(mended.tense), mended.key, shown, mended.form));
    }
    QCOMPARE(problems, QStringList());
}

void tst_Lexicon::qalImperativeTakesTheFuturesVowel()
{
    // hspell knows the generator's חסור as the qal's imperative and the
    // converter's חסר as its past, so only this rule tells the spellings
    // apart: a future with an a (no ו before its last letter, יחסר) gives an
    // imperative with one (חסר, חסרנה). Kept apart: the verbs of first א
    // whose future has the o of a silent א (יֹאכַל) beside the o of the
    // imperative (אֱכֹל), and יעץ, whose imperative עוץ stands beside the
    // future ייעץ that two readers gave, for they differed on the imperative.
    const QStringList keepingTheirO = {u"ABD.json"_s, u"AHZ.json"_s, u"AKL.json"_s,
                                       u"AMR.json"_s, u"ARK.json"_s, u"YOC.json"_s};
    static const QRegularExpression withO(u"(?<!ו)ו.$"_s);
    static const QRegularExpression feminineWithO(u"(?<!ו)ו.?נה$"_s);
    QStringList oBesideA;
    int aType = 0;
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        const FormMap future = verbs.at(i).binyanim.value(u"פעל"_s).hatya.future;
        if (!future.contains(u"הוא"_s) || withO.match(future.value(u"הוא"_s)).hasMatch())
            continue;
        ++aType;
        if (withO.match(future.value(u"ציווי אתה"_s)).hasMatch()
            || feminineWithO.match(future.value(u"ציווי אתן"_s)).hasMatch())
            oBesideA.append(fileNames.at(i));
    }
    QCOMPARE(oBesideA, keepingTheirO);
    QVERIFY(aType > 300);
}

void tst_Lexicon::firstYodQalImperativeOfOneShape()
{
    // Where the qal's future keeps a first י (יישן, תישני), the imperatives
    // are its second persons without the ת (ישן, ישני) or without the ת and
    // the י (רש, רשי of תירש, תירשי), all four alike, or there are none:
    // which, the verb decides, and two readers gave it (mendedforms.txt).
    // The generator's ייגעי, בשי beside בושנה are neither. Kept apart: ינק
    // and ירק, whose generator's imperatives (ינק, יינקי) one reader was
    // unsure of, and יעץ, whose imperative עוץ stands beside the future ייעץ
    // that two readers gave, for they differed on the imperative.
    const QStringList keptApart = {u"YNQ.json"_s, u"YOC.json"_s, u"YRQ.json"_s};
    const QList<QPair<QString, QString>> persons = {{u"ציווי אתה"_s, u"אתה"_s},
                                                    {u"ציווי את"_s, u"את"_s},
                                                    {u"ציווי אתם"_s, u"אתם"_s},
                                                    {u"ציווי אתן"_s, u"אתן"_s}};
    QStringList ofNoShape;
    int keepingTheYod = 0;
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        const FormMap future = verbs.at(i).binyanim.value(u"פעל"_s).hatya.future;
        if (verbs.at(i).root.value(0) != u"י"_s || !future.value(u"הוא"_s).startsWith(u"יי"_s))
            continue;
        ++keepingTheYod;
        bool withYod = true;
        bool withoutYod = true;
        for (const auto &[imperative, person] : persons) {
            if (!future.contains(imperative))
                continue;
            const QString stem = future.value(person).mid(1); // without the ת
            withYod = withYod && future.value(imperative) == stem;
            withoutYod = withoutYod && future.value(imperative) == stem.mid(1);
        }
        if (!withYod && !withoutYod)
            ofNoShape.append(fileNames.at(i));
    }
    QCOMPARE(ofNoShape, keptApart);
    QVERIFY(keepingTheYod > 10);
}

void tst_Lexicon::firstYodNifalWithDoubledVav()
{
    // The nif'al of a verb of first י writes the root's י as the ו of its
    // past (נולד), doubled where it is a consonant: ייוולד, איוולד, להיוולד,
    // היוולד. The generator keeps the י where the root ends in ה (יירה,
    // להיירות). Kept apart: the imperative of ירה, היירה, on which two
    // readers differed (one found none in use, one gave היוורה).
    const QStringList keptApart = {u"YRE.json ציווי את"_s, u"YRE.json ציווי אתה"_s, u"YRE.json ציווי אתם"_s,
                                   u"YRE.json ציווי אתן"_s};
    QStringList withoutVav;
    int nifalim = 0;
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        const Hatya hatya = verbs.at(i).binyanim.value(u"נפעל"_s).hatya;
        if (verbs.at(i).root.value(0) != u"י"_s || !hatya.past.value(u"הוא"_s).startsWith(u"נו"_s))
            continue;
        ++nifalim;
        for (auto form = hatya.future.constBegin(); form != hatya.future.constEnd(); ++form) {
            const QString &key = form.key();
            const bool doubled = key == u"שם הפועל"_s         ? form.value().startsWith(u"להיוו"_s)
                                 : key.startsWith(u"ציווי"_s) ? form.value().startsWith(u"היוו"_s)
                                                              : form.value().mid(1).startsWith(u"יוו"_s);
            if (!doubled)
                withoutVav.append(fileNames.at(i) + u' ' + key);
        }
    }
    QCOMPARE(withoutVav, keptApart);
    QVERIFY(nifalim > 10);
}

void tst_Lexicon::noThreeYodsInARow()
{
    // The full spelling doubles a consonantal י but not beside a י that
    // writes a vowel, so no word has three in a row: the pi'el of חי is
    // חייתי, חיינו (the generator's חיייתי, חייינו).
    QStringList tripled;
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        for (auto binyan = verbs.at(i).binyanim.constBegin(); binyan != verbs.at(i).binyanim.constEnd();
             ++binyan) {
            const Hatya &hatya = binyan.value().hatya;
            for (const FormMap *forms : {&hatya.present, &hatya.past, &hatya.future}) {
                for (const QString &form : *forms) {
                    if (form.contains(u"ייי"_s))
                        tripled.append(fileNames.at(i) + u' ' + binyan.key() + u' ' + form);
                }
            }
        }
    }
    QCOMPARE(tripled, QStringList());
}

void tst_Lexicon::usualParadigmInTheFirstFile()
{
    // Of two paradigms of one binyan and root, in two files, the root's first
    // file holds the one two readers took for the one in ordinary use
    // (usualparadigms.txt), and the other stays findable in a later file,
    // where a gloss names it a variant of the first file's.
    QStringList errors;
    const QList<UsualParadigm> usual = parseUsualParadigms(converterTable(u"usualparadigms.txt"_s), &errors);
    QCOMPARE(errors, QStringList());
    QVERIFY(!usual.isEmpty());
    const auto pastOf = [this](const QString &fileName, const QString &binyan) {
        const qsizetype at = fileNames.indexOf(fileName);
        return at < 0 ? QString() : verbs.at(at).binyanim.value(binyan).hatya.past.value(u"הוא"_s);
    };
    QStringList problems;
    for (const UsualParadigm &line : usual) {
        QString error;
        const QStringList letters = rootLettersOfWord(line.root, &error);
        if (pastOf(fileNameOfRoot(letters), line.binyan) != line.pastForm)
            problems.append(u"%1: the %2 %3 is not in %4"_s.arg(line.root, line.binyan, line.pastForm,
                                                                fileNameOfRoot(letters)));
        if (pastOf(fileNameOfRoot(letters, 2), line.binyan).isEmpty())
            problems.append(u"%1: %2 has no %3"_s.arg(line.root, fileNameOfRoot(letters, 2), line.binyan));
    }
    static const QRegularExpression variant(u"; a variant of (\\S+)$"_s);
    static const QRegularExpression laterFile(u"-[0-9]+\\.json$"_s);
    int variants = 0;
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        for (auto binyan = verbs.at(i).binyanim.constBegin(); binyan != verbs.at(i).binyanim.constEnd();
             ++binyan) {
            const QRegularExpressionMatch match = variant.match(binyan.value().translation);
            if (!match.hasMatch())
                continue;
            ++variants;
            QString error;
            const QString first = fileNameOfRoot(rootLettersOfWord(verbs.at(i).root.join(QString()), &error));
            if (!laterFile.match(fileNames.at(i)).hasMatch()
                || pastOf(first, binyan.key()) != match.captured(1))
                problems.append(u"%1 %2: \"%3\", but %4 has the %2 %5"_s.arg(
                    fileNames.at(i), binyan.key(), binyan.value().translation, first,
                    pastOf(first, binyan.key())));
        }
    }
    QCOMPARE(problems, QStringList());
    QVERIFY(variants >= usual.size());
}

void tst_Lexicon::supplementInTheLibrary()
{
    // Every binyan of the project's own verb lines, which two readers found
    // in use as they give it, stands in a verb of its root, with a gloss.
    static const QHash<QString, QString> binyanOfOption = {
        {u"קל_אפעל"_s, u"פעל"_s}, {u"קל_אפעול"_s, u"פעל"_s}, {u"נפ"_s, u"נפעל"_s},  {u"פי"_s, u"פיעל"_s},
        {u"פו"_s, u"פועל"_s},     {u"הפ"_s, u"הפעיל"_s},     {u"הו"_s, u"הופעל"_s}, {u"הת"_s, u"התפעל"_s}};
    QStringList missing;
    int binyanim = 0;
    for (const QString &line : converterTable(u"supplement.dat"_s).split(u'\n')) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() != 2 || line.startsWith(u'#'))
            continue;
        QString error;
        const QStringList root = withFinalLetter(rootLettersOfWord(fields.at(0), &error));
        for (QString option : fields.at(1).split(u',')) {
            option.remove(u'+');
            const QString binyan = binyanOfOption.value(option);
            if (binyan.isEmpty())
                continue;
            ++binyanim;
            const bool glossed = std::any_of(verbs.cbegin(), verbs.cend(), [&](const Verb &verb) {
                return verb.root == root && !verb.binyanim.value(binyan).translation.isEmpty();
            });
            if (!glossed)
                missing.append(root.join(QString()) + u' ' + binyan);
        }
    }
    QCOMPARE(missing, QStringList());
    QVERIFY(binyanim > 0);
}

void tst_Lexicon::qalImperative_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("imperative"); // ציווי אתה, את, אתם, אתן

    QTest::newRow("a-type future") << u"CDQ.json"_s
                                   << QStringList{u"צדק"_s, u"צדקי"_s, u"צדקו"_s, u"צדקנה"_s};
    // Not the generator's קטונה, "little (f.)".
    QTest::newRow("stem ending in nun")
        << u"QXN.json"_s << QStringList{u"קטן"_s, u"קטני"_s, u"קטנו"_s, u"קטנה"_s};
    // Its future תאזל is no silent א's: two readers found it no verb of the אכל group.
    QTest::newRow("first aleph, a-type future")
        << u"AZL.json"_s << QStringList{u"אזל"_s, u"אזלי"_s, u"אזלו"_s, u"אזלנה"_s};
    QTest::newRow("the future of a silent aleph")
        << u"AKL.json"_s << QStringList{u"אכול"_s, u"אכלי"_s, u"אכלו"_s, u"אכולנה"_s};
    QTest::newRow("o-type future") << u"KTB.json"_s
                                   << QStringList{u"כתוב"_s, u"כתבי"_s, u"כתבו"_s, u"כתובנה"_s};
}

void tst_Lexicon::qalImperative()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, imperative);
    const qsizetype at = fileNames.indexOf(fileName);
    QVERIFY(at >= 0);
    const FormMap future = verbs.at(at).binyanim.value(u"פעל"_s).hatya.future;
    const QStringList keys = {u"ציווי אתה"_s, u"ציווי את"_s, u"ציווי אתם"_s, u"ציווי אתן"_s};
    QStringList shown;
    for (const QString &key : keys)
        shown.append(future.value(key));
    QCOMPARE(shown, imperative);
}

void tst_Lexicon::glossTableMerged()
{
    // The gloss table applied afresh to the library gives its translations:
    // the library was regenerated after the last change of the table.
    Lexicon lexicon;
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        lexicon.verbs.append(lexiconVerbOf(verbs.at(i), fileNames.at(i)));
        for (LexiconBinyan &binyan : lexicon.verbs.last().binyanim)
            binyan.translation.clear();
    }
    QStringList errors;
    applyGlosses(lexicon, QString::fromUtf8(readFile(QStringLiteral(GLOSS_TABLE))), &errors);
    QCOMPARE(errors, QStringList());

    QStringList differences;
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        for (const LexiconBinyan &binyan : std::as_const(lexicon.verbs.at(i).binyanim)) {
            const QString shipped = verbs.at(i).binyanim.value(binyan.name).translation;
            if (shipped != binyan.translation)
                differences.append(u"%1 %2: \"%3\", the table says \"%4\""_s.arg(
                    fileNames.at(i), binyan.name, shipped, binyan.translation));
        }
    }
    QCOMPARE(differences, QStringList());
    QVERIFY(lexicon.figures.glossed > 0);
}

void tst_Lexicon::figuresInReadmes_data()
{
    QTest::addColumn<QString>("readme");
    QTest::newRow("library README") << lexiconDir + u"/README.md"_s;
    QTest::newRow("project README") << QStringLiteral(PROJECT_DIR "/README.md");
}

namespace {

struct LibraryFigures
{
    int roots = 0;
    int binyanim = 0;
    int forms = 0;
    int glossed = 0;           // binyanim with a translation
    int verbsWithoutGloss = 0; // verbs none of whose binyanim has one
};

LibraryFigures figuresOf(const QList<Verb> &verbs)
{
    LibraryFigures figures;
    QSet<QString> roots;
    for (const Verb &verb : verbs) {
        roots.insert(verb.root.join(QString()));
        figures.binyanim += int(verb.binyanim.size());
        bool glossed = false;
        for (const Binyan &binyan : verb.binyanim) {
            figures.forms +=
                int(binyan.hatya.present.size() + binyan.hatya.past.size() + binyan.hatya.future.size());
            if (!binyan.translation.isEmpty()) {
                ++figures.glossed;
                glossed = true;
            }
        }
        figures.verbsWithoutGloss += glossed ? 0 : 1;
    }
    figures.roots = int(roots.size());
    return figures;
}

QString percent(int part, qsizetype whole)
{
    return QString::number(100.0 * part / whole, 'f', 1) + u'%';
}

} // namespace

void tst_Lexicon::figuresInReadmes()
{
    QFETCH(QString, readme);
    const LibraryFigures figures = figuresOf(verbs);
    const QString sentence =
        u"The library holds %1 verbs of %2 roots with %3 binyanim and %4 forms; %5 binyanim (%6) "
        "have an English gloss, and %7 verbs (%8) have none."_s.arg(verbs.size())
            .arg(figures.roots)
            .arg(figures.binyanim)
            .arg(figures.forms)
            .arg(figures.glossed)
            .arg(percent(figures.glossed, figures.binyanim))
            .arg(figures.verbsWithoutGloss)
            .arg(percent(figures.verbsWithoutGloss, verbs.size()));
    QVERIFY2(QString::fromUtf8(readFile(readme)).contains(sentence), qPrintable(u"expected: "_s + sentence));
}

void tst_Lexicon::glossCoverage()
{
    // A learner who types a form should nearly always get an English sense:
    // at least 93% of binyanim glossed, at most 3% of verbs without any gloss.
    const LibraryFigures figures = figuresOf(verbs);
    QVERIFY2(figures.glossed * 100 >= figures.binyanim * 93,
             qPrintable(u"%1 of %2 binyanim glossed"_s.arg(figures.glossed).arg(figures.binyanim)));
    QVERIFY2(
        figures.verbsWithoutGloss * 100 <= int(verbs.size()) * 3,
        qPrintable(u"%1 of %2 verbs without a gloss"_s.arg(figures.verbsWithoutGloss).arg(verbs.size())));
}

void tst_Lexicon::agreesWithSamples_data()
{
    QTest::addColumn<QString>("name");
    // "binyan tense key form" where the lexicon parts from the hand-made sample:
    // it gives the normative feminine plural future, and the qal present of
    // אבד as the participle אובד where the sample has the adjective אבוד.
    QTest::addColumn<QStringList>("differences");
    // The same for the forms the samples lack: the infinitive and the
    // imperatives, in the future's map. The pu'al has neither; the pi'el's
    // imperatives אבד and אבדו are left out, being the qal's past.
    QTest::addColumn<QStringList>("additions");

    QTest::newRow("ABD.json") << u"ABD.json"_s
                              << QStringList{u"התפעל עתיד אתן תתאבדנה"_s, u"התפעל עתיד הן תתאבדנה"_s,
                                             u"פיעל עתיד אתן תאבדנה"_s,   u"פיעל עתיד הן תאבדנה"_s,
                                             u"פעל עתיד אתן תאבדנה"_s,    u"פעל עתיד הן תאבדנה"_s,
                                             u"פעל הווה יחיד אובד"_s,     u"פעל הווה יחידה אובדת"_s,
                                             u"פעל הווה רבים אובדים"_s,   u"פעל הווה רבות אובדות"_s}
                              << QStringList{
                                     u"התפעל עתיד שם הפועל להתאבד"_s,   u"התפעל עתיד ציווי אתה התאבד"_s,
                                     u"התפעל עתיד ציווי את התאבדי"_s,   u"התפעל עתיד ציווי אתם התאבדו"_s,
                                     u"התפעל עתיד ציווי אתן התאבדנה"_s, u"פיעל עתיד שם הפועל לאבד"_s,
                                     u"פיעל עתיד ציווי את אבדי"_s,      u"פיעל עתיד ציווי אתן אבדנה"_s,
                                     u"פעל עתיד שם הפועל לאבוד"_s,      u"פעל עתיד ציווי אתה אבוד"_s,
                                     u"פעל עתיד ציווי את אבדי"_s,       u"פעל עתיד ציווי אתם אבדו"_s,
                                     u"פעל עתיד ציווי אתן אבודנה"_s};
    QTest::newRow("ABHN.json") << u"ABHN.json"_s
                               << QStringList{u"פועל עתיד אתן תאובחנה"_s, u"פועל עתיד הן תאובחנה"_s,
                                              u"פיעל עתיד אתן תאבחנה"_s, u"פיעל עתיד הן תאבחנה"_s}
                               << QStringList{u"פיעל עתיד שם הפועל לאבחן"_s, u"פיעל עתיד ציווי אתה אבחן"_s,
                                              u"פיעל עתיד ציווי את אבחני"_s, u"פיעל עתיד ציווי אתם אבחנו"_s,
                                              u"פיעל עתיד ציווי אתן אבחנה"_s};
}

void tst_Lexicon::agreesWithSamples()
{
    QFETCH(QString, name);
    QFETCH(QStringList, differences);
    QFETCH(QStringList, additions);
    const Verb sample = loadVerbFromJson(sampleFilePath(qPrintable(name)));
    const Verb verb = loadVerbFromJson(verbsDir + u'/' + name);
    QCOMPARE(verb.lemma, sample.lemma);
    QCOMPARE(verb.root, sample.root);
    QCOMPARE(verb.binyanim.keys(), sample.binyanim.keys());

    // Every slot, "binyan tense key form", of the sample and of the library.
    auto slotsOf = [](const Verb &of, const QStringList &changes) {
        QStringList all;
        for (auto binyan = of.binyanim.constBegin(); binyan != of.binyanim.constEnd(); ++binyan) {
            const Hatya &hatya = binyan.value().hatya;
            const QList<QPair<QString, FormMap>> tenses = {
                {u"הווה"_s, hatya.present}, {u"עבר"_s, hatya.past}, {u"עתיד"_s, hatya.future}};
            for (const auto &[tense, forms] : tenses) {
                for (auto form = forms.constBegin(); form != forms.constEnd(); ++form) {
                    const QString slot = binyan.key() + u' ' + tense + u' ' + form.key() + u' ';
                    QString shown = form.value();
                    for (const QString &change : changes) {
                        if (change.startsWith(slot))
                            shown = change.mid(slot.size());
                    }
                    all.append(slot + shown);
                }
            }
        }
        return all;
    };
    QStringList expected = slotsOf(sample, differences) + additions;
    QStringList actual = slotsOf(verb, {});
    expected.sort();
    actual.sort();
    QCOMPARE(actual, expected);
}

QTEST_GUILESS_MAIN(tst_Lexicon)
#include "tst_lexicon.moc"
