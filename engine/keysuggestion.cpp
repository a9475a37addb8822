// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keysuggestion.h"

#include "hebrewtext.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A longer key is meant as no word of the format, and would only cost time.
constexpr qsizetype longestKeyLooked = 64;

// The letters that spell a word, without what full and defective spelling
// add or drop.
QString spellingCore(const QString &word)
{
    QString core;
    core.reserve(word.size());
    for (const QChar c : word.trimmed()) {
        if (c != u'ו' && c != u'י' && !(c.unicode() >= 0x0591 && c.unicode() <= 0x05C7 && c.isMark()))
            core += c;
    }
    return withOrdinaryLetters(core);
}

// Whether one letter added, dropped or put for another makes one word of the
// other (two different words).
bool oneLetterApart(QStringView a, QStringView b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > 1)
        return false;
    qsizetype i = 0;
    while (i < a.size() && a.at(i) == b.at(i))
        ++i;
    if (i == b.size())
        return false; // the same word
    // The rest must be equal once the letter at i is dropped from the longer,
    // or put for the other.
    const qsizetype skip = a.size() == b.size() ? 1 : 0;
    return a.sliced(std::min(i + skip, a.size())) == b.sliced(i + 1);
}

// Letters added, dropped or put for others to make one word of the other.
qsizetype editDistance(QStringView a, QStringView b)
{
    std::vector<qsizetype> row(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[size_t(j)] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[size_t(j)];
            row[size_t(j)] = std::min(
                {above + 1, row[size_t(j - 1)] + 1, diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[size_t(b.size())];
}

} // namespace

QString withOrdinaryLetters(QString word)
{
    for (QChar &c : word)
        c = ordinaryFormOf(c);
    return word;
}

SpelledWords::SpelledWords(const QList<QString> &words)
    : words(words)
{
    for (const QString &word : words)
        cores.append(spellingCore(word));
}

QList<QString> likelyMeant(const QString &key, const SpelledWords &spelled)
{
    if (key.size() > longestKeyLooked || spelled.words.contains(key))
        return {};
    // A word spelled otherwise comes before one a letter away: אתמ is אתם
    // with an ordinary mem, though it is a letter away from את and אתן too.
    const QString keyCore = spellingCore(key);
    QList<QString> nearest;
    std::pair<bool, qsizetype> best;
    for (qsizetype i = 0; i < spelled.words.size(); ++i) {
        const QString &word = spelled.words.at(i);
        const bool near = oneLetterApart(key, word);
        const bool otherSpelling = spelled.cores.at(i) == keyCore;
        if (!near && !otherSpelling)
            continue;
        const std::pair<bool, qsizetype> rank(!otherSpelling, near ? 1 : editDistance(key, word));
        if (nearest.isEmpty() || rank < best) {
            nearest = {word};
            best = rank;
        } else if (rank == best) {
            nearest.append(word);
        }
    }
    return nearest;
}
