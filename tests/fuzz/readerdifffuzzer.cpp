// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: arbitrary bytes as the text of one verb file, read by
// the engine's reader and by a straightforward reader on Qt's JSON parser,
// which must agree on the verb and on every message. The straightforward
// reader takes none of the engine's shortcuts: it checks the whole file for
// valid UTF-8 (and decodes it first where it is not, or where it begins with
// a BOM), parses it with Qt's parser and looks each member up by its key.
#include "engine.h"
#include "engine/verbreading.h"
#include "engine/vocabulary.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QList>
#include <QMessageLogger>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace straightforward {

FormMap formsFromJson(const QJsonObject &tense)
{
    FormMap forms;
    for (auto it = tense.constBegin(); it != tense.constEnd(); ++it)
        forms.insert(it.key(), it.value().toString());
    return forms;
}

Binyan binyanFromJson(const QJsonObject &object)
{
    Binyan binyan;
    binyan.translation = object.value(translationKey.text()).toString();
    // Walked, so that a tense key that begins with a raw BOM, which the
    // object gives without it, keeps its value, as a binyan name does.
    const QJsonObject conjugation = object.value(conjugationKey.text()).toObject();
    for (auto it = conjugation.constBegin(); it != conjugation.constEnd(); ++it) {
        FormMap *const forms = it.key() == presentKey.text()  ? &binyan.hatya.present
                               : it.key() == pastKey.text()   ? &binyan.hatya.past
                               : it.key() == futureKey.text() ? &binyan.hatya.future
                                                              : nullptr;
        if (forms)
            *forms = formsFromJson(it.value().toObject());
    }
    return binyan;
}

Verb verbFromJson(const QJsonObject &object)
{
    Verb verb;
    verb.lemma = object.value(lemmaKey.text()).toString();
    const QJsonArray root = object.value(rootKey.text()).toArray();
    verb.root.reserve(root.size());
    for (const QJsonValue &letter : root)
        verb.root.append(letter.toString());
    const QJsonObject binyanim = object.value(binyanimKey.text()).toObject();
    for (auto it = binyanim.constBegin(); it != binyanim.constEnd(); ++it)
        verb.binyanim.insert(it.key(), binyanFromJson(it.value().toObject()));
    return verb;
}

Verb readVerb(const QByteArray &fileBytes, const QString &filePath)
{
    // The JSON parser rejects invalid UTF-8, while a verb file is read as text:
    // decoding first turns each bad sequence into U+FFFD and drops a leading BOM.
    // For valid UTF-8 without a BOM that round trip gives back the very same
    // bytes, so it is only made when it can change something.
    QByteArray utf8 = fileBytes;
    if (fileBytes.startsWith("\xEF\xBB\xBF") || !fileBytes.isValidUtf8()) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(fileBytes);
        utf8 = text.toUtf8();
    }

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError) {
        QMessageLogger().warning() << "JSON parse error in" << filePath << ":" << error.errorString();
        return {};
    }
    if (!document.isObject()) {
        QMessageLogger().warning() << "Invalid JSON root object:" << filePath;
        return {};
    }
    return verbFromJson(document.object());
}

} // namespace straightforward

namespace {

QList<QString> messages;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const bool located = context.file || context.line || context.function;
    messages.append(QString::number(int(type)) + (located ? QStringLiteral(" located ") : QStringLiteral(" "))
                    + QString::fromLatin1(context.category) + u' ' + text);
}

QString describe(const FormMap &forms)
{
    QString text;
    for (auto it = forms.constBegin(); it != forms.constEnd(); ++it)
        text += it.key() + u'=' + it.value() + u',';
    return text;
}

// Every field, with lengths, so that no two different verbs read the same.
QString describe(const Verb &verb)
{
    QString text = QString::number(verb.lemma.size()) + u':' + verb.lemma + u'|';
    for (const QString &letter : verb.root)
        text += QString::number(letter.size()) + u':' + letter + u'.';
    for (auto it = verb.binyanim.constBegin(); it != verb.binyanim.constEnd(); ++it)
        text += u'\n' + it.key() + u':' + it->translation + u'|' + describe(it->hatya.present) + u'|'
                + describe(it->hatya.past) + u'|' + describe(it->hatya.future);
    return text;
}

// The reader as the loader runs it on a file's text (line ends as LF).
Verb verbFromText(const QByteArray &text, const QString &filePath)
{
    const FileReading reading = readVerbFromText(text);
    writeWarning(reading, filePath);
    return reading.verb;
}

struct Reading
{
    QString verb;
    QList<QString> messages;
};

Reading readWith(Verb (*reader)(const QByteArray &, const QString &), const QByteArray &bytes)
{
    messages.clear();
    const Verb verb = reader(bytes, QStringLiteral("fuzz.json"));
    return {describe(verb), messages};
}

// The reader as the loader runs it on a file's content.
Verb verbFromContent(const QByteArray &content, const QString &filePath)
{
    return verbFromFileContent(content, filePath);
}

void abortIfDiffer(const char *what, const Reading &expected, const Reading &actual)
{
    if (actual.verb == expected.verb && actual.messages == expected.messages)
        return;
    std::fprintf(stderr, "%s.\nExpected: %s\n%s\nActual:   %s\n%s\n", what,
                 qPrintable(expected.messages.join(u'\n')), qPrintable(expected.verb),
                 qPrintable(actual.messages.join(u'\n')), qPrintable(actual.verb));
    std::abort();
}

// The text with a raw BOM at the start of every string that is a tense key's
// name, wherever it stands; empty if there is none. Only for a text with no
// BOM and no escape: then every key is raw, so two keys that are one after
// the change were one before it, and no quote is one inside a string.
QByteArray withMarkedTenseKeys(const QByteArray &text)
{
    if (text.contains("\xEF\xBB\xBF") || text.contains('\\'))
        return {};
    QByteArray marked = text;
    bool changed = false;
    for (const Word &key : {presentKey, pastKey, futureKey}) {
        const QByteArray tense = '"' + key.utf8().toByteArray() + '"';
        for (qsizetype at = marked.indexOf(tense); at >= 0; at = marked.indexOf(tense, at + 4)) {
            marked.insert(at + 1, "\xEF\xBB\xBF");
            changed = true;
        }
    }
    return changed ? marked : QByteArray();
}

// A file of these characters in an encoding with its mark.
QByteArray encoded(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(recordMessage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const Reading engine = readWith(verbFromText, bytes);
    const Reading straight = readWith(straightforward::readVerb, bytes);
    abortIfDiffer("The readers differ", straight, engine);
    // A tense key keeps its value under a leading raw BOM, as binyan names
    // and person keys do.
    const QByteArray marked = withMarkedTenseKeys(bytes);
    if (!marked.isEmpty())
        abortIfDiffer("A tense key under a BOM reads otherwise", engine, readWith(verbFromText, marked));
    // A file in UTF-16 or UTF-32 reads exactly as the UTF-8 file of the same
    // characters, their marks among them. (UTF-16 LE text that begins with
    // U+0000 begins as UTF-32 LE does.)
    const QString text = QString::fromUtf8(bytes);
    const Reading utf8 = readWith(verbFromContent, encoded(text, QStringConverter::Utf8));
    for (const QStringConverter::Encoding encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE,
                                                      QStringConverter::Utf32LE, QStringConverter::Utf32BE}) {
        if (encoding == QStringConverter::Utf16LE && text.startsWith(QChar(0)))
            continue;
        abortIfDiffer("A file in UTF-16 or UTF-32 reads otherwise than in UTF-8", utf8,
                      readWith(verbFromContent, encoded(text, encoding)));
    }
    return 0;
}
