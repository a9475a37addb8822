// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Look-ups in the real window over the shipped verb library (lexicon/verbs):
// what a learner sees after typing a form and clicking Generate.
#include "engine.h"
#include "mainwindow.h"
#include "testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

const QString verbsDir = QStringLiteral(LEXICON_DIR "/verbs");
const QStringList persons = {u"אני"_s,   u"אתה"_s, u"את"_s,  u"הוא"_s, u"היא"_s,
                             u"אנחנו"_s, u"אתם"_s, u"אתן"_s, u"הם"_s,  u"הן"_s};
const QStringList columns = {u"גוף"_s, u"עבר"_s, u"הווה"_s, u"עתיד"_s};

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

// The widgets a learner uses, found in the window's tree.
struct Widgets
{
    QTextEdit *input = nullptr;
    QTextEdit *result = nullptr;
    QTableWidget *table = nullptr;
    QPushButton *button = nullptr;
};

Widgets widgetsOf(const MainWindow &window)
{
    Widgets widgets;
    for (QTextEdit *edit : window.findChildren<QTextEdit *>())
        (edit->isReadOnly() ? widgets.result : widgets.input) = edit;
    widgets.table = window.findChild<QTableWidget *>();
    widgets.button = window.findChild<QPushButton *>();
    return widgets;
}

} // namespace

class tst_LexiconWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lookUp_data();
    void lookUp();
    void commonForm_data();
    void commonForm();
    void judgedForm_data();
    void judgedForm();
    void infinitiveAndImperative_data();
    void infinitiveAndImperative();
    void notFound_data();
    void notFound();
    void sharedKeyInEachRoot_data();
    void sharedKeyInEachRoot();

private:
    void generate(const QString &form);

    VerbFolder folder;
    QList<QStringList> judgedTable; // tests/data/judged-forms.tsv, field by field
    MainWindow *window = nullptr;
    QTextEdit *inputEdit = nullptr;
    QTextEdit *resultEdit = nullptr;
    QTableWidget *table = nullptr;
    QPushButton *button = nullptr;
};

void tst_LexiconWindow::initTestCase()
{
    REQUIRE_RELATIVE_VERB_FOLDER(folder);
    // The window reads the folder fixed at build time; here it is the library.
    QVERIFY(QDir().mkpath(QFileInfo(folder.path).path()));
    QVERIFY(QFile::link(verbsDir, folder.path));

    const int fileCount = int(QDir(verbsDir).entryList({u"*.json"_s}, QDir::Files).size());
    MessageLog log;
    window = new MainWindow;
    QCOMPARE(log.lines.size(), fileCount);
    for (const QString &line : std::as_const(log.lines))
        QVERIFY2(line.startsWith(debugLine(u"Loaded verb: "_s)), qPrintable(line));

    QFile judged(QStringLiteral(TEST_DATA_DIR "/judged-forms.tsv"));
    QVERIFY(judged.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!judged.atEnd()) {
        const QString line = QString::fromUtf8(judged.readLine()).chopped(1);
        if (!line.isEmpty() && !line.startsWith(u'#'))
            judgedTable.append(line.split(u'\t'));
    }
    QCOMPARE(judgedTable.size(), 150);
    for (const QStringList &fields : std::as_const(judgedTable))
        QVERIFY2(fields.size() == 6, qPrintable(fields.join(u' ')));

    const Widgets widgets = widgetsOf(*window);
    inputEdit = widgets.input;
    resultEdit = widgets.result;
    table = widgets.table;
    button = widgets.button;
    QVERIFY(inputEdit && resultEdit && table && button);
    window->show();
}

void tst_LexiconWindow::cleanupTestCase()
{
    delete window;
    // Only the link goes, never the library it points to.
    QFile::remove(folder.path);
}

