// The converter from hspell's generator output to verb files. The fixture
// data/lexicon/excerpt.hif is `woo -d` run on data/lexicon/excerpt.dat after
// marking its verb lines as tools/lexicon/regenerate.sh does.
#include "engine.h"
#include "lexicon.h"
#include "lexiconsupport.h"
#include "testsupport.h"

#include <QProcess>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString excerptOutput()
{
    QString error;
    const QString text =
        decodeHebrew8(readFile(QStringLiteral(TEST_DATA_DIR "/lexicon/excerpt.hif")), &error);
    if (!error.isEmpty())
        qWarning() << error;
    return text;
}

const LexiconVerb *verbIn(const Lexicon &lexicon, const QString &fileName)
{
    for (const LexiconVerb &verb : lexicon.verbs) {
        if (verb.fileName == fileName)
            return &verb;
    }
    return nullptr;
}

const LexiconBinyan *binyanIn(const LexiconVerb &verb, const QString &name)
{
    for (const LexiconBinyan &binyan : verb.binyanim) {
        if (binyan.name == name)
            return &binyan;
    }
    return nullptr;
}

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
    return QStringLiteral("#*@ %1\t%2\n").arg(line).arg(text);
}

// A paradigm whose forms are built from stem; tenses names those it has
// ("עבר", "הווה", "עתיד"). A form for every slot, closed by "-----".
QString paradigm(const QString &stem, const QStringList &tenses = {u"עבר"_s, u"הווה"_s, u"עתיד"_s},
                 const QString &skipPastPerson = QString())
{
    static const QStringList persons = {u"אני"_s, u"אתה"_s, u"את"_s,  u"הוא"_s, u"היא"_s,
                                        u"אנו"_s, u"אתם"_s, u"אתן"_s, u"הם"_s,  u"הן"_s};
    static const QStringList pastEndings = {u"תי"_s, u"ת"_s,  u"ת"_s,  QString(), u"ה"_s,
                                            u"נו"_s, u"תם"_s, u"תן"_s, u"ו"_s,    u"ו"_s};
    static const QStringList futurePrefixes = {u"א"_s, u"ת"_s, u"ת"_s, u"י"_s, u"ת"_s,
                                               u"נ"_s, u"ת"_s, u"ת"_s, u"י"_s, u"ת"_s};
    QString text;
    for (int i = 0; i < 10 && tenses.contains(u"עבר"_s); ++i) {
        if (persons.at(i) != skipPastPerson)
            text += stem + pastEndings.at(i) + u" פ,עבר,"_s + persons.at(i) + u'\n';
    }
    if (tenses.contains(u"הווה"_s)) {
        text += u"מ"_s + stem + u" פ,הווה,יחיד,ז\n"_s;
        text += u"מ"_s + stem + u"ת פ,הווה,יחיד,נ\n"_s;
        text += u"מ"_s + stem + u"ים פ,הווה,רבים,ז\n"_s;
        text += u"מ"_s + stem + u"ות פ,הווה,רבים,נ\n"_s;
    }
    for (int i = 0; i < 10 && tenses.contains(u"עתיד"_s); ++i)
        text += futurePrefixes.at(i) + stem + u" פ,עתיד,"_s + persons.at(i) + u'\n';
    return text + u"-----\n"_s;
}

} // namespace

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
    void excerptKeepsFirstSpelling();
    void excerptDefectiveTenses();
    void excerptTenseFromLaterLine();

    void linesOfOneRootMerge();
    void earlierLineKeepsItsTense();
    void otherPastFormIsAnotherVerb();
    void refiledLineRanksAfterTargetRoot();
    void refiledLineLeftOut();
    void lemmaFromFirstBinyanWithPast();
    void conversionProblems_data();
    void conversionProblems();

    void glosses_data();
    void glosses();
    void glossForHomographs();

    void layoutOfSamples_data();
    void layoutOfSamples();
    void escapesInGloss();

    void commandWritesFolder();
    void commandWritesNothingOnProblem();
};

