// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/parallelloader.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    padHeapForParallelLoading();
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    return app.exec();
}