void tst_LexiconWindow::generate(const QString &form)
{
    inputEdit->clear();
    // keyClicks knows only ASCII keys; Hebrew letters come as key text.
    for (const QChar letter : form)
        QTest::sendKeyEvent(QTest::Click, inputEdit, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    QCOMPARE(inputEdit->toPlainText(), form);
    QTest::mouseClick(button, Qt::LeftButton);
}

void tst_LexiconWindow::lookUp_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("fileName"); // the verb expected in the table
    QTest::addColumn<QString>("credited"); // the binyan whose translation is shown
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("titles");
    // "binyan person tense form": cells of the table that must show the form.
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("qal past, verb in all seven binyanim")
        << u"כתבתי"_s << u"KTB.json"_s << u"פעל"_s << u"Translation: To write"_s
        << QStringList{u"הופעל"_s, u"הפעיל"_s, u"התפעל"_s, u"נפעל"_s, u"פועל"_s, u"פיעל"_s, u"פעל"_s}
        << QStringList{u"פעל אני עבר כתבתי"_s, u"פעל אני עתיד אכתוב"_s, u"פעל הוא הווה כותב"_s,
                       u"נפעל הוא עבר נכתב"_s, u"הפעיל הם עתיד יכתיבו"_s};
    QTest::newRow("pi'el present, masculine plural")
        << u"מדברים"_s << u"DBR.json"_s << u"פיעל"_s << u"Translation: To speak, talk"_s
        << QStringList{u"הופעל"_s, u"הפעיל"_s, u"נפעל"_s, u"פועל"_s, u"פיעל"_s}
        << QStringList{u"פיעל הם הווה מדברים"_s, u"פיעל אנחנו עבר דיברנו"_s, u"פועל הוא עבר דובר"_s};
    // Also the pi'el past of מדבר (MDBR.json), but the verb דיבר comes first
    // by lemma: a verb is headed by its active binyan, not by נדבר.
    QTest::newRow("form of two verbs, first by lemma")
        << u"מדברת"_s << u"DBR.json"_s << u"פיעל"_s << u"Translation: To speak, talk"_s
        << QStringList{u"הופעל"_s, u"הפעיל"_s, u"נפעל"_s, u"פועל"_s, u"פיעל"_s}
        << QStringList{u"פיעל היא הווה מדברת"_s, u"נפעל הוא עבר נדבר"_s};
    QTest::newRow("hif'il past, first person singular")
        << u"הזמנתי"_s << u"ZMN.json"_s << u"הפעיל"_s << u"Translation: To invite, order"_s
        << QStringList{u"הופעל"_s, u"הפעיל"_s, u"התפעל"_s, u"פועל"_s, u"פיעל"_s}
        << QStringList{u"הפעיל אני עבר הזמנתי"_s, u"הפעיל הוא הווה מזמין"_s, u"הופעל הם הווה מוזמנים"_s};
    QTest::newRow("hitpael past, she")
        << u"התלבשה"_s << u"LBW.json"_s << u"התפעל"_s << u"Translation: To dress oneself, get dressed"_s
        << QStringList{u"הופעל"_s, u"הפעיל"_s, u"התפעל"_s, u"נפעל"_s, u"פעל"_s}
        << QStringList{u"התפעל היא עבר התלבשה"_s, u"פעל הוא עתיד ילבש"_s};
    QTest::newRow("nif'al present, masculine plural")
        << u"נכנסים"_s << u"KNS.json"_s << u"נפעל"_s << u"Translation: To enter, come in"_s
        << QStringList{u"הופעל"_s, u"הפעיל"_s, u"התפעל"_s, u"נפעל"_s, u"פועל"_s, u"פיעל"_s, u"פעל"_s}
        << QStringList{u"נפעל הם הווה נכנסים"_s, u"נפעל הם עבר נכנסו"_s, u"הפעיל הוא עבר הכניס"_s};
    // תאבד stands in the future of the pi'el and of the qal; the pi'el comes
    // first in the visiting order (התפעל, פיעל, פעל) and is credited.
    QTest::newRow("form of two binyanim, first in visiting order")
        << u"תאבד"_s << u"ABD.json"_s << u"פיעל"_s << u"Translation: To lose"_s
        << QStringList{u"התפעל"_s, u"פיעל"_s, u"פעל"_s}
        << QStringList{u"פיעל אתה עתיד תאבד"_s, u"פעל אתה עתיד תאבד"_s, u"פעל היא עתיד תאבד"_s,
                       u"התפעל אתה עתיד תתאבד"_s};
    QTest::newRow("defective qal: no present")
        << u"היינו"_s << u"EYE.json"_s << u"פעל"_s << u"Translation: To be"_s
        << QStringList{u"נפעל"_s, u"פעל"_s}
        << QStringList{u"פעל אנחנו עבר היינו"_s, u"פעל הוא הווה "_s, u"פעל הוא עתיד יהיה"_s,
                       u"נפעל היא עבר נהייתה"_s, u"נפעל היא עתיד "_s};
    // hspell's irregular verbs, from biza-verbs.hif.
    QTest::newRow("irregular qal יכל, past")
        << u"יכולתי"_s << u"YKL.json"_s << u"פעל"_s << u"Translation: To be able, can"_s
        << QStringList{u"פעל"_s}
        << QStringList{u"פעל אני עבר יכולתי"_s, u"פעל הוא עבר יכל"_s, u"פעל הוא הווה יכול"_s,
                       u"פעל היא הווה יכולה"_s, u"פעל הוא עתיד יוכל"_s};
    QTest::newRow("irregular qal יכל, present")
        << u"יכול"_s << u"YKL.json"_s << u"פעל"_s << u"Translation: To be able, can"_s
        << QStringList{u"פעל"_s} << QStringList{u"פעל הוא הווה יכול"_s, u"פעל הם הווה יכולים"_s};
    // Also the hof'al future of כייל (KYL.json), which comes later by lemma.
    QTest::newRow("irregular qal יכל, future")
        << u"נוכל"_s << u"YKL.json"_s << u"פעל"_s << u"Translation: To be able, can"_s
        << QStringList{u"פעל"_s} << QStringList{u"פעל אנחנו עתיד נוכל"_s, u"פעל אני עתיד אוכל"_s};
    QTest::newRow("irregular qal חי beside the pi'el and hif'il, past")
        << u"חייתי"_s << u"HYE.json"_s << u"פעל"_s << u"Translation: To live"_s
        << QStringList{u"הופעל"_s, u"הפעיל"_s, u"פיעל"_s, u"פעל"_s}
        << QStringList{u"פעל אני עבר חייתי"_s, u"פעל הוא עבר חי"_s, u"פעל הוא עתיד יחיה"_s,
                       u"הפעיל הוא עבר החיה"_s};
    QTest::newRow("irregular qal חי, past and present")
        << u"חי"_s << u"HYE.json"_s << u"פעל"_s << u"Translation: To live"_s
        << QStringList{u"הופעל"_s, u"הפעיל"_s, u"פיעל"_s, u"פעל"_s}
        << QStringList{u"פעל הוא עבר חי"_s, u"פעל הוא הווה חי"_s, u"פעל היא הווה חיה"_s};
    QTest::newRow("irregular qal חי, past plural")
        << u"חיו"_s << u"HYE.json"_s << u"פעל"_s << u"Translation: To live"_s
        << QStringList{u"הופעל"_s, u"הפעיל"_s, u"פיעל"_s, u"פעל"_s}
        << QStringList{u"פעל הם עבר חיו"_s, u"פעל הן עבר חיו"_s, u"הפעיל הם עבר החיו"_s};
    // The pi'el חייה (to keep alive) has no gloss: its past חייתי, חיו... is
    // spelled as the qal's, which a reader means. Its own forms show it.
    QTest::newRow("pi'el of חי beside the qal, future")
        << u"יחייה"_s << u"HYE.json"_s << u"פיעל"_s << u"Translation: "_s
        << QStringList{u"הופעל"_s, u"הפעיל"_s, u"פיעל"_s, u"פעל"_s}
        << QStringList{u"פיעל הוא עתיד יחייה"_s, u"פיעל אני עבר חייתי"_s, u"פיעל הוא הווה מחייה"_s,
                       u"פיעל הם עבר חיו"_s, u"פעל הוא עתיד יחיה"_s};
    // The pu'al עוור stands beside its pi'el עיוור, not beside עורר.
    QTest::newRow("pu'al beside its pi'el")
        << u"עוורו"_s << u"OVR-2.json"_s << u"פועל"_s << u"Translation: To be blinded"_s
        << QStringList{u"התפעל"_s, u"פועל"_s, u"פיעל"_s}
        << QStringList{u"פועל הם עבר עוורו"_s, u"פיעל הוא עבר עיוור"_s, u"התפעל הוא עבר התעוור"_s};
    // Two binyanim of one root that share an English verb are told apart.
    QTest::newRow("hitpael beside its pi'el, one English verb")
        << u"השתנה"_s << u"WNE.json"_s << u"התפעל"_s << u"Translation: To change, become different"_s
        << QStringList{u"התפעל"_s, u"נפעל"_s, u"פועל"_s, u"פיעל"_s, u"פעל"_s}
        << QStringList{u"התפעל הוא עבר השתנה"_s, u"פיעל הוא עבר שינה"_s};
    // הושב is the hof'al of ישב and of שוב; ישב comes first by lemma.
    QTest::newRow("key of two roots, first by lemma")
        << u"הושבו"_s << u"YWB.json"_s << u"הופעל"_s << u"Translation: To be seated"_s
        << QStringList{u"הופעל"_s, u"הפעיל"_s, u"התפעל"_s, u"פועל"_s, u"פיעל"_s, u"פעל"_s}
        << QStringList{u"הופעל הם עבר הושבו"_s, u"פעל הוא עבר ישב"_s};
    // הושבתי is also the hof'al's: a passive comes after the verb's other binyanim.
    QTest::newRow("hif'il past that the hof'al shares")
        << u"הושבתי"_s << u"YWB.json"_s << u"הפעיל"_s << u"Translation: To seat"_s
        << QStringList{u"הופעל"_s, u"הפעיל"_s, u"התפעל"_s, u"פועל"_s, u"פיעל"_s, u"פעל"_s}
        << QStringList{u"הפעיל אני עבר הושבתי"_s, u"הופעל אני עבר הושבתי"_s};
    // The lexicon also gives הסיר under נסר (to saw), which comes first by
    // lemma; the library keeps it under סור alone.
    QTest::newRow("hif'il that the lexicon gives under two roots")
        << u"הסרתי"_s << u"SVR.json"_s << u"הפעיל"_s << u"Translation: To remove, take off"_s
        << QStringList{u"הופעל"_s, u"הפעיל"_s, u"פעל"_s}
        << QStringList{u"הפעיל אני עבר הסרתי"_s, u"הופעל הוא עבר הוסר"_s, u"פעל הוא עבר סר"_s};
    // The imperative שב of ישב is left out of the library: it would take the
    // answer of the qal past and present שב of שוב, as ישב comes first by lemma.
    QTest::newRow("imperative spelled like a past of another verb")
        << u"שב"_s << u"WVB.json"_s << u"פעל"_s << u"Translation: To return, come back"_s
        << QStringList{u"הופעל"_s, u"הפעיל"_s, u"פעל"_s}
        << QStringList{u"פעל הוא עבר שב"_s, u"פעל הוא הווה שב"_s, u"פעל הוא עתיד ישוב"_s};
    // The pi'el's imperative כתב likewise, or it would take the qal's past.
    QTest::newRow("imperative spelled like a past of another binyan")
        << u"כתב"_s << u"KTB.json"_s << u"פעל"_s << u"Translation: To write"_s
        << QStringList{u"הופעל"_s, u"הפעיל"_s, u"התפעל"_s, u"נפעל"_s, u"פועל"_s, u"פיעל"_s, u"פעל"_s}
        << QStringList{u"פעל הוא עבר כתב"_s, u"פיעל הוא עבר כיתב"_s};
    // The gloss table names a binyan without a past by its future.
    QTest::newRow("defective nif'al: only a future")
        << u"יינזר"_s << u"NZR.json"_s << u"נפעל"_s << u"Translation: To abstain (from)"_s
        << QStringList{u"התפעל"_s, u"נפעל"_s}
        << QStringList{u"נפעל הוא עתיד יינזר"_s, u"נפעל הוא עבר "_s, u"נפעל הוא הווה "_s,
                       u"התפעל הוא עבר התנזר"_s};
}