void tst_LexiconConvert::hebrew8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QByteArray alphabet;
    for (int byte = 0xE0; byte <= 0xFA; ++byte)
        alphabet.append(char(byte));
    QTest::newRow("every letter") << alphabet << u"אבגדהוזחטיךכלםמןנסעףפץצקרשת"_s;
    QTest::newRow("a generated line")
        << QByteArray("\xE0\xE9\xE1\xE3\xFA\xE9 \xF4,\xF2\xE1\xF8,\xE0\xF0\xE9") << u"איבדתי פ,עבר,אני"_s;
    QTest::newRow("geresh and ASCII") << QByteArray("\xF6'\xF4\xF8 #*@ 12\t-----") << u"צ'פר #*@ 12\t-----"_s;
}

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

void tst_LexiconConvert::hebrew8Rejects_data()
{
    QTest::addColumn<QByteArray>("bytes"); // decoded when not null
    QTest::addColumn<QString>("text");     // encoded otherwise
    QTest::addColumn<QString>("expectedError");

    QTest::newRow("byte below the letters")
        << QByteArray("\xE0\xDF") << QString() << u"byte 0xdf at offset 1 is not a Hebrew letter"_s;
    QTest::newRow("byte above the letters")
        << QByteArray("\xFB") << QString() << u"byte 0xfb at offset 0 is not a Hebrew letter"_s;
    QTest::newRow("vowel point") << QByteArray() << u"אָב"_s
                                 << u"\"אָב\" holds U+05b8, which ISO-8859-8 lacks"_s;
    QTest::newRow("Latin letter with accent")
        << QByteArray() << u"é"_s << u"\"é\" holds U+00e9, which ISO-8859-8 lacks"_s;
}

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

void tst_LexiconConvert::rootLetters_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QString>("expectedError");

    QTest::newRow("three letters") << u"אבד"_s << QStringList{u"א"_s, u"ב"_s, u"ד"_s} << QString();
    QTest::newRow("final letter as ordinary")
        << u"אבחן"_s << QStringList{u"א"_s, u"ב"_s, u"ח"_s, u"נ"_s} << QString();
    QTest::newRow("consonantal yod mark") << u"עyף"_s << QStringList{u"ע"_s, u"י"_s, u"פ"_s} << QString();
    QTest::newRow("consonantal vav mark") << u"wסת"_s << QStringList{u"ו"_s, u"ס"_s, u"ת"_s} << QString();
    QTest::newRow("hyphens dropped") << u"קw-נט-ט"_s << QStringList{u"ק"_s, u"ו"_s, u"נ"_s, u"ט"_s, u"ט"_s}
                                     << QString();
    QTest::newRow("geresh joins its letter")
        << u"צ'פר"_s << QStringList{u"צ'"_s, u"פ"_s, u"ר"_s} << QString();
    QTest::newRow("digit") << u"אב1"_s << QStringList() << u"\"אב1\" is not a root: unexpected \"1\""_s;
    QTest::newRow("geresh after bet")
        << u"ב'ד"_s << QStringList() << u"\"ב'ד\" is not a root: unexpected \"'\""_s;
    QTest::newRow("only a hyphen") << u"-"_s << QStringList() << u"\"-\" has no root letters"_s;
}

void tst_LexiconConvert::rootLetters()
{
    QFETCH(QString, word);
    QFETCH(QStringList, letters);
    QFETCH(QString, expectedError);
    QString error;
    QCOMPARE(rootLettersOfWord(word, &error), letters);
    QCOMPARE(error, expectedError);
}

void tst_LexiconConvert::fileNames_data()
{
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("sample ABD") << QStringList{u"א"_s, u"ב"_s, u"ד"_s} << 1 << u"ABD.json"_s;
    QTest::newRow("sample ABHN, final nun")
        << QStringList{u"א"_s, u"ב"_s, u"ח"_s, u"ן"_s} << 1 << u"ABHN.json"_s;
    QTest::newRow("every letter") << QString(u"אבגדהוזחטיכלמנסעפצקרשת"_s).split(QString(), Qt::SkipEmptyParts)
                                  << 1 << u"ABGDEVZHXYKLMNSOPCQRWT.json"_s;
    QTest::newRow("geresh") << QStringList{u"צ'"_s, u"פ"_s, u"ר"_s} << 1 << u"C_PR.json"_s;
    QTest::newRow("geresh at the end, final form")
        << QStringList{u"ג'"_s, u"י"_s, u"ץ'"_s} << 1 << u"G_YC_.json"_s;
    QTest::newRow("second verb of a root") << QStringList{u"כ"_s, u"ו"_s, u"ן"_s} << 2 << u"KVN-2.json"_s;
    QTest::newRow("twelfth verb of a root") << QStringList{u"כ"_s, u"ו"_s, u"ן"_s} << 12 << u"KVN-12.json"_s;
}

