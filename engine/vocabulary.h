// The words that verb files use as keys and binyan names. A map's keys are
// shared copies of these words, as they stand in thousands of maps; the UTF-8
// spellings let the direct reader match a key before decoding it.

#ifndef VOCABULARY_H
#define VOCABULARY_H

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

// A key of the objects above the forms, as Qt's JSON objects give it and, for
// the direct reader, as its bytes stand in a file.
struct FileKey
{
    QStringView text;
    QByteArrayView utf8;
};

// The root object's keys.
inline constexpr FileKey lemmaKey{u"פעל", u8"פעל"};
inline constexpr FileKey rootKey{u"שורש", u8"שורש"};
inline constexpr FileKey binyanimKey{u"בניינים", u8"בניינים"};
// A binyan object's.
inline constexpr FileKey translationKey{u"תרגום", u8"תרגום"};
inline constexpr FileKey conjugationKey{u"הטיה", u8"הטיה"};
// The conjugation object's: the tenses.
inline constexpr FileKey presentKey{u"הווה", u8"הווה"};
inline constexpr FileKey pastKey{u"עבר", u8"עבר"};
inline constexpr FileKey futureKey{u"עתיד", u8"עתיד"};

// The keys of each of those objects, in the order above.
const QList<QString> &rootObjectKeys();
const QList<QString> &binyanObjectKeys();
const QList<QString> &tenseKeys();

// The keys of a tense object, or the binyan names.
struct Vocabulary
{
    explicit Vocabulary(const QList<QString> &words);

    QList<QString> words;
    QList<QByteArray> utf8;
};

const Vocabulary &presentVocabulary();
// The ten persons.
const Vocabulary &pastVocabulary();
// The ten persons, the infinitive and the imperatives.
const Vocabulary &futureVocabulary();
const Vocabulary &binyanVocabulary();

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
