// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain-text report of a verb library, with Hebrew labels: every verb,
// and under each of its binyanim the translation and every form with its key.

#ifndef REPORT_H
#define REPORT_H

#include "engine.h"

QString verbReport(const VerbMap &verbs);

#endif // REPORT_H
