// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folderload.h"

#include "listing.h"
#include "parallelloader.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageLogger>

#include <atomic>

namespace {

std::atomic<void (*)()> afterListing{nullptr};

} // namespace

FolderLoad loadVerbFolder(const QString &folderPath)
{
    FolderLoad load;
    // As QDir takes the path: an empty one is the working folder.
    const QDir folder(folderPath);
    const QFileInfo info(folder.path());
    if (!info.exists()) {
        load.folder = FolderLoad::Missing;
        return load;
    }
    if (!info.isDir()) {
        load.folder = FolderLoad::NotAFolder;
        return load;
    }
    // A folder that cannot be listed lists as empty; it is told apart, or it
    // would pass for one.
    const std::optional<QList<ListedEntry>> files = listVerbFiles(folder);
    if (!files) {
        load.folder = FolderLoad::Unreadable;
        return load;
    }
    if (void (*const hook)() = afterListing.load())
        hook();
    load.verbs = loadListedFiles(*files);
    return load;
}

void writeFolderWarning(FolderLoad::Folder folder, const QString &folderPath)
{
    switch (folder) {
    case FolderLoad::Read:
        break;
    case FolderLoad::Missing:
    case FolderLoad::NotAFolder:
        QMessageLogger().warning() << "Folder does not exist:" << folderPath;
        break;
    case FolderLoad::Unreadable:
        QMessageLogger().warning() << "Cannot read folder:" << folderPath;
        break;
    }
}

void setAfterListingHook(void (*hook)())
{
    afterListing.store(hook);
}
