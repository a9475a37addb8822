// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hebrew words as a reader takes them from a text: where a word begins and
// ends, its letters without vowel points, and the spellings a writer may
// have used for a form of the library.

#ifndef HEBREWTEXT_H
#define HEBREWTEXT_H

#include <QList>
#include <QString>
#include <QStringView>

bool isHebrewLetter(QChar c);

// The final form of כ, מ, נ, פ or צ (ך, ם, ן, ף, ץ), and the ordinary form of
// a final letter; any other character as it is.
QChar finalFormOf(QChar letter);
QChar ordinaryFormOf(QChar letter);

// The words of a text, in order: runs of Hebrew letters with their points.
// A maqaf, a hyphen, white space, punctuation, Latin letters and digits end a
// word. A geresh (׳ or ') belongs to the word between two letters (צ'יפר)
// and after ג, ז, צ, ץ or ת at its end (פנצ'); a gershayim (״ or ") between
// two letters (צה"ל). Anything else, a word of Latin letters or digits
// included, is passed over.
QList<QStringView> splitWords(QStringView text);
// The same words appended to a list, which a caller that splits line after
// line keeps.
void appendWords(QStringView text, QList<QStringView> &words);

// The word with the letters alone, as the library writes them: vowel
// points, cantillation marks, the shin and sin dots and invisible formatting
// characters dropped, a letter of the presentation forms (שׁ, וּ) and the
// ligatures װ, ױ, ײ written out, a geresh and a gershayim as ' and ". Other
// characters stay as they are; a word already so is returned unchanged.
QString normalisedWord(QStringView word);

// The word with each final letter in the middle written as the ordinary one,
// and an ordinary כ, מ, נ, פ or צ at its end as the final one.
QString withRegularFinals(QStringView word);

// Calls visit with each full spelling a word written without it may stand
// for: one ו or one י added between two of its letters (סדרתי: סידרתי,
// סודרתי, ...), which also doubles a single one (תקוה: תקווה). In order of
// position, י before ו at each: the pi'el's י is the commoner of the two.
// Each spelling is a view that lives until visit returns.
template <typename Visit>
void forEachFullSpelling(QStringView word, Visit visit)
{
    QString spelling;
    spelling.reserve(word.size() + 1);
    for (qsizetype i = 1; i < word.size(); ++i) {
        if (!isHebrewLetter(word.at(i - 1)) || !isHebrewLetter(word.at(i)))
            continue;
        for (const char16_t letter : {u'י', u'ו'}) {
            spelling.clear();
            spelling.append(word.left(i));
            spelling.append(QChar(letter));
            spelling.append(word.mid(i));
            visit(QStringView(spelling));
        }
    }
}

#endif // HEBREWTEXT_H
