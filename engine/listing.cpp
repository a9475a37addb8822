// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listing.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr QStringView verbFileFilter = u"*.json";

// The filter as QDir matches it: its wildcard, letter case ignored. Each
// listing makes its own, as one may run on each of several threads.
QRegularExpression verbFileNames()
{
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(verbFileFilter.toString()),
                              QRegularExpression::CaseInsensitiveOption);
}

bool takesName(const QString &name, const QRegularExpression &verbFileNames)
{
    return !name.isEmpty() && !name.startsWith(u'.') && verbFileNames.match(name).hasMatch();
}

#ifdef _DIRENT_HAVE_D_TYPE

// The kind of a folder entry that QDir::Files without QDir::System lists: a
// regular file, or a symbolic link to anything but a folder. Nothing for a
// folder, a broken link, a FIFO, a socket or a device. Only a link or an
// entry of unknown type is looked at.
std::optional<FileKind> listedKind(const QByteArray &folderPath, const char *name, unsigned char type)
{
    if (type == DT_REG)
        return FileKind::RegularFile;
    if (type != DT_LNK && type != DT_UNKNOWN)
        return {};
    const QByteArray path = folderPath + name;
    struct stat status;
    if (type == DT_UNKNOWN) {
        if (::lstat(path.constData(), &status) != 0)
            return {};
        if (!S_ISLNK(status.st_mode))
            return S_ISREG(status.st_mode) ? std::optional(FileKind::RegularFile) : std::nullopt;
    }
    if (::stat(path.constData(), &status) != 0 || S_ISDIR(status.st_mode))
        return {};
    return S_ISREG(status.st_mode) ? FileKind::LinkToRegularFile : FileKind::LinkToOtherFile;
}

// The length of the UTF-8 sequence at the start of bytes, 0 if none begins there.
qsizetype utf8SequenceLength(QByteArrayView bytes)
{
    for (qsizetype length = 1; length <= std::min<qsizetype>(4, bytes.size()); ++length) {
        if (bytes.first(length).isValidUtf8())
            return length;
    }
    return 0;
}

// A name that is not UTF-8, each byte of it that is not, and each '%', as
// %XX, so that the one line it gets says which file it is.
QString escapedName(QByteArrayView name)
{
    QByteArray escaped;
    for (qsizetype at = 0; at < name.size();) {
        const qsizetype length = utf8SequenceLength(name.sliced(at));
        if (length == 0 || name.at(at) == '%') {
            escaped += '%' + QByteArray::number(uchar(name.at(at)), 16).toUpper().rightJustified(2, '0');
            ++at;
        } else {
            escaped += name.sliced(at, length);
            at += length;
        }
    }
    return QString::fromUtf8(escaped);
}

// What QDir::entryList gives, read from the folder itself, with names that
// are not UTF-8, which it leaves out, and names that begin with ':', which it
// takes for resources, as the files of the folder they are. Hidden names are
// left out, and ties in the order fall as QDir's sort lets them fall.
std::optional<QList<ListedEntry>> nativeVerbFiles(const QDir &folder)
{
    const QString folderPath = folder.path().endsWith(u'/') ? folder.path() : folder.path() + u'/';
    const QByteArray nativePath = QFile::encodeName(folderPath);
    DIR *const dir = ::opendir(nativePath.constData());
    if (!dir)
        return {};
    // QDir decodes a name as part of its path, so a BOM that begins the name
    // is a character of it.
    QStringDecoder decodeName(QStringDecoder::Utf8,
                              QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    struct Entry
    {
        QString name;
        QString sortKey;
        FileKind kind;
    };
    const QRegularExpression names = verbFileNames();
    std::vector<Entry> entries;
    std::vector<Entry> notUtf8;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView nativeName(entry->d_name);
        const bool utf8 = nativeName.isValidUtf8();
        QString name = utf8 ? decodeName(nativeName) : escapedName(nativeName);
        if (!takesName(name, names))
            continue;
        const std::optional<FileKind> kind = listedKind(nativePath, entry->d_name, entry->d_type);
        if (!kind)
            continue;
        QString sortKey = name.toLower();
        (utf8 ? entries : notUtf8)
            .push_back({std::move(name), std::move(sortKey), utf8 ? *kind : FileKind::NameNotUtf8});
    }
    ::closedir(dir);
    // QDir's algorithm with QDir's comparisons on the same sequence, so equal
    // keys end up in QDir's order too; the names QDir leaves out go after
    // those that equal them.
    const auto before = [](const Entry &a, const Entry &b) { return a.sortKey.compare(b.sortKey) < 0; };
    if (entries.size() > 1)
        std::sort(entries.begin(), entries.end(), before);
    if (!notUtf8.empty()) {
        std::stable_sort(notUtf8.begin(), notUtf8.end(), before);
        std::vector<Entry> merged;
        merged.reserve(entries.size() + notUtf8.size());
        std::merge(std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()),
                   std::make_move_iterator(notUtf8.begin()), std::make_move_iterator(notUtf8.end()),
                   std::back_inserter(merged), before);
        entries = std::move(merged);
    }
    QList<ListedEntry> files;
    files.reserve(qsizetype(entries.size()));
    for (const Entry &entry : entries)
        files.append({entry.name, folderPath + entry.name, entry.kind});
    return files;
}

#endif

} // namespace

// A folder that Qt serves itself, such as the resources, is listed by QDir.
std::optional<QList<ListedEntry>> listVerbFiles(const QDir &folder)
{
#ifdef _DIRENT_HAVE_D_TYPE
    if (QFileInfo(folder.path()).isNativePath())
        return nativeVerbFiles(folder);
#endif
    // A folder that cannot be listed lists as empty.
    if (!folder.isReadable())
        return {};
    QList<ListedEntry> files;
    for (const QString &name : folder.entryList({verbFileFilter.toString()}, QDir::Files, QDir::NoSort))
        files.append({name, folder.filePath(name), FileKind::QFilePath});
    return files;
}

bool listingTakesName(const QString &name)
{
    return takesName(name, verbFileNames());
}