void tst_LexiconWindow::lookUp()
{
    QFETCH(QString, form);
    QFETCH(QString, fileName);
    QFETCH(QString, credited);
    QFETCH(QString, result);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, cells);

    // The binyanim visited before the credited one hold no such form: within
    // a verb the glossed actives come first by name, then the glossed pu'al
    // and hof'al, then the binyanim without a translation.
    const Verb verb = loadVerbFromJson(verbsDir + u'/' + fileName);
    QVERIFY(verb.binyanim.contains(credited));
    const auto visitingRank = [&verb](const QString &name) {
        const bool passive = name == u"פועל"_s || name == u"הופעל"_s;
        return std::pair(verb.binyanim.value(name).translation.isEmpty() ? 2 : int(passive), name);
    };
    for (auto it = verb.binyanim.constBegin(); it != verb.binyanim.constEnd(); ++it) {
        if (!(visitingRank(it.key()) < visitingRank(credited)))
            continue;
        const Hatya &hatya = it.value().hatya;
        for (const FormMap *forms : {&hatya.present, &hatya.past, &hatya.future})
            QVERIFY2(!forms->values().contains(form), "an earlier binyan holds the form");
    }

    generate(form);

    QCOMPARE(resultEdit->toPlainText(), result);
    QCOMPARE(table->rowCount(), int(titles.size()) * 12);
    QStringList shownTitles;
    for (int row = 0; row < table->rowCount(); row += 12)
        shownTitles.append(cellText(table, row, 0));
    QStringList expectedTitles;
    for (const QString &title : std::as_const(titles))
        expectedTitles.append(u"=== "_s + title + u" ==="_s);
    QCOMPARE(shownTitles, expectedTitles);

    for (const QString &cell : std::as_const(cells)) {
        const QStringList parts = cell.split(u' ');
        const int block = int(titles.indexOf(parts.at(0)));
        const int row = block * 12 + 1 + int(persons.indexOf(parts.at(1)));
        QVERIFY2(block >= 0 && row > block * 12, qPrintable(cell));
        QCOMPARE(cellText(table, row, 0), parts.at(1));
        QCOMPARE(cellText(table, row, int(columns.indexOf(parts.at(2)))), parts.at(3));
    }
}

