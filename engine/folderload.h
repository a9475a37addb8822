// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One load of a verb folder and its outcome: the library, and whether the
// folder could be read at all. loadAllVerbs tells the outcome in the message
// log; the tools choose their exit status and messages by it, so that the
// folder is looked at once, by the load itself.

#ifndef FOLDERLOAD_H
#define FOLDERLOAD_H

#include "engine.h"

#include <QString>

struct FolderLoad
{
    enum Folder { Read, Missing, NotAFolder, Unreadable };

    Folder folder = Read;
    VerbMap verbs; // empty unless the folder was read
};

// Lists and reads the folder as loadAllVerbs does, writing every file's
// line, but not the folder's own: a folder that is missing, not a folder or
// cannot be listed is only told in the outcome.
FolderLoad loadVerbFolder(const QString &folderPath);

// The line loadAllVerbs writes for a folder it cannot read; none for Read.
void writeFolderWarning(FolderLoad::Folder folder, const QString &folderPath);

// For tests: when set, called on the loading thread once a folder is listed
// and before any of its files is opened, so that a test can change the
// folder in between, as another program may.
void setAfterListingHook(void (*hook)());

#endif // FOLDERLOAD_H
