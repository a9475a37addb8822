// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "studylist.h"

#include "engine/hebrewtext.h"

#include <algorithm>

// The hash maps each word to its index in the list. Entries are only ever appended, so an index
// once stored stays right.
void WordCounts::add(const QString &word, qsizetype count)
{
    const auto found = positions.constFind(word);
    if (found != positions.constEnd()) {
        counts[*found].count += count;
        return;
    }
    // The size before the append is the index the new entry will get, so this must come first.
    positions.insert(word, counts.size());
    counts.append(WordCount{word, count});
}

void TextWords::addLine(const QString &line)
{
    // The views stay valid as the list grows: they point into each line's
    // own data, not into the list.
    lines.append(line);
    lineWords.clear();
    appendWords(lines.last(), lineWords);
    for (const QStringView word : std::as_const(lineWords)) {
        const auto found = positions.constFind(word);
        if (found != positions.constEnd()) {
            ++entries[*found].count;
        } else {
            // The key is a view into the line just kept. Views compare by their text, so the same
            // word in a later line finds this entry.
            positions.insert(word, entries.size());
            entries.append(Entry{word, 1});
        }
    }
}

void StudyList::add(const StudyWord &word)
{
    if (word.firstReading.isEmpty()) {
        unread.add(word.letters, word.count);
        return;
    }
    const Reading &reading = word.firstReading.first();
    auto position = verbPositions.constFind(reading.verb);
    if (position == verbPositions.constEnd()) {
        position = verbPositions.insert(reading.verb, verbs.size());
        verbs.append(StudyVerb{reading.verb, {}});
    }
    QList<StudyBinyan> &binyanim = verbs[*position].binyanim;
    // Both iterators belong to the map of the same verb, since the entry was found by
    // reading.verb; only then may they be compared.
    auto binyan = std::find_if(binyanim.begin(), binyanim.end(), [&reading](const StudyBinyan &study) {
        return study.binyan == reading.binyan;
    });
    // The insertion may move the list's storage, so the iterator it returns replaces the old one.
    if (binyan == binyanim.end())
        binyan = binyanim.insert(binyanim.end(), StudyBinyan{reading.binyan, {}});
    binyan->forms.add(word.letters, word.count);
}
