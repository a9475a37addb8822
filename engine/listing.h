// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder's verb files: the names that QDir::entryList({"*.json"},
// QDir::Files, QDir::NoSort) gives, in its order, read from the folder itself
// on a native file system, without the QFileInfo that QDir makes of each;
// there also the names QDir leaves out as not UTF-8, in their place. Each
// entry is classified once, here, into the kind its reading goes by.

#ifndef LISTING_H
#define LISTING_H

#include "fileinput.h"

#include <QDir>
#include <QList>
#include <QString>

#include <optional>

// A verb file as the folder's listing found it.
struct ListedEntry
{
    // For a name that is not UTF-8, each byte of it that is not, and each
    // '%', as %XX: what the name is, in a form a QString holds.
    QString name;
    QString path; // the folder's path, a '/' and the name
    FileKind kind = FileKind::QFilePath;
};

// Empty if the folder cannot be listed.
std::optional<QList<ListedEntry>> listVerbFiles(const QDir &folder);

// Whether the listing takes a file of this name, its type aside: one that
// ends in ".json", letter case ignored, and is not hidden.
bool listingTakesName(const QString &name);

#endif // LISTING_H
