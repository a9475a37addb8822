// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "engine.h"

#include <QMainWindow>

class QHBoxLayout;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QVBoxLayout;

// The one window: a form typed into inputEdit is looked up in allVerbs when
// generateButton is clicked; the translation goes to resultEdit and the verb's
// conjugation to conjugationTable.
//
// The look-up credits the trimmed text to the first binyan that holds it
// exactly among its past, present and future forms: verbs by lemma, and
// within a verb its binyanim in the order of binyanimInLookUpOrder
// (engine/lookup.h). It scans the library on each click, with no index.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Rebuilds conjugationTable from nothing with every binyan of the verb.
    void showVerb(const Verb &verb);

private slots:
    void onGenerateClicked();

private:
    // Not owning: Qt's parent-child tree owns every widget and layout.
    QVBoxLayout *mainLayout;
    QHBoxLayout *topRow;
    QHBoxLayout *bottomRow;
    QVBoxLayout *inputColumn;
    QVBoxLayout *buttonColumn;
    QVBoxLayout *tableColumn;
    QTextEdit *inputEdit;
    QTableWidget *conjugationTable;
    QTextEdit *resultEdit;
    QPushButton *generateButton;
    VerbMap allVerbs;
};

#endif // MAINWINDOW_H
