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

#endif // PARALLELLOADER_H