void tst_LexiconWindow::commonForm_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("result");

    // Each is also a pu'al or hof'al form of the same verb, which comes after
    // the verb's other binyanim.
    QTest::newRow("qal present, also the pu'al past")
        << u"עומד"_s << u"Translation: To stand, stop, be about (to), withstand"_s;
    QTest::newRow("qal present of ידע") << u"יודע"_s << u"Translation: To know"_s;
    QTest::newRow("qal present of כתב") << u"כותב"_s << u"Translation: To write"_s;
    QTest::newRow("qal present of ישב, also two passives") << u"יושב"_s << u"Translation: To sit"_s;
    QTest::newRow("qal present of רצה") << u"רוצה"_s << u"Translation: To want"_s;
    QTest::newRow("qal present of עבד") << u"עובד"_s << u"Translation: To work, fool (someone) (slang)"_s;
    QTest::newRow("hif'il past, also the hof'al past") << u"הוספת"_s << u"Translation: To add"_s;
    // The lexicon files these binyanim under a root of their own; the library
    // puts them beside the verb's others.
    QTest::newRow("qal present, also the hof'al of הוליך") << u"הולך"_s << u"Translation: To go, walk"_s;
    // The nif'al ניכר, which the lexicon lacks, from the project's own verb
    // lines; its past is spelled as the pi'el's, which has no gloss.
    QTest::newRow("nif'al present of ניכר") << u"ניכרים"_s << u"Translation: To be evident, be noticeable"_s;
    QTest::newRow("nif'al past of ניכר, also the pi'el's")
        << u"ניכר"_s << u"Translation: To be evident, be noticeable"_s;
    QTest::newRow("nif'al future beside its past")
        << u"יינזק"_s << u"Translation: To be damaged, be harmed"_s;
}

