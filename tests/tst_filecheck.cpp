// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check of verb files in the engine: each kind of finding with its line,
// the words a key was likely meant as, and the JSON position finder.
#include "asnobody.h"
#include "engine.h"
#include "engine/checkoutput.h"
#include "engine/filecheck.h"
#include "engine/jsonpositions.h"
#include "engine/keysuggestion.h"
#include "engine/pathcheck.h"
#include "engine/vocabulary.h"
#include "testsupport.h"

#include <QScopeGuard>
#include <QStringEncoder>
#include <QTest>

#include <sys/stat.h>

#include <utility>

namespace {

// A verb file without a fault: every key of the format, one binyan whole.
const QByteArray wholeVerb = R"({
  "פעל": "כתב",
  "שורש": ["כ", "ת", "ב"],
  "בניינים": {
    "פעל": {
      "תרגום": "To write",
      "הטיה": {
        "הווה": {"יחיד": "כותב", "יחידה": "כותבת", "רבים": "כותבים", "רבות": "כותבות"},
        "עבר": {"אני": "כתבתי", "אתה": "כתבת", "את": "כתבת", "הוא": "כתב", "היא": "כתבה", "אנחנו": "כתבנו", "אתם": "כתבתם", "אתן": "כתבתן", "הם": "כתבו", "הן": "כתבו"},
        "עתיד": {"אני": "אכתוב", "אתה": "תכתוב", "את": "תכתבי", "הוא": "יכתוב", "היא": "תכתוב", "אנחנו": "נכתוב", "אתם": "תכתבו", "אתן": "תכתובנה", "הם": "יכתבו", "הן": "תכתובנה"}
      }
    }
  }
}
)";

// The findings of the content as the tool prints them for a file v.json.
QStringList findingsOf(const QByteArray &content)
{
    // checkVerbFileContent is given bytes and knows no file name. The path is set afterwards
    // because findingLines begins its lines with it.
    FileCheck file = checkVerbFileContent(content);
    file.path = QStringLiteral("v.json");
    return findingLines(file);
}

// The line for a file of a folder that the window cannot open.
QString cannotOpenLine(const QString &path, const QString &why)
{
    // arg applies to the literal alone, as a member call binds tighter than +. A "%1" in the path
    // is therefore left as it is.
    return path
           + QStringLiteral(": error: the window cannot read this file (%1) and passes over it (\"Cannot "
                            "open file\"); make it a readable verb file, or remove it")
                 .arg(why);
}

// Turns the short notation of the tests into steps: {"a", "b", "#1", "c"} is member a, its member
// b, element 1 of that array, and member c of the element.
JsonPath pathOf(const QStringList &steps)
{
    JsonPath path;
    for (const QString &step : steps) {
        bool isIndex = false;
        // toLongLong sets isIndex to whether the text behind '#' is a number. A step such as "#x"
        // stays a key, and for a step without '#' the flag keeps its false.
        const qsizetype index = step.startsWith(u'#') ? step.mid(1).toLongLong(&isIndex) : -1;
        path.append(isIndex ? JsonStep{QString(), index} : JsonStep{step});
    }
    return path;
}

} // namespace

// Calls the engine's functions directly, without the tool around them. The tests share the
// constant wholeVerb and nothing that changes, so they can run alone or in another order.
class tst_FileCheck : public QObject
{
    Q_OBJECT

private slots:
    void finding_data();
    void finding();
    void fileWithoutFault_data();
    void fileWithoutFault();
    void placeOfSyntaxError_data();
    void placeOfSyntaxError();
    void undescribedFindingsCounted();
    void folder_data();
    void folder();
    void unreadableFileInFolder();
    void specialPathIsNotRead_data();
    void specialPathIsNotRead();
    void likelyMeant_data();
    void likelyMeant();
    void jsonPlaces_data();
    void jsonPlaces();
    void repeatedKeys();
    void hundredThousandLevels();
    void textPositions_data();
    void textPositions();
    void fileKeysSpelledAlike();
};

