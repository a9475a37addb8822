#include "fileinput.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

#include <algorithm>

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
