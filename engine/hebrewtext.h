// Hebrew words as a reader takes them from a text: where a word begins and
// ends, its letters without vowel points, and the spellings a writer may
// have used for a form of the library.

#ifndef HEBREWTEXT_H
#define HEBREWTEXT_H

#include <QList>
#include <QString>
#include <QStringView>

bool isHebrewLetter(QChar c);

// The words of a text, in order: runs of Hebrew letters with their points.
// A maqaf, a hyphen, white space, punctuation, Latin letters and digits end a
// word. A geresh (׳ or ') belongs to the word between two letters (צ'יפר)
// and after ג, ז, צ, ץ or ת at its end (פנצ'); a gershayim (״ or ") between
// two letters (צה"ל). Anything else, a word of Latin letters or digits
// included, is passed over.
QList<QStringView> splitWords(QStringView text);

// The word with the letters alone, as the library writes them: vowel
// points, cantillation marks, the shin and sin dots and invisible formatting
// characters dropped, a letter of the presentation forms (שׁ, וּ) and the
// ligatures װ, ױ, ײ written out, a geresh and a gershayim as ' and ". Other
// characters stay as they are; a word already so is returned unchanged.
QString normalisedWord(QStringView word);

// The word with each final letter in the middle written as the ordinary one,
// and an ordinary כ, מ, נ, פ or צ at its end as the final one.
QString withRegularFinals(QStringView word);

// The full spellings a word written without them may stand for: one ו or
// one י added between two of its letters (סדרתי: סידרתי, סודרתי, ...),
// which also doubles a single one (תקוה: תקווה). In order of position, י
// before ו at each: the pi'el's י is the commoner of the two.
QList<QString> fullSpellingCandidates(QStringView word);

#endif // HEBREWTEXT_H