void tst_LexiconWindow::commonForm()
{
    QFETCH(QString, form);
    QFETCH(QString, result);

    generate(form);

    QCOMPARE(resultEdit->toPlainText(), result);
}

void tst_LexiconWindow::infinitiveAndImperative_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("result");
    // "binyan person tense form": a cell of the verb's table.
    QTest::addColumn<QString>("cell");

    QTest::newRow("infinitive לכתוב") << u"לכתוב"_s << u"Translation: To write"_s << u"פעל אני עבר כתבתי"_s;
    QTest::newRow("infinitive ללכת") << u"ללכת"_s << u"Translation: To go, walk"_s << u"פעל אני עבר הלכתי"_s;
    QTest::newRow("hitpael infinitive להשתמש")
        << u"להשתמש"_s << u"Translation: To use"_s << u"התפעל אני עבר השתמשתי"_s;
    QTest::newRow("imperative שבי") << u"שבי"_s << u"Translation: To sit"_s << u"פעל אני עבר ישבתי"_s;
    QTest::newRow("imperative תן") << u"תן"_s << u"Translation: To give, let, allow"_s
                                   << u"פעל אני עבר נתתי"_s;
    QTest::newRow("imperative קום") << u"קום"_s << u"Translation: To get up, rise, stand up"_s
                                    << u"פעל אני עבר קמתי"_s;
    QTest::newRow("imperative, feminine plural")
        << u"כתובנה"_s << u"Translation: To write"_s << u"פעל אתן עתיד תכתובנה"_s;
    // The qal and the pi'el spell these alike; the pi'el, visited first,
    // leaves out those that two readers took for the qal's, and the qal
    // those they took for the pi'el's.
    QTest::newRow("infinitive of the qal, not the pi'el's \"to appease\"")
        << u"לרצות"_s << u"Translation: To want"_s << u"פעל אני עבר רציתי"_s;
    QTest::newRow("infinitive of the qal, not the pi'el's \"to torture\"")
        << u"לענות"_s << u"Translation: To answer"_s << u"פעל אני עבר עניתי"_s;
    QTest::newRow("infinitive of the qal, not the pi'el's \"to keep alive\"")
        << u"לחיות"_s << u"Translation: To live"_s << u"פעל אני עבר חייתי"_s;
    QTest::newRow("infinitive of the qal, not the pi'el's \"to acquit\"")
        << u"לזכות"_s << u"Translation: To win, merit, be privileged (to)"_s << u"פעל אני עבר זכיתי"_s;
    QTest::newRow("imperative of the qal, not the pi'el's \"to copy in\"")
        << u"כתבי"_s << u"Translation: To write"_s << u"פעל אני עבר כתבתי"_s;
    QTest::newRow("imperative of the qal, not the pi'el's \"to corrode\"")
        << u"אכלי"_s << u"Translation: To eat"_s << u"פעל אני עבר אכלתי"_s;
    QTest::newRow("imperative of the qal, not the pi'el's \"to preserve\"")
        << u"שמרי"_s << u"Translation: To guard, keep, save (a file), observe (a law, the Sabbath)"_s
        << u"פעל אני עבר שמרתי"_s;
    QTest::newRow("infinitive of the pi'el, not the qal's \"to go out\"")
        << u"לכבות"_s << u"Translation: To extinguish, turn off"_s << u"פיעל אני עבר כיביתי"_s;
    // The infinitives in use, where the lexicon gives a literary one.
    QTest::newRow("infinitive לומר, not לאמור")
        << u"לומר"_s << u"Translation: To say"_s << u"פעל אני עבר אמרתי"_s;
    QTest::newRow("nif'al infinitive לסגת, not להיסוג")
        << u"לסגת"_s << u"Translation: To retreat, withdraw"_s << u"נפעל אני עבר נסוגתי"_s;
}

