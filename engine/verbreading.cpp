// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "verbreading.h"

#include "directreader.h"
#include "fileinput.h"
#include "jsonverb.h"

#include <QJsonDocument>
#include <QMessageLogger>
#include <QStringDecoder>

#include <optional>

namespace {

FileReading rejected(FileReading::Rejection rejection,
                     QJsonParseError::ParseError parseError = QJsonParseError::NoError)
{
    FileReading reading;
    reading.rejection = rejection;
    reading.parseError = parseError;
    return reading;
}

// A file in UTF-16 or UTF-32, known by its byte-order mark as Qt's text
// stream knows it, as the UTF-8 file of the same characters: its mark kept,
// as the mark of that file, which the UTF-8 reading drops as it drops any
// file's; every CR dropped; a last unit cut short left out. An unpaired
// surrogate reads as U+FFFD, as a byte that is not UTF-8 does, where the
// stream keeps it and the way back to UTF-8 would make it a '?'.
QByteArray utf8OfWideText(const QByteArray &content, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(content);
    text.removeIf([](QChar c) { return c == u'\r'; });
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text.toUtf8();
}

} // namespace

QByteArray jsonParserText(const QByteArray &text)
{
    // A verb file is read as text: each sequence that is not UTF-8 stands for
    // U+FFFD and a leading BOM is dropped. It is decoded whole, so that no cut
    // splits a bad sequence: a decoder fed in chunks, as a text stream feeds
    // it, can lose the character after a bad sequence that a cut splits.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(text);
    return decoded.toUtf8();
}

FileReading readVerbFromText(const QByteArray &text)
{
    FileReading direct;
    if (readVerbDirectly(text, &direct.verb))
        return direct;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(jsonParserText(text), &error);
    if (error.error != QJsonParseError::NoError)
        return rejected(FileReading::ParseError, error.error);
    if (!document.isObject())
        return rejected(FileReading::InvalidRoot);
    FileReading reading;
    reading.verb = verbFromJsonObject(document.object());
    return reading;
}

void toVerbFileText(QByteArray &content)
{
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(content);
    if (encoding && *encoding != QStringConverter::Utf8) {
        content = utf8OfWideText(content, *encoding);
        return;
    }
    // Text mode drops every CR. Dropping them as bytes, before the text is
    // decoded, reads every UTF-8 file as Qt's text stream does, which drops
    // them after decoding, but for a CR inside a multi-byte sequence: the
    // stream reads the sequence as U+FFFD, here it is whole once the CR is
    // gone. That is deliberate: the usual file has no CR, and then nothing
    // is copied or decoded here.
    if (content.contains('\r'))
        content.removeIf([](char c) { return c == '\r'; });
}

FileReading readVerbFromContent(QByteArray &content)
{
    toVerbFileText(content);
    return readVerbFromText(content);
}

FileReading readVerbFile(const QString &filePath, FileKind kind)
{
    // The input outlives the content, so that a large file's turn lasts
    // until its bytes are freed.
    FileInput input;
    QByteArray content;
    switch (kind) {
    case FileKind::RegularFile:
    case FileKind::LinkToRegularFile:
    case FileKind::NamedPath:
        input = readNativeFile(filePath, content);
        break;
    case FileKind::LinkToOtherFile:
        return rejected(FileReading::CannotOpen);
    case FileKind::NameNotUtf8:
        return rejected(FileReading::NameNotUtf8);
    case FileKind::QFilePath:
        input = readQtFile(filePath, content);
        break;
    }
    switch (input.outcome) {
    case FileInput::Read:
        break;
    case FileInput::CannotOpen:
        return rejected(FileReading::CannotOpen);
    case FileInput::TooLarge:
        return rejected(FileReading::TooLarge);
    }
    return readVerbFromContent(content);
}

void writeWarning(const FileReading &reading, const QString &filePath)
{
    switch (reading.rejection) {
    case FileReading::Accepted:
        break;
    case FileReading::CannotOpen:
        QMessageLogger().warning() << "Cannot open file:" << filePath;
        break;
    case FileReading::TooLarge:
        static_assert(largestFileRead == 64 << 20, "the line names the bound");
        QMessageLogger().warning() << "File larger than 64 MiB, passed over:" << filePath;
        break;
    case FileReading::NameNotUtf8:
        QMessageLogger().warning() << "File name not UTF-8, passed over:" << filePath;
        break;
    case FileReading::ParseError: {
        QJsonParseError error;
        error.error = reading.parseError;
        QMessageLogger().warning() << "JSON parse error in" << filePath << ":" << error.errorString();
        break;
    }
    case FileReading::InvalidRoot:
        QMessageLogger().warning() << "Invalid JSON root object:" << filePath;
        break;
    }
}

Verb verbFromFileContent(QByteArray content, const QString &filePath)
{
    const FileReading reading = readVerbFromContent(content);
    writeWarning(reading, filePath);
    return reading.verb;
}
