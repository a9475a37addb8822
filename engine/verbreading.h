// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A verb file's content to its Verb, through the direct reader or else Qt's
// JSON parser, or to the reason there is none, whose warning is written apart
// so that a file read on a pool thread is logged by the calling thread.

#ifndef VERBREADING_H
#define VERBREADING_H

#include "engine.h"
#include "fileinput.h"

#include <QByteArray>
#include <QJsonParseError>

struct FileReading
{
    enum Rejection { Accepted, CannotOpen, TooLarge, NameNotUtf8, ParseError, InvalidRoot };

    Verb verb;
    Rejection rejection = Accepted;
    QJsonParseError::ParseError parseError = QJsonParseError::NoError;
};

// The file at filePath, read as its kind says: a file of the native file
// system with the system's own calls, one that QFile takes through QFile.
FileReading readVerbFile(const QString &filePath, FileKind kind);

// The content as the file holds it: CR LF or LF, with or without a BOM. The
// CRs are dropped in place, as a file read in text mode has none.
FileReading readVerbFromContent(QByteArray &content);

// The content, in place, as the text that readVerbFromText reads: a file in
// UTF-16 or UTF-32 as the UTF-8 file of the same characters, its mark among
// them; every CR dropped. UTF-8 keeps its BOM and any sequence that is not
// UTF-8.
void toVerbFileText(QByteArray &content);

// UTF-8 text with LF line ends; a byte that is not UTF-8 reads as U+FFFD.
FileReading readVerbFromText(const QByteArray &text);

// That text as Qt's JSON parser is given it: each sequence that is not UTF-8
// as U+FFFD, a leading BOM dropped.
QByteArray jsonParserText(const QByteArray &text);

void writeWarning(const FileReading &reading, const QString &filePath);

// For tests and fuzzers: the Verb of a file's content, its warning written
// with filePath as loadVerbFromJson writes it.
Verb verbFromFileContent(QByteArray content, const QString &filePath);

#endif // VERBREADING_H
