// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder's verb files: the names that QDir::entryList({"*.json"},
// QDir::Files, QDir::NoSort) gives, in its order, read from the folder itself
// on a native file system, without the QFileInfo that QDir makes of each.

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

// Whether the listing takes a file of this name, its type aside: one that
// ends in ".json", letter case ignored, and is not hidden.
bool listingTakesName(const QString &name);

#endif // LISTING_H
