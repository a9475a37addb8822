// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine.h"
#include "engine/verbreading.h"
#include "testsupport.h"

#include <QStringEncoder>
#include <QTest>

// Most tests write bytes to a file, load it with loadVerbFromJson() and compare the text from
// describe() with the expected one. plainFileAsParsed() hands bytes straight to
// verbFromFileContent(), and encodedFile() goes through loadAllVerbs(), so the three ways into the
// reader are all covered. Each data function supplies the rows for the test named without the
// suffix.
class tst_VerbReader : public QObject
{
    Q_OBJECT

private slots:
    void rejectedFile_data();
    void rejectedFile();
    void lenientConversion_data();
    void lenientConversion();
    void sameAsPlainFile_data();
    void sameAsPlainFile();
    void plainFileAsParsed_data();
    void plainFileAsParsed();
    void invalidUtf8BecomesReplacementCharacter();
    void encodedFile_data();
    void encodedFile();
    void readDifferentlyFromTextStream_data();
    void readDifferentlyFromTextStream();
    void sampleVerb();
    void keyOrder();

private:
    // One folder serves the whole run. Rows of a test reuse the same file name and overwrite it,
    // and the names used for missing files must never be written by another test.
    QTemporaryDir dir;
};

void tst_VerbReader::rejectedFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");      // null: the file is not written
    QTest::addColumn<QString>("expectedWarning"); // %1 stands for the path

    QTest::newRow("missing file") << "missing.json" << QByteArray() << "Cannot open file: \"%1\"";
    // The name holds a quote and a backslash to show that the path is escaped in the warning.
    QTest::newRow("quote in missing file's name")
        << "a\"b\\c.json" << QByteArray() << "Cannot open file: \"%1\"";
    // QByteArray("") is empty but not null, so the file is written with no bytes, unlike the two
    // rows above.
    QTest::newRow("empty file") << "empty.json" << QByteArray("")
                                << "JSON parse error in \"%1\" : \"illegal value\"";
    QTest::newRow("unterminated object") << "open.json" << QByteArray("{\"שורש\": []")
                                         << "JSON parse error in \"%1\" : \"unterminated object\"";
    QTest::newRow("text after the object")
        << "garbage.json" << QByteArray("{} x")
        << "JSON parse error in \"%1\" : \"garbage at the end of the document\"";
    QTest::newRow("trailing comma") << "comma.json" << QByteArray("{\"פעל\": \"אבד\",}")
                                    << "JSON parse error in \"%1\" : \"object is missing after a comma\"";
    // Read as text, the byte after the backslash becomes U+FFFD, whose first
    // byte the parser takes for the escaped character, leaving two stray ones.
    QTest::newRow("backslash before a byte that is not UTF-8")
        << "escape.json" << QByteArray("{\"פעל\": \"\\\x90ב\"}")
        << "JSON parse error in \"%1\" : \"invalid UTF8 string\"";
    QTest::newRow("empty array") << "array.json" << QByteArray("[]") << "Invalid JSON root object: \"%1\"";
    // An array is refused as the root even when its one element is a complete verb; it is not
    // unwrapped.
    QTest::newRow("array of a verb") << "verbarray.json" << QByteArray("[{\"פעל\": \"אבד\"}]")
                                     << "Invalid JSON root object: \"%1\"";
}

void tst_VerbReader::rejectedFile()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, expectedWarning);

    const QString path = dir.filePath(fileName);
    if (!content.isNull())
        writeFile(path, content);
    QString quotedPath = path;
    // Backslashes are doubled first. The other way round, the backslash added before each quote
    // would be doubled as well. The name a"b\c.json becomes a\"b\\c.json.
    quotedPath.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));

    MessageLog log;
    const Verb verb = loadVerbFromJson(path);

    QCOMPARE(log.lines, QStringList{warningLine(expectedWarning.arg(quotedPath))});
    QVERIFY(!log.contextAttached);
    // A null lemma, not merely an empty one, shows that the verb is as default-constructed and
    // nothing was stored before the file was rejected.
    QVERIFY(verb.lemma.isNull());
    QVERIFY(verb.root.isEmpty());
    QVERIFY(verb.binyanim.isEmpty());
}