// One row per kind of finding: the whole verb with one change, or a content
// of its own; the window passes over the file exactly where it says so.
void tst_FileCheck::finding_data()
{
    // Replaced at its first occurrence in wholeVerb, so a text that occurs more than once has to
    // be written long enough to hit the right place.
    QTest::addColumn<QByteArray>("from"); // empty: the content is to
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QStringList>("expected");
    // True where the loader must give no verb for the content; finding() loads the file to
    // compare.
    QTest::addColumn<bool>("passedOver");

    // For the rows that expect exactly one line. Rows that leave the last argument out are files
    // that still load. The UTF-16 row has two findings and is therefore written out.
    const auto row = [](const char *tag, const char *from, const char *to, const QString &expected,
                        bool passedOver = false) {
        QTest::newRow(tag) << QByteArray(from) << QByteArray(to) << QStringList{expected} << passedOver;
    };
    // Errors: what the reader rejects, and what it reads as something else.
    row("comma before the end of an object", R"("הן": "כתבו"})", R"("הן": "כתבו",})",
        "v.json:9:167: error: a comma with no member after it; remove the comma after the last member (the "
        "window passes over the file: \"object is missing after a comma\")",
        true);
    row("colon missing", R"("פעל": "כתב")", R"("פעל" "כתב")",
        "v.json:2:9: error: a key is not followed by a colon; add the ':' between the key and its value (the "
        "window passes over the file: \"missing name separator\")",
        true);
    // With both texts empty, the content is empty too, and the place is the start of the file.
    row("empty file", "", "",
        "v.json:1:1: error: the file is empty; a verb file is one JSON object (the window passes over the "
        "file: "
        "\"illegal value\")",
        true);
    // In little-endian UTF-16 '{' and '"' each have a NUL behind them. The bytes are '{', NUL,
    // '"', NUL, 0xE4, so the syntax error stands at column 2 and the first byte that is not UTF-8
    // at column 5.
    QTest::newRow("UTF-16 without its BOM")
        << QByteArray()
        << QByteArray(QStringEncoder(QStringConverter::Utf16LE)(QStringLiteral("{\"פעל\": \"כתב\"}")))
        << QStringList{"v.json:1:2: error: a NUL byte, which no JSON text holds, as in a file of UTF-16 "
                       "without its "
                       "byte-order mark; save the file as UTF-8 (the window passes over the file: "
                       "\"unterminated "
                       "object\")",
                       "v.json:1:5: warning: bytes that are not UTF-8, the first here, which the window "
                       "reads as "
                       "U+FFFD; save the file as UTF-8"}
        << true;
    row("document an array", "", R"([{"פעל": "כתב"}])",
        "v.json:1:1: error: the document is an array, not an object, so the window passes over the file "
        "(\"Invalid JSON root object\"); take the verb's object out of the array",
        true);
    // For an unknown key the place is the key's: six blanks, then column 7. The message also tells
    // what the binyan loses by it, as the key is reported instead of the conjugation being called
    // missing.
    row("misspelt conjugation key", R"("הטיה":)", R"("הטייה":)",
        "v.json:7:7: error: unknown key \"הטייה\" in the binyan \"פעל\", so the binyan has no forms; did you "
        "mean \"הטיה\"?");
    row("misspelt translation key", R"("תרגום")", R"("תירגום")",
        "v.json:6:7: error: unknown key \"תירגום\" in the binyan \"פעל\", so the binyan has no translation; "
        "did you mean \"תרגום\"?");
    row("misspelt binyanim key", R"("בניינים")", R"("בנינים")",
        "v.json:4:3: error: unknown key \"בנינים\" at the top level, so the window reads no binyanim; did "
        "you "
        "mean \"בניינים\"?");
    // The blank stands inside the quotes, so the key is another string for the reader although it
    // looks the same on the screen.
    row("misspelt tense key", R"("עבר":)", R"("עבר ":)",
        "v.json:9:9: error: unknown key \"עבר \" in the conjugation (הטיה) of \"פעל\", so the binyan has no "
        "past; did you mean \"עבר\"?");
    row("binyan a letter from one", R"(    "פעל": {)", R"(    "התפאל": {)",
        "v.json:5:5: error: \"התפאל\" is not one of the seven binyanim, yet the window shows it as a binyan "
        "of "
        "that name; did you mean \"התפעל\"?");
    // No binyan is spelled nearly like this one, so the message lists all seven instead of
    // suggesting one.
    row("binyan near none", R"(    "פעל": {)", R"(    "קל": {)",
        "v.json:5:5: error: \"קל\" is not one of the seven binyanim, yet the window shows it as a binyan of "
        "that "
        "name; name it \"פעל\", \"נפעל\", \"פיעל\", \"פועל\", \"הפעיל\", \"הופעל\" or \"התפעל\"");
    row("person key with an ordinary final letter", R"("אתם": "כתבתם")", R"("אתמ": "כתבתם")",
        "v.json:9:109: error: \"אתמ\" is not a key of the past (עבר) of \"פעל\": the look-up finds its form, "
        "but "
        "the table never shows it; did you mean \"אתם\"?");
    // "הוא" is a key of other tenses, so no spelling is near it. The suggestion goes by the person
    // instead, and the four keys of the present are listed with it.
    row("person key in the present", R"("יחיד": "כותב")", R"("הוא": "כותב")",
        "v.json:8:18: error: \"הוא\" is not a key of the present (הווה) of \"פעל\": the look-up finds its "
        "form, "
        "but the table never shows it; did you mean \"יחיד\"? The present is keyed by \"יחיד\", \"יחידה\", "
        "\"רבים\" and \"רבות\"");
    row("infinitive in the past", R"("הן": "כתבו"})", R"("הן": "כתבו", "שם הפועל": "לכתוב"})",
        "v.json:9:169: error: \"שם הפועל\" is not a key of the past (עבר) of \"פעל\": the look-up finds its "
        "form, but the table never shows it; the infinitive and the imperatives stand in the future (עתיד)");
    // For a wrong value the place is the value's. The key stands at column 17 and takes five
    // characters, and a colon and a blank follow, so the number is at column 24.
    row("form not a string", R"("אני": "כתבתי")", R"("אני": 5)",
        "v.json:9:24: error: the form of \"אני\" in the past (עבר) of \"פעל\" is a number, not a string, so "
        "the "
        "window reads it as empty; write it in double quotes");
    row("root letters not an array", R"(["כ", "ת", "ב"])", R"("כתב")",
        "v.json:3:11: error: the root letters (שורש) are a string, not an array, so the window reads none; "
        "write "
        "them as an array of letters, such as [\"כ\", \"ת\", \"ב\"]");
    // The whole line of the lemma is taken out. There is nothing left to point at, so the finding
    // has a file but no line or column.
    row("lemma missing", "  \"פעל\": \"כתב\",\n", "",
        "v.json: error: no lemma (פעל), so the window passes over the file; add the verb's citation form "
        "under "
        "\"פעל\"",
        true);
    row("lemma empty", R"("פעל": "כתב")", R"("פעל": "")",
        "v.json:2:10: error: the lemma (פעל) is empty, so the window passes over the file; write the verb's "
        "citation form",
        true);
    row("lemma not a string", R"("פעל": "כתב")", R"("פעל": 5)",
        "v.json:2:10: error: the lemma (פעל) is a number, not a string, so the window passes over the file; "
        "write the verb's citation form in double quotes",
        true);
    // The place is that of the earlier of the two keys, column 17, which is the one whose value
    // gets lost. It is an error even though both forms are the same here.
    row("key given twice", R"("אני": "כתבתי")", R"("אני": "כתבתי", "אני": "כתבתי")",
        "v.json:9:17: error: \"אני\" is given twice in the past (עבר) of \"פעל\", and the window keeps only "
        "the "
        "later one; remove or rename one");
    // Warnings: what loads, but is probably not meant.
    row("unknown key near none", "  \"שורש\"", "  \"הערה\": \"נכתב ביד\",\n  \"שורש\"",
        "v.json:3:3: warning: unknown key \"הערה\" at the top level, which the window ignores; the keys here "
        "are "
        "\"פעל\", \"שורש\" and \"בניינים\"");
    // A content of its own in one line. The lemma member takes columns 2 to 14, the key of the
    // binyanim 16 to 24 and the brace column 27, so the binyan's key is at column 28.
    row("binyan without forms", "", R"({"פעל": "כתב", "בניינים": {"פעל": {"תרגום": "To write"}}})",
        "v.json:1:28: warning: the binyan \"פעל\" has no forms, so the window shows it with empty rows; add "
        "its "
        "conjugation (הטיה), or remove it");
    // The replaced text takes the comma and the closing brace with it, so the file stays valid
    // JSON. A form that is not there has no place, so the tense's key at column 9 is given.
    row("tense lacks a person", R"(, "הן": "כתבו"})", "}",
        "v.json:9:9: warning: the past (עבר) of \"פעל\" lacks \"הן\", so its cell stays empty; add it if the "
        "verb has it");
    row("tense missing",
        "        \"הווה\": {\"יחיד\": \"כותב\", \"יחידה\": \"כותבת\", \"רבים\": \"כותבים\", \"רבות\": "
        "\"כותבות\"},\n",
        "",
        "v.json:7:7: warning: the binyan \"פעל\" has no present (הווה), so its present cells stay empty; add "
        "it "
        "if the verb has one");
    // Unlike a missing person, an empty form has a place of its own, the empty string at column
    // 24.
    row("empty form", R"("אני": "כתבתי")", R"("אני": "")",
        "v.json:9:24: warning: the form of \"אני\" in the past (עבר) of \"פעל\" is empty, so Generate on an "
        "empty box finds this verb; write the form, or remove the key");
    row("vowel points", R"("היא": "כתבה")", R"("היא": "כָּתְבָה")",
        "v.json:9:83: warning: the form \"כָּתְבָה\" of \"היא\" in the past (עבר) of \"פעל\" has vowel points, "
        "which a learner does not type, and the look-up compares forms exactly; write it without them");
    row("latin letters", R"("היא": "כתבה")", R"("היא": "katva")",
        "v.json:9:83: warning: the form \"katva\" of \"היא\" in the past (עבר) of \"פעל\" has Latin letters, "
        "so "
        "the look-up will not find what a learner types in Hebrew; write it in Hebrew letters");
    // The lemma is compared with the forms in the file. No form in wholeVerb is "כתוב", so one
    // changed letter is enough for the warning.
    row("lemma not a form", R"("פעל": "כתב")", R"("פעל": "כתוב")",
        "v.json:2:10: warning: the lemma \"כתוב\" is none of the file's forms; check its spelling (the "
        "library's "
        "lemma is the past \"הוא\" form of the verb's first binyan)");
    // The place is that of the single letter in the array: the bracket is at column 11 and an
    // element takes five columns with its comma and blank, so the third begins at 11 + 1 + 2 * 5 =
    // 22.
    row("root letter not in the lemma", R"(["כ", "ת", "ב"])", R"(["כ", "ת", "ל"])",
        "v.json:3:22: warning: the root letter \"ל\" does not occur in the lemma \"כתב\"; check the root "
        "letters "
        "(שורש) and the lemma (פעל)");
    // Two wrong bytes give one finding, at the first of them. The opening quote is at column 16
    // and "To write " takes columns 17 to 25, so that byte is at column 26.
    row("bytes not UTF-8 without a BOM", "\"To write\"", "\"To write \xE0\xE1\"",
        "v.json:6:26: warning: bytes that are not UTF-8, the first here, which the window reads as U+FFFD; "
        "save "
        "the file as UTF-8");
}

