#include "verbreading.h"

#include "directreader.h"
#include "jsonverb.h"

#include <QJsonDocument>
#include <QMessageLogger>
#include <QStringDecoder>

namespace {

FileReading rejected(FileReading::Rejection rejection,
                     QJsonParseError::ParseError parseError = QJsonParseError::NoError)
{
    FileReading reading;
    reading.rejection = rejection;
    reading.parseError = parseError;
    return reading;
}

bool escapesNonAscii(const QByteArray &bytes)
{
    for (qsizetype at = bytes.indexOf('\\'); at >= 0 && at + 1 < bytes.size();
         at = bytes.indexOf('\\', at + 1)) {
        if (uchar(bytes.at(at + 1)) >= 0x80)
            return true;
    }
    return false;
}

} // namespace

FileReading cannotOpen()
{
    return rejected(FileReading::CannotOpen);
}

FileReading readVerbFromText(const QByteArray &text)
{
    FileReading direct;
    if (readVerbDirectly(text, &direct.verb))
        return direct;

    // A verb file is read as text: each sequence that is not UTF-8 stands for
    // U+FFFD and a leading BOM is dropped. Without a BOM, decoding changes
    // nothing in valid UTF-8, so the bytes are parsed as they are and checked
    // only where they may not be UTF-8: when the parse failed (which error the
    // parser reports on bad UTF-8 depends on the decoding), or when a
    // backslash escapes a non-ASCII byte (the parser takes that byte for a
    // character of its own without checking it). Everywhere else the parser
    // checks UTF-8 itself and accepts no bad sequence.
    const bool hasBom = text.startsWith("\xEF\xBB\xBF");
    QJsonParseError error;
    QJsonDocument document;
    if (!hasBom)
        document = QJsonDocument::fromJson(text, &error);
    const bool mayBeBadUtf8 = error.error != QJsonParseError::NoError || escapesNonAscii(text);
    if (hasBom || (mayBeBadUtf8 && !text.isValidUtf8())) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString decoded = decoder.decode(text);
        document = QJsonDocument::fromJson(decoded.toUtf8(), &error);
    }

    if (error.error != QJsonParseError::NoError)
        return rejected(FileReading::ParseError, error.error);
    if (!document.isObject())
        return rejected(FileReading::InvalidRoot);
    FileReading reading;
    reading.verb = verbFromJsonObject(document.object());
    return reading;
}

FileReading readVerbFromContent(QByteArray &content)
{
    // Text mode drops every CR as it reads, at the price of a pass over every
    // file; dropping them here costs nothing for the usual file without any.
    if (content.contains('\r'))
        content.removeIf([](char c) { return c == '\r'; });
    return readVerbFromText(content);
}

void writeWarning(const FileReading &reading, const QString &filePath)
{
    switch (reading.rejection) {
    case FileReading::Accepted:
        break;
    case FileReading::CannotOpen:
        QMessageLogger().warning() << "Cannot open file:" << filePath;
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
