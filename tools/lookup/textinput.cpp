// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textinput.h"

#include "commandline.h"

#include <cstring>

namespace {

// Past this many, lines passed over are only counted.
constexpr qsizetype toldLines = 10;

} // namespace

qsizetype readTextLines(QIODevice &input, const QString &inputName,
                        const std::function<void(const QString &line)> &onLine)
{
    qsizetype lineNumber = 0;
    qsizetype passedOver = 0;
    QByteArray line;
    bool holdsNul = false;

    // Ends the line gathered so far, reports or delivers it, and resets the state for the next
    // one. Lines passed over are numbered too, so the numbers match the input.
    const auto endLine = [&] {
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        if (lineNumber == 1 && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        if (holdsNul || !line.isValidUtf8()) {
            // The count goes up for each bad line, told or not: of 13 such lines, 10 get a message
            // and the closing one speaks of 3 more.
            if (++passedOver <= toldLines)
                tellError(QStringLiteral("%1, line %2: %3; the line is passed over")
                              .arg(inputName)
                              .arg(lineNumber)
                              .arg(holdsNul
                                       ? QStringLiteral("a NUL byte, which no text holds")
                                       : QStringLiteral("not UTF-8 (convert a text in another encoding "
                                                        "first, e.g. with iconv -f WINDOWS-1255 -t UTF-8)")));
        } else {
            onLine(QString::fromUtf8(line));
        }
        line.clear();
        holdsNul = false;
    };

    char buffer[65536];
    for (;;) {
        const qint64 size = input.read(buffer, sizeof buffer);
        if (size <= 0)
            break;
        const char *const end = buffer + size;
        for (const char *p = buffer; p < end;) {
            // The byte of a line feed never occurs inside a longer UTF-8 sequence, so cutting at
            // it splits no character. A character cut by the buffer's end is whole again in line
            // before endLine checks it.
            const char *const newline = static_cast<const char *>(std::memchr(p, '\n', end - p));
            const char *const stop = newline ? newline : end;
            // A line with a NUL is passed over whole: what follows it is not
            // kept, so that a binary stream without line ends fills no memory.
            if (!holdsNul) {
                if (std::memchr(p, '\0', stop - p)) {
                    holdsNul = true;
                    line.clear();
                } else {
                    line.append(p, stop - p);
                }
            }
            // The rest of the buffer is an unfinished line, which stays in line until the next
            // read continues it.
            if (!newline)
                break;
            endLine();
            p = newline + 1;
        }
    }
    // A last line may lack its line feed. One with a NUL has had its bytes cleared, so the flag
    // must be asked as well.
    if (!line.isEmpty() || holdsNul)
        endLine();
    if (passedOver > toldLines)
        tellError(QStringLiteral("%1: %2 more lines that are not text passed over")
                      .arg(inputName)
                      .arg(passedOver - toldLines));
    return passedOver;
}