void tst_FileCheck::finding()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QStringList, expected);
    QFETCH(bool, passedOver);
    QByteArray content = to;
    if (!from.isEmpty()) {
        // Catches a row whose text no longer occurs in wholeVerb. indexOf would give -1 for it,
        // and the replacement below needs a real position.
        QVERIFY(wholeVerb.contains(from));
        // Works on a copy and changes one occurrence. Later rows start from the whole verb again.
        content = QByteArray(wholeVerb).replace(wholeVerb.indexOf(from), from.size(), to);
    }

    // Compares the full list, so a finding that comes as a by-product of the change fails the row
    // too.
    QCOMPARE(findingsOf(content), expected);

    // What the finding says of the window is what the window does.
    QTemporaryDir folder;
    // The same bytes go into a folder that holds nothing else, so the loaded library is empty
    // exactly when this file was passed over.
    writeFile(folder.filePath(QStringLiteral("v.json")), content);
    // Takes the message log while the folder is loaded, so that what is logged for a faulty file
    // does not end up in the test's own output.
    MessageLog log;
    QCOMPARE(loadAllVerbs(folder.path()).isEmpty(), passedOver);
}

void tst_FileCheck::fileWithoutFault_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("whole verb") << wholeVerb;
    QTest::newRow("sample verb ABD") << readFile(sampleFilePath("ABD.json"));
    QTest::newRow("sample verb ABHN") << readFile(sampleFilePath("ABHN.json"));
    // Neither the byte-order mark nor the carriage returns may count as a fault.
    QTest::newRow("BOM and CR LF") << "\xEF\xBB\xBF" + QByteArray(wholeVerb).replace("\n", "\r\n");
    // The encoder writes the byte-order mark first. The same encoding without it is an error in
    // finding_data, so the mark is what makes the difference.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QTest::newRow("UTF-16 with its BOM") << QByteArray(utf16(QString::fromUtf8(wholeVerb)));
    // A verb's forms may drop the weak letters of its root.
    QTest::newRow("root letter ו that the lemma drops")
        << QByteArray(wholeVerb).replace(R"(["כ", "ת", "ב"])", R"(["כ", "ו", "ת", "ב"])");
    QTest::newRow("first root letter נ that the lemma drops")
        << QByteArray(wholeVerb).replace(R"(["כ", "ת", "ב"])", R"(["נ", "כ", "ת", "ב"])");
    // The lemma has "כ" where the root has its final shape "ך". The two count as the same letter,
    // or the root would be told as not occurring in the lemma.
    QTest::newRow("final letter of the root in the middle of the lemma")
        << QByteArray(wholeVerb).replace(R"(["כ", "ת", "ב"])", R"(["ך", "ת", "ב"])");
    // These keys are no persons but are known in the future. The same infinitive in the past is an
    // error in finding_data.
    QTest::newRow("infinitive and imperatives in the future") << QByteArray(wholeVerb).replace(
        R"("הן": "תכתובנה"})", R"("הן": "תכתובנה", "שם הפועל": "לכתוב", "ציווי אתה": "כתוב"})");
    // An empty translation is accepted in silence, whereas an empty form gets a warning.
    QTest::newRow("empty translation") << QByteArray(wholeVerb).replace("\"To write\"", "\"\"");
}