void tst_LexiconConvert::fileNames()
{
    QFETCH(QStringList, letters);
    QFETCH(int, variant);
    QFETCH(QString, fileName);
    QCOMPARE(fileNameOfRoot(letters, variant), fileName);
}

void tst_LexiconConvert::fileNamesNeverCollide()
{
    // Every root of one to three letters, geresh letters included, as the
    // first and the second verb of its letters; the names must stay apart
    // even where letter case is ignored.
    QStringList symbols = QString(u"אבגדהוזחטיכלמנסעפצקרשת"_s).split(QString(), Qt::SkipEmptyParts);
    symbols << u"ג'"_s << u"ז'"_s << u"צ'"_s;
    QSet<QString> names;
    int roots = 0;
    QList<QStringList> previous = {{}};
    for (int length = 1; length <= 3; ++length) {
        QList<QStringList> current;
        for (const QStringList &prefix : std::as_const(previous)) {
            for (const QString &symbol : std::as_const(symbols)) {
                current.append(prefix + QStringList{symbol});
                const QString name = fileNameOfRoot(current.last());
                QVERIFY2(!name.contains(u'?'), qPrintable(name));
                names.insert(name.toCaseFolded());
                names.insert(fileNameOfRoot(current.last(), 2).toCaseFolded());
                ++roots;
            }
        }
        previous = current;
    }
    QCOMPARE(roots, 25 + 25 * 25 + 25 * 25 * 25);
    QCOMPARE(names.size(), 2 * roots);
}

void tst_LexiconConvert::finalLetter_data()
{
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nun") << QStringList{u"א"_s, u"ב"_s, u"ח"_s, u"נ"_s}
                         << QStringList{u"א"_s, u"ב"_s, u"ח"_s, u"ן"_s};
    QTest::newRow("kaf, mem, pe, tsadi")
        << QStringList{u"כ"_s, u"מ"_s, u"פ"_s, u"צ"_s} << QStringList{u"כ"_s, u"מ"_s, u"פ"_s, u"ץ"_s};
    QTest::newRow("no final form") << QStringList{u"א"_s, u"ב"_s, u"ד"_s}
                                   << QStringList{u"א"_s, u"ב"_s, u"ד"_s};
    QTest::newRow("tsadi with geresh") << QStringList{u"פ"_s, u"צ'"_s} << QStringList{u"פ"_s, u"ץ'"_s};
    QTest::newRow("only the last letter") << QStringList{u"מ"_s, u"מ"_s} << QStringList{u"מ"_s, u"ם"_s};
}

void tst_LexiconConvert::finalLetter()
{
    QFETCH(QStringList, letters);
    QFETCH(QStringList, expected);
    QCOMPARE(withFinalLetter(letters), expected);
}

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
    QTest::newRow("one binyan from two lines")
        << u"YRE.json"_s << u"נורה"_s << QStringList{u"י"_s, u"ר"_s, u"ה"_s} << QStringList{u"נפעל"_s}
        << QList<int>{12, 13};
}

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

