// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vocabulary.h"

namespace {

// The words of each kind, in the order in which a verb file writes them.
constexpr Word rootObjectWords[] = {lemmaKey, rootKey, binyanimKey};
constexpr Word binyanObjectWords[] = {translationKey, conjugationKey};
constexpr Word tenseWords[] = {presentKey, pastKey, futureKey};
constexpr Word presentWords[] = {masculineSingularKey, feminineSingularKey, masculinePluralKey,
                                 femininePluralKey};
// The past and the future both take their persons from this list, so a word added here becomes a
// key of both.
constexpr Word personWords[] = {firstSingularKey,          secondMasculineSingularKey,
                                secondFeminineSingularKey, thirdMasculineSingularKey,
                                thirdFeminineSingularKey,  firstPluralKey,
                                secondMasculinePluralKey,  secondFemininePluralKey,
                                thirdMasculinePluralKey,   thirdFemininePluralKey};
constexpr Word infinitiveWords[] = {infinitiveKey};
constexpr Word imperativeWords[] = {imperativeMasculineSingularKey, imperativeFeminineSingularKey,
                                    imperativeMasculinePluralKey, imperativeFemininePluralKey};
constexpr Word binyanWords[] = {qalName, nifalName, pielName, pualName, hifilName, hufalName, hitpaelName};

// Size is deduced from the array, so lists of different lengths need no count passed along. Both
// lists grow in the same pass, which keeps words[i] and utf8[i] the same word.
template <std::size_t Size>
void append(Vocabulary &vocabulary, const Word (&words)[Size])
{
    for (const Word &word : words) {
        vocabulary.words.append(word.text());
        // This is a view of bytes inside the Word itself, not a copy. It stays valid because the
        // arrays above last as long as the program; a Word on the stack would leave it dangling.
        vocabulary.utf8.append(word.utf8());
    }
}

// The fold runs from left to right, so the order of the arguments is the order of the finished
// vocabulary.
template <std::size_t... Sizes>
Vocabulary vocabularyOf(const Word (&...words)[Sizes])
{
    Vocabulary vocabulary;
    (append(vocabulary, words), ...);
    return vocabulary;
}

} // namespace

const Vocabulary &presentVocabulary()
{
    static const Vocabulary keys = vocabularyOf(presentWords);
    return keys;
}

const Vocabulary &pastVocabulary()
{
    static const Vocabulary keys = vocabularyOf(personWords);
    return keys;
}

const Vocabulary &futureVocabulary()
{
    // The ten persons stand at 0 to 9, the infinitive at 10 and the four imperatives at 11 to 14.
    static const Vocabulary keys = vocabularyOf(personWords, infinitiveWords, imperativeWords);
    return keys;
}

const Vocabulary &binyanVocabulary()
{
    static const Vocabulary names = vocabularyOf(binyanWords);
    return names;
}

const QList<QString> &rootObjectKeys()
{
    // Built on the first call, once even if several threads arrive together, and the reference
    // stays good from then on. The byte views that are built along with the words are dropped
    // here.
    static const QList<QString> keys = vocabularyOf(rootObjectWords).words;
    return keys;
}

const QList<QString> &binyanObjectKeys()
{
    static const QList<QString> keys = vocabularyOf(binyanObjectWords).words;
    return keys;
}

const QList<QString> &tenseKeys()
{
    static const QList<QString> keys = vocabularyOf(tenseWords).words;
    return keys;
}

const QList<QString> &presentKeys()
{
    return presentVocabulary().words;
}

const QList<QString> &personKeys()
{
    return pastVocabulary().words;
}

const QList<QString> &infinitiveKeys()
{
    static const QList<QString> keys = vocabularyOf(infinitiveWords).words;
    return keys;
}

const QList<QString> &imperativeKeys()
{
    static const QList<QString> keys = vocabularyOf(imperativeWords).words;
    return keys;
}

const QList<QString> &binyanNames()
{
    return binyanVocabulary().words;
}

// A linear scan, over at most fifteen words in the vocabularies built here. An unknown key comes
// back unchanged, so the result does not tell whether the key was found.
QString sharedKey(const QString &key, const Vocabulary &keys)
{
    for (const QString &word : keys.words) {
        if (word == key)
            return word;
    }
    return key;
}

const QList<PersonRow> &personRows()
{
    // The persons stand in the order of personWords. The second field leads from a person to the
    // present: the row of היא carries יחידה, under which the present form is looked up.
    static const QList<PersonRow> rows = {
        {firstSingularKey.text(), QString()},
        {secondMasculineSingularKey.text(), QString()},
        {secondFeminineSingularKey.text(), QString()},
        {thirdMasculineSingularKey.text(), masculineSingularKey.text()},
        {thirdFeminineSingularKey.text(), feminineSingularKey.text()},
        {firstPluralKey.text(), QString()},
        {secondMasculinePluralKey.text(), QString()},
        {secondFemininePluralKey.text(), QString()},
        {thirdMasculinePluralKey.text(), masculinePluralKey.text()},
        {thirdFemininePluralKey.text(), femininePluralKey.text()},
    };
    return rows;
}