void tst_FileCheck::fileWithoutFault()
{
    QFETCH(QByteArray, content);
    // Asks for no finding at all, warnings included.
    QCOMPARE(findingsOf(content), QStringList());
}

// The line and the column in characters, in the file as an editor shows it:
// a BOM is no character, CR LF ends a line, a Hebrew letter is one.
void tst_FileCheck::placeOfSyntaxError_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("place");

    QTest::newRow("after Hebrew, a tab and a BOM")
        << QByteArray("\xEF\xBB\xBF{\r\n\t\"פעל\": \"אבד\" \"x\"}") << "v.json:2:15:";
    QTest::newRow("text after the object, lines on") << QByteArray("{\n}\n\n  x") << "v.json:4:3:";
    // The place is one past the last character: the opening quote is at column 9, the two letters
    // at 10 and 11, so the text breaks off at 12.
    QTest::newRow("cut short in a string") << QByteArray("{\"פעל\": \"אב") << "v.json:1:12:";
    // The column counts characters of the text, not its bytes of UTF-16: a blank, the key at 2 to
    // 6 and another blank put the 1 at column 8.
    QTest::newRow("in UTF-16") << QByteArray(QStringEncoder(
        QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom)(QStringLiteral("{\n \"פעל\" 1}")))
                               << "v.json:2:8:";
    // The NULs are added as an array of their own, as a literal would end at the first one. 14
    // characters stand before them, so the first is at column 15.
    QTest::newRow("NUL between members") << QByteArray("{\"פעל\": true, ") + QByteArray(2, '\0') + "\"x\": 1}"
                                         << "v.json:1:15:";
}

void tst_FileCheck::placeOfSyntaxError()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, place);
    const QStringList findings = findingsOf(content);
    // Looks at the start of the first finding only. The wording belongs to the table of
    // finding_data, and further findings are allowed here.
    QVERIFY2(!findings.isEmpty() && findings.first().startsWith(place + QStringLiteral(" error: ")),
             qPrintable(findings.join(u'\n')));
}

