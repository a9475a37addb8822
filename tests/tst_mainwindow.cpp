// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/folderload.h"
#include "mainwindow.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

// The window's widgets and layouts, found by walking its layout tree as a
// reader of the window would see it: a column of two rows, the upper one holding
// three columns of one widget each.
struct WindowParts
{
    // Stops at the first level that does not match, so whatever was not reached keeps its null
    // default. A changed layout therefore makes isComplete() false instead of crashing the test.
    explicit WindowParts(MainWindow &window)
    {
        // A window without a central widget yields null here, and qobject_cast also gives null for
        // a null or differently typed layout, so one check below covers these cases.
        central = window.centralWidget();
        mainLayout = central ? qobject_cast<QVBoxLayout *>(central->layout()) : nullptr;
        // The count is checked before the items are used because itemAt() returns null past the
        // end and the next lines dereference its result.
        if (!mainLayout || mainLayout->count() != 2)
            return;
        topRow = qobject_cast<QHBoxLayout *>(mainLayout->itemAt(0)->layout());
        bottomRow = qobject_cast<QHBoxLayout *>(mainLayout->itemAt(1)->layout());
        if (!topRow || !bottomRow || topRow->count() != 3 || bottomRow->count() != 1)
            return;
        // Each upper column is a vertical layout of its own around one widget. An item that holds
        // a widget directly, or a column with a different number of entries, gives null.
        const auto onlyWidget = [](QLayoutItem *item) -> QWidget * {
            auto *column = qobject_cast<QVBoxLayout *>(item->layout());
            return column && column->count() == 1 ? column->itemAt(0)->widget() : nullptr;
        };
        inputEdit = qobject_cast<QTextEdit *>(onlyWidget(topRow->itemAt(0)));
        generateButton = qobject_cast<QPushButton *>(onlyWidget(topRow->itemAt(1)));
        conjugationTable = qobject_cast<QTableWidget *>(onlyWidget(topRow->itemAt(2)));
        // The result box sits directly in its row, without a column layout around it, so
        // onlyWidget would return null for it.
        resultEdit = qobject_cast<QTextEdit *>(bottomRow->itemAt(0)->widget());
    }

    // Checking the four widgets is enough: they can be set only after the central widget, the main
    // layout and both rows were found.
    bool isComplete() const
    {
        return inputEdit && generateButton && conjugationTable && resultEdit;
    }

    // These pointers are borrowed. The window owns the widgets and layouts, so a WindowParts must
    // not be used after its window is gone.
    QWidget *central = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QHBoxLayout *topRow = nullptr;
    QHBoxLayout *bottomRow = nullptr;
    QTextEdit *inputEdit = nullptr;
    QPushButton *generateButton = nullptr;
    QTableWidget *conjugationTable = nullptr;
    QTextEdit *resultEdit = nullptr;
};

// Every cell as the user sees it: "<none>" where the cell has no item.
static QList<QStringList> tableCells(const QTableWidget *table)
{
    // The texts are copied out, so the result is a snapshot that stays the same when the table is
    // refilled later. Tests use this to compare the table before and after a lookup.
    QList<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            cells.append(item ? item->text() : QStringLiteral("<none>"));
        }
        rows.append(cells);
    }
    return rows;
}

static QStringList headerLabels(const QTableWidget *table)
{
    QStringList labels;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem *item = table->horizontalHeaderItem(column);
        labels.append(item ? item->text() : QStringLiteral("<none>"));
    }
    return labels;
}

// Replaces the whole input text, so line breaks and tabs in a query arrive exactly as given. The
// click is sent straight to the button, and callers read the result box and the table as soon as
// this returns, even on windows that were never shown.
static void typeAndGenerate(const WindowParts &parts, const QString &query)
{
    parts.inputEdit->setPlainText(query);
    QTest::mouseClick(parts.generateButton, Qt::LeftButton);
}

// The full text of the result box after a miss, final full stop included. It is compared exactly.
static const QString notFound = QStringLiteral("פועל לא נמצא.");

// Qt Test runs the private slots as tests, with init() and cleanup() around each data row as well
// as each plain test. A MainWindow reads the verb folder while it is being constructed, so a test
// must finish its changes to the folder before it creates the window.
class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmpty();
    void widgetTree();
    void styleSheets();
    void fixedSizesSurviveResize();
    void enterAddsLineBreakOnly();

    void lookUp_data();
    void lookUp();
    void conjugationTable_data();
    void conjugationTable();
    void verbWithoutBinyanim();
    void missAfterHitKeepsTable();
    void nextVerbReplacesTable();
    void tableRefusesEditing();
    void missingFolder();
    void startsOnHostileFolder();

private:
    // Must be in place before a test constructs its window. Because it is rebuilt for each data
    // row, an extra.json added by one row is not there for the next.
    std::unique_ptr<VerbFolder> folder;
};

