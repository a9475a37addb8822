// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "syntheticverbs.h"

#include "engine/hebrewtext.h"
#include "engine/vocabulary.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

// Position in this string is a letter's digit value in rootLetters, so reordering it changes the
// root given to each index.
const QString letters = QStringLiteral("אבגדהוזחטיכלמנסעפצקרשת");

// Works on its own copy, so callers keep the plain spelling. The word must not be empty, since
// back() needs a last character.
QString withFinalLetter(QString word)
{
    word.back() = finalFormOf(word.back());
    return word;
}

// Writes the index as a base-22 number with letters as digits, so neighbouring verbs differ in
// their last letter: 23 has digits 0, 1, 1 and gives אבב.
QString rootLetters(int index)
{
    // Three letters cover the first 22^3 verbs, four letters the rest.
    const int base = int(letters.size());
    const int threeLetterRoots = base * base * base;
    const int length = index < threeLetterRoots ? 3 : 4;
    // Four-letter roots restart at zero: index 10648 (22^3) becomes אאאא. Distinct roots last
    // through index 244903, the end of the 22^4 four-letter range.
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
    Word name;
    const char16_t *translation;
    const char16_t *pastPrefix;
    const char16_t *presentPrefix;
    // Goes between the person prefix and the root, so hufal gives י + ו + root for person 3.
    const char16_t *futureStem;
};

const Pattern patterns[] = {
    {qalName, u"To act", u"", u"", u""},
    {nifalName, u"To be acted on", u"נ", u"נ", u""},
    {pielName, u"To act intensively", u"", u"מ", u""},
    {pualName, u"To be acted on intensively", u"ו", u"מו", u"ו"},
    {hifilName, u"To cause to act", u"ה", u"מ", u"י"},
    {hufalName, u"To be caused to act", u"הו", u"מו", u"ו"},
    {hitpaelName, u"To act on oneself", u"הת", u"מת", u"ת"},
};

// Per person, in the order of personKeys(), and per key of presentKeys().
const char16_t *const pastEndings[] = {u"תי", u"ת", u"ת", u"", u"ה", u"נו", u"תם", u"תן", u"ו", u"ו"};
// Read at the same position as futureEndings; position 2 gives ת + stem + root + י.
const char16_t *const futurePrefixes[] = {u"א", u"ת", u"ת", u"י", u"ת", u"נ", u"ת", u"ת", u"י", u"י"};
const char16_t *const futureEndings[] = {u"", u"", u"י", u"", u"", u"", u"ו", u"ו", u"ו", u"ו"};
const char16_t *const presentEndings[] = {u"", u"ת", u"ים", u"ות"};

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// The final letter is chosen only after the ending is attached, so the root's last letter changes
// only where the ending is empty.
QJsonObject binyanJson(const Pattern &pattern, const QString &root)
{
    QJsonObject present;
    for (int i = 0; i < 4; ++i)
        present.insert(presentKeys().at(i),
                       withFinalLetter(text(pattern.presentPrefix) + root + text(presentEndings[i])));
    QJsonObject past;
    QJsonObject future;
    for (int i = 0; i < 10; ++i) {
        past.insert(personKeys().at(i),
                    withFinalLetter(text(pattern.pastPrefix) + root + text(pastEndings[i])));
        future.insert(personKeys().at(i), withFinalLetter(text(futurePrefixes[i]) + text(pattern.futureStem)
                                                          + root + text(futureEndings[i])));
    }
    return QJsonObject{
        {translationKey.text(), text(pattern.translation)},
        {conjugationKey.text(),
         QJsonObject{{presentKey.text(), present}, {pastKey.text(), past}, {futureKey.text(), future}}}};
}

// Mostly two or three binyanim, as in a real lexicon, sometimes one or all seven.
int binyanCount(int index)
{
    static const int counts[] = {1, 2, 2, 2, 3, 3, 3, 4, 1, 2, 3, 5, 2, 3, 6, 7};
    // 7 and 16 share no factor, so each block of 16 indexes uses every table entry once, while
    // index / 16 shifts the starting point per block. Index 1 reads entry 7 (4 binyanim), index 16
    // entry 1 (2).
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
        // Takes neighbouring patterns, wrapping at the end: index 6 has three, namely hitpael, qal
        // and nifal. With at most 7 steps no pattern repeats, so no insert overwrites an earlier
        // binyan.
        const Pattern &pattern = patterns[(index + i) % 7];
        binyanim.insert(pattern.name.text(), binyanJson(pattern, root));
    }
    const QJsonObject verb{{lemmaKey.text(), syntheticLemma(index)},
                           {rootKey.text(), rootArray},
                           {binyanimKey.text(), binyanim}};
    return QJsonDocument(verb).toJson(QJsonDocument::Indented);
}

bool writeSyntheticVerbFolder(const QString &folder, int count)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return false;
    const QDir dir(folder);
    for (int index = 0; index < count; ++index) {
        QFile file(dir.filePath(syntheticFileName(index)));
        const QByteArray json = syntheticVerbJson(index);
        // Opening for writing truncates an existing file of that name. The first failure ends the
        // run, leaving the files written before it in place.
        if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
            return false;
    }
    return true;
}