void tst_VerbReader::lenientConversion_data()
{
    QTest::addColumn<QByteArray>("json");
    // In the description the root letters are joined by "|"; each binyan follows on its own line
    // with its translation, then its present, past and future forms as key=form pairs joined by
    // commas.
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty object") << QByteArray("{}") << "lemma= root=";
    QTest::newRow("no binyanim") << QByteArray(R"({"פעל": "אבד", "שורש": ["א", "ב", "ד"]})")
                                 << "lemma=אבד root=א|ב|ד";
    QTest::newRow("empty binyanim") << QByteArray(R"({"פעל": "אבד", "שורש": ["א"], "בניינים": {}})")
                                    << "lemma=אבד root=א";
    // A value of the wrong type reads as empty and does not spoil the rest: the lemma is lost, but
    // the root is kept.
    QTest::newRow("number lemma") << QByteArray(R"({"פעל": 5, "שורש": ["א"]})") << "lemma= root=א";
    QTest::newRow("null lemma") << QByteArray(R"({"פעל": null})") << "lemma= root=";
    // The string is not split into letters; a root that is not an array is empty.
    QTest::newRow("root as one string")
        << QByteArray(R"({"פעל": "אבד", "שורש": "אבד"})") << "lemma=אבד root=";
    // The number becomes an empty letter and keeps its place, so three elements still give three
    // letters: "א||ד".
    QTest::newRow("non-string root letter")
        << QByteArray(R"({"פעל": "אבד", "שורש": ["א", 5, "ד"]})") << "lemma=אבד root=א||ד";
    QTest::newRow("root letter of two characters")
        << QByteArray(R"({"פעל": "אבד", "שורש": ["אב", "ד"]})") << "lemma=אבד root=אב|ד";
    // The binyan stays in the map under its name, with no translation and three empty tenses,
    // because its key is present even if its value is unusable.
    QTest::newRow("binyan given as a string")
        << QByteArray(R"({"פעל": "אבד", "בניינים": {"פעל": "To lose"}})")
        << "lemma=אבד root=\n  פעל: \n    present \n    past \n    future ";
    // Without an object there are no names to file the binyanim under, so none is read.
    QTest::newRow("binyanim given as an array")
        << QByteArray(R"({"פעל": "אבד", "בניינים": [{"פעל": {}}]})") << "lemma=אבד root=";
    // The key has a trailing blank and so is not the past tense. The past stays empty while the
    // future beside it is read as usual.
    QTest::newRow("misspelt tense key")
        << QByteArray(R"({"פעל": "אבד", "בניינים": {"פעל": {"תרגום": "To lose", "הטיה": {
                          "עבר ": {"אני": "אבדתי"}, "עתיד": {"אני": "אובד"}}}}})")
        << "lemma=אבד root=\n  פעל: To lose\n    present \n    past \n    future אני=אובד";
    // Unusable forms keep their person key with an empty form, giving "אני=,הוא=", so the map
    // still has three entries.
    QTest::newRow("number and null forms") << QByteArray(
        R"({"פעל": "אבד", "בניינים": {"פעל": {"הטיה": {"עבר": {"אני": 1, "הוא": null, "היא": "אבדה"}}}}})")
                                           << "lemma=אבד root=\n  פעל: \n    present \n    past "
                                              "אני=,הוא=,היא=אבדה\n    future ";
    // Unknown keys are ignored in the file, the binyan and its tenses, but not inside a tense:
    // there any person key is kept, so זוגי appears, ahead of יחיד because ז comes before י.
    QTest::newRow("unknown keys at every level")
        << QByteArray(R"({"x": 1, "פעל": "אבד", "בניינים": {"פעל": {"y": [], "תרגום": "To lose", "הטיה": {
                          "z": {"אני": "?"}, "הווה": {"יחיד": "אבוד", "זוגי": "אבודיים"}}}}})")
        << "lemma=אבד root=\n  פעל: To lose\n    present זוגי=אבודיים,יחיד=אבוד\n    past \n    future ";
    QTest::newRow("translation and tense of the wrong type")
        << QByteArray(
               R"({"פעל": "אבד", "בניינים": {"פעל": {"תרגום": ["To lose"], "הטיה": {"עבר": "אבדתי"}}}})")
        << "lemma=אבד root=\n  פעל: \n    present \n    past \n    future ";
    QTest::newRow("keys are not trimmed")
        << QByteArray(R"({" פעל": "אבד", "בניינים ": {"פעל": {}}})") << "lemma= root=";
    // The blank makes a separate key. A string sorts before its own extensions, and a blank
    // (U+0020) before ה, which gives "הוא", "הוא ", "הואה".
    QTest::newRow("person key with a blank beside the plain one") << QByteArray(
        R"({"פעל": "אבד", "בניינים": {"פעל": {"הטיה": {"עבר": {"הוא ": "א", "הוא": "ב", "הואה": "ג"}}}}})")
                                                                  << "lemma=אבד root=\n  פעל: \n    present "
                                                                     "\n    past הוא=ב,הוא =א,הואה=ג\n    "
                                                                     "future ";
    // Raw carriage returns are dropped even inside strings, so the lemma's two letters close up.
    QTest::newRow("carriage return inside a value")
        << QByteArray("{\"פעל\": \"א\rב\r\", \"שורש\": [\"\r\"]}") << "lemma=אב root=";
    QTest::newRow("escapes") << QByteArray(R"({"פעל": "\u05d0\"\\\/", "שורש": ["\ud834\udd1e"]})")
                             << "lemma=א\"\\/ root=\U0001D11E";
    // The mark is dropped where it opens a string, in keys as in values, and kept as U+FEFF in the
    // middle: the lemma loses its first mark but not its second.
    QTest::newRow("byte-order mark at the start of a key and a value")
        << QByteArray("{\"פעל\": \"\xEF\xBB\xBFא\xEF\xBB\xBFב\", \"בניינים\": {\"\xEF\xBB\xBFפעל\": {}}}")
        << "lemma=א\uFEFFב root=\n  פעל: \n    present \n    past \n    future ";
    // Strict JSON requires a tab in a string to be escaped; here the raw one is accepted and kept.
    QTest::newRow("tab inside a value") << QByteArray("{\"פעל\": \"א\tב\"}") << "lemma=א\tב root=";
}