void tst_MainWindow::init()
{
    folder = std::make_unique<VerbFolder>();
    // QSKIP returns from init() at once, so no samples are written, and Qt Test then leaves out
    // the test body.
    if (!folder->isUsable())
        QSKIP("needs a relative VERB_FOLDER_PATH (the test build's default)");
    // The samples supply the verbs אבד and אבחן. The expected log lines, translations and row
    // counts below depend on exactly these two.
    folder->addSamples();
}

void tst_MainWindow::cleanup()
{
    folder.reset();
}

void tst_MainWindow::startsEmpty()
{
    // The log has to exist before the window, since the messages it should catch are issued during
    // the window's construction.
    MessageLog log;
    MainWindow window;
    const WindowParts parts(window);
    QVERIFY(parts.isComplete());

    QCOMPARE(log.lines, (QStringList{debugLine(QStringLiteral("Loaded verb: \"אבד\" from \"ABD.json\"")),
                                     debugLine(QStringLiteral("Loaded verb: \"אבחן\" from \"ABHN.json\""))}));
    // Columns and headers appear only once a verb is shown, so a fresh table has neither rows nor
    // columns.
    QCOMPARE(parts.conjugationTable->rowCount(), 0);
    QCOMPARE(parts.conjugationTable->columnCount(), 0);
    QVERIFY(!parts.conjugationTable->horizontalHeaderItem(0));
    QCOMPARE(parts.inputEdit->toPlainText(), QString());
    QCOMPARE(parts.resultEdit->toPlainText(), QString());
    QVERIFY(parts.resultEdit->isReadOnly());
    QVERIFY(!parts.inputEdit->isReadOnly());
    QCOMPARE(parts.generateButton->text(), QStringLiteral("Generate"));
    QCOMPARE(window.windowTitle(), QString());
}

