// The words that verb files use as keys and binyan names. A map's keys are
// shared copies of these words, as they stand in thousands of maps; the UTF-8
// spellings let the direct reader match a key before decoding it.

#ifndef VOCABULARY_H
#define VOCABULARY_H

#include <QByteArray>
#include <QList>
#include <QString>

struct Vocabulary
{
    explicit Vocabulary(const QList<QString> &words);

    QList<QString> words;
    QList<QByteArray> utf8;
};

const Vocabulary &presentVocabulary();
const Vocabulary &pastVocabulary();
// The persons, the infinitive and the imperatives.
const Vocabulary &futureVocabulary();
const Vocabulary &binyanVocabulary();

// The vocabulary's copy of key, or key itself if it is no word of it.
QString sharedKey(const QString &key, const Vocabulary &keys);

#endif // VOCABULARY_H
