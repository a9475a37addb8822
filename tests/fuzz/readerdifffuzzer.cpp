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
    const QJsonObject conjugation = object.value(conjugationKey.text()).toObject();
    binyan.hatya.present = formsFromJson(conjugation.value(presentKey.text()).toObject());
    binyan.hatya.past = formsFromJson(conjugation.value(pastKey.text()).toObject());
    binyan.hatya.future = formsFromJson(conjugation.value(futureKey.text()).toObject());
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
    if (engine.verb != straight.verb || engine.messages != straight.messages) {
        std::fprintf(stderr, "The readers differ.\nEngine:          %s\n%s\nStraightforward: %s\n%s\n",
                     qPrintable(engine.messages.join(u'\n')), qPrintable(engine.verb),
                     qPrintable(straight.messages.join(u'\n')), qPrintable(straight.verb));
        std::abort();
    }
    return 0;
}