void tst_MainWindow::widgetTree()
{
    MainWindow window;
    const WindowParts parts(window);
    QVERIFY(parts.isComplete());

    // Nested layouts hand their widgets to the widget that carries the outermost layout, so all
    // four are direct children of the central widget, and its style sheet reaches them.
    for (QWidget *widget :
         {static_cast<QWidget *>(parts.inputEdit), static_cast<QWidget *>(parts.generateButton),
          static_cast<QWidget *>(parts.conjugationTable), static_cast<QWidget *>(parts.resultEdit)})
        QCOMPARE(widget->parentWidget(), parts.central);
    QCOMPARE(parts.central->parentWidget(), &window);
    QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(parts.conjugationTable->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(parts.inputEdit->layoutDirection(), Qt::RightToLeft);
    // methodCount() includes inherited methods and methodOffset() is the index of the class's
    // first own one, so the difference counts what MainWindow itself adds. Another signal, slot or
    // invokable method in that class makes this fail.
    QCOMPARE(window.metaObject()->methodCount() - window.metaObject()->methodOffset(), 1);
    QCOMPARE(window.metaObject()->method(window.metaObject()->methodOffset()).methodSignature(),
             QByteArray("onGenerateClicked()"));

    // Layouts assign real positions only when the window is shown, so the geometry is read after
    // it is exposed.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // These positions are relative to the parent. They can be compared because the checks above
    // proved that the widgets share one parent.
    const int inputLeft = parts.inputEdit->geometry().left();
    const int buttonLeft = parts.generateButton->geometry().left();
    const int tableLeft = parts.conjugationTable->geometry().left();
    // Right-to-left direction mirrors the row: the first column, the input, ends up rightmost and
    // the third, the table, leftmost.
    QVERIFY2(
        inputLeft > buttonLeft && buttonLeft > tableLeft,
        qPrintable(
            QStringLiteral("input %1, button %2, table %3").arg(inputLeft).arg(buttonLeft).arg(tableLeft)));
    QVERIFY(parts.resultEdit->geometry().top() > parts.inputEdit->geometry().bottom());
    // The result box has a row to itself and spans the width that the upper row divides among
    // input, button and table, so it must exceed input and table together.
    QVERIFY(parts.resultEdit->width() > parts.inputEdit->width() + parts.conjugationTable->width());
}

// Compares the sheets character by character. Even a change of white space, such as the blanks
// that trail after "min-height: 25px;", fails the test.
void tst_MainWindow::styleSheets()
{
    MainWindow window;
    const WindowParts parts(window);
    QVERIFY(parts.isComplete());

    QCOMPARE(parts.central->styleSheet(), QStringLiteral("background: #FFFFFF; border: 2px solid black;"));
    QCOMPARE(parts.inputEdit->styleSheet(),
             QStringLiteral(
                 "background: #FFFF99; color: black; border: 2px solid black; subcontrol-position: top;"));
    QCOMPARE(parts.conjugationTable->styleSheet(),
             QStringLiteral(
                 "background: #FFFF99; color: black; border: 2px solid black; subcontrol-position: top;"));
    // The heights carry no unit. fixedSizesSurviveResize checks that they come out as 150 pixels.
    QCOMPARE(
        parts.resultEdit->styleSheet(),
        QStringLiteral("background: #FFFFCC; color: black; border: 2px solid black; subcontrol-position: "
                       "bottom; max-height: 150; min-height: 150;"));
    // The pressed state is 5 pixels larger each way, 105 by 30 instead of 100 by 25. Equal minimum
    // and maximum values fix the size in both states.
    QCOMPARE(
        parts.generateButton->styleSheet(),
        QStringLiteral("\n  QPushButton {\n      background: white;\n      color: black;\n      min-width: "
                       "100px;\n      min-height: 25px;      \n      max-width: 100px;\n      max-height: "
                       "25px;\n      font-size: 20px;\n      font-weight: bold;\n  }\n\n  "
                       "QPushButton:pressed {\n      background: gray;\n      color: white;\n      "
                       "min-width: 105px;\n      min-height: 30px;      \n      max-width: 105px;\n      "
                       "max-height: 30px;\n  }"));
}

void tst_MainWindow::fixedSizesSurviveResize()
{
    MainWindow window;
    const WindowParts parts(window);
    QVERIFY(parts.isComplete());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Covers a large window, a small one and the window's own preferred size, since a layout could
    // stretch or squeeze the contents differently in each.
    for (const QSize size : {QSize(1400, 1000), QSize(600, 450), window.sizeHint()}) {
        window.resize(size);
        // Runs the event loop briefly so that pending resize and layout events are handled before
        // the sizes are read.
        QTest::qWait(1);
        // The sheets size the contents; the central widget's sheet adds a 2-pixel border around each.
        QCOMPARE(parts.resultEdit->contentsRect().height(), 150);
        // The content height plus the border above and below: 150 + 2 + 2 = 154. The button
        // follows the same sum: 100 + 4 = 104 wide and 25 + 4 = 29 high.
        QCOMPARE(parts.resultEdit->height(), 154);
        QCOMPARE(parts.generateButton->size(), QSize(104, 29));
    }
}

void tst_MainWindow::enterAddsLineBreakOnly()
{
    MainWindow window;
    const WindowParts parts(window);
    QVERIFY(parts.isComplete());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window is activated and the input focused first, so that the key events below meet the
    // editor in the state a typing user would have.
    window.activateWindow();
    parts.inputEdit->setFocus();

    // QTest::keyClick takes a plain char, which cannot hold a Hebrew letter. Each letter is
    // therefore sent as the event's text with an unknown key code, and the editor inserts that
    // text.
    for (const QChar letter : QStringLiteral("אבד"))
        QTest::sendKeyEvent(QTest::Click, parts.inputEdit, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    QTest::keyClick(parts.inputEdit, Qt::Key_Return);

    // The lookup ignores a trailing line break and אבד is a form it finds, so a lookup started by
    // Enter would fill the result box and the table. Both staying empty shows that none ran.
    QCOMPARE(parts.inputEdit->toPlainText(), QStringLiteral("אבד\n"));
    QCOMPARE(parts.resultEdit->toPlainText(), QString());
    QCOMPARE(parts.conjugationTable->rowCount(), 0);
}

// Each row gives a query, the text expected in the result box and the title expected on top of the
// table. That title belongs to the binyan whose name sorts first, which is often not the binyan
// the translation comes from.
void tst_MainWindow::lookUp_data()
{
    QTest::addColumn<QByteArray>("extraVerbFile"); // added beside the samples when not empty
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expectedResult");
    QTest::addColumn<QString>("expectedFirstRow"); // column 0 of the table's first row, or "<empty>"

    const QByteArray none;
    // One verb in Latin letters, used to show that a form matches only in the same case: "Walk" is
    // found, "walk" is not.
    const QByteArray latin =
        R"({"פעל": "Zzz", "בניינים": {"פעל": {"תרגום": "Latin", "הטיה": {"עבר": {"הוא": "Walk"}}}}})";
    // The tags and the entity must reach the user as typed. If the result box took the text as
    // HTML, toPlainText() would return "To lose & more" without them.
    const QByteArray markup =
        R"({"פעל": "ת", "בניינים": {"פעל": {"תרגום": "<b>To lose</b> &amp; <i>more</i>", "הטיה": {"עבר": {"הוא": "תתת"}}}}})";
    // The form is a JSON null, which counts as an empty form. A blank query trims to the empty
    // string and matches it, so blank queries are searched like others and miss only when no such
    // form is loaded.
    const QByteArray emptyForm =
        R"({"פעל": "ת", "בניינים": {"נפעל": {"תרגום": "Empty", "הטיה": {"הווה": {"יחיד": null}}}}})";
    // A pu'al or hof'al form that another binyan of the verb shares goes to
    // that binyan; the table keeps the name order.
    const QByteArray pualLikeQalPresent =
        R"({"פעל": "עמד", "בניינים": {"פעל": {"תרגום": "To stand", "הטיה": {"הווה": {"יחיד": "עומד"}}},)"
        R"( "פועל": {"תרגום": "To be paginated", "הטיה": {"עבר": {"הוא": "עומד"}}}}})";
    const QByteArray hofalLikeHifil =
        R"({"פעל": "הוסיף", "בניינים": {"הופעל": {"תרגום": "To be added", "הטיה": {"עבר": {"אתה": "הוספת"}}},)"
        R"( "הפעיל": {"תרגום": "To add", "הטיה": {"עבר": {"אתה": "הוספת"}}}}})";
    // With no other binyan sharing the form, the passive itself answers.
    const QByteArray onlyPassive =
        R"({"פעל": "עובד", "בניינים": {"פועל": {"תרגום": "To be processed", "הטיה": {"עבר": {"הוא": "עובד"}}}}})";
    // When both candidates are passive, the name decides: הופעל sorts before פועל because ה comes
    // before פ.
    const QByteArray twoPassives =
        R"({"פעל": "ת", "בניינים": {"פועל": {"תרגום": "Pu'al", "הטיה": {"עתיד": {"הוא": "יתת"}}},)"
        R"( "הופעל": {"תרגום": "Hof'al", "הטיה": {"עתיד": {"הוא": "יתת"}}}}})";
    // Sorts before אבד, so its passive comes before the samples' actives.
    const QByteArray earlierVerbsPassive =
        R"({"פעל": "א", "בניינים": {"פועל": {"תרגום": "Earlier passive", "הטיה": {"עבר": {"הוא": "איבדתי"}}}}})";

    // A binyan without a translation comes after those with one: glossed
    // actives, glossed passives, then the unglossed, each by name; verbs
    // still by lemma.
    const QByteArray unglossedBeforeGlossedByName =
        R"({"פעל": "ת", "בניינים": {"פיעל": {"הטיה": {"עתיד": {"שם הפועל": "לתתת"}}},)"
        R"( "פעל": {"תרגום": "To give", "הטיה": {"עתיד": {"שם הפועל": "לתתת"}}}}})";
    // An empty translation counts as none. The form תית is only in פיעל, so the expected text ends
    // right after "Translation: "; the gloss of the verb's other binyan is not borrowed.
    const QByteArray onlyUnglossed =
        R"({"פעל": "ת", "בניינים": {"פיעל": {"תרגום": "", "הטיה": {"עבר": {"הוא": "תית"}}},)"
        R"( "פעל": {"תרגום": "To give", "הטיה": {"עבר": {"הוא": "תת"}}}}})";
    // A missing gloss outweighs the rule that puts passives last: the glossed פועל answers before
    // the unglossed פעל.
    const QByteArray unglossedActiveAndGlossedPassive =
        R"({"פעל": "ת", "בניינים": {"פעל": {"תרגום": "", "הטיה": {"עבר": {"הוא": "תות"}}},)"
        R"( "פועל": {"תרגום": "To be given", "הטיה": {"עבר": {"הוא": "תות"}}}}})";
    // The order of verbs outranks the order of binyanim. א sorts before אבד, so its unglossed form
    // wins over the glossed איבדתי of the samples.
    const QByteArray earlierVerbUnglossed =
        R"({"פעל": "א", "בניינים": {"פעל": {"תרגום": "", "הטיה": {"עבר": {"אני": "איבדתי"}}}}})";

    // אבחנתי belongs to פיעל, but the table begins with פועל, because ו sorts before י in the
    // second letter.
    QTest::newRow("past of the first binyan of אבחן") << none << "אבחנתי"
                                                      << "Translation: To diagnose"
                                                      << "=== פועל ===";
    QTest::newRow("blanks before and a line break after") << none << "   אובחן\n"
                                                          << "Translation: To be diagnosed"
                                                          << "=== פועל ===";
    QTest::newRow("present form") << none << "אבודה"
                                  << "Translation: To be lost, perish"
                                  << "=== התפעל ===";
    // תאבד is a future form in both פיעל and פעל. Both are active and glossed, so the name order
    // decides, and פיעל comes first.
    QTest::newRow("form of two binyanim credited to פיעל") << none << "תאבד"
                                                           << "Translation: To lose"
                                                           << "=== התפעל ===";
    QTest::newRow("lemma found as a past form") << none << "אבד"
                                                << "Translation: To be lost, perish"
                                                << "=== התפעל ===";
    QTest::newRow("future of התפעל") << none << "\tיתאבדו "
                                     << "Translation: To commit suicide"
                                     << "=== התפעל ===";
    // This row and the three after it use strings that occur in verb files as keys or as a
    // translation. Only the forms themselves are searched, so they miss.
    QTest::newRow("binyan name") << none << "פיעל" << notFound << "<empty>";
    QTest::newRow("present-tense key") << none << "יחיד" << notFound << "<empty>";
    QTest::newRow("person key") << none << "אתה" << notFound << "<empty>";
    QTest::newRow("English translation") << none << "To lose" << notFound << "<empty>";
    // Trimming removes blanks only at the ends. With a blank or a line break inside, the query
    // stays one string, which equals no single form, although each half alone would be found.
    QTest::newRow("two forms on one line") << none << "איבדתי אבדתי" << notFound << "<empty>";
    QTest::newRow("two forms on two lines") << none << "איבדתי\nאבדתי" << notFound << "<empty>";
    // Vowel points are not stripped from the query, so the pointed spelling differs from every
    // stored form.
    QTest::newRow("form with a vowel point") << none << "אִבד" << notFound << "<empty>";
    QTest::newRow("empty query") << none << "" << notFound << "<empty>";
    QTest::newRow("blank query") << none << " \n\t " << notFound << "<empty>";
    QTest::newRow("Latin form") << latin << "Walk"
                                << "Translation: Latin"
                                << "=== פעל ===";
    QTest::newRow("Latin form in other case") << latin << "walk" << notFound << "<empty>";
    QTest::newRow("markup shown literally") << markup << "תתת"
                                            << "Translation: <b>To lose</b> &amp; <i>more</i>"
                                            << "=== פעל ===";
    QTest::newRow("empty query matches an empty form") << emptyForm << "  "
                                                       << "Translation: Empty"
                                                       << "=== נפעל ===";
    // עומד is the past of פועל and the present of פעל. פועל sorts first and so heads the table,
    // yet the translation comes from the active פעל.
    QTest::newRow("pu'al past after the qal present") << pualLikeQalPresent << "עומד"
                                                      << "Translation: To stand"
                                                      << "=== פועל ===";
    QTest::newRow("hof'al past after the hif'il past") << hofalLikeHifil << "הוספת"
                                                       << "Translation: To add"
                                                       << "=== הופעל ===";
    QTest::newRow("verb with only a passive") << onlyPassive << "עובד"
                                              << "Translation: To be processed"
                                              << "=== פועל ===";
    QTest::newRow("two passives, first by name") << twoPassives << "יתת"
                                                 << "Translation: Hof'al"
                                                 << "=== הופעל ===";
    QTest::newRow("passive of an earlier verb before a later verb") << earlierVerbsPassive << "איבדתי"
                                                                    << "Translation: Earlier passive"
                                                                    << "=== פועל ===";
    // The matching form is stored under the key "שם הפועל" inside the future tense, so entries
    // beside the ten persons are searched too.
    QTest::newRow("unglossed binyan first by name, glossed one after it")
        << unglossedBeforeGlossedByName << "לתתת"
        << "Translation: To give"
        << "=== פיעל ===";
    QTest::newRow("form that only an unglossed binyan holds") << onlyUnglossed << "תית"
                                                              << "Translation: "
                                                              << "=== פיעל ===";
    QTest::newRow("unglossed active after a glossed passive") << unglossedActiveAndGlossedPassive << "תות"
                                                              << "Translation: To be given"
                                                              << "=== פועל ===";
    QTest::newRow("unglossed binyan of an earlier verb before a later verb")
        << earlierVerbUnglossed << "איבדתי"
        << "Translation: "
        << "=== פעל ===";
}

void tst_MainWindow::lookUp()
{
    QFETCH(QByteArray, extraVerbFile);
    QFETCH(QString, query);
    QFETCH(QString, expectedResult);
    QFETCH(QString, expectedFirstRow);
    // Has to come before the window, which reads the folder during its construction.
    if (!extraVerbFile.isEmpty())
        folder->add("extra.json", extraVerbFile);

    MainWindow window;
    const WindowParts parts(window);
    QVERIFY(parts.isComplete());
    // Created after the window, so the loading messages are not caught. The final check then says
    // that the lookup itself logs nothing.
    MessageLog log;
    typeAndGenerate(parts, query);

    QCOMPARE(parts.resultEdit->toPlainText(), expectedResult);
    // The query is trimmed only for the search. The input box must keep its surrounding blanks and
    // line breaks.
    QCOMPARE(parts.inputEdit->toPlainText(), query);
    // item() returns null for a table without rows, which becomes "<empty>", the value expected
    // for a miss in a fresh window.
    const QTableWidgetItem *first = parts.conjugationTable->item(0, 0);
    QCOMPARE(first ? first->text() : QStringLiteral("<empty>"), expectedFirstRow);
    QCOMPARE(log.lines, QStringList());
}

void tst_MainWindow::conjugationTable_data()
{
    QTest::addColumn<QByteArray>("extraVerbFile"); // added beside the samples when not empty
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expectedResult");
    QTest::addColumn<QList<QStringList>>("expectedCells"); // "<none>" where a cell has no item

    const QString none = QStringLiteral("<none>");
    // Each binyan takes 12 rows: a title, ten persons and a separator, so two give 24. The columns
    // are person, past, present and future. The present has forms only for הוא, היא, הם and הן;
    // the other persons get an item with empty text.
    QTest::newRow("אבחן, two binyanim")
        << QByteArray() << "אבחנתי"
        << "Translation: To diagnose"
        << QList<QStringList>{
               {"=== פועל ===", none, none, none},      {"אני", "אובחנתי", "", "אאובחן"},
               {"אתה", "אובחנת", "", "תאובחן"},         {"את", "אובחנת", "", "תאובחני"},
               {"הוא", "אובחן", "מאובחן", "יאובחן"},    {"היא", "אובחנה", "מאובחנת", "תאובחן"},
               {"אנחנו", "אובחנו", "", "נאובחן"},       {"אתם", "אובחנתם", "", "תאובחנו"},
               {"אתן", "אובחנתן", "", "תאובחנו"},       {"הם", "אובחנו", "מאובחנים", "יאובחנו"},
               {"הן", "אובחנו", "מאובחנות", "יאובחנו"}, {none, none, none, none},
               {"=== פיעל ===", none, none, none},      {"אני", "אבחנתי", "", "אאבחן"},
               {"אתה", "אבחנת", "", "תאבחן"},           {"את", "אבחנת", "", "תאבחני"},
               {"הוא", "אבחן", "מאבחן", "יאבחן"},       {"היא", "אבחנה", "מאבחנת", "תאבחן"},
               {"אנחנו", "אבחנו", "", "נאבחן"},         {"אתם", "אבחנתם", "", "תאבחנו"},
               {"אתן", "אבחנתן", "", "תאבחנו"},         {"הם", "אבחנו", "מאבחנים", "יאבחנו"},
               {"הן", "אבחנו", "מאבחנות", "יאבחנו"},    {none, none, none, none},
           };
    // Three binyanim give 36 rows. The query is a form of פיעל, which still stays second: the
    // matching binyan is not moved to the top.
    QTest::newRow("אבד, three binyanim")
        << QByteArray() << "איבדתי"
        << "Translation: To lose"
        << QList<QStringList>{
               {"=== התפעל ===", none, none, none},   {"אני", "התאבדתי", "", "אתאבד"},
               {"אתה", "התאבדת", "", "תתאבד"},        {"את", "התאבדת", "", "תתאבדי"},
               {"הוא", "התאבד", "מתאבד", "יתאבד"},    {"היא", "התאבדה", "מתאבדת", "תתאבד"},
               {"אנחנו", "התאבדנו", "", "נתאבד"},     {"אתם", "התאבדתם", "", "תתאבדו"},
               {"אתן", "התאבדתן", "", "תתאבדו"},      {"הם", "התאבדו", "מתאבדים", "יתאבדו"},
               {"הן", "התאבדו", "מתאבדות", "יתאבדו"}, {none, none, none, none},
               {"=== פיעל ===", none, none, none},    {"אני", "איבדתי", "", "אאבד"},
               {"אתה", "איבדת", "", "תאבד"},          {"את", "איבדת", "", "תאבדי"},
               {"הוא", "איבד", "מאבד", "יאבד"},       {"היא", "איבדה", "מאבדת", "תאבד"},
               {"אנחנו", "איבדנו", "", "נאבד"},       {"אתם", "איבדתם", "", "תאבדו"},
               {"אתן", "איבדתן", "", "תאבדו"},        {"הם", "איבדו", "מאבדים", "יאבדו"},
               {"הן", "איבדו", "מאבדות", "יאבדו"},    {none, none, none, none},
               {"=== פעל ===", none, none, none},     {"אני", "אבדתי", "", "אובד"},
               {"אתה", "אבדת", "", "תאבד"},           {"את", "אבדת", "", "תאבדי"},
               {"הוא", "אבד", "אבוד", "יאבד"},        {"היא", "אבדה", "אבודה", "תאבד"},
               {"אנחנו", "אבדנו", "", "נאבד"},        {"אתם", "אבדתם", "", "תאבדו"},
               {"אתן", "אבדתן", "", "תאבדו"},         {"הם", "אבדו", "אבודים", "יאבדו"},
               {"הן", "אבדו", "אבודות", "יאבדו"},     {none, none, none, none},
           };
    // Persons the file lacks, keys it misspells ("הן ", "הווה ") and keys
    // that are no person ("זר") all leave cells empty.
    QTest::newRow("missing data leaves empty cells")
        << QByteArray(R"({"פעל": "גגג", "בניינים": {"פעל": {"תרגום": "Gaps", "הטיה": {
        "עבר": {"אני": "גגגתי", "הוא": "גגג", "זר": "שלא יוצג"},
        "עתיד": {"הוא": "יגגג", "הן ": "לא"},
        "הווה ": {"יחיד": "מגגג"}}}}})")
        << "גגגתי"
        << "Translation: Gaps"
        << QList<QStringList>{
               {"=== פעל ===", none, none, none},
               {"אני", "גגגתי", "", ""},
               {"אתה", "", "", ""},
               {"את", "", "", ""},
               {"הוא", "גגג", "", "יגגג"},
               {"היא", "", "", ""},
               {"אנחנו", "", "", ""},
               {"אתם", "", "", ""},
               {"אתן", "", "", ""},
               {"הם", "", "", ""},
               {"הן", "", "", ""},
               {none, none, none, none},
           };
}