void tst_VerbReader::lenientConversion()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);

    // The test readDifferentlyFromTextStream() runs this body too, and each row overwrites the
    // file of the one before.
    const QString path = dir.filePath(QStringLiteral("lenient.json"));
    writeFile(path, json);

    MessageLog log;
    const Verb verb = loadVerbFromJson(path);

    QCOMPARE(log.lines, QStringList());
    QCOMPARE(describe(verb), expected);
}

void tst_VerbReader::sameAsPlainFile_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray plain = readFile(sampleFilePath("ABHN.json"));
    QVERIFY(!plain.isEmpty());
    QByteArray crlf = plain;
    // Every line end gains a carriage return; the reader has to drop them all to arrive at the
    // same verb.
    crlf.replace("\n", "\r\n");

    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF") + plain;
    QTest::newRow("CR LF line ends") << crlf;
    QTest::newRow("byte-order mark and CR LF") << QByteArray("\xEF\xBB\xBF") + crlf;
}

void tst_VerbReader::sameAsPlainFile()
{
    QFETCH(QByteArray, bytes);

    const QString path = dir.filePath(QStringLiteral("variant.json"));
    writeFile(path, bytes);

    MessageLog log;
    const Verb variant = loadVerbFromJson(path);
    const Verb plain = loadVerbFromJson(sampleFilePath("ABHN.json"));

    QCOMPARE(log.lines, QStringList());
    QCOMPARE(describe(variant), describe(plain));
    // Two verbs that both came out empty would have matching descriptions, so the lemma is checked
    // by itself.
    QCOMPARE(variant.lemma, QStringLiteral("אבחן"));
}

