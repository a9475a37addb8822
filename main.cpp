// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include <QApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // The window loads the verb library on every processor at once, and each
    // pool thread's heap must then grow in one step rather than a page at a
    // time under the lock that every thread of the process waits for. The
    // pad is address space only; docs/performance.md has what it saves.
    mallopt(M_TOP_PAD, 64 << 20);
#endif
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    return app.exec();
}