void tst_MainWindow::conjugationTable()
{
    QFETCH(QByteArray, extraVerbFile);
    QFETCH(QString, query);
    QFETCH(QString, expectedResult);
    QFETCH(QList<QStringList>, expectedCells);
    if (!extraVerbFile.isEmpty())
        folder->add("extra.json", extraVerbFile);
    MainWindow window;
    const WindowParts parts(window);
    QVERIFY(parts.isComplete());
    typeAndGenerate(parts, query);

    QCOMPARE(parts.resultEdit->toPlainText(), expectedResult);
    const QTableWidget *table = parts.conjugationTable;
    QCOMPARE(tableCells(table), expectedCells);
    QCOMPARE(headerLabels(table), (QStringList{"גוף", "עבר", "הווה", "עתיד"}));
    // An item with empty text is still an item; a cell of a title or separator row has none.
    QVERIFY(table->item(1, 2) && table->item(1, 2)->text().isEmpty());
    QVERIFY(!table->item(0, 1));
    // Row 4 is הוא: the title is row 0, followed by אני, אתה and את. The cell must be an ordinary
    // item, not one of a custom type.
    QCOMPARE(table->item(4, 1)->type(), int(QTableWidgetItem::Type));
    QCOMPARE(table->layoutDirection(), Qt::RightToLeft);
    // The title occupies its first cell only and is not spread across the four columns.
    QCOMPARE(table->columnSpan(0, 0), 1);
    QVERIFY(table->horizontalHeader()->stretchLastSection());
}

