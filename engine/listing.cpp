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

// QDir::Files without QDir::System, for one folder entry: a regular file, or a
// symbolic link to anything but a folder; neither a folder nor a broken link,
// FIFO, socket or device. Only a link or an entry of unknown type is looked at.
bool listedAsFile(const QByteArray &folderPath, const char *name, unsigned char type)
{
    if (type == DT_REG)
        return true;
    if (type != DT_LNK && type != DT_UNKNOWN)
        return false;
    const QByteArray path = folderPath + name;
    struct stat status;
    if (type == DT_UNKNOWN) {
        if (::lstat(path.constData(), &status) != 0)
            return false;
        if (!S_ISLNK(status.st_mode))
            return S_ISREG(status.st_mode);
    }
    return ::stat(path.constData(), &status) == 0 && !S_ISDIR(status.st_mode);
}

// What QDir::entryList gives, read from the folder itself. QDir's rules
// stand: names that are not UTF-8 and hidden names are left out, and ties in
// the order fall as QDir's sort lets them fall.
QList<ListedEntry> nativeVerbFiles(const QDir &folder)
{
    const QByteArray nativePath = QFile::encodeName(folder.path()) + '/';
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
        bool regular;
    };
    const QRegularExpression names = verbFileNames();
    std::vector<Entry> entries;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView nativeName(entry->d_name);
        if (!nativeName.isValidUtf8())
            continue;
        QString name = decodeName(nativeName);
        if (!takesName(name, names) || !listedAsFile(nativePath, entry->d_name, entry->d_type))
            continue;
        QString sortKey = name.toLower();
        const bool regular = entry->d_type == DT_REG && !name.startsWith(u':');
        entries.push_back({std::move(name), std::move(sortKey), regular});
    }
    ::closedir(dir);
    // QDir's algorithm with QDir's comparisons on the same sequence, so equal
    // keys end up in QDir's order too.
    if (entries.size() > 1) {
        std::sort(entries.begin(), entries.end(),
                  [](const Entry &a, const Entry &b) { return a.sortKey.compare(b.sortKey) < 0; });
    }
    QList<ListedEntry> files;
    files.reserve(qsizetype(entries.size()));
    for (const Entry &entry : entries)
        files.append({entry.name, folder.filePath(entry.name), entry.regular});
    return files;
}

#endif

} // namespace

// A folder that Qt serves itself, such as the resources, is listed by QDir.
QList<ListedEntry> listVerbFiles(const QDir &folder)
{
#ifdef _DIRENT_HAVE_D_TYPE
    if (QFileInfo(folder.path()).isNativePath())
        return nativeVerbFiles(folder);
#endif
    QList<ListedEntry> files;
    for (const QString &name : folder.entryList({verbFileFilter.toString()}, QDir::Files, QDir::NoSort))
        files.append({name, folder.filePath(name)});
    return files;
}

bool listingTakesName(const QString &name)
{
    return takesName(name, verbFileNames());
}
