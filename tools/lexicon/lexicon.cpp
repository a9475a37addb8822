// The vocabulary of the verb files, the letters of roots and file names,
// and buildLexicon, which runs the conversion's stages (lexiconstages.h).
#include "lexiconstages.h"

#include <algorithm>

namespace {

// Holds the fixed word lists of a verb file, turns words into root letters and file names, and
// runs the conversion from generator output to library. The key lists also fix storage order: a
// part's forms are kept by position, so LexiconBinyan::form finds a key in the list tenseKeys
// picks and reads the same position. The letters from rootLettersOfWord, joined, are the key by
// which buildLexicon looks up a root. buildLexicon runs its stages in a fixed order, later ones
// working on what earlier ones left, and collects problems in errors instead of stopping.
const QString ordinaryLetters = QStringLiteral("כמנפצ");
const QString finalLetters = QStringLiteral("ךםןףץ");

} // namespace

// The two letter strings pair up by index: ם at 1 in finalLetters gives מ at 1 in ordinaryLetters.
// They must keep the same order and length. A character that is not a final letter comes back
// unchanged.
QChar ordinaryForm(QChar letter)
{
    const qsizetype at = finalLetters.indexOf(letter);
    return at >= 0 ? ordinaryLetters.at(at) : letter;
}

const QStringList &binyanNames()
{
    static const QStringList names = {
        QStringLiteral("פעל"),   QStringLiteral("נפעל"),  QStringLiteral("פיעל"), QStringLiteral("פועל"),
        QStringLiteral("הפעיל"), QStringLiteral("הופעל"), QStringLiteral("התפעל")};
    return names;
}

// The same seven names as binyanNames() in another order, with פועל and הופעל last, so an index
// into one list does not fit the other.
const QStringList &lemmaOrder()
{
    static const QStringList names = {
        QStringLiteral("פעל"),   QStringLiteral("פיעל"), QStringLiteral("הפעיל"), QStringLiteral("נפעל"),
        QStringLiteral("התפעל"), QStringLiteral("פועל"), QStringLiteral("הופעל")};
    return names;
}

const QStringList &presentKeys()
{
    static const QStringList keys = {QStringLiteral("יחיד"), QStringLiteral("יחידה"), QStringLiteral("רבים"),
                                     QStringLiteral("רבות")};
    return keys;
}

// The order is part of the data: past and future forms are looked up by position in this list, so
// reordering it would attach forms to the wrong persons.
const QStringList &personKeys()
{
    static const QStringList keys = {QStringLiteral("אני"), QStringLiteral("אתה"), QStringLiteral("את"),
                                     QStringLiteral("הוא"), QStringLiteral("היא"), QStringLiteral("אנחנו"),
                                     QStringLiteral("אתם"), QStringLiteral("אתן"), QStringLiteral("הם"),
                                     QStringLiteral("הן")};
    return keys;
}

const QStringList &infinitiveKeys()
{
    static const QStringList keys = {QStringLiteral("שם הפועל")};
    return keys;
}

// The prefix keeps these keys apart from those of personKeys(), since the imperative shares the
// future's object in a verb file, where "אתה" is already a person.
const QStringList &imperativeKeys()
{
    static const QStringList keys = {QStringLiteral("ציווי אתה"), QStringLiteral("ציווי את"),
                                     QStringLiteral("ציווי אתם"), QStringLiteral("ציווי אתן")};
    return keys;
}

QString tenseKey(Tense tense)
{
    switch (tense) {
    case Present:
        return QStringLiteral("הווה");
    case Past:
        return QStringLiteral("עבר");
    case Future:
    case Infinitive:
    case Imperative:
        return QStringLiteral("עתיד");
    }
    // Reached just for a value outside the enum; the switch has no default, so a compiler can warn
    // when a new enumerator is not handled.
    return {};
}

const QStringList &tenseKeys(Tense tense)
{
    switch (tense) {
    case Present:
        return presentKeys();
    case Past:
    case Future:
        return personKeys();
    case Infinitive:
        return infinitiveKeys();
    case Imperative:
        return imperativeKeys();
    }
    return personKeys();
}

// Past with "הוא" is index 3 in personKeys(), so the fourth past form is returned. An unknown key,
// an absent part and a form left out all give an empty string; has() tells whether the part is
// there.
QString LexiconBinyan::form(Tense tense, const QString &key) const
{
    const qsizetype at = tenseKeys(tense).indexOf(key);
    return at >= 0 ? tenses[tense].forms.value(at) : QString();
}

QString decodeHebrew8(const QByteArray &bytes, QString *error)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar byte = uchar(bytes.at(i));
        if (byte < 0x80) {
            text.append(QChar(byte));
        } else if (byte >= 0xE0 && byte <= 0xFA) {
            // The 27 letters, final forms included, stand in the same order in both encodings, so
            // one offset serves: 0xEB is 11 past 0xE0 and gives U+05DB, כ.
            text.append(QChar(0x05D0 + (byte - 0xE0)));
        } else {
            *error = QStringLiteral("byte 0x%1 at offset %2 is not a Hebrew letter").arg(byte, 2, 16).arg(i);
            return {};
        }
    }
    return text;
}

QByteArray encodeHebrew8(const QString &text, QString *error)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            bytes.append(char(c.unicode()));
        } else if (isHebrewLetter(c)) {
            // Reverses the offset of decodeHebrew8: ת, U+05EA, is 26 past א and becomes 0xFA.
            bytes.append(char(0xE0 + (c.unicode() - 0x05D0)));
        } else {
            *error = QStringLiteral("\"%1\" holds U+%2, which ISO-8859-8 lacks")
                         .arg(text)
                         .arg(c.unicode(), 4, 16, QLatin1Char('0'));
            return {};
        }
    }
    return bytes;
}