// A file with very many faults has them all counted but not all described. The counts, the list of
// findings and the printed lines are therefore checked one by one.
void tst_FileCheck::undescribedFindingsCounted()
{
    QByteArray forms;
    // Makes 150 different unknown keys, x0 to x149. They have to differ, because a repeated key
    // would be a finding of its own.
    for (int i = 0; i < 150; ++i)
        forms += "\"x" + QByteArray::number(i) + "\": \"כתב\", ";
    // The keys go in front of the past's real ones. All ten persons stay in place, so no warning
    // about a missing one joins the 150 errors.
    const QByteArray content = QByteArray(wholeVerb).replace(R"("עבר": {)", R"("עבר": {)" + forms);

    FileCheck file = checkVerbFileContent(content);
    file.path = QStringLiteral("v.json");

    QCOMPARE(file.errors, 150);
    QCOMPARE(file.warnings, 0);
    // The list stops at the limit of 100 while file.errors goes on to 150.
    QCOMPARE(file.findings.size(), describedFindingsPerFile);
    const QStringList lines = findingLines(file);
    // 100 described findings and one closing note, which gives the remaining 150 - 100 = 50.
    QCOMPARE(lines.size(), describedFindingsPerFile + 1);
    QCOMPARE(lines.last(),
             QStringLiteral(
                 "v.json: note: 50 more findings are not described; a file describes its first 100 only"));
    // The totals take the counts of the file and not the length of its list, so the summary says
    // 150 and not 100.
    CheckTotals totals;
    totals.add(file);
    QCOMPARE(summaryLine(totals), QStringLiteral("1 file checked: 150 errors, 0 warnings"));
}

// A folder as the window lists it: which file of a lemma it keeps, and the
// files that hold a verb but that it passes over.
void tst_FileCheck::folder_data()
{
    // The name and the content at the same index make one file of the folder.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QByteArray>>("contents");
    QTest::addColumn<QStringList>("expected"); // "{folder}" stands for the folder's path

    // Holds a lemma and nothing else, so it loads but gets the warning that it has no binyanim.
    const QByteArray abd = lemmaOnlyJson(QStringLiteral("אבד"));
    const QByteArray full = wholeVerb;
    // The ending .JSON counts as .json. Three files have one lemma and the last one read, c.JSON,
    // is kept, so both of the others name it, not the file that follows them.
    QTest::newRow("the later file of a lemma kept, letter case ignored")
        << QStringList{"b.json", "A.json", "c.JSON"} << QList<QByteArray>{full, full, full}
        << QStringList{
               "{folder}/A.json:2:10: warning: the lemma \"כתב\" is also that of \"c.JSON\", which the "
               "window reads after this file and keeps in its place; give one of the two another lemma, "
               "or remove one",
               "{folder}/b.json:2:10: warning: the lemma \"כתב\" is also that of \"c.JSON\", which the "
               "window reads after this file and keeps in its place; give one of the two another lemma, "
               "or remove one"};
    // notes.txt gets no finding: a file with another ending matters only when it holds a verb.
    QTest::newRow("a verb in a file without .json")
        << QStringList{"ABD.json.txt", "notes.txt"} << QList<QByteArray>{full, "not a verb"}
        << QStringList{
               "{folder}/ABD.json.txt: warning: the file holds the verb \"כתב\", but the window's folder "
               "listing passes over it, as its name does not end in \".json\"; rename it"};
    // .settings.json is valid JSON without a lemma, so being hidden is no loss and nothing is said
    // of it.
    QTest::newRow("a verb in a hidden file")
        << QStringList{".ABD.json", ".settings.json"} << QList<QByteArray>{full, "{}"}
        << QStringList{
               "{folder}/.ABD.json: warning: the file holds the verb \"כתב\", but the window's folder "
               "listing passes over it, as its name begins with a dot; rename it"};
    // Qt takes a path that begins with ':' for a resource's.
    QTest::newRow("a verb in a file without .json whose name begins with a colon")
        << QStringList{":ABD"} << QList<QByteArray>{full}
        << QStringList{"{folder}/:ABD: warning: the file holds the verb \"כתב\", but the window's folder "
                       "listing passes over it, as its name does not end in \".json\"; rename it"};
    // Written z first and a second, yet told in the order of the names. The lone brace breaks off
    // after one character, which gives the place 1:2.
    QTest::newRow("findings of each file in visiting order")
        << QStringList{"z.json", "a.json"} << QList<QByteArray>{"{", abd}
        << QStringList{
               "{folder}/a.json: warning: the verb has no binyanim, so the window finds none of its "
               "forms; add them under \"בניינים\"",
               "{folder}/z.json:1:2: error: an object goes on without a comma or its closing brace; add "
               "the ',' or '}' that is missing before this (the window passes over the file: "
               "\"unterminated object\")"};
}

void tst_FileCheck::folder()
{
    QFETCH(QStringList, names);
    QFETCH(QList<QByteArray>, contents);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    // Not QTemporaryDir::filePath, which refuses a name that begins with ':'.
    for (qsizetype i = 0; i < names.size(); ++i)
        writeFile(dir.path() + u'/' + names.at(i), contents.at(i));

    const PathCheck check = checkPath(dir.path());

    // An empty reason means that the folder itself could be listed. Files in it that cannot be
    // read would be findings of their own.
    QCOMPARE(check.unreadable, QString());
    QStringList lines;
    for (const FileCheck &file : check.files)
        lines += findingLines(file);
    // Puts the random name of the directory into the expected lines. replaceInStrings changes the
    // list in place and returns it, so it can stand in the comparison.
    QCOMPARE(lines, expected.replaceInStrings(QStringLiteral("{folder}"), dir.path()));
}

