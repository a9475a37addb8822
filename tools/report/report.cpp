// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints HebrewLevel1's report of the verb folder fixed at build time to
// standard output as UTF-8. The loader's log lines go to standard error as
// Qt's message log writes them, so the output can be redirected to a file.

#include "engine/report.h"
#include "engine.h"
#include "engine/folderload.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc > 1) {
        std::fprintf(stderr, "usage: %s\n(the report takes no arguments)\n", argv[0]);
        return 2;
    }
    // HebrewLevel1's report, from the one load whose outcome also gives the
    // exit status.
    const QString folderPath = QString::fromUtf8(verbFolderPath);
    const FolderLoad load = loadVerbFolder(folderPath);
    writeFolderWarning(load.folder, folderPath);
    const QByteArray report = verbReport(load.verbs).toUtf8();
    // The loader has told why; a library that cannot be read is no empty one.
    if (load.folder == FolderLoad::Unreadable)
        return 1;
    // A full disk or a closed pipe must not pass for a finished report.
    if (std::fwrite(report.constData(), 1, report.size(), stdout) != std::size_t(report.size())
        || std::fflush(stdout) != 0) {
        std::perror("hebrewverbs-report: cannot write the report");
        return 1;
    }
    return 0;
}
