/*
 * Builds verb files by arithmetic on an index, with no random numbers, so a repeated run gives the
 * same files. The index picks the root letters, the number of binyanim and the one to start from;
 * each form is then joined from affix tables and the root. The root keeps its ordinary letters
 * until a word is complete, and only then may the last letter take its final shape.
 */
#include "syntheticverbs.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

const QString letters = QStringLiteral("אבגדהוזחטיכלמנסעפצקרשת");

// Changes the last letter alone. The word must not be empty, since back() is read unchecked; one
// that already ends in a final letter, as with the ending ים, comes back as it is.
QString withFinalLetter(QString word)
{
    static const QString ordinary = QStringLiteral("כמנפצ");
    static const QString final = QStringLiteral("ךםןףץ");
    const qsizetype at = ordinary.indexOf(word.back());
    if (at >= 0)
        word.back() = final.at(at);
    return word;
}

// Writes the number in base 22 with the letters as digits, lowest digit last: 23 gives אבב, and
// 10648, the first index past the three-letter roots, counts from 0 again as אאאא.
QString rootLetters(int index)
{
    // Three letters cover the first 22^3 verbs, four letters the rest.
    const int base = int(letters.size());
    const int threeLetterRoots = base * base * base;
    const int length = index < threeLetterRoots ? 3 : 4;
    int number = index < threeLetterRoots ? index : index - threeLetterRoots;
    QString root(length, QChar());
    for (int i = length - 1; i >= 0; --i) {
        root[i] = letters.at(number % base);
        number /= base;
    }
    return root;
}

// Affixes per binyan, enough to give forms of realistic length and variety.
struct Pattern
{
    const char16_t *name;
    const char16_t *translation;
    const char16_t *pastPrefix;
    const char16_t *presentPrefix;
    const char16_t *futureStem;
};

const Pattern patterns[] = {
    {u"פעל", u"To act", u"", u"", u""},
    {u"נפעל", u"To be acted on", u"נ", u"נ", u""},
    {u"פיעל", u"To act intensively", u"", u"מ", u""},
    {u"פועל", u"To be acted on intensively", u"ו", u"מו", u"ו"},
    {u"הפעיל", u"To cause to act", u"ה", u"מ", u"י"},
    {u"הופעל", u"To be caused to act", u"הו", u"מו", u"ו"},
    {u"התפעל", u"To act on oneself", u"הת", u"מת", u"ת"},
};

// This table and the past and future affix tables below share one index, so their order must
// change together: entry 5, אנחנו, takes נו in the past and the prefix נ in the future.
const char16_t *const persons[] = {u"אני",   u"אתה", u"את",  u"הוא", u"היא",
                                   u"אנחנו", u"אתם", u"אתן", u"הם",  u"הן"};
const char16_t *const pastEndings[] = {u"תי", u"ת", u"ת", u"", u"ה", u"נו", u"תם", u"תן", u"ו", u"ו"};
const char16_t *const futurePrefixes[] = {u"א", u"ת", u"ת", u"י", u"ת", u"נ", u"ת", u"ת", u"י", u"י"};
const char16_t *const futureEndings[] = {u"", u"", u"י", u"", u"", u"", u"ו", u"ו", u"ו", u"ו"};
const char16_t *const presentKeys[] = {u"יחיד", u"יחידה", u"רבים", u"רבות"};
const char16_t *const presentEndings[] = {u"", u"ת", u"ים", u"ות"};

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

QJsonObject binyanJson(const Pattern &pattern, const QString &root)
{
    QJsonObject present;
    for (int i = 0; i < 4; ++i)
        present.insert(text(presentKeys[i]),
                       withFinalLetter(text(pattern.presentPrefix) + root + text(presentEndings[i])));
    QJsonObject past;
    QJsonObject future;
    for (int i = 0; i < 10; ++i) {
        past.insert(text(persons[i]),
                    withFinalLetter(text(pattern.pastPrefix) + root + text(pastEndings[i])));
        future.insert(text(persons[i]), withFinalLetter(text(futurePrefixes[i]) + text(pattern.futureStem)
                                                        + root + text(futureEndings[i])));
    }
    return QJsonObject{{QStringLiteral("תרגום"), text(pattern.translation)},
                       {QStringLiteral("הטיה"), QJsonObject{{QStringLiteral("הווה"), present},
                                                            {QStringLiteral("עבר"), past},
                                                            {QStringLiteral("עתיד"), future}}}};
}

// Mostly two or three binyanim, as in a real lexicon, sometimes one or all seven.
int binyanCount(int index)
{
    static const int counts[] = {1, 2, 2, 2, 3, 3, 3, 4, 1, 2, 3, 5, 2, 3, 6, 7};
    // Within a block of 16 indexes the factor 7, coprime to 16, reaches each entry once; index /
    // 16 shifts the next block by one. Index 17 gives 119 + 1 = 120, so entry 8: one binyan.
    return counts[(index * 7 + index / 16) % 16];
}

} // namespace

QString syntheticLemma(int index)
{
    return withFinalLetter(rootLetters(index));
}

QString syntheticFileName(int index)
{
    return QStringLiteral("verb%1.json").arg(index, 6, 10, QLatin1Char('0'));
}

QByteArray syntheticVerbJson(int index)
{
    const QString root = rootLetters(index);
    QJsonArray rootArray;
    for (int i = 0; i < root.size(); ++i)
        rootArray.append(i + 1 < root.size() ? QString(root.at(i)) : withFinalLetter(root.at(i)));

    QJsonObject binyanim;
    const int count = binyanCount(index);
    for (int i = 0; i < count; ++i) {
        // Takes neighbouring patterns from a start that moves with the index. The count is at most
        // 7, so no binyan comes up twice and replaces its own key.
        const Pattern &pattern = patterns[(index + i) % 7];
        binyanim.insert(text(pattern.name), binyanJson(pattern, root));
    }
    const QJsonObject verb{{QStringLiteral("פעל"), syntheticLemma(index)},
                           {QStringLiteral("שורש"), rootArray},
                           {QStringLiteral("בניינים"), binyanim}};
    return QJsonDocument(verb).toJson(QJsonDocument::Indented);
}

// Stops at the first failure and leaves the files already written. Files of the same name are
// overwritten; others in the folder stay.
bool writeSyntheticVerbFolder(const QString &folder, int count)
{
    if (!QDir().mkpath(folder))
        return false;
    const QDir dir(folder);
    for (int index = 0; index < count; ++index) {
        QFile file(dir.filePath(syntheticFileName(index)));
        const QByteArray json = syntheticVerbJson(index);
        if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
            return false;
    }
    return true;
}