void tst_LexiconConvert::excerptFigures()
{
    QStringList errors;
    const Lexicon lexicon = buildLexicon(excerptOutput(), {}, &errors);
    QCOMPARE(errors, QStringList());

    QStringList fileNames;
    for (const LexiconVerb &verb : lexicon.verbs)
        fileNames.append(verb.fileName);
    // מהה has only a passive participle, no binyan: no file.
    QCOMPARE(fileNames,
             (QStringList{u"ABD.json"_s, u"ABHN.json"_s, u"BQW.json"_s, u"EYE.json"_s, u"YRE.json"_s}));
    const LexiconFigures &figures = lexicon.figures;
    QCOMPARE(figures.verbs, 5);
    QCOMPARE(figures.roots, 5);
    QCOMPARE(figures.binyanim, 11);
    // Nine complete binyanim, היה's qal without present, its nif'al without future.
    QCOMPARE(figures.forms, 9 * 24 + 20 + 14);
    QCOMPARE(figures.alternativesDropped, 10); // the nitpa'el past of בקש
    QCOMPARE(figures.tensesDropped, 0);
    QCOMPARE(figures.linesWithoutVerb, 1);
    QCOMPARE(figures.glossed, 0);
}

void tst_LexiconConvert::excerptLeavesOutOtherForms_data()
{
    QTest::addColumn<QString>("writtenAs"); // in the generator's output
    QTest::addColumn<QString>("form");
    QTest::newRow("object suffix") << u"איבדתיו+"_s << u"איבדתיו"_s;
    QTest::newRow("construct present") << u"מאבדי"_s << u"מאבדי"_s;
    QTest::newRow("imperative") << u"התאבדי"_s << u"התאבדי"_s;
    QTest::newRow("imperative, feminine plural") << u"אבדנה"_s << u"אבדנה"_s;
    QTest::newRow("infinitive with bet") << u"Bאבדו"_s << u"באבדו"_s;
    QTest::newRow("passive participle") << u"אבוד"_s << u"אבוד"_s;
    QTest::newRow("nitpa'el past") << u"נתבקשתי"_s << u"נתבקשתי"_s;
}

void tst_LexiconConvert::excerptLeavesOutOtherForms()
{
    QFETCH(QString, writtenAs);
    QFETCH(QString, form);
    QVERIFY2(excerptOutput().contains(u'\n' + writtenAs + u' '), "the generator writes the form");

    QStringList errors;
    const Lexicon lexicon = buildLexicon(excerptOutput(), {}, &errors);
    QCOMPARE(errors, QStringList());
    for (const LexiconVerb &verb : lexicon.verbs) {
        for (const LexiconBinyan &binyan : verb.binyanim) {
            for (const LexiconTense &tense : binyan.tenses)
                QVERIFY2(!tense.forms.contains(form), qPrintable(verb.fileName + u' ' + binyan.name));
        }
    }
}

void tst_LexiconConvert::excerptKeepsFirstSpelling()
{
    QStringList errors;
    const Lexicon lexicon = buildLexicon(excerptOutput(), {}, &errors);
    QCOMPARE(errors, QStringList());
    const LexiconBinyan *hitpael = binyanIn(*verbIn(lexicon, u"BQW.json"_s), u"התפעל"_s);
    QVERIFY(hitpael);
    QCOMPARE(hitpael->tenses[Past].forms,
             (QStringList{u"התבקשתי"_s, u"התבקשת"_s, u"התבקשת"_s, u"התבקש"_s, u"התבקשה"_s, u"התבקשנו"_s,
                          u"התבקשתם"_s, u"התבקשתן"_s, u"התבקשו"_s, u"התבקשו"_s}));
}

void tst_LexiconConvert::excerptDefectiveTenses()
{
    QStringList errors;
    const Lexicon lexicon = buildLexicon(excerptOutput(), {}, &errors);
    QCOMPARE(errors, QStringList());
    const LexiconVerb *verb = verbIn(lexicon, u"EYE.json"_s);
    const LexiconBinyan *qal = binyanIn(*verb, u"פעל"_s);
    const LexiconBinyan *nifal = binyanIn(*verb, u"נפעל"_s);
    QVERIFY(!qal->has(Present));
    QCOMPARE(qal->form(Past, u"אנחנו"_s), u"היינו"_s);
    QCOMPARE(qal->form(Future, u"הוא"_s), u"יהיה"_s);
    QCOMPARE(nifal->form(Present, u"יחידה"_s), u"נהיית"_s);
    QCOMPARE(nifal->form(Past, u"היא"_s), u"נהייתה"_s);
    QVERIFY(!nifal->has(Future));

    // The file leaves the missing tenses out rather than writing empty forms.
    const Verb read = verbFromFileBytes(verbFileJson(*verb), u"EYE.json"_s);
    QCOMPARE(read.binyanim.value(u"פעל"_s).hatya.present, FormMap());
    QCOMPARE(read.binyanim.value(u"פעל"_s).hatya.past.size(), 10);
    QCOMPARE(read.binyanim.value(u"נפעל"_s).hatya.future, FormMap());
    QCOMPARE(read.binyanim.value(u"נפעל"_s).hatya.present.size(), 4);
}