// Files in the library's own shape are read without the JSON parser's tree. An
// unknown member, which is ignored, hands the same file to the parser, and
// both must give the same verb.
void tst_VerbReader::plainFileAsParsed_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");

    const QByteArray sample = readFile(sampleFilePath("ABD.json"));
    // The test cuts off the first byte and puts its own opening in front, which works only if that
    // byte is the brace.
    QVERIFY(sample.startsWith('{'));
    const Verb sampleVerb = loadVerbFromJson(sampleFilePath("ABD.json"));
    // The expected text comes from the reader itself, so the row shows that both ways of reading
    // agree; sampleVerb() checks the contents against fixed values.
    QTest::newRow("sample verb") << sample << describe(sampleVerb);
    QTest::newRow("members in another order and no blanks")
        << QByteArray(R"({"בניינים":{"פעל":{"הטיה":{"עתיד":{"אני":"אובד"}},"תרגום":"To lose"}},"שורש":["א"],)"
                      R"("פעל":"אבד"})")
        << "lemma=אבד root=א\n  פעל: To lose\n    present \n    past \n    future אני=אובד";
    QTest::newRow("tabs and line ends between members")
        << QByteArray("{\t\"פעל\"\n:\r\n\"אבד\" ,\n\"שורש\" : [ \"א\" , \"ב\" ]\t}\n\n")
        << "lemma=אבד root=א|ב";
    // Empty names are keys like any other: the binyan is listed before a bare colon, and the past
    // holds one pair with nothing on either side of "=".
    QTest::newRow("empty strings, arrays and objects")
        << QByteArray(R"({"פעל": "", "שורש": [], "בניינים": {"": {"תרגום": "", "הטיה": {"עבר": {"": ""}}}}})")
        << "lemma= root=\n  : \n    present \n    past =\n    future ";
    QTest::newRow("unknown binyan and person keys")
        << QByteArray(R"({"פעל": "אבד", "בניינים": {"קל": {"הטיה": {"הווה": {"זוגי": "א", "יחיד": "ב"}}}}})")
        << "lemma=אבד root=\n  קל: \n    present זוגי=א,יחיד=ב\n    past \n    future ";
    // The bytes spell U+00E9 in two bytes, U+20AC in three, U+1D11E in four and U+FFFF in three.
    // The root letter is the control character U+007F, which JSON allows unescaped.
    QTest::newRow("characters of two, three and four bytes")
        << QByteArray("{\"פעל\": \"\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E\xEF\xBF\xBF\", \"שורש\": [\"\x7F\"]}")
        << "lemma=\u00E9\u20AC\U0001D11E\uFFFF root=\u007F";
    // The later member replaces the earlier one whole, at every level. The second past leaves only
    // אני, with its last value 6, so הוא from the first past is gone, and the empty second פיעל
    // discards the translation "p".
    QTest::newRow("members given twice count the last time")
        << QByteArray(
               R"({"פעל": "א", "שורש": ["א"], "פעל": "ב", "שורש": ["ב", "ג"],)"
               R"("בניינים": {"פעל": {"תרגום": "x"}}, "בניינים": {"פעל": {"תרגום": "y", "תרגום": "z",)"
               R"("הטיה": {"עבר": {"אני": "1"}}, "הטיה": {"עבר": {"אני": "2", "הוא": "3", "אני": "4"},)"
               R"("עבר": {"אני": "5", "אני": "6"}}}, "פיעל": {"תרגום": "p"}, "פיעל": {}}})")
        << "lemma=ב root=ב|ג\n  פיעל: \n    present \n    past \n    future \n"
           "  פעל: z\n    present \n    past אני=6\n    future ";
}

void tst_VerbReader::plainFileAsParsed()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);

    MessageLog log;
    const Verb plain = verbFromFileContent(json, QStringLiteral("plain.json"));
    // The unknown member goes in front and the row's own text follows without its brace. A row
    // must therefore have at least one member, or the comma would be left with nothing after it.
    const Verb parsed = verbFromFileContent("{\"unknown\": 0, " + json.mid(1), QStringLiteral("parsed.json"));

    QCOMPARE(log.lines, QStringList());
    QCOMPARE(describe(plain), expected);
    QCOMPARE(describe(parsed), expected);
}

