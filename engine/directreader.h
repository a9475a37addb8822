// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The direct reader: a verb file read straight into the records in one pass,
// without the tree of Qt's JSON parser, which costs more than the records.
// It gives up on anything else, which then goes to the parser.

#ifndef DIRECTREADER_H
#define DIRECTREADER_H

#include "engine.h"

#include <QByteArrayView>

// The verb of a file of UTF-8 text (line ends as LF) that holds the verb
// file's own members and nothing else, binyanim, tenses and persons by the
// vocabulary's names, and strings of UTF-8 without escapes, control characters
// or a leading BOM, in any order and with any blanks; a member given twice
// counts the last time, as the parser counts it. Every file of the library
// is such a file. False, with verb left as it was, for any other file.
// For every file in the library's own shape it gives the Verb of the parser's
// path (tst_lexicon reads the library both ways); for the other files it
// takes, the reader's differential fuzzer holds it to the same.
bool readVerbDirectly(QByteArrayView text, Verb *verb);

#endif // DIRECTREADER_H
