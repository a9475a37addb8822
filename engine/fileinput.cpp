// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileinput.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#else
#include <QDir>
#include <QFileInfo>
#endif

#include <algorithm>
#include <limits>

namespace {

std::mutex largeFileMutex;

// Takes the turn of a large file before the bytes grow past the size that
// is read beside others.
void makeRoom(FileInput &input, QByteArray &bytes, qsizetype room)
{
    if (room > largestFileReadAlongside && !input.largeFileTurn.owns_lock())
        input.largeFileTurn = std::unique_lock<std::mutex>(largeFileMutex);
    bytes.resize(room);
}

FileInput tooLarge(qint64 largest)
{
    FileInput input;
    input.outcome = FileInput::TooLarge;
    input.why = largest % (1 << 20) == 0 ? QStringLiteral("larger than %1 MiB").arg(largest >> 20)
                                         : QStringLiteral("larger than %1 bytes").arg(largest);
    return input;
}

// read(data, room) gives what it read, 0 at the end, -1 on an error, which
// why() then tells. A file said to hold more than largest bytes (any number
// for a negative largest) is not read. The bytes are read into room for
// expected bytes and one more, so that for a file of the expected size the
// first read is short, which shows the end. Past that, the room doubles, up
// to cap bytes; more than largest of them are too large.
template <typename Read, typename Why>
FileInput readBounded(Read read, Why why, qint64 expected, qint64 largest, qsizetype cap, QByteArray &bytes)
{
    if (largest >= 0 && expected > largest)
        return tooLarge(largest);
    FileInput input;
    makeRoom(input, bytes, qsizetype(std::min<qint64>(expected > 0 ? expected + 1 : 4096, cap)));
    qsizetype size = 0;
    for (;;) {
        const qint64 got = read(bytes.data() + size, bytes.size() - size);
        if (got < 0) {
            bytes.clear();
            input.why = why();
            return input;
        }
        size += got;
        if (got == 0 || size < bytes.size() || size == cap)
            break;
        makeRoom(input, bytes, std::min(2 * size, cap));
    }
    bytes.resize(size);
    if (largest >= 0 && size > largest) {
        bytes.clear();
        return tooLarge(largest);
    }
    input.outcome = FileInput::Read;
    return input;
}

// An open QFile, as readBounded reads it.
FileInput readOpenFile(QFile &file, qint64 largest, qsizetype cap, QByteArray &bytes)
{
    return readBounded([&file](char *data, qsizetype room) { return file.read(data, room); },
                       [&file] { return file.errorString(); }, file.size(), largest, cap, bytes);
}

#ifdef Q_OS_UNIX

// The system's words for an error, in English whatever the locale.
QString errorText(int error)
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 32)
    const char *const text = strerrordesc_np(error);
#else
    const char *const text = std::strerror(error);
#endif
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("error %1").arg(error);
}

QString fileTypeText(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("not a regular file");
}

#endif

// The file whole, at most largest bytes; or, for largest -1, its first cap bytes.
FileInput readNative(const QString &path, QByteArray &bytes, qint64 largest, qsizetype cap)
{
    FileInput input;
#ifdef Q_OS_UNIX
    const QByteArray nativePath = QFile::encodeName(path);
    int fd;
    do
        fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A socket cannot be opened at all; say what it is.
        const int error = errno;
        struct stat status;
        input.why = error == ENXIO && ::stat(nativePath.constData(), &status) == 0
                        ? fileTypeText(status.st_mode)
                        : errorText(error);
        return input;
    }
    // What is read is what was opened, whatever the path named when it was
    // listed or looked at.
    struct stat status;
    const bool statted = ::fstat(fd, &status) == 0;
    if (!statted || !S_ISREG(status.st_mode)) {
        input.why = statted ? fileTypeText(status.st_mode) : errorText(errno);
        ::close(fd);
        return input;
    }
    int error = 0;
    const auto readSome = [fd, &error](char *data, qsizetype room) {
        ssize_t got;
        do
            got = ::read(fd, data, size_t(room));
        while (got < 0 && errno == EINTR);
        if (got < 0)
            error = errno;
        return qint64(got);
    };
    // EAGAIN among the errors: a file that says it is regular, but whose
    // reads wait for something, as some of the kernel's do.
    FileInput read = readBounded(
        readSome, [&error] { return errorText(error); }, status.st_size, largest, cap, bytes);
    ::close(fd);
    return read;
#else
    const QFileInfo info(path);
    if (!info.isFile()) {
        input.why = info.isDir() ? QStringLiteral("a folder") : QStringLiteral("not a regular file");
        return input;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        input.why = file.errorString();
        return input;
    }
    return readOpenFile(file, largest, cap, bytes);
#endif
}

} // namespace

FileInput readQtFile(const QString &path, QByteArray &bytes)
{
    FileInput input;
    QFile file(path);
    // Unbuffered: the whole file is read at once, so a buffer of the device's
    // own would only be filled and copied out again.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        input.why = file.errorString();
        return input;
    }
    return readOpenFile(file, largestFileRead, largestFileRead + 1, bytes);
}

FileInput readNativeFile(const QString &path, QByteArray &bytes, qint64 largest)
{
    // One byte more than the largest, to see a file grow past it.
    const qsizetype cap = largest < std::numeric_limits<qint64>::max() ? qsizetype(largest + 1) : largest;
    return readNative(path, bytes, largest, cap);
}

FileInput readNativeFileStart(const QString &path, QByteArray &bytes, qsizetype length)
{
    return readNative(path, bytes, -1, length);
}

QString folderListingError(const QString &path)
{
#ifdef Q_OS_UNIX
    DIR *const dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return errorText(errno);
    ::closedir(dir);
    return {};
#else
    return QDir(path).isReadable() ? QString() : QStringLiteral("Permission denied");
#endif
}