void tst_VerbReader::invalidUtf8BecomesReplacementCharacter()
{
    const QString path = dir.filePath(QStringLiteral("latin1.json"));
    // A lone continuation byte, an overlong encoding and a sequence cut short.
    writeFile(path, "{\"פעל\": \"\xD7\x90\x80\xD7\x91\", \"בניינים\": {\"פעל\": {\"תרגום\": \"caf\xE9\", "
                    "\"הטיה\": {\"עבר\": {\"אני\": \"\xC0\xAF\xD7\"}}}}}");

    MessageLog log;
    const Verb verb = loadVerbFromJson(path);

    QCOMPARE(log.lines, QStringList());
    // The lone byte 0x80 between the two letters gives one replacement character, and the letters
    // around it survive.
    QCOMPARE(verb.lemma, QStringLiteral("א\uFFFDב"));
    // 0xE9 would start a sequence of three bytes, but the closing quote follows. It is replaced
    // alone, and the quote still ends the string.
    QCOMPARE(verb.binyanim.value(QStringLiteral("פעל")).translation, QStringLiteral("caf\uFFFD"));
    // Three characters from three bytes: 0xC0 and 0xAF are replaced one by one, and 0xD7, cut off
    // by the quote, gives the third.
    QCOMPARE(verb.binyanim.value(QStringLiteral("פעל")).hatya.past.value(QStringLiteral("אני")),
             QStringLiteral("\uFFFD\uFFFD\uFFFD"));
}

// A verb file saved in UTF-16 or UTF-32 with its byte-order mark reads as the
// same file in UTF-8; without a mark it is UTF-8.
void tst_VerbReader::encodedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expectedLine"); // the log line; empty for none

    const QByteArray sample = readFile(sampleFilePath("ABHN.json"));
    QVERIFY(!sample.isEmpty());
    const QString text = QString::fromUtf8(sample);
    QString crlfText = text;
    crlfText.replace(u'\n', QStringLiteral("\r\n"));
    const auto encoded = [](const QString &text, QStringConverter::Encoding encoding) {
        // An encoder writes the mark only at the start of its output, so each call makes a fresh
        // one to get a mark on every file.
        QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
        return QByteArray(encoder.encode(text));
    };
    const struct
    {
        const char *name;
        QStringConverter::Encoding encoding;
    } encodings[] = {{"UTF-16 LE", QStringConverter::Utf16LE},
                     {"UTF-16 BE", QStringConverter::Utf16BE},
                     {"UTF-32 LE", QStringConverter::Utf32LE},
                     {"UTF-32 BE", QStringConverter::Utf32BE}};
    // Each encoding gets two rows, with LF and with CR LF line ends, to show that carriage returns
    // are dropped in wide encodings too.
    for (const auto &[name, encoding] : encodings) {
        QTest::addRow("%s", name) << encoded(text, encoding) << QString();
        QTest::addRow("%s with CR LF", name) << encoded(crlfText, encoding) << QString();
    }
    // A unit cut short at the end is left out, as Qt's text stream leaves it.
    QTest::newRow("UTF-16 with an odd number of bytes")
        << encoded(text, QStringConverter::Utf16LE) + '\x7D' << QString();
    // Cutting two bytes removes the UTF-16 mark, so the content is taken for UTF-8. The opening
    // brace is then followed by a zero byte where a key should start, hence the "unterminated
    // object".
    QTest::newRow("UTF-16 without its mark")
        << QByteArray(encoded(text, QStringConverter::Utf16LE)).sliced(2)
        << QStringLiteral("warning: JSON parse error in \"%1\" : \"unterminated object\"");
}

