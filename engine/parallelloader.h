// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the listed verb files on Qt's global thread pool and merging them,
// on the calling thread and in visiting order, into the library.

#ifndef PARALLELLOADER_H
#define PARALLELLOADER_H

#include "engine.h"
#include "listing.h"

// Reads every file and keeps each verb with a lemma, a later file replacing
// an earlier one of the same lemma. The map, and every message, on the
// calling thread, come out as from reading one file after the other there.
VerbMap loadListedFiles(const QList<ListedEntry> &files);

// For a program's main, before its first load: the pool's threads read the
// library at once, and each one's heap must then grow in one step rather
// than a page at a time under the lock that every thread of the process
// waits for. The pad is address space only; docs/performance.md has what it
// saves. Nothing where the C library is not glibc.
void padHeapForParallelLoading();

#endif // PARALLELLOADER_H
