// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The findings of hebrewverbs-check as lines: "FILE:LINE:COLUMN: error: ..."
// for a reader, or JSON Lines for a program, and the summary that ends them.

#ifndef CHECKOUTPUT_H
#define CHECKOUTPUT_H

#include "filecheck.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct CheckTotals
{
    qsizetype files = 0;
    qsizetype errors = 0;
    qsizetype warnings = 0;

    void add(const FileCheck &file);
};

// A line per finding, without its line end: "FILE:LINE:COLUMN: SEVERITY:
// MESSAGE", or "FILE: SEVERITY: MESSAGE" for the whole file; then a note of
// the findings that are counted but not described, if any.
QList<QString> findingLines(const FileCheck &file);

// The same as one JSON object each, compact: "file", "line" and "column"
// (left out for the whole file), "severity", "kind" and "message".
QList<QByteArray> findingJsonLines(const FileCheck &file);

// "2 files checked: 1 error, 3 warnings".
QString summaryLine(const CheckTotals &totals);

// {"summary":{"errors":1,"files":2,"warnings":3}}
QByteArray summaryJsonLine(const CheckTotals &totals);

#endif // CHECKOUTPUT_H
