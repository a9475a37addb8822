// The study list of a text: each verb it uses, once, in order of first
// appearance, each binyan of it with the words of the text that are its
// forms and how often each stands there; then the words without a reading.

#ifndef STUDYLIST_H
#define STUDYLIST_H

#include "engine/lookup.h"

#include <QHash>
#include <QList>
#include <QString>

struct WordCount
{
    QString word;
    qsizetype count = 0;
};

// Words in order of first appearance, each counted.
class WordCounts
{
public:
    void add(const QString &word);
    const QList<WordCount> &list() const
    {
        return counts;
    }

private:
    QList<WordCount> counts;
    QHash<QString, qsizetype> positions;
};

struct StudyBinyan
{
    BinyanMap::const_iterator binyan;
    WordCounts forms;
};

struct StudyVerb
{
    const Verb *verb = nullptr;
    QList<StudyBinyan> binyanim;
};

struct StudyList
{
    // A word of the text counts for its first reading, the one a reader
    // takes first; the word is counted as the library spells it, its points
    // dropped.
    void add(const QString &word, const QList<Reading> &readings);

    QList<StudyVerb> verbs;
    WordCounts unread;

private:
    QHash<const Verb *, qsizetype> verbPositions;
};

#endif // STUDYLIST_H
