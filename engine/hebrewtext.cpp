// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hebrewtext.h"

#include <algorithm>
#include <utility>

namespace {

constexpr char16_t alef = u'\u05D0';
constexpr char16_t tav = u'\u05EA';

bool isPoint(char16_t c)
{
    // Cantillation U+0591 to U+05AF, the points U+05B0 to U+05BD, rafe,
    // the shin and sin dots, the upper and lower dots, qamats qatan, and
    // the varika of the presentation forms. The maqaf (U+05BE), paseq,
    // sof pasuq and nun hafukha are punctuation.
    return (c >= 0x0591 && c <= 0x05BD) || c == 0x05BF || c == 0x05C1 || c == 0x05C2 || c == 0x05C4
           || c == 0x05C5 || c == 0x05C7 || c == 0xFB1E;
}

// Characters that show nothing, which texts copied from the web or a word
// processor carry inside words: soft hyphen, zero-width spaces and joiners,
// the direction marks and embeddings, the word joiner, the BOM.
bool isInvisible(char16_t c)
{
    return c == 0x00AD || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// The Hebrew presentation forms: a letter with its point in one character.
bool isPresentationForm(char16_t c)
{
    return c >= 0xFB1D && c <= 0xFB4F;
}

bool isGeresh(char16_t c)
{
    return c == u'\'' || c == 0x05F3 || c == 0x2019;
}

bool isGershayim(char16_t c)
{
    return c == u'"' || c == 0x05F4;
}

// Letters after which a geresh makes another sound: ג' (j), ז' (zh), צ' (ch),
// ת' (th).
bool takesGeresh(char16_t c)
{
    return c == u'ג' || c == u'ז' || c == u'צ' || c == u'ץ' || c == u'ת';
}

bool isWordPart(char16_t c)
{
    return (c >= alef && c <= tav) || isPoint(c) || (c >= 0x05F0 && c <= 0x05F2) || isPresentationForm(c)
           || (isInvisible(c) && c != 0xFEFF);
}

// The last letter before position i, past points and invisible characters;
// 0 if there is none in the word.
char16_t letterBefore(QStringView text, qsizetype start, qsizetype i)
{
    while (i > start) {
        --i;
        const char16_t c = text.at(i).unicode();
        if (!isPoint(c) && !isInvisible(c))
            return c;
    }
    return 0;
}

// The character as the library writes it: nothing for a point or an
// invisible character, two letters for a ligature, ' and " for the geresh
// and the gershayim.
void appendLetters(QString &letters, QChar c)
{
    const char16_t u = c.unicode();
    if (u == 0x05F0)
        letters.append(u"וו");
    else if (u == 0x05F1)
        letters.append(u"וי");
    else if (u == 0x05F2)
        letters.append(u"יי");
    else if (u == 0x05F3 || u == 0x2019)
        letters.append(u'\'');
    else if (u == 0x05F4)
        letters.append(u'"');
    else if (!isPoint(u) && !isInvisible(u))
        letters.append(c);
}

// Each letter with a final form, and that form.
constexpr std::pair<char16_t, char16_t> finalForms[] = {
    {u'כ', u'ך'}, {u'מ', u'ם'}, {u'נ', u'ן'}, {u'פ', u'ף'}, {u'צ', u'ץ'},
};

} // namespace

QChar finalFormOf(QChar letter)
{
    for (const auto &[ordinary, final] : finalForms) {
        if (letter == ordinary)
            return final;
    }
    return letter;
}

QChar ordinaryFormOf(QChar letter)
{
    for (const auto &[ordinary, final] : finalForms) {
        if (letter == final)
            return ordinary;
    }
    return letter;
}

bool isHebrewLetter(QChar c)
{
    return c.unicode() >= alef && c.unicode() <= tav;
}

QList<QStringView> splitWords(QStringView text)
{
    QList<QStringView> words;
    appendWords(text, words);
    return words;
}

void appendWords(QStringView text, QList<QStringView> &words)
{
    qsizetype start = -1;
    const auto endWord = [&](qsizetype end) {
        if (start >= 0 && letterBefore(text, start, end) != 0)
            words.append(text.mid(start, end - start));
        start = -1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (isWordPart(c)) {
            if (start < 0)
                start = i;
            continue;
        }
        if (start >= 0 && (isGeresh(c) || isGershayim(c))) {
            const char16_t before = letterBefore(text, start, i);
            const bool letterFollows = i + 1 < text.size() && isWordPart(text.at(i + 1).unicode());
            if (letterFollows || (isGeresh(c) && takesGeresh(before))) {
                // Inside the word, or a geresh that ends it.
                if (!letterFollows)
                    endWord(i + 1);
                continue;
            }
        }
        endWord(i);
    }
    endWord(text.size());
}

QString normalisedWord(QStringView word)
{
    const auto changes = [](QChar c) {
        const char16_t u = c.unicode();
        return isPoint(u) || isInvisible(u) || isPresentationForm(u) || (u >= 0x05F0 && u <= 0x05F4)
               || u == 0x2019;
    };
    if (std::none_of(word.begin(), word.end(), changes))
        return word.toString();

    QString letters;
    letters.reserve(word.size());
    for (const QChar c : word) {
        if (isPresentationForm(c.unicode())) {
            // Each decomposes into its letter, or a ligature, and its points.
            for (const QChar part : QString(c).normalized(QString::NormalizationForm_KD))
                appendLetters(letters, part);
        } else {
            appendLetters(letters, c);
        }
    }
    return letters;
}

QString withRegularFinals(QStringView word)
{
    QString regular = word.toString();
    for (qsizetype i = 0; i + 1 < regular.size(); ++i)
        regular[i] = ordinaryFormOf(regular.at(i));
    if (!regular.isEmpty())
        regular.back() = finalFormOf(regular.back());
    return regular;
}
