// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The paths given to hebrewverbs-check: a verb file, or a folder of them as
// the window's listing takes it, read so that no FIFO or device can block.

#ifndef PATHCHECK_H
#define PATHCHECK_H

#include "filecheck.h"

#include <QList>
#include <QString>

struct PathCheck
{
    QList<FileCheck> files;
    QString unreadable; // why the path cannot be read; empty once it is checked
};

// A verb file; or a folder: the files that the window's listing takes, in its
// order, with the lemmas that two of them share, and after them the files it
// leaves out that hold a verb. A FIFO, a socket or a device is never read.
PathCheck checkPath(const QString &path);

#endif // PATHCHECK_H
