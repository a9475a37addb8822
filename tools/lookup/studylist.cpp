#include "studylist.h"

#include "engine/hebrewtext.h"

void WordCounts::add(const QString &word)
{
    const auto found = positions.constFind(word);
    if (found != positions.constEnd()) {
        ++counts[*found].count;
        return;
    }
    positions.insert(word, counts.size());
    counts.append(WordCount{word, 1});
}

void StudyList::add(const QString &word, const QList<Reading> &readings)
{
    const QString letters = normalisedWord(word);
    if (readings.isEmpty()) {
        unread.add(letters);
        return;
    }
    const Reading &reading = readings.first();
    auto position = verbPositions.constFind(reading.verb);
    if (position == verbPositions.constEnd()) {
        position = verbPositions.insert(reading.verb, verbs.size());
        verbs.append(StudyVerb{reading.verb, {}});
    }
    QList<StudyBinyan> &binyanim = verbs[*position].binyanim;
    auto binyan = std::find_if(binyanim.begin(), binyanim.end(), [&reading](const StudyBinyan &study) {
        return study.binyan == reading.binyan;
    });
    if (binyan == binyanim.end())
        binyan = binyanim.insert(binyanim.end(), StudyBinyan{reading.binyan, {}});
    binyan->forms.add(letters);
}