void tst_MainWindow::verbWithoutBinyanim()
{
    MainWindow window;
    const WindowParts parts(window);
    QVERIFY(parts.isComplete());
    // Fills the table with 36 rows first, so that the zero below proves the rows were cleared and
    // not just never added.
    typeAndGenerate(parts, QStringLiteral("איבדתי"));

    // Calls showVerb() directly, without a search, since a verb that has no binyanim has no form
    // through which a query could reach it.
    window.showVerb(Verb{QStringLiteral("אבד"), {}, {}});

    QCOMPARE(parts.conjugationTable->rowCount(), 0);
    QCOMPARE(headerLabels(parts.conjugationTable), (QStringList{"גוף", "עבר", "הווה", "עתיד"}));
}

void tst_MainWindow::missAfterHitKeepsTable()
{
    MainWindow window;
    const WindowParts parts(window);
    QVERIFY(parts.isComplete());
    typeAndGenerate(parts, QStringLiteral("אבחנתי"));
    // A copy taken before the second lookup, to be compared with the table afterwards.
    const QList<QStringList> shown = tableCells(parts.conjugationTable);

    // A miss replaces the result text but leaves the last verb's table and headers in place.
    typeAndGenerate(parts, QStringLiteral("לא קיים"));

    QCOMPARE(parts.resultEdit->toPlainText(), notFound);
    QCOMPARE(tableCells(parts.conjugationTable), shown);
    QCOMPARE(headerLabels(parts.conjugationTable), (QStringList{"גוף", "עבר", "הווה", "עתיד"}));
}

