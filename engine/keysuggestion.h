// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words of the format that a key not of it was likely meant to be: one
// letter away, or the same word in another spelling of Hebrew.

#ifndef KEYSUGGESTION_H
#define KEYSUGGESTION_H

#include <QList>
#include <QString>

// The words that the key is one letter away from (one added, dropped or put
// for another), or that it spells otherwise only by vowel points, blanks at
// either end, a final letter for an ordinary one or the reverse, and any
// number of added or dropped ו and י, as full and defective spelling differ.
// Of those, the other spellings before the rest, and then the ones fewest
// letters away, in the order of words; none for a word of words itself.
struct SpelledWords
{
    explicit SpelledWords(const QList<QString> &words);

    QList<QString> words;
    QList<QString> cores; // each word without what spellings add or drop
};

QList<QString> likelyMeant(const QString &key, const SpelledWords &words);

// The word with each final letter (ך, ם, ן, ף, ץ) as its ordinary form.
QString withOrdinaryLetters(QString word);

#endif // KEYSUGGESTION_H
