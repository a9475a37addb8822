// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// makeverbs FOLDER COUNT: writes COUNT synthetic verb files into FOLDER.
#include "syntheticverbs.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = args.size() == 3;
    // COUNT is read only when both arguments are there. toInt clears ok for text that is no
    // number, so the 0 it then returns is refused, while a typed 0 passes.
    const int count = ok ? args.at(2).toInt(&ok) : 0;
    if (!ok || count < 0) {
        QTextStream(stderr) << "usage: makeverbs FOLDER COUNT\n";
        return 2;
    }
    if (!writeSyntheticVerbFolder(args.at(1), count)) {
        QTextStream(stderr) << "makeverbs: cannot write into " << args.at(1) << '\n';
        return 1;
    }
    return 0;
}
