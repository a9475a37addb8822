// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
    void add(const QString &word, qsizetype count = 1);
    const QList<WordCount> &list() const
    {
        return counts;
    }

private:
    QList<WordCount> counts;
    QHash<QString, qsizetype> positions;
};

// The words of a text as it stands, each once, in order of first appearance,
// with how often it stands there. The words are views into the text's lines,
// which it keeps: a text repeats its words, and each is read once.
class TextWords
{
public:
    struct Entry
    {
        QStringView word;
        qsizetype count;
    };

    void addLine(const QString &line);
    const QList<Entry> &list() const
    {
        return entries;
    }

private:
    QList<QString> lines;
    QList<QStringView> lineWords;
    QList<Entry> entries;
    QHash<QStringView, qsizetype> positions;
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

// A word of a text: as it stands there, how often, as the library spells
// it (its points dropped), and its first reading, the one a reader takes
// first, if it has one.
struct StudyWord
{
    QStringView word;
    qsizetype count;
    QString letters;
    QList<Reading> firstReading;
};

struct StudyList
{
    void add(const StudyWord &word);

    QList<StudyVerb> verbs;
    WordCounts unread;

private:
    QHash<const Verb *, qsizetype> verbPositions;
};

#endif // STUDYLIST_H
