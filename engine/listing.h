// The folder's verb files as QDir::entryList({"*.json"}, QDir::Files,
// QDir::NoSort) names them, in its order (by name, ignoring case), read from
// the folder itself on a native file system: QDir makes a QFileInfo of every
// entry, which the loader does not need.

#ifndef LISTING_H
#define LISTING_H

#include <QDir>
#include <QList>
#include <QString>

// A verb file as the folder's listing found it.
struct ListedEntry
{
    QString name;
    QString path;
    // Seen as a regular file, not a link, and named by a path of the native
    // file system (QDir takes a name that begins with ':' for a resource).
    bool regular = false;
};

QList<ListedEntry> listVerbFiles(const QDir &folder);

#endif // LISTING_H
