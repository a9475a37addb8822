// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words of the verb file format: the keys of its objects, the tense,
// present and person keys, and the binyan names. Each word is written here
// once, as UTF-16; the UTF-8 bytes by which the direct reader matches a key
// before decoding it are made from that text at compile time. Everything that
// reads, writes, shows or checks verb files takes its words from here.

#ifndef VOCABULARY_H
#define VOCABULARY_H

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstddef>

// A word of the format: its text, as Qt's JSON objects give it and as the
// records hold it, and its UTF-8 bytes, as they stand in a file.
class Word
{
public:
    // word: a string literal, which lives as long as the program does.
    template <std::size_t Size>
    constexpr explicit Word(const char16_t (&word)[Size])
        : m_text(word)
        , m_size(Size - 1)
    {
        static_assert(Size - 1 <= maxLength, "a word of the format is longer than Word holds");
        for (std::size_t i = 0; i + 1 < Size; ++i)
            appendUtf8(word[i]);
    }

    // The literal itself, as QStringLiteral gives it: copies share it and
    // count no references.
    QString text() const
    {
        return QString::fromRawData(reinterpret_cast<const QChar *>(m_text), m_size);
    }
    constexpr QByteArrayView utf8() const
    {
        return QByteArrayView(m_utf8, m_utf8Size);
    }

private:
    // Every word of the format lies in the Basic Multilingual Plane: one
    // UTF-16 unit is one to three bytes.
    constexpr void appendUtf8(char16_t unit)
    {
        if (unit < 0x80) {
            m_utf8[m_utf8Size++] = char(unit);
        } else if (unit < 0x800) {
            m_utf8[m_utf8Size++] = char(0xC0 | unit >> 6);
            m_utf8[m_utf8Size++] = char(0x80 | (unit & 0x3F));
        } else {
            m_utf8[m_utf8Size++] = char(0xE0 | unit >> 12);
            m_utf8[m_utf8Size++] = char(0x80 | (unit >> 6 & 0x3F));
            m_utf8[m_utf8Size++] = char(0x80 | (unit & 0x3F));
        }
    }

    static constexpr std::size_t maxLength = 16;
    const char16_t *m_text;
    qsizetype m_size;
    char m_utf8[3 * maxLength] = {};
    qsizetype m_utf8Size = 0;
};

// The root object's keys.
inline constexpr Word lemmaKey{u"פעל"};
inline constexpr Word rootKey{u"שורש"};
inline constexpr Word binyanimKey{u"בניינים"};
// A binyan object's.
inline constexpr Word translationKey{u"תרגום"};
inline constexpr Word conjugationKey{u"הטיה"};
// The conjugation object's: the tenses.
inline constexpr Word presentKey{u"הווה"};
inline constexpr Word pastKey{u"עבר"};
inline constexpr Word futureKey{u"עתיד"};

// The present's keys: it is stored by gender and number.
inline constexpr Word masculineSingularKey{u"יחיד"};
inline constexpr Word feminineSingularKey{u"יחידה"};
inline constexpr Word masculinePluralKey{u"רבים"};
inline constexpr Word femininePluralKey{u"רבות"};

// The ten persons, the keys of the past and of the future.
inline constexpr Word firstSingularKey{u"אני"};
inline constexpr Word secondMasculineSingularKey{u"אתה"};
inline constexpr Word secondFeminineSingularKey{u"את"};
inline constexpr Word thirdMasculineSingularKey{u"הוא"};
inline constexpr Word thirdFeminineSingularKey{u"היא"};
inline constexpr Word firstPluralKey{u"אנחנו"};
inline constexpr Word secondMasculinePluralKey{u"אתם"};
inline constexpr Word secondFemininePluralKey{u"אתן"};
inline constexpr Word thirdMasculinePluralKey{u"הם"};
inline constexpr Word thirdFemininePluralKey{u"הן"};

// The future's keys besides the persons: the infinitive and the imperatives.
inline constexpr Word infinitiveKey{u"שם הפועל"};
inline constexpr Word imperativeMasculineSingularKey{u"ציווי אתה"};
inline constexpr Word imperativeFeminineSingularKey{u"ציווי את"};
inline constexpr Word imperativeMasculinePluralKey{u"ציווי אתם"};
inline constexpr Word imperativeFemininePluralKey{u"ציווי אתן"};

// The seven binyanim. The lemma's key and the qal are one word at two levels
// of a file, which never meet.
inline constexpr Word qalName{u"פעל"};
inline constexpr Word nifalName{u"נפעל"};
inline constexpr Word pielName{u"פיעל"};
inline constexpr Word pualName{u"פועל"};
inline constexpr Word hifilName{u"הפעיל"};
inline constexpr Word hufalName{u"הופעל"};
inline constexpr Word hitpaelName{u"התפעל"};

// The keys of a tense object, or the binyan names, in the order in which a
// verb file writes them, with their bytes. A map's keys are copies of these
// words, as they stand in thousands of maps.
struct Vocabulary
{
    QList<QString> words;
    QList<QByteArrayView> utf8;
};

// The present's four keys.
const Vocabulary &presentVocabulary();
// The ten persons.
const Vocabulary &pastVocabulary();
// The ten persons, the infinitive and the imperatives.
const Vocabulary &futureVocabulary();
// The binyanim in their traditional order.
const Vocabulary &binyanVocabulary();

// The words of each kind as a list, in the same order: the keys of the root
// object, of a binyan object and of the conjugation object; the present's
// keys, the persons, the infinitive (a list of one, as it is kept like a
// tense) and the imperatives; the binyan names.
const QList<QString> &rootObjectKeys();
const QList<QString> &binyanObjectKeys();
const QList<QString> &tenseKeys();
const QList<QString> &presentKeys();
const QList<QString> &personKeys();
const QList<QString> &infinitiveKeys();
const QList<QString> &imperativeKeys();
const QList<QString> &binyanNames();

// The vocabulary's copy of key, or key itself if it is no word of it.
QString sharedKey(const QString &key, const Vocabulary &keys);

// A row of the conjugation table: a person, in grammatical order, and the
// present-tense key shown beside it. The present is stored by number and
// gender, so only the four third persons have one; the others' is empty.
struct PersonRow
{
    QString person;
    QString presentKey;
};
const QList<PersonRow> &personRows();

#endif // VOCABULARY_H