void tst_VerbReader::encodedFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expectedLine);
    // Each row needs a folder of its own, because loadAllVerbs() reads every verb file it finds
    // and the shared one holds files from other tests.
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("ABHN.json")), content);

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(folder.path());

    if (expectedLine.isEmpty()) {
        QCOMPARE(log.lines,
                 QStringList{debugLine(QStringLiteral("Loaded verb: \"אבחן\" from \"ABHN.json\""))});
        // The UTF-8 sample on disk is the measure, so a row passes only if its encoding makes no
        // difference to the verb.
        QCOMPARE(describe(verbs.value(QStringLiteral("אבחן"))),
                 describe(loadVerbFromJson(sampleFilePath("ABHN.json"))));
    } else {
        QCOMPARE(log.lines, QStringList{expectedLine.arg(folder.filePath(QStringLiteral("ABHN.json")))});
        QVERIFY(verbs.isEmpty());
    }
}

// Where the verb file's reading parts from Qt's text stream and parser, on
// purpose; each row says how the stream would read it.
void tst_VerbReader::readDifferentlyFromTextStream_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");

    // The stream: U+FFFD twice, as it drops the CR after decoding.
    QTest::newRow("CR byte inside a letter of two bytes")
        << QByteArray("{\"פעל\": \"\xD7\r\x90ב\"}") << "lemma=אב root=";
    // The stream's object gives the key without its mark, and then finds no
    // value under that key.
    QTest::newRow("byte-order mark at the start of a binyan name and a person key")
        << QByteArray("{\"פעל\": \"אב\", \"בניינים\": {\"\xEF\xBB\xBFפעל\": {\"תרגום\": \"To lose\", "
                      "\"הטיה\": {\"עבר\": {\"\xEF\xBB\xBFהוא\": \"אבד\"}}}}}")
        << "lemma=אב root=\n  פעל: To lose\n    present \n    past הוא=אבד\n    future ";
    // Once its leading mark is dropped the key is the past tense, so its forms are stored there
    // rather than ignored as unknown.
    QTest::newRow("byte-order mark at the start of a tense key")
        << QByteArray("{\"פעל\": \"אב\", \"בניינים\": {\"פעל\": {\"הטיה\": {\"\xEF\xBB\xBFעבר\": {\"הוא\": "
                      "\"אבד\"}}}}}")
        << "lemma=אב root=\n  פעל: \n    present \n    past הוא=אבד\n    future ";
    // The stream reads 16 KiB at a time, and a decoder fed in chunks can lose
    // the character after a bad sequence that a cut splits: here Z.
    const QByteArray head = "{\"פעל\": \"";
    // The opening takes 12 bytes, so 16371 letters follow and the bad byte 0xE0 lands at offset
    // 16383, the last one of the first 16 KiB. Z is then the first byte of the next block.
    const qsizetype padding = 16 * 1024 - 1 - head.size();
    QTest::newRow("bad sequence cut by the stream's 16 KiB read")
        << head + QByteArray(padding, 'a') + "\xE0Zב\"}"
        << QStringLiteral("lemma=%1\uFFFDZב root=").arg(QString(padding, u'a'));
    // The stream keeps it, and the way back to UTF-8 makes it a '?'.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
    // The same encoder is used again below, and having written its mark here it adds no second one
    // in the middle of the text.
    QByteArray unpaired = utf16.encode(u"{\"פעל\": \"א");
    // The two bytes are U+D800 in little-endian order, half of a surrogate pair. The length has to
    // be given because the first byte is zero and would otherwise end the string.
    unpaired += QByteArray("\x00\xD8", 2) + QByteArray(utf16.encode(u"ב\"}"));
    QTest::newRow("unpaired surrogate in UTF-16") << unpaired << "lemma=א\uFFFDב root=";
}

// Read and checked as the lenient rows are.
void tst_VerbReader::readDifferentlyFromTextStream()
{
    // QFETCH looks up the rows of the test that is running, so the data function above must name
    // its columns "json" and "expected" as the lenient one does.
    lenientConversion();
}