// A file of the folder that cannot be read is the window's "Cannot open
// file"; the same file named alone is a path that cannot be read.
void tst_FileCheck::unreadableFileInFolder()
{
    // The permission taken away below does not hold root back, so the test needs an ordinary user.
    RUN_AS_NOBODY();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("v.json"));
    writeFile(path, wholeVerb);
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));

    const PathCheck inFolder = checkPath(dir.path());
    const PathCheck alone = checkPath(path);
    // Made after the folder was checked, so that inFolder has seen v.json alone.
    const QString links = dir.filePath(QStringLiteral("links"));
    QVERIFY(QDir().mkdir(links));
    // A symbolic link in a folder of its own. The permission that counts is that of the file it
    // points to.
    QVERIFY(QFile::link(path, links + QStringLiteral("/w.json")));
    const PathCheck throughLink = checkPath(links);

    QCOMPARE(inFolder.files.size(), 1);
    QCOMPARE(findingLines(inFolder.files.first()),
             QStringList{cannotOpenLine(path, QStringLiteral("Permission denied"))});
    // For a path named alone the reason stands in unreadable, without the path, and the list of
    // files stays empty.
    QCOMPARE(alone.unreadable, QStringLiteral("Permission denied"));
    QVERIFY(alone.files.isEmpty());
    QCOMPARE(throughLink.files.size(), 1);
    // The line names the link, as that is the file the folder holds, and not the file behind it.
    QCOMPARE(
        findingLines(throughLink.files.first()),
        QStringList{cannotOpenLine(links + QStringLiteral("/w.json"), QStringLiteral("Permission denied"))});
}

// Nothing that could block is opened for reading: a FIFO named, a link to
// one in the folder (which the window's listing takes), or a device.
void tst_FileCheck::specialPathIsNotRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO named") << "fifo";
    QTest::newRow("link to a FIFO in the folder") << "link to fifo";
    QTest::newRow("device named") << "device";
    QTest::newRow("missing file") << "missing";
}

// Runs the check inside the test program. Were the FIFO opened for reading, the test itself would
// block, as nothing opens the other end.
void tst_FileCheck::specialPathIsNotRead()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("verbs"))));
    const QString link = dir.filePath(QStringLiteral("verbs/v.json"));
    // The link carries a .json name, so the listing of the folder takes it although the FIFO
    // behind it is no verb file.
    QVERIFY(QFile::link(fifo, link));

    if (kind == u"fifo") {
        QCOMPARE(checkPath(fifo).unreadable, QStringLiteral("a FIFO"));
    } else if (kind == u"link to fifo") {
        const PathCheck check = checkPath(dir.filePath(QStringLiteral("verbs")));
        QCOMPARE(check.files.size(), 1);
        // In a folder the reason becomes part of a finding, and it says that the file is a link,
        // unlike the plain "a FIFO" for the path named above.
        QCOMPARE(findingLines(check.files.first()),
                 QStringList{cannotOpenLine(link, QStringLiteral("a link to a FIFO"))});
    } else if (kind == u"device") {
        QCOMPARE(checkPath(QStringLiteral("/dev/zero")).unreadable, QStringLiteral("a device"));
    } else {
        QCOMPARE(checkPath(dir.filePath(QStringLiteral("nothing.json"))).unreadable,
                 QStringLiteral("No such file or directory"));
    }
}

// Each row gives a key, the words allowed in its place and the suggestions in their expected
// order. The word lists mostly come from the engine's own vocabulary, so the rows follow the keys
// the check really uses.
void tst_FileCheck::likelyMeant_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("expected");

    const QStringList root = rootObjectKeys();
    const QStringList binyanim = binyanVocabulary().words;
    const QStringList persons = pastVocabulary().words;
    QTest::newRow("added yod") << "הטייה" << binyanObjectKeys() << QStringList{"הטיה"};
    QTest::newRow("dropped yod") << "בנינים" << root << QStringList{"בניינים"};
    QTest::newRow("added yod, another word") << "תירגום" << binyanObjectKeys() << QStringList{"תרגום"};
    QTest::newRow("two added yods") << "הטייייה" << binyanObjectKeys() << QStringList{"הטיה"};
    QTest::newRow("dropped vav") << "הוה" << tenseKeys() << QStringList{"הווה"};
    QTest::newRow("ordinary letter for a final one") << "אתמ" << persons << QStringList{"אתם"};
    // The final shape stands at the beginning, where it does not belong. No key of the format
    // begins with this letter, so the row brings a word list of its own.
    QTest::newRow("final letter for an ordinary one") << "ךתב" << QStringList{"כתב"} << QStringList{"כתב"};
    QTest::newRow("vowel points") << "עָבָר" << tenseKeys() << QStringList{"עבר"};
    QTest::newRow("blank at the end") << "עבר " << tenseKeys() << QStringList{"עבר"};
    QTest::newRow("letter put for another") << "התפאל" << binyanim << QStringList{"התפעל"};
    // Without both yods the key would read "פעל", but leaving out one of them already gives
    // "פיעל", and that is the sole suggestion.
    QTest::newRow("spelled otherwise before a letter away") << "פיעיל" << binyanim << QStringList{"פיעל"};
    // Leaving out the "א" gives "פעל", and putting a yod or a vav in its place gives "פיעל" or
    // "פועל". All three are equally near, so all three are given.
    QTest::newRow("three a letter away") << "פאעל" << binyanim << QStringList{"פעל", "פיעל", "פועל"};
    QTest::newRow("near none") << "הערה" << root << QStringList();
    // A key that is one of the words needs no suggestion, so the list is empty.
    QTest::newRow("a word itself") << "פעל" << root << QStringList();
    // A few yods too many are forgiven in the rows above, but 100 of them are not taken for a
    // spelling of "פעל".
    QTest::newRow("long key") << QString(100, u'י') + QStringLiteral("פעל") << root << QStringList();
}