void tst_LexiconWindow::infinitiveAndImperative()
{
    QFETCH(QString, form);
    QFETCH(QString, result);
    QFETCH(QString, cell);

    generate(form);

    QCOMPARE(resultEdit->toPlainText(), result);
    // The table keeps its fixed rows: the verb's persons, no infinitive, no imperative.
    const QStringList parts = cell.split(u' ');
    int row = -1;
    for (int r = 0; r < table->rowCount(); ++r) {
        if (cellText(table, r, 0) == u"=== "_s + parts.at(0) + u" ==="_s)
            row = r + 1 + int(persons.indexOf(parts.at(1)));
        for (int column = 0; column < table->columnCount(); ++column)
            QVERIFY2(cellText(table, r, column) != form, qPrintable(u"row %1"_s.arg(r)));
    }
    QVERIFY2(row > 0, qPrintable(cell));
    QCOMPARE(cellText(table, row, 0), parts.at(1));
    QCOMPARE(cellText(table, row, int(columns.indexOf(parts.at(2)))), parts.at(3));
}

void tst_LexiconWindow::judgedForm_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("miss"); // why the window shows another reading, or empty

    // "<rank>\t<form>\t<reader 1>\t<reader 2>\t<the window's text for that
    // reading>\t<"as judged" or why not>"; rows both readers judged alike.
    for (const QStringList &fields : std::as_const(judgedTable)) {
        if (fields.at(2) != fields.at(3) || fields.at(2) == u"unclear"_s)
            continue;
        const QString miss = fields.at(5) == u"as judged"_s ? QString() : fields.at(5);
        QTest::addRow("%s %s", qPrintable(fields.at(0)), qPrintable(fields.at(1)))
            << fields.at(1) << fields.at(4) << miss;
    }
}

