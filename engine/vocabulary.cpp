#include "vocabulary.h"

#include <initializer_list>

namespace {

QList<QString> keyTexts(std::initializer_list<FileKey> keys)
{
    QList<QString> texts;
    for (const FileKey &key : keys)
        texts.append(key.text.toString());
    return texts;
}

} // namespace

const QList<QString> &rootObjectKeys()
{
    static const QList<QString> keys = keyTexts({lemmaKey, rootKey, binyanimKey});
    return keys;
}

const QList<QString> &binyanObjectKeys()
{
    static const QList<QString> keys = keyTexts({translationKey, conjugationKey});
    return keys;
}

const QList<QString> &tenseKeys()
{
    static const QList<QString> keys = keyTexts({presentKey, pastKey, futureKey});
    return keys;
}

Vocabulary::Vocabulary(const QList<QString> &words)
    : words(words)
{
    for (const QString &word : words)
        utf8.append(word.toUtf8());
}

const Vocabulary &presentVocabulary()
{
    static const Vocabulary keys({
        QStringLiteral("יחיד"),
        QStringLiteral("יחידה"),
        QStringLiteral("רבים"),
        QStringLiteral("רבות"),
    });
    return keys;
}

namespace {

const QList<QString> &personKeys()
{
    static const QList<QString> keys = {
        QStringLiteral("אני"), QStringLiteral("אתה"),   QStringLiteral("את"),  QStringLiteral("הוא"),
        QStringLiteral("היא"), QStringLiteral("אנחנו"), QStringLiteral("אתם"), QStringLiteral("אתן"),
        QStringLiteral("הם"),  QStringLiteral("הן"),
    };
    return keys;
}

} // namespace

const Vocabulary &pastVocabulary()
{
    static const Vocabulary keys(personKeys());
    return keys;
}

const Vocabulary &futureVocabulary()
{
    static const Vocabulary keys(personKeys()
                                 + QList<QString>{
                                     QStringLiteral("שם הפועל"),
                                     QStringLiteral("ציווי אתה"),
                                     QStringLiteral("ציווי את"),
                                     QStringLiteral("ציווי אתם"),
                                     QStringLiteral("ציווי אתן"),
                                 });
    return keys;
}

const Vocabulary &binyanVocabulary()
{
    static const Vocabulary names({
        QStringLiteral("פעל"),
        QStringLiteral("נפעל"),
        QStringLiteral("פיעל"),
        QStringLiteral("פועל"),
        QStringLiteral("הפעיל"),
        QStringLiteral("הופעל"),
        QStringLiteral("התפעל"),
    });
    return names;
}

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
    static const QList<PersonRow> rows = {
        {QStringLiteral("אני"), QString()},
        {QStringLiteral("אתה"), QString()},
        {QStringLiteral("את"), QString()},
        {QStringLiteral("הוא"), QStringLiteral("יחיד")},
        {QStringLiteral("היא"), QStringLiteral("יחידה")},
        {QStringLiteral("אנחנו"), QString()},
        {QStringLiteral("אתם"), QString()},
        {QStringLiteral("אתן"), QString()},
        {QStringLiteral("הם"), QStringLiteral("רבים")},
        {QStringLiteral("הן"), QStringLiteral("רבות")},
    };
    return rows;
}
