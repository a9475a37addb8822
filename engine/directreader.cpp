// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "directreader.h"

#include "vocabulary.h"

#include <QVarLengthArray>

#include <cstring>
#include <utility>

namespace {

struct TextReader
{
    const char *at;
    const char *end;
};

void skipBlanks(TextReader &reader)
{
    while (reader.at != reader.end
           && (*reader.at == ' ' || *reader.at == '\n' || *reader.at == '\t' || *reader.at == '\r'))
        ++reader.at;
}

// Skips blanks and then the character, if it comes next.
bool skipPast(TextReader &reader, char character)
{
    skipBlanks(reader);
    if (reader.at == reader.end || *reader.at != character)
        return false;
    ++reader.at;
    return true;
}

// Decodes the text into out, which has room for text.size() units, and
// gives the UTF-16 length; -1 if it holds an escape, a control character or
// anything that is not UTF-8 (an overlong form, a surrogate, a sequence cut
// short).
qsizetype decodeText(QByteArrayView text, char16_t *out)
{
    char16_t *const begin = out;
    const auto *at = reinterpret_cast<const uchar *>(text.data());
    const auto *const end = at + text.size();
    while (at != end) {
        const uchar lead = *at;
        if (lead < 0x80) {
            if (lead < 0x20 || lead == '\\')
                return -1;
            *out++ = lead;
            at += 1;
        } else if (lead >= 0xC2 && lead < 0xE0) { // two bytes, as every Hebrew letter
            if (end - at < 2 || (at[1] & 0xC0) != 0x80)
                return -1;
            *out++ = char16_t((lead & 0x1F) << 6 | (at[1] & 0x3F));
            at += 2;
        } else {
            const int length = lead >= 0xF0 ? 4 : 3;
            if (lead < 0xE0 || lead > 0xF4 || end - at < length)
                return -1;
            char32_t code = lead & (length == 3 ? 0x0F : 0x07);
            for (int i = 1; i < length; ++i) {
                if ((at[i] & 0xC0) != 0x80)
                    return -1;
                code = code << 6 | (at[i] & 0x3F);
            }
            if (code < (length == 3 ? 0x800u : 0x10000u) || code > 0x10FFFF
                || (code >= 0xD800 && code <= 0xDFFF))
                return -1;
            if (length == 4) {
                *out++ = QChar::highSurrogate(code);
                *out++ = QChar::lowSurrogate(code);
            } else {
                *out++ = char16_t(code);
            }
            at += length;
        }
    }
    return out - begin;
}

// The bytes between a string's quotes.
bool readString(TextReader &reader, QByteArrayView *string)
{
    if (!skipPast(reader, '"'))
        return false;
    // No byte of a UTF-8 sequence but the quote itself is a quote.
    const auto *quote = static_cast<const char *>(std::memchr(reader.at, '"', reader.end - reader.at));
    if (!quote)
        return false;
    *string = QByteArrayView(reader.at, quote);
    reader.at = quote + 1;
    return true;
}

bool toQString(QByteArrayView string, QString *text)
{
    // The parser's strings lose a leading BOM on their way to QString.
    if (string.startsWith("\xEF\xBB\xBF"))
        return false;
    // Decoded here first, as the string's UTF-16 length is known only then.
    QVarLengthArray<char16_t, 256> decoded(string.size());
    const qsizetype size = decodeText(string, decoded.data());
    if (size < 0)
        return false;
    *text = QString(reinterpret_cast<const QChar *>(decoded.constData()), size);
    return true;
}

// The key's place in the vocabulary, or -1; no key needs decoding, as its
// bytes are the word's. Files give the keys in one order or another, every
// file of a library in the same, so the search begins after the last key.
qsizetype wordIndex(QByteArrayView key, const Vocabulary &keys, qsizetype last)
{
    const qsizetype count = keys.utf8.size();
    for (qsizetype step = 1; step <= count; ++step) {
        const qsizetype i = (last + step) % count;
        if (keys.utf8.at(i) == key)
            return i;
    }
    return -1;
}

bool readText(TextReader &reader, QString *text)
{
    QByteArrayView string;
    return readString(reader, &string) && toQString(string, text);
}

// Items between open and close, separated by commas; readItem reads each.
template <typename ReadItem>
bool readSequence(TextReader &reader, char open, char close, ReadItem readItem)
{
    if (!skipPast(reader, open))
        return false;
    skipBlanks(reader);
    if (reader.at != reader.end && *reader.at == close) {
        ++reader.at;
        return true;
    }
    do {
        if (!readItem())
            return false;
    } while (skipPast(reader, ','));
    return skipPast(reader, close);
}

// An object whose members readMember reads, each after its key and colon.
template <typename ReadMember>
bool readObject(TextReader &reader, ReadMember readMember)
{
    return readSequence(reader, '{', '}', [&] {
        QByteArrayView key;
        return readString(reader, &key) && skipPast(reader, ':') && readMember(key);
    });
}

// A map whose keys are words of the vocabulary, each the vocabulary's copy; a
// map read afresh replaces the map, and a member given twice counts the last
// time.
template <typename Value, typename ReadValue>
bool readMap(TextReader &reader, const Vocabulary &keys, QMap<QString, Value> *map, ReadValue readValue)
{
    QMap<QString, Value> read;
    qsizetype last = -1;
    const bool complete = readObject(reader, [&](QByteArrayView key) {
        last = wordIndex(key, keys, last);
        Value value;
        if (last < 0 || !readValue(reader, &value))
            return false;
        read.insert(keys.words.at(last), std::move(value));
        return true;
    });
    if (complete)
        *map = std::move(read);
    return complete;
}

bool readForms(TextReader &reader, const Vocabulary &keys, FormMap *forms)
{
    return readMap(reader, keys, forms, readText);
}

bool readHatya(TextReader &reader, Hatya *hatya)
{
    Hatya read;
    const bool complete = readObject(reader, [&](QByteArrayView key) {
        if (key == presentKey.utf8())
            return readForms(reader, presentVocabulary(), &read.present);
        if (key == pastKey.utf8())
            return readForms(reader, pastVocabulary(), &read.past);
        if (key == futureKey.utf8())
            return readForms(reader, futureVocabulary(), &read.future);
        return false;
    });
    if (complete)
        *hatya = std::move(read);
    return complete;
}

bool readBinyan(TextReader &reader, Binyan *binyan)
{
    return readObject(reader, [&](QByteArrayView key) {
        if (key == translationKey.utf8())
            return readText(reader, &binyan->translation);
        if (key == conjugationKey.utf8())
            return readHatya(reader, &binyan->hatya);
        return false;
    });
}

bool readRoot(TextReader &reader, QList<QString> *root)
{
    QList<QString> read;
    const bool complete = readSequence(reader, '[', ']', [&] {
        QString letter;
        if (!readText(reader, &letter))
            return false;
        read.append(letter);
        return true;
    });
    if (complete)
        *root = std::move(read);
    return complete;
}

} // namespace

bool readVerbDirectly(QByteArrayView text, Verb *verb)
{
    TextReader reader{text.begin(), text.end()};
    Verb read;
    const bool complete = readObject(reader, [&](QByteArrayView key) {
        if (key == lemmaKey.utf8())
            return readText(reader, &read.lemma);
        if (key == rootKey.utf8())
            return readRoot(reader, &read.root);
        if (key == binyanimKey.utf8())
            return readMap(reader, binyanVocabulary(), &read.binyanim, readBinyan);
        return false;
    });
    skipBlanks(reader);
    if (!complete || reader.at != reader.end)
        return false;
    *verb = std::move(read);
    return true;
}
