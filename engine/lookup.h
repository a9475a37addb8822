// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which binyan of which verb answers a typed form, in the window's order, and
// every reading of a word: exact, through a prefix, or through another
// spelling, found in an index of the library's forms built once.

#ifndef LOOKUP_H
#define LOOKUP_H

#include "engine.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <limits>

// The binyanim of a verb in the order the window tries them, each group by
// name: those with a translation but for the passives pu'al ("פועל") and
// hof'al ("הופעל"), the passives with one, then every binyan without one.
// Many passive forms are spelled like the commonest forms of another binyan
// (the pu'al past עומד like the qal present), and an empty translation helps
// no reader where another binyan of the verb holds the form too.
QVarLengthArray<BinyanMap::const_iterator, 7> binyanimInLookUpOrder(const Verb &verb);

// The verb's first binyan in look-up order that holds the form exactly
// among its past, present and future forms; end() of its binyanim if none.
BinyanMap::const_iterator binyanHolding(const Verb &verb, QStringView form);

// The window's answer: the first verb by lemma, and its first binyan, that
// holds the form exactly. Scans the library; no index.
struct Answer
{
    const Verb *verb = nullptr;
    BinyanMap::const_iterator binyan;
};
Answer lookUpForm(const VerbMap &verbs, QStringView form);

// One cell of a binyan's conjugation: a tense and the key of a form in it.
// The infinitive ("שם הפועל") and the imperatives ("ציווי אתה", ...) stand
// in the future.
struct Cell
{
    enum Tense { Past, Present, Future };
    Tense tense;
    QString key;
};

// "עבר אני", "הווה יחיד", "עתיד הוא"; the infinitive and the imperatives by
// their key alone ("שם הפועל", "ציווי אתה").
QString cellLabel(const Cell &cell);

// The binyan's English name (qal, nif'al, pi'el, pu'al, hif'il, huf'al,
// hitpa'el); empty for a name that is none of the seven.
QString englishBinyanName(const QString &binyanName);

// A binyan that holds a form of the index, and the cells that hold it.
struct IndexEntry
{
    const Verb *verb;
    BinyanMap::const_iterator binyan;
    // Bit i set: the form stands in knownCells()[i].
    quint32 knownCells = 0;
    // Cells under keys outside the format's words, which a verb file may use.
    QList<Cell> otherCells;
    // The next entry of the same form, in the window's order; -1 at the last.
    qsizetype next = -1;
};

// The cells of the format, in the order a reader goes through them: the
// past's persons as the window's table lists them, the present by number and
// gender, the future's persons, the infinitive and the imperatives.
const QList<Cell> &knownCells();

QList<Cell> cellsOf(const IndexEntry &entry);

// The first and the last entry of one form.
struct Chain
{
    qsizetype first = -1;
    qsizetype last = -1;
};

// Every form of a library to the binyanim that hold it, in the window's
// order: for each form, the first entry is the window's answer. The entries
// point into verbs, which the index holds and never writes.
struct FormIndex
{
    explicit FormIndex(const VerbMap &library);

    // The form's first entry; -1 if no binyan holds it.
    qsizetype firstEntry(QStringView form) const;

    const VerbMap verbs;
    QList<IndexEntry> entries;
    // Form to its first and last entry; each form a view of its string in
    // verbs, so that a word is looked up without being copied.
    QHash<QStringView, Chain> forms;
    qsizetype longestForm = 0;
};

// A reading of a word: a binyan that holds the form the word was matched
// with, how it was reached, and the cells.
struct Reading
{
    enum Via { Exact, Prefix, Variant };

    const Verb *verb;
    BinyanMap::const_iterator binyan;
    QList<Cell> cells;
    Via via;
    QString prefix; // the letters split off, or empty
    QString form;   // the form of the library that matched
    bool first;     // the window's answer to the word as given
};

// Every reading of a word, in this order:
// 1. exact: the binyanim that hold the word as given, the window's answer
//    first;
// 2. through a prefix: ו, ה, ש, כש, מש, לכש and their combinations
//    (ושה, וכש, ...), shorter first, split off where the rest is a form of
//    the library: after ה a present form alone, after ש and those ending in
//    it no infinitive or imperative;
// 3. only when there is none, a variant: the word with its final letters
//    where they belong, and in a full spelling (one ו or י more inside the
//    form), each also after a prefix.
// A word with vowel points, cantillation or the shin and sin dots is read
// without them before anything else; its exact readings are variants then,
// and none is the window's answer, as the window finds no pointed form.
// With atMost, the first atMost of them alone.
QList<Reading> readingsOf(const FormIndex &index, QStringView word,
                          qsizetype atMost = std::numeric_limits<qsizetype>::max());

#endif // LOOKUP_H
