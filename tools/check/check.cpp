// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks verb files and folders of them as the window would read them, and
// prints each mistake with its place on standard output, then a summary. A
// path that cannot be read is told on standard error.

#include "commandline.h"
#include "engine/checkoutput.h"
#include "engine/pathcheck.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

void print(std::FILE *stream, const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stream);
    std::fputc('\n', stream);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks verb files, and folders of them, as the Hebrew verb finder would read them, and "
        "tells each mistake with its place: FILE:LINE:COLUMN: error|warning: MESSAGE."));
    parser.addPositionalArgument(QStringLiteral("paths"), QStringLiteral("Verb files and folders to check."),
                                 QStringLiteral("FILE|FOLDER..."));
    const QCommandLineOption jsonOption(
        QStringLiteral("json"),
        QStringLiteral("Print the findings as JSON Lines, one object each, and the summary as the last."));
    parser.addOption(jsonOption);
    if (const std::optional<int> done = parseCommandLine(parser, application.arguments()))
        return *done;
    const QStringList paths = parser.positionalArguments();
    if (paths.isEmpty())
        return usageError(QStringLiteral("no file or folder to check"));
    const bool json = parser.isSet(jsonOption);

    CheckTotals totals;
    bool unreadable = false;
    for (const QString &path : paths) {
        const PathCheck check = checkPath(path);
        if (!check.unreadable.isEmpty()) {
            unreadable = true;
            std::fflush(stdout);
            tellError(QStringLiteral("%1: cannot read: %2").arg(path, check.unreadable));
            continue;
        }
        for (const FileCheck &file : check.files) {
            totals.add(file);
            if (json) {
                for (const QByteArray &line : findingJsonLines(file))
                    print(stdout, line);
            } else {
                for (const QString &line : findingLines(file))
                    print(stdout, line.toUtf8());
            }
        }
    }
    print(stdout, json ? summaryJsonLine(totals) : summaryLine(totals).toUtf8());
    // A full disk or a closed pipe must not pass for a finished check.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        tellError(QStringLiteral("cannot write the findings"));
        return 2;
    }
    if (unreadable)
        return 2;
    return totals.errors > 0 ? 1 : 0;
}