void tst_VerbReader::sampleVerb()
{
    MessageLog log;
    const Verb verb = loadVerbFromJson(sampleFilePath("ABD.json"));

    QCOMPARE(log.lines, QStringList());
    QCOMPARE(verb.lemma, QStringLiteral("אבד"));
    QCOMPARE(verb.root, (QList<QString>{QStringLiteral("א"), QStringLiteral("ב"), QStringLiteral("ד")}));
    QCOMPARE(verb.binyanim.keys(),
             (QList<QString>{QStringLiteral("התפעל"), QStringLiteral("פיעל"), QStringLiteral("פעל")}));
    // Each binyan must be complete: four present forms and ten persons in both past and future.
    for (const Binyan &binyan : verb.binyanim) {
        QCOMPARE(binyan.hatya.present.size(), 4);
        QCOMPARE(binyan.hatya.past.size(), 10);
        QCOMPARE(binyan.hatya.future.size(), 10);
    }
    const Binyan piel = verb.binyanim.value(QStringLiteral("פיעל"));
    // One form from each tense is checked by value, so tenses or persons that were mixed up would
    // show although the counts are right.
    QCOMPARE(piel.translation, QStringLiteral("To lose"));
    QCOMPARE(piel.hatya.past.value(QStringLiteral("אני")), QStringLiteral("איבדתי"));
    QCOMPARE(piel.hatya.present.value(QStringLiteral("רבות")), QStringLiteral("מאבדות"));
    QCOMPARE(piel.hatya.future.value(QStringLiteral("הן")), QStringLiteral("יאבדו"));
    QCOMPARE(verb.binyanim.value(QStringLiteral("פעל")).translation, QStringLiteral("To be lost, perish"));
}

// The file lists everything in grammatical order; the maps iterate by code unit.
void tst_VerbReader::keyOrder()
{
    const QString path = dir.filePath(QStringLiteral("order.json"));
    writeFile(path, R"({"פעל": "אבד", "בניינים": {
        "פעל": {"הטיה": {
            "הווה": {"יחיד": "1", "יחידה": "2", "רבים": "3", "רבות": "4"},
            "עבר": {"אני": "1", "אתה": "2", "את": "3", "הוא": "4", "היא": "5",
                    "אנחנו": "6", "אתם": "7", "אתן": "8", "הם": "9", "הן": "10"},
            "עתיד": {"כ": "", "ך": "", "מ": "", "ם": "", "נ": "", "ן": "", "פ": "", "ף": "", "צ": "", "ץ": "",
                     "אתן": "", "אתמ": "", "אתם": ""}}},
        "פיעל": {}, "התפעל": {}}})");

    const Verb verb = loadVerbFromJson(path);
    const Hatya hatya = verb.binyanim.value(QStringLiteral("פעל")).hatya;

    QCOMPARE(verb.binyanim.keys(),
             (QList<QString>{QStringLiteral("התפעל"), QStringLiteral("פיעל"), QStringLiteral("פעל")}));
    // The file gives רבים before רבות, but the map reverses them because ו comes before י.
    QCOMPARE(hatya.present.keys(), (QList<QString>{QStringLiteral("יחיד"), QStringLiteral("יחידה"),
                                                   QStringLiteral("רבות"), QStringLiteral("רבים")}));
    // A shorter key precedes its extension, את before אתה, and the final letters ם and ן set אתם
    // before אתן and הם before הן.
    QCOMPARE(hatya.past.keys(),
             (QList<QString>{QStringLiteral("אנחנו"), QStringLiteral("אני"), QStringLiteral("את"),
                             QStringLiteral("אתה"), QStringLiteral("אתם"), QStringLiteral("אתן"),
                             QStringLiteral("הוא"), QStringLiteral("היא"), QStringLiteral("הם"),
                             QStringLiteral("הן")}));
    // Each final letter has the code unit just below its ordinary form, so ך comes before כ and ם
    // before מ. That also puts אתם ahead of אתמ, and both ahead of אתן.
    QCOMPARE(
        hatya.future.keys(),
        (QList<QString>{QStringLiteral("אתם"), QStringLiteral("אתמ"), QStringLiteral("אתן"),
                        QStringLiteral("ך"), QStringLiteral("כ"), QStringLiteral("ם"), QStringLiteral("מ"),
                        QStringLiteral("ן"), QStringLiteral("נ"), QStringLiteral("ף"), QStringLiteral("פ"),
                        QStringLiteral("ץ"), QStringLiteral("צ")}));
}

QTEST_GUILESS_MAIN(tst_VerbReader)
#include "tst_verbreader.moc"