void tst_FileCheck::likelyMeant()
{
    QFETCH(QString, key);
    QFETCH(QStringList, words);
    QFETCH(QStringList, expected);
    // The leading :: picks the engine's function. Inside the class the plain name means this test
    // slot.
    QCOMPARE(::likelyMeant(key, SpelledWords(words)), expected);
}

// The expected numbers are byte offsets from 0 into the raw text. -1 stands for no such place, and
// also for the key of something that has none, such as the document or an array's element.
void tst_FileCheck::jsonPlaces_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("path"); // "#N" for element N of an array
    QTest::addColumn<qsizetype>("key");
    QTest::addColumn<qsizetype>("value");

    // The numbers below are counted in this text: the key "a" at 1 with its value at 6, the array
    // at 12 with its first element at 13, and the string "}" at 36, whose brace must not close an
    // object.
    const QByteArray nested = R"({"a": {"b": [10, {"c": null}], "d": "}"}, "e": 1})";
    QTest::newRow("the document") << nested << QStringList() << qsizetype(-1) << qsizetype(0);
    QTest::newRow("a member") << nested << QStringList{"a"} << qsizetype(1) << qsizetype(6);
    QTest::newRow("an element") << nested << QStringList{"a", "b", "#0"} << qsizetype(-1) << qsizetype(13);
    QTest::newRow("in an element") << nested << QStringList{"a", "b", "#1", "c"} << qsizetype(18)
                                   << qsizetype(23);
    QTest::newRow("after a brace in a string")
        << nested << QStringList{"e"} << qsizetype(42) << qsizetype(47);
    // A path that leads nowhere still gets a place in the result, with -1 for both offsets.
    QTest::newRow("no such member") << nested << QStringList{"a", "x"} << qsizetype(-1) << qsizetype(-1);
    QTest::newRow("no such element") << nested << QStringList{"a", "b", "#2"} << qsizetype(-1)
                                     << qsizetype(-1);
    QTest::newRow("key escaped") << QByteArray(R"({"\u05e4\"": 1})") << QStringList{"פ\""} << qsizetype(1)
                                 << qsizetype(13);
    // The two backslashes are one escaped backslash, so the quote behind them ends the string.
    // Taken for an escaped quote, it would hide the member "y".
    QTest::newRow("quote after a backslash")
        << QByteArray(R"({"x": "\\", "y": 2})") << QStringList{"y"} << qsizetype(12) << qsizetype(17);
    QTest::newRow("raw BOM that begins a key, dropped as Qt drops it")
        << QByteArray("{\"\xEF\xBB\xBFk\": 1}") << QStringList{"k"} << qsizetype(1) << qsizetype(9);
    QTest::newRow("the last of a key given twice")
        << QByteArray(R"({"k": 1, "k": 2})") << QStringList{"k"} << qsizetype(9) << qsizetype(14);
    // The later object replaces the earlier one as a whole, so "x", which stands in the earlier
    // one alone, is not found.
    QTest::newRow("below a key given twice, only in the later")
        << QByteArray(R"({"k": {"x": 1}, "k": {"y": 2}})") << QStringList{"k", "x"} << qsizetype(-1)
        << qsizetype(-1);
    // The three bytes of the mark count here, which puts the brace at 3 and the key at 4. Lines
    // and columns, in contrast, leave the mark out.
    QTest::newRow("BOM before the document")
        << QByteArray("\xEF\xBB\xBF{\"k\": 1}") << QStringList{"k"} << qsizetype(4) << qsizetype(9);
    // The finder has to come to an end on text that is no JSON. It gives the value after "k" even
    // without a colon, and the second "k" behind the NUL does not replace the first.
    QTest::newRow("not JSON") << QByteArray("{\"k\" 1 ] ] } ") + '\0' + " \"k\": 2" << QStringList{"k"}
                              << qsizetype(1) << qsizetype(5);
}

void tst_FileCheck::jsonPlaces()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, path);
    QFETCH(qsizetype, key);
    QFETCH(qsizetype, value);

    const QList<JsonPlace> places = findJsonPlaces(text, {pathOf(path)});

    // One path was asked for, so there is one place, whether it was found or not.
    QCOMPARE(places.size(), 1);
    QCOMPARE(places.first().key, key);
    QCOMPARE(places.first().value, value);
}

void tst_FileCheck::repeatedKeys()
{
    const QByteArray text =
        R"({"a": 1, "b": {"c": 1, "c": 2, "c": 3}, "a": [{"d": 1, "d": 2}], "e": {"f": {"h": {"g": 1, "g": 2}}}})";

    // The 2 bounds how many steps an object may lie below the document. [a,#0] has two and is
    // searched; [e,f,h] has three and is not.
    const QList<RepeatedKey> repeated = findRepeatedKeys(text, 2);

    QStringList found;
    for (const RepeatedKey &key : repeated) {
        QStringList path;
        // An index from 0 up marks an array's element; other steps are members with a key.
        for (const JsonStep &step : key.object)
            path.append(step.index >= 0 ? QStringLiteral("#%1").arg(step.index) : step.key);
        // What is told of a repeated key is the offset of each one that a later one replaces. "c"
        // stands at 15, 23 and 31, so 15 and 23 are listed and the last, which stays, is not.
        found.append(
            QStringLiteral("%1 in [%2] at %3").arg(key.key, path.join(u','), QString::number(key.earlier)));
    }
    // Not "g": its object is three levels down.
    QCOMPARE(found, QStringList({"a in [] at 1", "c in [b] at 15", "c in [b] at 23", "d in [a,#0] at 47"}));
}

