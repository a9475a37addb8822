// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include "engine/lookup.h"
#include "engine/vocabulary.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The input field and the table both wear this sheet, so a change here shows in both.
const char editSheet[] =
    "background: #FFFF99; color: black; border: 2px solid black; subcontrol-position: top;";

// The button's sheet is fixed to the character, the blanks after each
// min-height included.
const char buttonSheet[] = "\n"
                           "  QPushButton {\n"
                           "      background: white;\n"
                           "      color: black;\n"
                           "      min-width: 100px;\n"
                           "      min-height: 25px;      \n"
                           "      max-width: 100px;\n"
                           "      max-height: 25px;\n"
                           "      font-size: 20px;\n"
                           "      font-weight: bold;\n"
                           "  }\n"
                           "\n"
                           "  QPushButton:pressed {\n"
                           "      background: gray;\n"
                           "      color: white;\n"
                           "      min-width: 105px;\n"
                           "      min-height: 30px;      \n"
                           "      max-width: 105px;\n"
                           "      max-height: 30px;\n"
                           "  }";

} // namespace

// The window appears only after loadAllVerbs has returned, since main calls show once this
// constructor is done. The widgets are then made, placed in nested layouts and styled, and the
// finished tree is handed to the window last.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // All loading happens before the first widget exists.
    allVerbs = loadAllVerbs(QString::fromUtf8(verbFolderPath));

    auto *centralWidget = new QWidget;

    mainLayout = new QVBoxLayout;
    topRow = new QHBoxLayout;
    bottomRow = new QHBoxLayout;
    inputColumn = new QVBoxLayout;
    buttonColumn = new QVBoxLayout;
    tableColumn = new QVBoxLayout;

    inputEdit = new QTextEdit;
    // The table starts as a child of the window, the other widgets without a parent. Setting the
    // layout on the central widget below makes that widget the parent of them all, and so their
    // owner.
    conjugationTable = new QTableWidget(this);
    resultEdit = new QTextEdit;
    resultEdit->setReadOnly(true);
    generateButton = new QPushButton(QStringLiteral("Generate"));

    mainLayout->addLayout(topRow);
    mainLayout->addLayout(bottomRow);
    // The order of these three calls is the order on screen, which starts from the right under the
    // right-to-left direction set below: input, button, table.
    topRow->addLayout(inputColumn);
    topRow->addLayout(buttonColumn);
    topRow->addLayout(tableColumn);

    bottomRow->addWidget(resultEdit);
    inputColumn->addWidget(inputEdit);
    buttonColumn->addWidget(generateButton);
    tableColumn->addWidget(conjugationTable);

    setLayoutDirection(Qt::RightToLeft);
    conjugationTable->setLayoutDirection(Qt::RightToLeft);

    // Without a selector the rule reaches the child widgets too, so the sheets set on them next
    // override it where they differ.
    centralWidget->setStyleSheet(QStringLiteral("background: #FFFFFF; border: 2px solid black;"));
    inputEdit->setStyleSheet(QString::fromUtf8(editSheet));
    conjugationTable->setStyleSheet(QString::fromUtf8(editSheet));
    resultEdit->setStyleSheet(
        QStringLiteral("background: #FFFFCC; color: black; border: 2px solid black; "
                       "subcontrol-position: bottom; max-height: 150; min-height: 150;"));
    generateButton->setStyleSheet(QString::fromUtf8(buttonSheet));

    connect(generateButton, &QPushButton::clicked, this, &MainWindow::onGenerateClicked);

    centralWidget->setLayout(mainLayout);
    setCentralWidget(centralWidget);
}

MainWindow::~MainWindow() = default;

void MainWindow::onGenerateClicked()
{
    // Only blanks and line ends around the text are dropped; those inside it stay part of the
    // query. An empty field is looked up like any other text.
    const QString query = inputEdit->toPlainText().trimmed();
    const Answer answer = lookUpForm(allVerbs, query);
    if (answer.verb) {
        // The iterator in answer.binyan is read only after answer.verb has been tested. The
        // translation is that of the matched binyan alone, while the table shows every binyan of
        // the verb.
        resultEdit->setPlainText(QStringLiteral("Translation: ") + answer.binyan.value().translation);
        showVerb(*answer.verb);
        return;
    }
    resultEdit->setPlainText(QStringLiteral("פועל לא נמצא."));
}

void MainWindow::showVerb(const Verb &verb)
{
    // Clearing removes the items and the headers but keeps the table's size, so the rows are
    // removed separately. The labels come after the column count, as a label without a column
    // would be ignored.
    conjugationTable->clear();
    conjugationTable->setRowCount(0);
    conjugationTable->setColumnCount(4);
    conjugationTable->setHorizontalHeaderLabels(
        {QStringLiteral("גוף"), pastKey.text(), presentKey.text(), futureKey.text()});

    // The index of the next row to insert, equal to the row count at each insertion. A binyan
    // takes 12 rows, a heading, ten persons and a blank one, so the second heading lands in row
    // 12. Each row is inserted before its items are set, as the table takes no item outside its
    // range.
    int row = 0;
    for (auto it = verb.binyanim.constBegin(); it != verb.binyanim.constEnd(); ++it) {
        const Hatya &hatya = it.value().hatya;
        conjugationTable->insertRow(row);
        conjugationTable->setItem(
            row, 0, new QTableWidgetItem(QStringLiteral("=== ") + it.key() + QStringLiteral(" ===")));
        ++row;
        for (const PersonRow &personRow : personRows()) {
            const QString &person = personRow.person;
            // Six of the ten persons have no present key and get an empty cell. For הם the key is
            // רבים. A form that the verb lacks also shows as an empty cell, since value() gives an
            // empty string for a missing key.
            const QString present =
                personRow.presentKey.isEmpty() ? QString() : hatya.present.value(personRow.presentKey);
            conjugationTable->insertRow(row);
            conjugationTable->setItem(row, 0, new QTableWidgetItem(person));
            conjugationTable->setItem(row, 1, new QTableWidgetItem(hatya.past.value(person)));
            conjugationTable->setItem(row, 2, new QTableWidgetItem(present));
            conjugationTable->setItem(row, 3, new QTableWidgetItem(hatya.future.value(person)));
            ++row;
        }
        conjugationTable->insertRow(row);
        ++row;
    }

    conjugationTable->setLayoutDirection(Qt::RightToLeft);
    conjugationTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The widths are measured from the cells, so this has to follow the filling. The last column,
    // the future, then takes whatever width is left.
    conjugationTable->resizeColumnsToContents();
    conjugationTable->horizontalHeader()->setStretchLastSection(true);
}
