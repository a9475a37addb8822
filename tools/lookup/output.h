// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tool writes: a compact text for a person, one block per word, or
// JSON Lines for a program, one object per word; and the study list of a
// text in both forms.

#ifndef OUTPUT_H
#define OUTPUT_H

#include "studylist.h"

#include "engine/lookup.h"

#include <QString>

QString wordText(const QString &word, const QList<Reading> &readings, bool withTables);
QString wordJson(const QString &word, const QList<Reading> &readings, bool withTables);

QString studyListText(const StudyList &list, bool withTables);
QString studyListJson(const StudyList &list, bool withTables);

#endif // OUTPUT_H