QStringList rootLettersOfWord(const QString &word, QString *error)
{
    QStringList letters;
    for (const QChar c : word) {
        if (c == u'-')
            continue;
        // Earlier letters are already in ordinary form, so ץ' is recognised through צ. The size
        // test stops a second geresh from being added to the same entry.
        if (c == u'\'' && !letters.isEmpty() && letters.last().size() == 1
            && QStringLiteral("גזצ").contains(letters.last().at(0))) {
            letters.last().append(c);
        } else if (c == u'w') {
            letters.append(QStringLiteral("ו"));
        } else if (c == u'y') {
            letters.append(QStringLiteral("י"));
        } else if (isHebrewLetter(c)) {
            letters.append(QString(ordinaryForm(c)));
        } else {
            *error = QStringLiteral("\"%1\" is not a root: unexpected \"%2\"").arg(word, c);
            return {};
        }
    }
    // Reached with an empty word or one of hyphens alone; the empty list is returned along with
    // the error.
    if (letters.isEmpty())
        *error = QStringLiteral("\"%1\" has no root letters").arg(word);
    return letters;
}

QStringList withFinalLetter(QStringList letters)
{
    if (!letters.isEmpty()) {
        QString &last = letters.last();
        // Searches by the first character, so a geresh stays behind the changed letter: צ' becomes
        // ץ'. A letter without a final form is left as it is.
        const qsizetype at = ordinaryLetters.indexOf(last.at(0));
        if (at >= 0)
            last[0] = finalLetters.at(at);
    }
    return letters;
}

QString fileNameOfRoot(const QStringList &letters, int variant)
{
    // One capital per letter, as in the samples ABD.json and ABHN.json; a
    // geresh adds "_". Names differ in more than letter case, so they stay
    // apart on file systems that ignore case.
    static const QHash<QChar, QChar> codes = {
        {u'א', u'A'}, {u'ב', u'B'}, {u'ג', u'G'}, {u'ד', u'D'}, {u'ה', u'E'}, {u'ו', u'V'},
        {u'ז', u'Z'}, {u'ח', u'H'}, {u'ט', u'X'}, {u'י', u'Y'}, {u'כ', u'K'}, {u'ל', u'L'},
        {u'מ', u'M'}, {u'נ', u'N'}, {u'ס', u'S'}, {u'ע', u'O'}, {u'פ', u'P'}, {u'צ', u'C'},
        {u'ק', u'Q'}, {u'ר', u'R'}, {u'ש', u'W'}, {u'ת', u'T'},
    };
    QString name;
    for (const QString &letter : letters) {
        name.append(codes.value(ordinaryForm(letter.at(0)), u'?'));
        if (letter.size() > 1)
            name.append(u'_');
    }
    // The first verb of a root has no suffix; variant 2 of א, ב, ד gives ABD-2.json. No letter
    // code is a hyphen, so the suffix cannot be mistaken for part of the root.
    if (variant > 1)
        name += u'-' + QString::number(variant);
    return name + QStringLiteral(".json");
}

Lexicon buildLexicon(const QString &generatorOutput, const QList<Refiling> &refilings, QStringList *errors,
                     const IrregularVerbs &irregular, const QList<SharedForm> &sharedForms,
                     const QList<UsualParadigm> &usualParadigms, const QList<MendedForm> &mendedForms)
{
    Lexicon lexicon;
    LexiconFigures &figures = lexicon.figures;
    const QList<VerbLine> lines = readGeneratorOutput(generatorOutput, errors);
    RootGroups groups = groupLinesByRoot(lines, refilings, figures, errors);
    // Changes groups, so it must come before the verbs are made from them; the infinitives it
    // returns wait until those verbs exist.
    const QList<IrregularInfinitive> infinitives = fileIrregularVerbs(irregular, groups, figures, errors);
    // Stores pointers into usualParadigms, which the caller keeps alive for the whole call.
    QHash<QString, QList<const UsualParadigm *>> usualOfRoot; // by root letters, joined
    for (const UsualParadigm &usual : usualParadigms) {
        QString error;
        // The table spells the root with its final letter; folding it gives the key used in
        // groups, so הלך is looked up as הלכ. The error text is not passed on: an unreadable root
        // yields an empty key, and the lookup below decides whether the line is reported.
        const QString letters = rootLettersOfWord(usual.root, &error).join(QString());
        if (!groups.contains(letters))
            errors->append(QStringLiteral("usual paradigm line %1: no verb has the root %2")
                               .arg(usual.line)
                               .arg(usual.root));
        usualOfRoot[letters].append(&usual);
    }
    QList<LexiconVerb> verbs;
    // A root without a usual paradigm gets an empty list from value().
    for (auto group = groups.cbegin(); group != groups.cend(); ++group)
        verbs += verbsOfRoot(*group, usualOfRoot.value(group.key()), figures, errors);
    addVerbs(lexicon, verbs, errors);
    // Comparison is by character code, and "-" comes before ".", so ABD-2.json sorts ahead of
    // ABD.json.
    std::sort(lexicon.verbs.begin(), lexicon.verbs.end(),
              [](const LexiconVerb &a, const LexiconVerb &b) { return a.fileName < b.fileName; });
    useIrregularInfinitives(lexicon, infinitives, errors);
    // Before the imperatives are mended and left out, as the generator's are.
    useMendedForms(lexicon, mendedForms, errors);
    imperativesAfterTheFuture(lexicon, errors);
    // Mended first, so that the imperatives are left out as they stand.
    leaveOutFormsOfOtherTenses(lexicon);
    leaveSharedFormsToTheirKeeper(lexicon, sharedForms, errors);
    // Counts last, so that the totals describe the library after forms have been replaced and left
    // out.
    countLibrary(lexicon);
    return lexicon;
}