void tst_LexiconConvert::excerptTenseFromLaterLine()
{
    QStringList errors;
    const Lexicon lexicon = buildLexicon(excerptOutput(), {}, &errors);
    QCOMPARE(errors, QStringList());
    const LexiconBinyan *nifal = binyanIn(*verbIn(lexicon, u"YRE.json"_s), u"נפעל"_s);
    QCOMPARE(nifal->tenses[Past].sourceLine, 12);
    QCOMPARE(nifal->tenses[Present].sourceLine, 12);
    QCOMPARE(nifal->tenses[Future].sourceLine, 13);
    QCOMPARE(nifal->form(Past, u"הוא"_s), u"נורה"_s);
    QCOMPARE(nifal->form(Future, u"הוא"_s), u"יירה"_s);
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
    QString other = paradigm(u"גידל"_s);
    other.replace(u"גידלתי פ"_s, u"גידלותי פ"_s);
    const QString output = mark(1, u"גדד פ,פי"_s) + other + mark(2, u"גדל פ,פי"_s) + paradigm(u"גידל"_s);
    const QList<Refiling> refilings = {{u"גדד פ,פי"_s, u"גדל"_s, u"test"_s}};
    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, refilings, &errors);
    QCOMPARE(errors, QStringList());
    QCOMPARE(lexicon.verbs.size(), 1);
    const LexiconVerb &verb = lexicon.verbs.first();
    QCOMPARE(verb.fileName, u"GDL.json"_s);
    QCOMPARE(verb.lines, (QList<int>{2, 1}));
    QCOMPARE(verb.binyanim.first().form(Past, u"אני"_s), u"גידלתי"_s);
    QCOMPARE(lexicon.figures.tensesDropped, 1);
}

void tst_LexiconConvert::refiledLineLeftOut()
{
    const QString output =
        mark(1, u"גדד פ,פי"_s) + paradigm(u"גודד"_s) + mark(2, u"גדל פ,פי"_s) + paradigm(u"גידל"_s);
    QStringList errors;
    const Lexicon lexicon = buildLexicon(output, {{u"גדד פ,פי"_s, QString(), u"test"_s}}, &errors);
    QCOMPARE(errors, QStringList());
    QCOMPARE(lexicon.verbs.size(), 1);
    QCOMPARE(lexicon.verbs.first().lines, QList<int>{2});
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

void tst_LexiconConvert::conversionProblems_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QList<Refiling>>("refilings");
    QTest::addColumn<QString>("expectedError");

    QTest::newRow("lemma clash")
        << mark(1, u"גדל פ,קל_אפעל"_s) + paradigm(u"גד"_s) + mark(2, u"גוד פ,קל_אפעול"_s) + paradigm(u"גד"_s)
        << QList<Refiling>()
        << u"lemma clash: roots גדל (woo.dat lines 1) and גוד (woo.dat lines 2) both give "
           "the lemma גד"_s;
    QTest::newRow("no past at all")
        << mark(4, u"גדל פ,פי"_s) + paradigm(u"גדל"_s, {u"עתיד"_s}) << QList<Refiling>()
        << u"root גדל (woo.dat lines 4) has no past tense, so no lemma; leave its lines "
           "out or file them under another root"_s;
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
    QTest::newRow("form with a Latin letter")
        << mark(1, u"גדל פ,פי"_s) + u"גידלy פ,עבר,אני\n-----\n"_s << QList<Refiling>()
        << u"woo.dat line 1 (פיעל): unexpected characters in \"גידלy\""_s;
    QTest::newRow("incomplete tense")
        << mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s, {u"עבר"_s}, u"הן"_s) << QList<Refiling>()
        << u"woo.dat line 1 (פיעל): the עבר has 9 of its 10 forms"_s;
    QTest::newRow("form before the first mark")
        << u"גידל פ,עבר,הוא\n"_s + mark(1, u"גדל פ,פי"_s) << QList<Refiling>()
        << u"generator output line 1: a form before the first marked verb "
           "line"_s;
    QTest::newRow("paradigm not closed")
        << mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s).chopped(6) << QList<Refiling>()
        << u"generator output: the last paradigm is not closed"_s;
    QTest::newRow("refiling without its line")
        << mark(1, u"גדל פ,פי"_s) + paradigm(u"גידל"_s) << QList<Refiling>{{u"גדל פ,הת"_s, u"-"_s, u"x"_s}}
        << u"refiling \"גדל פ,הת\" matches no verb line of woo.dat"_s;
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

