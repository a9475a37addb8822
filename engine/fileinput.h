// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file's whole content: through QFile, which also serves Qt's resources,
// or for a regular file of the native file system with the system's own
// calls, which give the same bytes without QFile's objects and looks.

#ifndef FILEINPUT_H
#define FILEINPUT_H

#include <QByteArray>
#include <QString>

// False if the file cannot be opened or read.
bool readFileBytes(const QString &filePath, QByteArray &bytes);

// The same for a regular file of the native file system.
bool readRegularFileBytes(const QString &filePath, QByteArray &bytes);

// For a path that may name anything: its first limit bytes (all of them for
// a negative limit) if it is a regular file or a link to one. It is opened
// without blocking and looked at before it is read, so that a FIFO or a
// device stops nobody. Otherwise false, with why in English.
bool readRegularFileOnly(const QString &path, QByteArray &bytes, QString &why, qsizetype limit = -1);

// Why the folder cannot be listed, in English; empty if it can.
QString folderListingError(const QString &path);

#endif // FILEINPUT_H