void tst_MainWindow::nextVerbReplacesTable()
{
    // This window shows only אבחן and provides the reference for a table with nothing left over
    // from an earlier verb.
    MainWindow first;
    const WindowParts alone(first);
    QVERIFY(alone.isComplete());
    typeAndGenerate(alone, QStringLiteral("אבחנתי"));
    const QList<QStringList> abhnAlone = tableCells(alone.conjugationTable);

    MainWindow window;
    const WindowParts parts(window);
    QVERIFY(parts.isComplete());
    typeAndGenerate(parts, QStringLiteral("התאבדתי"));
    // 3 binyanim × 12 rows. The next verb needs only 24, so rows that were not removed would show
    // up in the comparison.
    QCOMPARE(parts.conjugationTable->rowCount(), 36);
    typeAndGenerate(parts, QStringLiteral("אבחנתי"));
    QCOMPARE(tableCells(parts.conjugationTable), abhnAlone);
    QCOMPARE(parts.conjugationTable->columnCount(), 4);

    // Another form of the same verb, this time from פועל: the translation changes while the table
    // stays the same.
    typeAndGenerate(parts, QStringLiteral("מאובחן"));
    QCOMPARE(parts.resultEdit->toPlainText(), QStringLiteral("Translation: To be diagnosed"));
    QCOMPARE(tableCells(parts.conjugationTable), abhnAlone);
}