void tst_LexiconConvert::glosses_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("expectedErrors");
    QTest::addColumn<QString>("glossOfPiel"); // of אבד
    QTest::addColumn<int>("glossed");

    QTest::newRow("one gloss") << u"פיעל\tאיבד\tTo lose\n"_s << QStringList() << u"To lose"_s << 1;
    QTest::newRow("comments, blank lines, CR LF, blanks around the gloss")
        << u"# glosses\n\n  # more\r\nפיעל\tאיבד\t To lose \r\nפעל\tאבד\tTo be lost, perish\r\n"_s
        << QStringList() << u"To lose"_s << 2;
    QTest::newRow("gloss matching no binyan")
        << u"פיעל\tאיבד\tTo lose\nפעל\tאיבד\tTo lose\n"_s
        << QStringList{u"gloss line 2: פעל איבד matches no binyan of the library"_s} << u"To lose"_s << 1;
    QTest::newRow("gloss of a binyan without past")
        << u"נפעל\tיינזר\tTo abstain\n"_s
        << QStringList{u"gloss line 1: נפעל יינזר matches no binyan of the library"_s} << QString() << 0;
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
    Lexicon lexicon = buildLexicon(excerptOutput(), {}, &errors);
    QCOMPARE(errors, QStringList());
    applyGlosses(lexicon, table, &errors);
    QCOMPARE(errors, expectedErrors);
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
    QCOMPARE(errors,
             QStringList{u"gloss line 1: פיעל גידל matches 2 binyanim, in GDL.json (root גדל), GYL.json "
                         "(root גיל); add the root as a fourth field"_s});
    QCOMPARE(lexicon.figures.glossed, 0);

    errors.clear();
    applyGlosses(lexicon, u"פיעל\tגידל\tTo grow\tגדל\nפיעל\tגידל\tTo rejoice\tגיל\n"_s, &errors);
    QCOMPARE(errors, QStringList());
    QCOMPARE(binyanIn(*verbIn(lexicon, u"GDL.json"_s), u"פיעל"_s)->translation, u"To grow"_s);
    QCOMPARE(binyanIn(*verbIn(lexicon, u"GYL.json"_s), u"פיעל"_s)->translation, u"To rejoice"_s);
    QCOMPARE(binyanIn(*verbIn(lexicon, u"GDL.json"_s), u"פעל"_s)->translation, QString());
    QCOMPARE(lexicon.figures.glossed, 2);
}

void tst_LexiconConvert::layoutOfSamples_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("binyanOrder"); // as the sample lists them
    QTest::newRow("ABD.json") << u"ABD.json"_s << QStringList{u"פיעל"_s, u"התפעל"_s, u"פעל"_s};
    QTest::newRow("ABHN.json") << u"ABHN.json"_s << QStringList{u"פיעל"_s, u"פועל"_s};
}

void tst_LexiconConvert::layoutOfSamples()
{
    QFETCH(QString, name);
    QFETCH(QStringList, binyanOrder);
    const QByteArray sample = readFile(sampleFilePath(qPrintable(name)));
    const Verb verb = verbFromFileBytes(sample, name);
    QCOMPARE(verbFileJson(lexiconVerbOf(verb, name, binyanOrder)), sample);
}