// The finder keeps its own stack, so that no nesting overflows the thread's.
void tst_FileCheck::hundredThousandLevels()
{
    const int levels = 100000;
    const QByteArray arrays = QByteArray(levels, '[') + QByteArray(levels, ']');
    // Puts "x" at both ends of the outer object, with the deep value between them. The second "x"
    // can only be found by coming back up through all the levels.
    QByteArray objects = "{\"x\": 1, \"d\": ";
    objects += QByteArray("{\"a\": ").repeated(levels) + "1" + QByteArray(levels, '}') + ", \"x\": 2}";

    // Each bracket is one byte, so the value three elements down begins at offset 3.
    QCOMPARE(findJsonPlaces(arrays, {pathOf({"#0", "#0", "#0"})}).first().value, 3);
    const QList<JsonPlace> places = findJsonPlaces(objects, {pathOf({"x"}), pathOf({"d", "a", "a"})});
    // The text ends in "2}", so the value of the later "x" is the last byte but one.
    QCOMPARE(places.at(0).value, objects.size() - 2);
    // The value of "d" begins at 14, and each level {"a": takes six bytes, so two levels further
    // down it is 14 + 2 * 6 = 26.
    QCOMPARE(places.at(1).value, 26);
    // The bound is set beyond the deepest object, so every level is searched. The "a" of each
    // level stands in an object of its own, and "x" is the one key repeated.
    QCOMPARE(findRepeatedKeys(objects, levels + 1).size(), 1);
    QCOMPARE(::textPositions(arrays, {levels}).first().column, levels + 1);
    // The outer object is level 1 and the objects from offset 14 on, six bytes apart, are levels 2
    // and up. Level 1,025 begins at 14 + 1,023 * 6 = 6,152, which is column 6,153.
    QCOMPARE(
        findingsOf(objects),
        QStringList{"v.json:1:6153: error: objects and arrays nested more than 1,024 deep; a verb file needs "
                    "five levels (the window passes over the file: \"too deeply nested document\")"});
}

// Offsets count bytes from 0, while lines and columns count from 1 and columns count characters.
void tst_FileCheck::textPositions_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qsizetype>("offset");
    QTest::addColumn<qsizetype>("line");
    QTest::addColumn<qsizetype>("column");

    QTest::newRow("start") << QByteArray("ab\ncd") << qsizetype(0) << qsizetype(1) << qsizetype(1);
    // The newline still belongs to the line it ends, as the character after "ab".
    QTest::newRow("the line end") << QByteArray("ab\ncd") << qsizetype(2) << qsizetype(1) << qsizetype(3);
    QTest::newRow("next line") << QByteArray("ab\ncd") << qsizetype(4) << qsizetype(2) << qsizetype(2);
    // A Hebrew letter takes two bytes. The first line with its newline ends at offset 4, so the
    // letters of the second begin at 5, 7 and 9, and the one at 9 is the third.
    QTest::newRow("after Hebrew letters")
        << QByteArray("אב\nגדה") << qsizetype(9) << qsizetype(2) << qsizetype(3);
    // Offset 3 is the second byte of the second letter, and the column is that of the letter it
    // lies in.
    QTest::newRow("inside a letter") << QByteArray("אב") << qsizetype(3) << qsizetype(1) << qsizetype(2);
    QTest::newRow("past the end") << QByteArray("a\n") << qsizetype(9) << qsizetype(2) << qsizetype(1);
}

void tst_FileCheck::textPositions()
{
    QFETCH(QByteArray, text);
    QFETCH(qsizetype, offset);
    QFETCH(qsizetype, line);
    QFETCH(qsizetype, column);
    // Asked for with other offsets, in no order.
    const QList<TextPosition> positions = ::textPositions(text, {text.size(), offset, 0});
    // The positions come back in the order of the offsets asked for, not sorted, so the row's own
    // is the one at index 1.
    QCOMPARE(positions.at(1).line, line);
    QCOMPARE(positions.at(1).column, column);
}

// The reader matches keys by their UTF-8 bytes, the check by their text.
void tst_FileCheck::fileKeysSpelledAlike()
{
    // Compares the two spellings each key is kept in. If they differed, the check could accept a
    // key that the reader does not find, or report one that it reads.
    for (const Word &key :
         {lemmaKey, rootKey, binyanimKey, translationKey, conjugationKey, presentKey, pastKey, futureKey})
        QCOMPARE(key.text().toUtf8(), key.utf8().toByteArray());
    for (const Vocabulary *vocabulary :
         {&presentVocabulary(), &pastVocabulary(), &futureVocabulary(), &binyanVocabulary()}) {
        // Word i and UTF-8 entry i belong to the same key, so the two lists of a vocabulary have
        // to keep the same order.
        for (qsizetype i = 0; i < vocabulary->words.size(); ++i)
            QCOMPARE(vocabulary->words.at(i).toUtf8(), vocabulary->utf8.at(i).toByteArray());
    }
}

// The test needs no window, so it runs on a QCoreApplication. The moc file below has to be
// included here, as the class is declared in this source file.
QTEST_GUILESS_MAIN(tst_FileCheck)
#include "tst_filecheck.moc"