void tst_LexiconWindow::judgedForm()
{
    QFETCH(QString, form);
    QFETCH(QString, result);
    QFETCH(QString, miss);

    generate(form);

    if (!miss.isEmpty())
        QEXPECT_FAIL("", qPrintable(miss), Continue);
    QCOMPARE(resultEdit->toPlainText(), result);
}

void tst_LexiconWindow::notFound_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("object suffix") << u"איבדתיו"_s;
    QTest::newRow("construct present") << u"מאבדי"_s;
    QTest::newRow("infinitive with bet") << u"בכתבו"_s;
    QTest::newRow("imperative with object suffix") << u"אבדני"_s;
}

void tst_LexiconWindow::notFound()
{
    QFETCH(QString, form);
    generate(u"איבדתי"_s);
    QCOMPARE(cellText(table, 0, 0), u"=== התפעל ==="_s);

    generate(form);

    QCOMPARE(resultEdit->toPlainText(), u"פועל לא נמצא."_s);
    QCOMPARE(table->rowCount(), 36); // the table of אבד stays
    QCOMPARE(cellText(table, 12 + 1, 1), u"איבדתי"_s);
}

void tst_LexiconWindow::sharedKeyInEachRoot_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("fileName"); // the one verb file of the folder
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("title"); // the first block of the table

    // In the whole library a form of a key that two roots share finds the
    // verb first by lemma; each root's own gloss shows when its verb is alone.
    QTest::newRow("הושב of ישב") << u"הושבו"_s << u"YWB.json"_s << u"Translation: To be seated"_s
                                 << u"=== הופעל ==="_s;
    QTest::newRow("הושב of שוב") << u"הושבו"_s << u"WVB.json"_s
                                 << u"Translation: To be returned, be given back"_s << u"=== הופעל ==="_s;
    QTest::newRow("הוצל of נצל") << u"הוצלו"_s << u"NCL.json"_s << u"Translation: To be rescued, be saved"_s
                                 << u"=== הופעל ==="_s;
    QTest::newRow("הוצל of צלל") << u"הוצלו"_s << u"CLL.json"_s << u"Translation: To be shaded"_s
                                 << u"=== הופעל ==="_s;
}

void tst_LexiconWindow::sharedKeyInEachRoot()
{
    QFETCH(QString, form);
    QFETCH(QString, fileName);
    QFETCH(QString, result);
    QFETCH(QString, title);

    // The build-time folder holds just this verb file while the second window
    // loads; the link to the whole library is back however this row ends.
    const QString single = folder.path + u'/' + fileName;
    const auto restore = qScopeGuard([this, &single] {
        QFile::remove(single);
        QDir().rmdir(folder.path);
        QFile::link(verbsDir, folder.path);
    });
    QVERIFY(QFile::remove(folder.path));
    QVERIFY(QDir().mkpath(folder.path));
    QVERIFY(QFile::link(verbsDir + u'/' + fileName, single));
    const MainWindow alone;

    const Widgets widgets = widgetsOf(alone);
    QVERIFY(widgets.input && widgets.result && widgets.table && widgets.button);
    widgets.input->setPlainText(form);
    QTest::mouseClick(widgets.button, Qt::LeftButton);

    QCOMPARE(widgets.result->toPlainText(), result);
    QCOMPARE(cellText(widgets.table, 0, 0), title);
}

QTEST_MAIN(tst_LexiconWindow)
#include "tst_lexiconwindow.moc"