void tst_LexiconConvert::escapesInGloss()
{
    QStringList errors;
    Lexicon lexicon = buildLexicon(excerptOutput(), {}, &errors);
    QCOMPARE(errors, QStringList());
    const QString gloss = u"To \"lose\" \\ mislay\ttoo"_s;
    LexiconVerb verb = *verbIn(lexicon, u"ABD.json"_s);
    verb.binyanim[binyanNamesOf(verb).indexOf(u"פיעל"_s)].translation = gloss;

    const QByteArray json = verbFileJson(verb);
    QVERIFY(json.contains(u"\"תרגום\": \"To \\\"lose\\\" \\\\ mislay\\u0009too\""_s.toUtf8()));
    MessageLog log;
    const Verb read = verbFromFileBytes(json, u"ABD.json"_s);
    QCOMPARE(log.lines, QStringList());
    QCOMPARE(read.binyanim.value(u"פיעל"_s).translation, gloss);
}

namespace {

// makelexicon run on the excerpt, with the given gloss and refiling tables, into
// a verb folder that already holds an old verb file.
struct MakelexiconRun
{
    MakelexiconRun(const QByteArray &glosses, const QByteArray &refilings)
    {
        writeFile(glossPath, glosses);
        writeFile(refilingPath, refilings);
        QDir().mkpath(folder);
        writeFile(folder + u"/OLD.json"_s, lemmaOnlyJson(u"ישן"_s));
    }
    bool run()
    {
        process.start(QStringLiteral(MAKELEXICON), {QStringLiteral(TEST_DATA_DIR "/lexicon/excerpt.hif"),
                                                    refilingPath, glossPath, folder});
        return process.waitForFinished(60000);
    }

    QTemporaryDir dir;
    const QString folder = dir.filePath(u"verbs"_s);
    const QString glossPath = dir.filePath(u"glosses.txt"_s);
    const QString refilingPath = dir.filePath(u"refile.txt"_s);
    QProcess process;
};

} // namespace

void tst_LexiconConvert::commandWritesFolder()
{
    MakelexiconRun command(u"פיעל\tאיבד\tTo lose\n"_s.toUtf8(), "# none\n");
    const QString &folder = command.folder;
    QProcess &process = command.process;
    writeFile(folder + u"/notes.txt"_s, "kept");

    QVERIFY(command.run());
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardOutput(),
             QByteArray("verbs: 5\n"
                        "roots: 5\n"
                        "binyanim: 11\n"
                        "forms: 250\n"
                        "glossed binyanim: 1\n"
                        "second spellings left out: 10\n"
                        "tenses already given by an earlier line, left out: 0\n"
                        "verb lines without a binyan: 1\n"));
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             (QStringList{u"ABD.json"_s, u"ABHN.json"_s, u"BQW.json"_s, u"EYE.json"_s, u"notes.txt"_s,
                          u"YRE.json"_s}));

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(folder);
    QCOMPARE(verbs.size(), 5);
    QCOMPARE(verbs.value(u"אבד"_s).binyanim.value(u"פיעל"_s).translation, u"To lose"_s);
    QCOMPARE(verbs.value(u"אבד"_s).binyanim.value(u"פעל"_s).translation, QString());
    QCOMPARE(verbs.value(u"ביקש"_s).binyanim.value(u"התפעל"_s).hatya.past.value(u"הוא"_s), u"התבקש"_s);
}

void tst_LexiconConvert::commandWritesNothingOnProblem()
{
    MakelexiconRun command(u"פעל\tאיבד\tTo lose\n"_s.toUtf8(), "");
    const QString &folder = command.folder;
    const QString &glossPath = command.glossPath;
    QProcess &process = command.process;

    QVERIFY(command.run());
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             u"makelexicon: %1: gloss line 1: פעל איבד matches no binyan of the library\n"
             "makelexicon: 1 problems; nothing written\n"_s.arg(glossPath));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"OLD.json"_s});
}

QTEST_GUILESS_MAIN(tst_LexiconConvert)
#include "tst_lexiconconvert.moc"
