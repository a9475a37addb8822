// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines of UTF-8 text from a file or a pipe, read as they come: a line that
// is not UTF-8, or holds a NUL byte, is passed over with a message, so that
// binary input costs a few lines on standard error and no more.

#ifndef TEXTINPUT_H
#define TEXTINPUT_H

#include <QIODevice>
#include <QString>

#include <functional>

// Calls onLine with each line, without its line end (LF or CR LF) and, on the
// first line, without a UTF-8 byte-order mark. Returns the number of lines
// passed over; the first few are told on standard error, naming the input.
qsizetype readTextLines(QIODevice &input, const QString &inputName,
                        const std::function<void(const QString &line)> &onLine);

#endif // TEXTINPUT_H
