// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file's whole content: through QFile, which also serves Qt's resources,
// or from the native file system with the system's own calls, opened so
// that neither the opening nor the reading can block, and read only if what
// was opened is a regular file. No file costs more memory than the bound.

#ifndef FILEINPUT_H
#define FILEINPUT_H

#include <QByteArray>
#include <QString>

#include <mutex>

// The largest file read. Verb files are a few KB (the library's largest is
// under 9 KB); a file larger than this is something else, such as a disk
// image saved under a verb file's name, and is passed over before anything
// is allocated for it. Far below the memory of a small machine, though the
// text is held several times over while it is read (some 260 MB at the
// bound).
inline constexpr qint64 largestFileRead = qint64(64) << 20;

// The largest file read beside others. A larger one is read, and what is
// made of it held, by one thread at a time: the loader reads on every
// processor, and as many files near largestFileRead at once would together
// hold more than a small machine has. Verb files are far smaller.
inline constexpr qint64 largestFileReadAlongside = qint64(1) << 20;

// What a file was found to be before it is read, which says how it is read.
enum class FileKind {
    RegularFile,       // listed as a regular file of the native file system
    LinkToRegularFile, // listed as a symbolic link to one
    // Listed as a symbolic link to a FIFO, a socket or a device: the loader
    // never opens it, as opening one may have effects of its own.
    LinkToOtherFile,
    NameNotUtf8, // listed under a name that is not UTF-8, which no QString holds
    // A path of the native file system that a caller names, unlisted: it may
    // name anything, and is opened and looked at as a listed file is.
    NamedPath,
    // A path that Qt serves itself: a resource (":/...") or a file of a
    // folder that Qt lists.
    QFilePath,
};

struct FileInput
{
    enum Outcome { Read, CannotOpen, TooLarge };

    Outcome outcome = CannotOpen;
    QString why; // in English, when not read: "a FIFO", "Permission denied", ...
    // Held, for a file larger than largestFileReadAlongside, for as long as
    // the input is kept: its bytes, and what the caller makes of them
    // meanwhile, are then the only ones of their size.
    std::unique_lock<std::mutex> largeFileTurn;
};

// Through QFile. A file larger than largestFileRead is not read.
FileInput readQtFile(const QString &path, QByteArray &bytes);

// A path of the native file system that may name anything: a file, a link, a
// FIFO, a device. Opened without blocking, without becoming the controlling
// terminal and closed on exec; read only if the opened descriptor is a
// regular file, and a read that would block is CannotOpen. Read up to a short
// read, which shows the end, from room for the size the file had when it was
// opened; never more than largest bytes, so that a file that grows or lies
// about its size ends as TooLarge, as does one larger when it is opened.
FileInput readNativeFile(const QString &path, QByteArray &bytes, qint64 largest = largestFileRead);

// The same for the file's first length bytes only; never TooLarge.
FileInput readNativeFileStart(const QString &path, QByteArray &bytes, qsizetype length);

// Why the folder cannot be listed, in English; empty if it can.
QString folderListingError(const QString &path);

#endif // FILEINPUT_H