void tst_MainWindow::tableRefusesEditing()
{
    MainWindow window;
    const WindowParts parts(window);
    QVERIFY(parts.isComplete());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    typeAndGenerate(parts, QStringLiteral("אבחנתי"));
    QTableWidget *table = parts.conjugationTable;
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);

    // visualItemRect() uses the viewport's coordinates, so the clicks below go to the viewport and
    // not to the table. Row 1, column 1 is the past form of אני.
    const QRect cell = table->visualItemRect(table->item(1, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    // Editing a text cell opens a QLineEdit inside the table. findChild() searches all levels
    // below it, so null means no editor is open.
    QVERIFY(!table->findChild<QLineEdit *>());
    // Confirms that the clicks did land on the cell; otherwise the missing editor would prove
    // nothing.
    QCOMPARE(table->currentItem(), table->item(1, 1));

    // Typing, F2 and Return are the keyboard's ways to start or finish an edit. None may open an
    // editor or change the text.
    QTest::keyClicks(table, QStringLiteral("xyz"));
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClick(table, Qt::Key_Return);
    QVERIFY(!table->findChild<QLineEdit *>());
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("אובחנתי"));
}

void tst_MainWindow::missingFolder()
{
    // The reset must come first. Assigning alone would construct the new VerbFolder while the old
    // one still exists and run the old destructor afterwards.
    folder.reset();
    folder = std::make_unique<VerbFolder>(); // no verb folder at all this time

    MessageLog log;
    MainWindow window;
    const WindowParts parts(window);
    QVERIFY(parts.isComplete());
    QCOMPARE(log.lines,
             QStringList{warningLine(
                 QStringLiteral("Folder does not exist: \"%1\"").arg(QString::fromUtf8(verbFolderPath)))});

    // With no verbs loaded, the forms from the samples and a null query all end in the same
    // message.
    for (const QString &query : {QStringLiteral("איבדתי"), QStringLiteral("אבחנתי"), QString()}) {
        typeAndGenerate(parts, query);
        QCOMPARE(parts.resultEdit->toPlainText(), notFound);
    }
    QCOMPARE(parts.conjugationTable->rowCount(), 0);
    QCOMPARE(parts.conjugationTable->columnCount(), 0);
}

