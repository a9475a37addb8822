// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Deterministic synthetic verb folders for benchmarks and large-folder tests:
// verb number i always gets the same root, binyanim and forms.

#ifndef SYNTHETICVERBS_H
#define SYNTHETICVERBS_H

#include <QByteArray>
#include <QString>

// The lemma of verb number index: its root letters, unique for every index.
QString syntheticLemma(int index);

// A plain ASCII file name, unique for every index.
QString syntheticFileName(int index);

// A complete verb file: 1 to 7 binyanim, each with all 24 forms.
QByteArray syntheticVerbJson(int index);

// Writes verbs 0 to count - 1 into folder (created if needed); false on a
// write error.
bool writeSyntheticVerbFolder(const QString &folder, int count);

#endif // SYNTHETICVERBS_H
