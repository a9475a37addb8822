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

// read(data, room) gives what it read, 0 at the end, -1 on an error. A read
// that returns less than was asked for has met the file's end, so a file is
// read without a look at its size.
template <typename Read>
void readWholeFile(Read read, QByteArray &bytes)
{
    bytes.resize(std::max<qsizetype>(bytes.capacity(), 4096));
    qsizetype size = 0;
    for (qint64 got; (got = read(bytes.data() + size, bytes.size() - size)) > 0;) {
        size += got;
        if (size < bytes.size())
            break;
        bytes.resize(2 * size);
    }
    bytes.resize(size);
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

} // namespace

bool readFileBytes(const QString &filePath, QByteArray &bytes)
{
    QFile file(filePath);
    // Unbuffered: the whole file is read at once, so a buffer of the device's
    // own would only be filled and copied out again.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    readWholeFile([&file](char *data, qsizetype room) { return file.read(data, room); }, bytes);
    return true;
}

bool readRegularFileBytes(const QString &filePath, QByteArray &bytes)
{
#ifdef Q_OS_UNIX
    const QByteArray nativePath = QFile::encodeName(filePath);
    int fd;
    do
        fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    // QFile will not open a folder; one put in the file's place since the
    // listing opens here, and fails to read.
    bool isFolder = false;
    readWholeFile(
        [fd, &isFolder](char *data, qsizetype room) {
            ssize_t got;
            do
                got = ::read(fd, data, size_t(room));
            while (got < 0 && errno == EINTR);
            isFolder = got < 0 && errno == EISDIR;
            return qint64(got);
        },
        bytes);
    ::close(fd);
    return !isFolder;
#else
    return readFileBytes(filePath, bytes);
#endif
}

bool readRegularFileOnly(const QString &path, QByteArray &bytes, QString &why, qsizetype limit)
{
#ifdef Q_OS_UNIX
    const QByteArray nativePath = QFile::encodeName(path);
    int fd;
    do
        fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A socket cannot be opened at all; say what it is.
        struct stat status;
        why = errno == ENXIO && ::stat(nativePath.constData(), &status) == 0 ? fileTypeText(status.st_mode)
                                                                             : errorText(errno);
        return false;
    }
    struct stat status;
    const bool statted = ::fstat(fd, &status) == 0;
    if (!statted || !S_ISREG(status.st_mode)) {
        why = statted ? fileTypeText(status.st_mode) : errorText(errno);
        ::close(fd);
        return false;
    }
    int error = 0;
    qsizetype left = limit < 0 ? std::numeric_limits<qsizetype>::max() : limit;
    readWholeFile(
        [fd, &error, &left](char *data, qsizetype room) {
            if (left == 0)
                return qint64(0);
            ssize_t got;
            do
                got = ::read(fd, data, size_t(std::min(room, left)));
            while (got < 0 && errno == EINTR);
            if (got < 0)
                error = errno;
            else
                left -= got;
            return qint64(got);
        },
        bytes);
    ::close(fd);
    if (error != 0) {
        why = errorText(error);
        return false;
    }
    return true;
#else
    const QFileInfo info(path);
    if (!info.isFile()) {
        why = info.isDir() ? QStringLiteral("a folder") : QStringLiteral("not a regular file");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return false;
    }
    bytes = limit < 0 ? file.readAll() : file.read(limit);
    return true;
#endif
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