// Where the loader's hook finds the file to swap for a FIFO, and the FIFO.
static QString swappedFile;
// The hook lambda below captures nothing, so it reaches both paths through these file-level
// variables. They must be set before the window starts loading.
static QString fifoInItsPlace;

// A stray file of 6 GiB, sparse so that it costs no disk, and a verb file
// that a FIFO replaces once the folder is listed: the window still comes up,
// with every good verb, and tells each of the two in one line.
void tst_MainWindow::startsOnHostileFolder()
{
    const QDir verbs(folder->path);
    QFile big(verbs.filePath(QStringLiteral("big.json")));
    // 6 << 30 does not fit in a 32-bit int, so the shift is done in qint64. The result, 6442450944
    // bytes, is far above the loader's 64 MiB limit.
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(6) << 30));
    big.close();
    // A regular file at this point, so the listing picks it up as an ordinary candidate before the
    // hook replaces it.
    writeFile(verbs.filePath(QStringLiteral("swapped.json")), lemmaOnlyJson(QStringLiteral("אבג")));
    swappedFile = verbs.filePath(QStringLiteral("swapped.json"));
    fifoInItsPlace = verbs.filePath(QStringLiteral("fifo"));
    // Nothing ever opens this FIFO for writing, so an ordinary blocking open for reading would
    // wait for ever. The watchdog below exists for that case.
    QCOMPARE(mkfifo(QFile::encodeName(fifoInItsPlace).constData(), 0600), 0);
    // Renamed over the file, as another program may do at any time.
    setAfterListingHook([] {
        ::rename(QFile::encodeName(fifoInItsPlace).constData(), QFile::encodeName(swappedFile).constData());
    });
    // Written by the test thread and read by the watchdog, hence atomic.
    std::atomic<bool> up{false};
    std::thread watchdog([&up] {
        // 600 waits of 100 ms make 60 s. The flag is checked on each round, so a successful start
        // ends the wait within about a tenth of a second.
        for (int tenth = 0; tenth < 600 && !up; ++tenth)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!up) {
            std::fprintf(stderr, "FAIL: the window did not come up within 60 s\n");
            // A test thread stuck in the constructor cannot report a failure itself, so the whole
            // process is ended.
            std::abort();
        }
    });

    MessageLog log;
    MainWindow window;
    // The flag is set and the thread joined before the first check that follows, because a failing
    // QCOMPARE returns from the function, and destroying a thread that is still joinable
    // terminates the program.
    up = true;
    watchdog.join();
    // Also done before the checks, so that a failure here does not leave the hook active for
    // windows created later.
    setAfterListingHook(nullptr);

    const QString folderPath = QString::fromUtf8(verbFolderPath);
    // The comparison is exact and ordered: one line per file, no "Loaded verb" line for the two
    // bad ones and none about the FIFO under its first name.
    QCOMPARE(log.lines,
             (QStringList{
                 debugLine(QStringLiteral("Loaded verb: \"אבד\" from \"ABD.json\"")),
                 debugLine(QStringLiteral("Loaded verb: \"אבחן\" from \"ABHN.json\"")),
                 warningLine(
                     QStringLiteral("File larger than 64 MiB, passed over: \"%1/big.json\"").arg(folderPath)),
                 warningLine(QStringLiteral("Cannot open file: \"%1/swapped.json\"").arg(folderPath))}));
    const WindowParts parts(window);
    QVERIFY(parts.isComplete());
    // Looks up one form from each sample verb to show that both remain searchable despite the bad
    // files beside them.
    typeAndGenerate(parts, QStringLiteral("איבדתי"));
    QCOMPARE(parts.resultEdit->toPlainText(), QStringLiteral("Translation: To lose"));
    typeAndGenerate(parts, QStringLiteral("אבחנתי"));
    QCOMPARE(parts.resultEdit->toPlainText(), QStringLiteral("Translation: To diagnose"));
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
