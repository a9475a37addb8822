// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Verb folders as they come from outside: broken, huge, truncated and odd
// files and entries. None may crash or hang the loader or cost a good file.
#include "asnobody.h"
#include "engine.h"
#include "engine/folderload.h"
#include "engine/verbreading.h"
#include "mainwindow.h"
#include "syntheticverbs.h"
#include "testsupport.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTest>
#include <QTextEdit>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <thread>
#include <utility>

namespace {

// Read on its own, outside a folder load, as the value to hold a folder's verb against. Some tests
// call this while their MessageLog is live and before they compare its lines, so they rely on a
// good file read this way adding no line.
Verb sampleVerb(const char *name)
{
    return loadVerbFromJson(sampleFilePath(name));
}

// x.json between the two sample verbs, which sort before and after it.
void writeBetweenSamples(const QTemporaryDir &dir, const QByteArray &content)
{
    // The names fix the order: entries are loaded as their names sort, so a.json is told first,
    // x.json second and z.json last. A loader that stopped at x.json would lose z.json.
    writeFile(dir.filePath(QStringLiteral("a.json")), readFile(sampleFilePath("ABD.json")));
    writeFile(dir.filePath(QStringLiteral("x.json")), content);
    writeFile(dir.filePath(QStringLiteral("z.json")), readFile(sampleFilePath("ABHN.json")));
}

// Keyed by lemma, as loadAllVerbs keys its result, so that describe gives the same text for both
// when the verbs agree. Of two verbs with one lemma the later one stays.
VerbMap mapOf(const QList<Verb> &verbs)
{
    VerbMap map;
    for (const Verb &verb : verbs)
        map.insert(verb.lemma, verb);
    return map;
}

// The line for a good file bears its bare name, while the warnings bear the whole path. The lemma
// goes in as it is, so a lemma that the log writes with an escape needs its line spelled out by
// the caller. Both values go in with one arg call, so a percent sign in either is not taken for a
// marker.
QString loadedLine(const QString &lemma, const QString &fileName)
{
    return debugLine(QStringLiteral("Loaded verb: \"%1\" from \"%2\"").arg(lemma, fileName));
}

// A file of size bytes, all of them NUL, that takes no room on the disk.
bool sparseFile(const QString &path, qint64 size)
{
    // Opening makes the file, and resize then moves its end without writing data. The size is a
    // qint64 because 6 GiB does not fit in 32 bits.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// Runs work on a thread of its own, so that a hang fails the test instead of
// stalling the whole run. The thread is joined once it is done, so that all
// it did, its copies freed included, comes before what follows here.
template <typename Work>
auto doneWithin(const QString &what, int seconds, Work work)
{
    // The task stores what work returns, or the exception it throws, in the future. An exception
    // from work therefore comes out of get() on the test's own thread.
    std::packaged_task<decltype(work())()> task(std::move(work));
    // The future has to be taken before the task is moved into the thread, since the moved-from
    // task no longer has a result to share.
    auto result = task.get_future();
    std::thread worker(std::move(task));
    if (result.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        std::fprintf(stderr, "FAIL: %s did not end within %d s\n", qPrintable(what), seconds);
        // A blocked thread cannot be stopped from outside, and leaving here with it still joinable
        // would end the program through std::terminate anyway. The message goes to stderr
        // directly, past Qt's message handling, which a MessageLog may hold at this moment.
        std::abort();
    }
    worker.join();
    return result.get();
}

// The loader's messages come from the worker thread here. Since doneWithin joins that thread
// before it returns, a caller may read its MessageLog afterwards without a race. The folder is
// captured by value, so the work does not lean on the caller's string.
VerbMap loadWithin(const QString &folder, int seconds)
{
    return doneWithin(QStringLiteral("loading ") + folder, seconds,
                      [folder] { return loadAllVerbs(folder); });
}

// A listening UNIX socket, bound to a path on request and closed with it.
class Socket
{
public:
    // Needed because the deleted copy constructor below keeps the compiler from supplying a
    // default one.
    Socket() = default;
    ~Socket()
    {
        // The descriptor stays -1 until bindTo has one. Closing it does not remove the path from
        // the file system; that is left to the temporary folder around it.
        if (fd >= 0)
            ::close(fd);
    }
    // Two copies would hold one descriptor and close it twice, the second time perhaps closing
    // something else that had been given the same number.
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;

    // Call it once for an object: a second call would overwrite fd and lose the first descriptor.
    // If bind or listen fails, fd is kept all the same, and the destructor closes it.
    bool bindTo(const QString &path)
    {
        const QByteArray native = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // At least one byte of sun_path must stay free for the ending NUL, which the zeroed
        // address supplies. With the 108 bytes Linux has there, a path of 107 bytes fits and one
        // of 108 is refused, which the calling test reports as a failure.
        if (native.size() >= qsizetype(sizeof(address.sun_path)))
            return false;
        std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // The steps run left to right and stop at the first failure, so bind and listen never see
        // a descriptor of -1.
        return fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0
               && ::listen(fd, 1) == 0;
    }

private:
    int fd = -1;
};

// Every entry below root, recursively: its kind, link target and content, and
// its modification time, so that any write shows.
QStringList snapshot(const QString &root)
{
    QStringList entries;
    // QDir::System brings in FIFOs, sockets and broken links, and QDir::Hidden names that begin
    // with a dot; without them such entries could appear or vanish unseen. Links are not followed,
    // so a loop of links cannot make the walk endless.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // Milliseconds, so that even a write of the same bytes shows by its new time. For a folder
        // the time also changes when an entry is added or removed.
        const QString modified = QString::number(info.lastModified().toMSecsSinceEpoch());
        QString entry = QDir(root).relativeFilePath(path);
        // Links have to be asked about first, because isDir and isFile answer for the target. A
        // link is recorded by its target alone, without a time; a target below root has an entry
        // of its own. File content goes in as Base64, so that any bytes at all can be compared as
        // text.
        if (info.isSymLink())
            entry += QStringLiteral(" link to ") + info.symLinkTarget();
        else if (info.isDir())
            entry += QStringLiteral(" folder ") + modified;
        else if (info.isFile())
            entry +=
                QStringLiteral(" file ") + modified + u' ' + QString::fromLatin1(readFile(path).toBase64());
        else
            entry += QStringLiteral(" special ") + modified; // a FIFO, not to be opened
        entries.append(entry);
    }
    // QDirIterator promises no order, so two walks of an unchanged folder could otherwise differ.
    entries.sort();
    return entries;
}

} // namespace

// Qt Test runs each slot that has a partner ending in _data once for every row the partner adds.
// The tests share one shape: build a folder, start a MessageLog only then, load, and compare the
// whole list of lines as well as the verbs, so that a missing, extra or misplaced message fails
// too.
class tst_HostileFolder : public QObject
{
    Q_OBJECT

private slots:
    void rejectedFileBesideGoodOnes_data();
    void rejectedFileBesideGoodOnes();
    void oddFileBesideGoodOnes_data();
    void oddFileBesideGoodOnes();
    void fiftyMegabyteFile_data();
    void fiftyMegabyteFile();
    void truncatedSample_data();
    void truncatedSample();
    void tenThousandFiles();
    void specialEntry_data();
    void specialEntry();
    void specialFileNamed_data();
    void specialFileNamed();
    void entryChangedAfterListing_data();
    void entryChangedAfterListing();
    void oddName_data();
    void oddName();
    void folderUnchangedByLoadingAndReport();
    void folderUnchangedByWindow();
};

void tst_HostileFolder::rejectedFileBesideGoodOnes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expectedWarning"); // %1 stands for the path

    // The template is filled twice: the parser's text goes in here, the path only in the test,
    // where the temporary folder exists. The two-argument arg puts a literal %1 back for the path
    // in the same pass. Two chained calls would not do, as the second would replace the %1 that
    // the first had just put back.
    const QString parseError = QStringLiteral("JSON parse error in \"%1\" : \"%2\"");
    const QString deep = parseError.arg(QStringLiteral("%1"), QStringLiteral("too deeply nested document"));
    const QString illegal = parseError.arg(QStringLiteral("%1"), QStringLiteral("illegal value"));

    QTest::newRow("2,000-deep arrays") << QByteArray(2000, '[') + QByteArray(2000, ']') << deep;
    // The verb's own object is one level and the repeated ones are 2,000 more, hence 2,001 closing
    // braces.
    QTest::newRow("2,000-deep objects inside a verb")
        << QByteArray("{\"פעל\": \"אבג\", \"x\": ") + QByteArray("{\"a\": ").repeated(2000) + "1"
               + QByteArray(2001, '}')
        << deep;
    QTest::newRow("1,025-deep arrays, one past the limit")
        << QByteArray(1025, '[') + QByteArray(1025, ']') << deep;
    // This one gets past the parser, and is refused only because its root is an array and not an
    // object. Together with the row before it, it pins the limit from both sides.
    QTest::newRow("1,024-deep arrays, the limit") << QByteArray(1024, '[') + QByteArray(1024, ']')
                                                  << QStringLiteral("Invalid JSON root object: \"%1\"");
    QTest::newRow("NUL bytes") << QByteArray(4096, '\0') << illegal;
    // The NUL is appended as a char. Written inside the literal it would be lost, as QByteArray
    // stops at the first NUL when given no length.
    QTest::newRow("NUL byte after the object")
        << QByteArray("{\"פעל\": \"אבג\"}") + '\0'
        << parseError.arg(QStringLiteral("%1"), QStringLiteral("garbage at the end of the document"));
    QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << illegal;
    // The length is given because the literal holds NUL bytes; without it only the opening brace
    // would be left. With no mark to tell the encoding, the bytes read as a brace followed by a
    // NUL, so the object never ends.
    QTest::newRow("UTF-16 without a byte-order mark")
        << QByteArray("{\0}\0", 4)
        << parseError.arg(QStringLiteral("%1"), QStringLiteral("unterminated object"));
    // The mark, and two more U+FEFF: the reading drops the mark and one more,
    // as Qt's parser drops a BOM that begins its text, and the third is no
    // JSON. In UTF-16 and UTF-32 as in UTF-8.
    const QString markedTwice = QStringLiteral("\uFEFF\uFEFF{\"פעל\": \"אבג\"}");
    for (const auto &[name, encoding] :
         {std::pair("UTF-8", QStringConverter::Utf8), std::pair("UTF-16 LE", QStringConverter::Utf16LE),
          std::pair("UTF-16 BE", QStringConverter::Utf16BE),
          std::pair("UTF-32 LE", QStringConverter::Utf32LE),
          std::pair("UTF-32 BE", QStringConverter::Utf32BE)}) {
        // WriteBom adds the mark itself, so the encoded text begins with three U+FEFF in all, the
        // two of markedTwice included.
        QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
        QTest::addRow("%s, its byte-order mark followed by two more U+FEFF", name)
            << QByteArray(encoder.encode(markedTwice)) << illegal;
    }
    // 1 << 20 is 1,048,576 letters, with neither the closing quote nor the brace after them.
    QTest::newRow("unterminated string of 1 MB")
        << QByteArray("{\"פעל\": \"") + QByteArray(1 << 20, 'x')
        << parseError.arg(QStringLiteral("%1"), QStringLiteral("unterminated string"));
}

// The broken file sits between two sample verbs, which both still load.
void tst_HostileFolder::rejectedFileBesideGoodOnes()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expectedWarning);
    QTemporaryDir dir;
    writeBetweenSamples(dir, content);

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(dir.path());

    // The warning has to stand between the two loaded lines, which shows that the broken file was
    // reached in its turn and that loading went on after it. The list is compared before
    // sampleVerb is called below.
    QCOMPARE(log.lines, (QStringList{loadedLine(QStringLiteral("אבד"), QStringLiteral("a.json")),
                                     warningLine(expectedWarning.arg(dir.filePath(QStringLiteral("x.json")))),
                                     loadedLine(QStringLiteral("אבחן"), QStringLiteral("z.json"))}));
    // Two verbs and no third: the rejected file must leave no half-read entry in the map, not even
    // where its lemma came before the error, as in the rows with פעל.
    QCOMPARE(describe(verbs), describe(mapOf({sampleVerb("ABD.json"), sampleVerb("ABHN.json")})));
}

void tst_HostileFolder::oddFileBesideGoodOnes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expectedLine"); // empty: the file leaves no line
    QTest::addColumn<QString>("expectedVerbs");

    // The verb's object and 1,023 more make exactly 1,024 levels, the most the parser takes. One
    // more repetition would turn this into the rejected case. The unknown member x leaves no trace
    // in the verb.
    QTest::newRow("1,024-deep objects inside a verb, the limit")
        << QByteArray("{\"פעל\": \"אבג\", \"x\": ") + QByteArray("{\"a\": ").repeated(1023) + "1"
               + QByteArray(1024, '}')
        << loadedLine(QStringLiteral("אבג"), QStringLiteral("x.json")) << "[אבג] lemma=אבג root=";
    // The log shows the NUL as an escape, so this line is not built with loadedLine. The verb
    // itself must hold the real character, in its key and in its lemma; the one arg call fills
    // both places, since it replaces every %1.
    QTest::newRow("raw NUL byte inside the lemma")
        << QByteArray("{\"פעל\": \"א") + '\0' + "ב\"}"
        << debugLine(QStringLiteral("Loaded verb: \"א\\u0000ב\" from \"x.json\""))
        << QStringLiteral("[א%1ב] lemma=א%1ב root=").arg(QChar(0));
    // One mark is dropped by the reading and the next by the parser, so two are accepted where the
    // three of the rejected rows are not.
    QTest::newRow("second byte-order mark")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF{\"פעל\": \"אבג\"}")
        << loadedLine(QStringLiteral("אבג"), QStringLiteral("x.json")) << "[אבג] lemma=אבג root=";
    // Traced: the lemma goes from א to אבג, the root from 3 to the list with ג, the translation
    // from one to two, and אני in the past from 1 through 2 to 3. Neither a first value nor a
    // wrong type before the last one may shine through.
    QTest::newRow("repeated keys, the last one wins")
        << QByteArray(R"({"פעל": "א", "פעל": "אבג", "שורש": 3, "שורש": ["ג"], "בניינים": {
                          "פעל": {"תרגום": "one"}, "פעל": {"תרגום": "two", "הטיה": {"עבר": {"אני": "1"},
                          "עבר": {"אני": "2", "אני": "3"}}}}})")
        << loadedLine(QStringLiteral("אבג"), QStringLiteral("x.json"))
        << "[אבג] lemma=אבג root=ג\n  פעל: two\n    present \n    past אני=3\n    future ";
    // A value of the wrong type reads as empty, not as absent. The five root entries become five
    // empty strings, shown as four bars; the binyan given as a list is still there, with nothing
    // in it; and the three present forms keep their keys with empty text. A tense that is no
    // object has no forms.
    QTest::newRow("wrong types at every level")
        << QByteArray(R"({"פעל": "אבג", "שורש": [[], {}, null, true, 1], "בניינים": {"פעל": [],
                          "פיעל": {"תרגום": {}, "הטיה": []}, "הפעיל": {"הטיה": {"עבר": [], "עתיד": 7,
                          "הווה": {"יחיד": {}, "רבים": [], "רבות": false}}}}})")
        << loadedLine(QStringLiteral("אבג"), QStringLiteral("x.json"))
        << "[אבג] lemma=אבג root=||||\n"
           "  הפעיל: \n    present יחיד=,רבות=,רבים=\n    past \n    future \n"
           "  פיעל: \n    present \n    past \n    future \n"
           "  פעל: \n    present \n    past \n    future ";
    // The marks sit inside the keys, not at the start of the file, and the three tenses must be
    // found all the same.
    QTest::newRow("tense keys that begin with a raw byte-order mark")
        << QByteArray("{\"פעל\": \"אבג\", \"בניינים\": {\"פעל\": {\"הטיה\": {\"\xEF\xBB\xBFהווה\": "
                      "{\"יחיד\": \"1\"}, "
                      "\"\xEF\xBB\xBFעבר\": {\"אני\": \"2\"}, \"\xEF\xBB\xBFעתיד\": {\"אני\": \"3\"}}}}}")
        << loadedLine(QStringLiteral("אבג"), QStringLiteral("x.json"))
        << "[אבג] lemma=אבג root=\n  פעל: \n    present יחיד=1\n    past אני=2\n    future אני=3";
    // Valid JSON without a usable lemma is dropped in silence: no line and no verb.
    QTest::newRow("lemma of the wrong type") << QByteArray(R"({"פעל": ["אבג"]})") << QString() << QString();
    // Six bytes: the mark and two UTF-16 characters. With the mark they decode to an empty object,
    // which is accepted and has no lemma, whereas the same four bytes without it are a parse error
    // among the rejected rows.
    QTest::newRow("UTF-16 with its byte-order mark, no lemma")
        << QByteArray("\xFF\xFE{\0}\0", 6) << QString() << QString();
}

// Files the reader accepts however odd; the verbs beside them are untouched.
void tst_HostileFolder::oddFileBesideGoodOnes()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expectedLine);
    QFETCH(QString, expectedVerbs);
    QTemporaryDir dir;
    writeBetweenSamples(dir, content);

    MessageLog log;
    // Not const, since the sample verbs are taken out of it below.
    VerbMap verbs = loadAllVerbs(dir.path());

    QStringList expectedLines{loadedLine(QStringLiteral("אבד"), QStringLiteral("a.json")), expectedLine,
                              loadedLine(QStringLiteral("אבחן"), QStringLiteral("z.json"))};
    // Turns the empty placeholder of a silent file into no line at all, so that one list serves
    // both kinds of row.
    expectedLines.removeAll(QString());
    QCOMPARE(log.lines, expectedLines);
    // take gives back an empty Verb if the key is missing, so a lost sample fails here. Once both
    // are out, what is left is just what x.json gave.
    QCOMPARE(verbs.take(QStringLiteral("אבד")).lemma, QStringLiteral("אבד"));
    QCOMPARE(verbs.take(QStringLiteral("אבחן")).lemma, QStringLiteral("אבחן"));
    QCOMPARE(describe(verbs), expectedVerbs);
}

void tst_HostileFolder::fiftyMegabyteFile_data()
{
    QTest::addColumn<QString>("padding"); // "member", "translation" or "whitespace"
    QTest::newRow("50 MB string in an unknown member") << "member";
    QTest::newRow("50 MB Hebrew translation") << "translation";
    QTest::newRow("50 MB of white space") << "whitespace";
}

void tst_HostileFolder::fiftyMegabyteFile()
{
    QFETCH(QString, padding);
    // 52,428,800 bytes, which stays below the 64 MiB up to which a file is read.
    const qsizetype size = 50 * 1024 * 1024;
    // Left open after the last comma: each kind of padding adds one more member and the closing
    // braces.
    QByteArray json = R"({"פעל": "אבג", "שורש": ["א", "ב", "ג"], )";
    if (padding == u"member")
        json += "\"x\": \"" + QByteArray(size, 'x') + "\"}";
    // ב takes two bytes in UTF-8, so size / 2 letters, 26,214,400 of them, fill the 50 MB.
    if (padding == u"translation")
        json += R"("בניינים": {"פעל": {"תרגום": ")" + QByteArray("ב").repeated(size / 2) + "\"}}}";
    // Half of the bytes are spaces. The other half are 13,107,200 pairs of CR and LF, two bytes
    // each, all of it between the last value and the closing brace.
    if (padding == u"whitespace")
        json += "\"x\": 0" + QByteArray(size / 2, ' ') + QByteArray("\r\n").repeated(size / 4) + "}";
    // Fails if a row's padding matches none of the branches, which would leave the short,
    // unfinished text.
    QVERIFY(json.size() > size);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("big.json")), json);
    // Gives the 50 MB back before loading, so that the test's own copy does not add to what the
    // loader needs.
    json.clear();

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(dir.path());

    QCOMPARE(log.lines, QStringList{loadedLine(QStringLiteral("אבג"), QStringLiteral("big.json"))});
    QCOMPARE(verbs.keys(), QList<QString>{QStringLiteral("אבג")});
    const Verb verb = verbs.first();
    QCOMPARE(verb.root, (QList<QString>{QStringLiteral("א"), QStringLiteral("ב"), QStringLiteral("ג")}));
    if (padding == u"translation") {
        QCOMPARE(verb.binyanim.keys(), QList<QString>{QStringLiteral("פעל")});
        // QVERIFY and not QCOMPARE: a failure then names the expression and does not try to show
        // millions of letters.
        QVERIFY(verb.binyanim.first().translation == QString(size / 2, u'ב'));
    } else {
        QVERIFY(verb.binyanim.isEmpty());
    }
}

void tst_HostileFolder::truncatedSample_data()
{
    QTest::addColumn<QByteArray>("sample");

    const QByteArray abd = readFile(sampleFilePath("ABD.json"));
    QByteArray abhn = readFile(sampleFilePath("ABHN.json"));
    // Without this an empty sample would make a row with no cuts at all.
    QVERIFY(!abd.isEmpty() && !abhn.isEmpty());
    QTest::newRow("ABD.json") << abd;
    // The mark and the CR LF add cuts of their own: within the three bytes of the mark, and
    // between a CR and its LF.
    QTest::newRow("ABHN.json with byte-order mark and CR LF")
        << QByteArray("\xEF\xBB\xBF") + abhn.replace("\n", "\r\n");
}

// Every cut of a sample file, from nothing to all but its last byte.
void tst_HostileFolder::truncatedSample()
{
    QFETCH(QByteArray, sample);
    QTemporaryDir dir;
    // Padded to five digits, so that the names sort as the cuts do: 7 gives cut00007.json, before
    // cut00010.json. The checks below take line number cut for the file of that cut, which holds
    // up to 99,999 bytes.
    const auto fileName = [](qsizetype cut) {
        return QStringLiteral("cut%1.json").arg(cut, 5, 10, QLatin1Char('0'));
    };
    for (qsizetype cut = 0; cut < sample.size(); ++cut)
        writeFile(dir.filePath(fileName(cut)), sample.left(cut));
    // The verb that any complete cut must give, whatever its line ends. The copy is needed because
    // replace changes the array in place.
    const Verb whole = verbFromFileContent(QByteArray(sample).replace("\r\n", "\n"), QString());
    QVERIFY(!whole.lemma.isEmpty());
    // Only the closing brace makes the text a JSON document.
    const qsizetype firstWhole = sample.lastIndexOf('}') + 1;
    // Which of these is told depends on where the cut falls, so any of them is accepted; a text
    // outside the list is not.
    const QStringList parserTexts{
        QStringLiteral("illegal value"),           QStringLiteral("unterminated object"),
        QStringLiteral("missing name separator"),  QStringLiteral("unterminated array"),
        QStringLiteral("unterminated string"),     QStringLiteral("illegal number"),
        QStringLiteral("missing value separator"),
    };

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(dir.path());

    // One line for each file, no more and no fewer. This comes before the loop because the loop
    // indexes the lines by cut.
    QCOMPARE(log.lines.size(), sample.size());
    for (qsizetype cut = 0; cut < sample.size(); ++cut) {
        const QString line = log.lines.at(cut);
        if (cut >= firstWhole) {
            QCOMPARE(line, loadedLine(whole.lemma, fileName(cut)));
            continue;
        }
        const QString prefix =
            QStringLiteral("JSON parse error in \"%1\" : \"").arg(dir.filePath(fileName(cut)));
        QVERIFY2(line.startsWith(warningLine(prefix)) && line.endsWith(u'"'), qPrintable(line));
        // The prefix ends with the opening quote, so taking it off along with the last character
        // leaves the parser's text alone.
        const QString parserText = line.mid(warningLine(prefix).size()).chopped(1);
        QVERIFY2(parserTexts.contains(parserText), qPrintable(line));
    }
    // The empty file, which the loop would have accepted with any of the listed texts, has to give
    // this one.
    QCOMPARE(
        log.lines.first(),
        warningLine(
            QStringLiteral("JSON parse error in \"%1\" : \"illegal value\"").arg(dir.filePath(fileName(0)))));
    // Every complete cut has the same lemma, so however many were loaded, the map holds one verb.
    QCOMPARE(describe(verbs), describe(mapOf({whole})));
}

void tst_HostileFolder::tenThousandFiles()
{
    const int count = 10000;
    QTemporaryDir dir;
    QVERIFY(writeSyntheticVerbFolder(dir.path(), count));

    // How long it takes is the benchmark's to measure (scripts/bench.sh),
    // against the bare reading of the same files in a quiet spell; beside
    // the other tests running at once, no bound is both safe and tight.
    VerbMap verbs;
    // Declared outside the block, so that the lines outlive the MessageLog and the comparisons run
    // without one in place.
    QStringList lines;
    {
        MessageLog log;
        verbs = loadAllVerbs(dir.path());
        lines = log.lines;
    }

    // The map is keyed by lemma, so its size equals the number of files only if no two of them
    // share one and none was dropped.
    QCOMPARE(verbs.size(), count);
    QCOMPARE(lines.size(), count);
    for (int index = 0; index < count; ++index) {
        const QString lemma = syntheticLemma(index);
        // value gives an empty Verb for a missing key, so a lost verb shows as a wrong lemma here.
        QCOMPARE(verbs.value(lemma).lemma, lemma);
        // The file names sort as the numbers do.
        QCOMPARE(lines.at(index), loadedLine(lemma, syntheticFileName(index)));
    }
    // Every lemma was checked above; the whole content is compared for eleven verbs only, at 0,
    // 997 and so on to 9970. Each is read again from its own JSON, apart from any folder.
    for (int index = 0; index < count; index += 997) {
        const Verb alone = verbFromFileContent(syntheticVerbJson(index), QString());
        QCOMPARE(describe(mapOf({verbs.value(syntheticLemma(index))})), describe(mapOf({alone})));
    }
}

void tst_HostileFolder::specialEntry_data()
{
    QTest::addColumn<QString>("kind");
    // "skipped", "cannot open", "too large", "illegal value" or "loaded"
    QTest::addColumn<QString>("outcome");

    // The rows up to the socket are left out of the listing and so leave no line, unlike the links
    // to a FIFO, a socket and a device after them.
    QTest::newRow("folder") << "folder"
                            << "skipped";
    QTest::newRow("broken symbolic link") << "broken link"
                                          << "skipped";
    QTest::newRow("symbolic link loop") << "link loop"
                                        << "skipped";
    QTest::newRow("symbolic link to a folder") << "link to folder"
                                               << "skipped";
    QTest::newRow("FIFO") << "fifo"
                          << "skipped";
    QTest::newRow("socket") << "socket"
                            << "skipped";
    QTest::newRow("symbolic link to a FIFO") << "link to fifo"
                                             << "cannot open";
    QTest::newRow("symbolic link to a socket") << "link to socket"
                                               << "cannot open";
    QTest::newRow("symbolic link to /dev/zero") << "link to /dev/zero"
                                                << "cannot open";
    QTest::newRow("symbolic link to a verb file") << "link to file"
                                                  << "loaded";
    // Sparse: they cost no disk.
    QTest::newRow("sparse file of 6 GiB") << "6 GiB"
                                          << "too large";
    QTest::newRow("symbolic link to a sparse file of 6 GiB") << "link to 6 GiB"
                                                             << "too large";
    // The limit from both sides: 67,108,865 bytes are refused by size alone, while the 67,108,864
    // of the next row are read. That row's parse error is the proof, since it can only come from
    // the content.
    QTest::newRow("file one byte larger than 64 MiB") << "64 MiB and a byte"
                                                      << "too large";
    QTest::newRow("file of 64 MiB, the largest read") << "64 MiB"
                                                      << "illegal value";
}

// Entries named x.json that QDir::Files does not list are passed over without
// a line. A link to a FIFO, socket or device it lists, and that one is told
// as a file that cannot be opened, without being opened (which could block).
// A link to a verb file reads as that file.
void tst_HostileFolder::specialEntry()
{
    QFETCH(QString, kind);
    QFETCH(QString, outcome);
    QTemporaryDir dir;
    // A folder inside the temporary one, so that link targets can lie beside it and the snapshot
    // still covers both.
    const QDir folder(dir.filePath(QStringLiteral("verbs")));
    QVERIFY(QDir().mkpath(folder.path()));
    writeFile(folder.filePath(QStringLiteral("a.json")), readFile(sampleFilePath("ABD.json")));
    writeFile(folder.filePath(QStringLiteral("z.json")), readFile(sampleFilePath("ABHN.json")));
    // Targets outside the folder, so that only x.json can be listed.
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    writeFile(elsewhere + QStringLiteral("/verb.json"), lemmaOnlyJson(QStringLiteral("אבג")));
    const QString x = folder.filePath(QStringLiteral("x.json"));
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    const QString socket = dir.filePath(QStringLiteral("socket"));
    // Made apart from x.json, which only links to it where it should.
    Socket listening;

    if (kind == u"folder") {
        QVERIFY(folder.mkdir(QStringLiteral("x.json")));
        // A verb inside the folder named x.json: had the loader gone down into it, אבג would turn
        // up in the lines and the map.
        writeFile(x + QStringLiteral("/inner.json"), lemmaOnlyJson(QStringLiteral("אבג")));
    } else if (kind == u"broken link") {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nothing.json")), x));
    } else if (kind == u"link loop") {
        // The two links name each other, so following either never arrives at a file.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("loop")), x));
        QVERIFY(QFile::link(x, dir.filePath(QStringLiteral("loop"))));
    } else if (kind == u"link to folder") {
        QVERIFY(QFile::link(elsewhere, x));
    } else if (kind == u"fifo") {
        // Opening a FIFO for reading waits until someone opens it for writing, which nobody does
        // here; a loader that tried would run into the time limit.
        QCOMPARE(mkfifo(QFile::encodeName(x).constData(), 0600), 0);
    } else if (kind == u"socket") {
        QVERIFY(listening.bindTo(x));
    } else if (kind == u"link to fifo") {
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, x));
    } else if (kind == u"link to socket") {
        QVERIFY(listening.bindTo(socket));
        QVERIFY(QFile::link(socket, x));
    } else if (kind == u"link to /dev/zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), x));
    } else if (kind == u"link to file") {
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/verb.json"), x));
    } else if (kind == u"6 GiB") {
        QVERIFY(sparseFile(x, qint64(6) << 30));
    } else if (kind == u"link to 6 GiB") {
        QVERIFY(sparseFile(elsewhere + QStringLiteral("/big"), qint64(6) << 30));
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/big"), x));
    } else if (kind == u"64 MiB and a byte") {
        // The brackets matter: + binds tighter than <<, so without them the shift would be by 21.
        QVERIFY(sparseFile(x, (qint64(64) << 20) + 1));
    } else if (kind == u"64 MiB") {
        QVERIFY(sparseFile(x, qint64(64) << 20));
    }
    // A sparse file reads as NUL bytes; its snapshot would be all of them.
    const bool large = kind.contains(QStringLiteral("iB"));
    const QStringList before = large ? QStringList() : snapshot(dir.path());

    MessageLog log;
    // 20 seconds is a bound against hanging, not a measure of speed.
    const VerbMap verbs = loadWithin(folder.path(), 20);

    QStringList expectedLines{loadedLine(QStringLiteral("אבד"), QStringLiteral("a.json")),
                              loadedLine(QStringLiteral("אבחן"), QStringLiteral("z.json"))};
    QList<Verb> expectedVerbs{sampleVerb("ABD.json"), sampleVerb("ABHN.json")};
    // Index 1 is the place of x.json between the two samples. For "skipped" no branch applies and
    // the two lines stand alone.
    if (outcome == u"loaded") {
        expectedLines.insert(1, loadedLine(QStringLiteral("אבג"), QStringLiteral("x.json")));
        expectedVerbs.append(loadVerbFromJson(elsewhere + QStringLiteral("/verb.json")));
    } else if (outcome == u"cannot open") {
        expectedLines.insert(1, warningLine(QStringLiteral("Cannot open file: \"%1\"").arg(x)));
    } else if (outcome == u"too large") {
        expectedLines.insert(
            1, warningLine(QStringLiteral("File larger than 64 MiB, passed over: \"%1\"").arg(x)));
    } else if (outcome == u"illegal value") {
        expectedLines.insert(
            1, warningLine(QStringLiteral("JSON parse error in \"%1\" : \"illegal value\"").arg(x)));
    }
    QCOMPARE(log.lines, expectedLines);
    QCOMPARE(describe(verbs), describe(mapOf(expectedVerbs)));
    // Taken again after loading, so a file written, removed or touched by the loader would show,
    // in the folder as well as among the link targets.
    if (!large)
        QCOMPARE(snapshot(dir.path()), before);
}

void tst_HostileFolder::specialFileNamed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("warning"); // %1 for the path

    QTest::newRow("FIFO") << "fifo"
                          << "Cannot open file: \"%1\"";
    QTest::newRow("symbolic link to /dev/zero") << "link to /dev/zero"
                                                << "Cannot open file: \"%1\"";
    // Passed over silently in a folder's listing, but told here, where the caller asked for this
    // very path.
    QTest::newRow("folder") << "folder"
                            << "Cannot open file: \"%1\"";
    QTest::newRow("sparse file of 6 GiB") << "6 GiB"
                                          << "File larger than 64 MiB, passed over: \"%1\"";
}

// A path named to loadVerbFromJson may be anything too: none blocks, reads
// without end or is held whole.
void tst_HostileFolder::specialFileNamed()
{
    QFETCH(QString, kind);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.json"));
    if (kind == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"link to /dev/zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("x.json")));
    else if (kind == u"6 GiB")
        QVERIFY(sparseFile(path, qint64(6) << 30));

    MessageLog log;
    // Run on a thread with a time limit, because a plain call that blocked on the FIFO or read
    // /dev/zero to its end would never come back.
    const Verb verb =
        doneWithin(QStringLiteral("reading ") + path, 20, [path] { return loadVerbFromJson(path); });
    // A file that cannot be read gives the same as a Verb made from nothing, so callers see no
    // partial content.
    QCOMPARE(describe(verb), describe(Verb()));
    QCOMPARE(log.lines, QStringList{warningLine(warning.arg(path))});
}

void tst_HostileFolder::entryChangedAfterListing_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("outcome"); // "cannot open", "too large" or "loaded"

    QTest::newRow("verb file renamed over by a FIFO") << "fifo"
                                                      << "cannot open";
    QTest::newRow("verb file replaced by a symbolic link to /dev/zero") << "link to /dev/zero"
                                                                        << "cannot open";
    QTest::newRow("link to a verb file flipped to a link to a FIFO") << "link to file, then to fifo"
                                                                     << "cannot open";
    // What was listed as a link to a FIFO is not opened, whatever it is now.
    QTest::newRow("link to a FIFO flipped to a link to a verb file") << "link to fifo, then to file"
                                                                     << "cannot open";
    QTest::newRow("verb file replaced by a folder") << "folder"
                                                    << "cannot open";
    QTest::newRow("verb file removed") << "removed"
                                       << "cannot open";
    QTest::newRow("verb file replaced by a sparse file of 6 GiB") << "6 GiB"
                                                                  << "too large";
    QTest::newRow("verb file replaced by another verb file") << "other verb"
                                                             << "loaded";
    // A pseudo-file that says it is a regular file and whose read waits for
    // the kernel's next message. A read also takes messages from the system's
    // log, so the row runs as nobody only, who cannot open it.
    QTest::newRow("link to /proc/kmsg, unchanged") << "link to /proc/kmsg"
                                                   << "cannot open";
}

// x.json, listed as what it was, is changed before it is read, as another
// program may change it at any time: no read may block or go on for ever,
// and the verbs beside it load.
void tst_HostileFolder::entryChangedAfterListing()
{
    // Has to stay ahead of the rest: the row for /proc/kmsg counts on a reader who may not open
    // it, and would otherwise take messages from the system's log.
    RUN_AS_NOBODY(sampleFilePath("ABD.json"), sampleFilePath("ABHN.json"));
    QFETCH(QString, change);
    QFETCH(QString, outcome);
    if (change == u"link to /proc/kmsg" && !QFileInfo::exists(QStringLiteral("/proc/kmsg")))
        QSKIP("needs /proc/kmsg");
    QTemporaryDir dir;
    const QDir folder(dir.filePath(QStringLiteral("verbs")));
    QVERIFY(QDir().mkpath(folder.path()));
    // Unlike the other tests, this one reaches the samples through besideTestProgram, and takes
    // its expected verbs from these copies and not from sampleVerb.
    writeFile(folder.filePath(QStringLiteral("a.json")),
              readFile(besideTestProgram(sampleFilePath("ABD.json"))));
    writeFile(folder.filePath(QStringLiteral("z.json")),
              readFile(besideTestProgram(sampleFilePath("ABHN.json"))));
    const QString x = folder.filePath(QStringLiteral("x.json"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString verb = elsewhere + QStringLiteral("/verb.json");
    const QString otherVerb = elsewhere + QStringLiteral("/other.json");
    const QString fifo = elsewhere + QStringLiteral("/pipe");
    writeFile(verb, lemmaOnlyJson(QStringLiteral("אבג")));
    writeFile(otherVerb, lemmaOnlyJson(QStringLiteral("אחר")));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    // The start of change says what x.json is when it is listed, and its end what it becomes. Rows
    // that name only a result start from a plain copy of the verb file.
    if (change.startsWith(QStringLiteral("link to fifo")))
        QVERIFY(QFile::link(fifo, x));
    else if (change.startsWith(QStringLiteral("link to file")))
        QVERIFY(QFile::link(verb, x));
    else if (change == u"link to /proc/kmsg")
        QVERIFY(QFile::link(QStringLiteral("/proc/kmsg"), x));
    else
        QVERIFY(QFile::copy(verb, x));
    // Made beside x.json, and renamed over it, as a program replaces a file.
    const QString replacement = folder.filePath(QStringLiteral("replacement"));
    if (change == u"fifo")
        QCOMPARE(mkfifo(QFile::encodeName(replacement).constData(), 0600), 0);
    else if (change == u"link to /dev/zero" || change.endsWith(QStringLiteral("then to fifo")))
        QVERIFY(
            QFile::link(change == u"link to /dev/zero" ? QStringLiteral("/dev/zero") : fifo, replacement));
    else if (change.endsWith(QStringLiteral("then to file")))
        QVERIFY(QFile::link(verb, replacement));
    else if (change == u"6 GiB")
        QVERIFY(sparseFile(replacement, qint64(6) << 30));
    else if (change == u"other verb")
        QVERIFY(QFile::copy(otherVerb, replacement));
    // The hooks capture nothing and reach the two paths through these statics. They are assigned
    // apart from their declaration because a static is initialised once only, while each row has a
    // new temporary folder.
    static QByteArray from;
    static QByteArray to;
    from = QFile::encodeName(replacement);
    to = QFile::encodeName(x);
    if (change == u"removed") {
        setAfterListingHook([] { ::unlink(to.constData()); });
    } else if (change == u"folder") {
        // No folder can be renamed over a file.
        setAfterListingHook([] {
            ::unlink(to.constData());
            ::mkdir(to.constData(), 0700);
        });
    } else if (change != u"link to /proc/kmsg") {
        // rename replaces x.json in one step, so there is no moment without an entry of that name,
        // and it moves a link itself, not its target. The row for /proc/kmsg sets no hook, as its
        // entry stays what it was.
        setAfterListingHook([] { ::rename(from.constData(), to.constData()); });
    }
    // Clears the hook on every way out, including the early return of a failed comparison;
    // otherwise it would fire in the next load and act on paths of a folder long gone.
    const auto unhook = qScopeGuard([] { setAfterListingHook(nullptr); });

    MessageLog log;
    const VerbMap verbs = loadWithin(folder.path(), 20);

    QStringList expectedLines{loadedLine(QStringLiteral("אבד"), QStringLiteral("a.json")),
                              loadedLine(QStringLiteral("אבחן"), QStringLiteral("z.json"))};
    // Read from the folder after loading, which is possible because the hooks touch x.json alone.
    QList<Verb> expectedVerbs{loadVerbFromJson(folder.filePath(QStringLiteral("a.json"))),
                              loadVerbFromJson(folder.filePath(QStringLiteral("z.json")))};
    if (outcome == u"loaded") {
        // The content at the time of reading counts: x.json was listed holding אבג, but אחר is
        // what must load.
        expectedLines.insert(1, loadedLine(QStringLiteral("אחר"), QStringLiteral("x.json")));
        expectedVerbs.append(loadVerbFromJson(otherVerb));
    } else if (outcome == u"too large") {
        expectedLines.insert(
            1, warningLine(QStringLiteral("File larger than 64 MiB, passed over: \"%1\"").arg(x)));
    } else {
        expectedLines.insert(1, warningLine(QStringLiteral("Cannot open file: \"%1\"").arg(x)));
    }
    QCOMPARE(log.lines, expectedLines);
    QCOMPARE(describe(verbs), describe(mapOf(expectedVerbs)));
}

void tst_HostileFolder::oddName_data()
{
    QTest::addColumn<QByteArray>("name"); // as the file system holds it
    QTest::addColumn<QByteArray>("content");
    // The path is put in by the test, since the temporary folder does not exist yet. The order
    // matters as well: a colon sorts before the letter a, so :x.json comes first, while the name
    // beginning with א comes after z.json.
    QTest::addColumn<QStringList>("expectedLines"); // "{folder}" for the folder's path

    const QString abd = loadedLine(QStringLiteral("אבד"), QStringLiteral("a.json"));
    const QString abhn = loadedLine(QStringLiteral("אבחן"), QStringLiteral("z.json"));
    // Qt takes a path that begins with ':' for a resource's.
    QTest::newRow("name that begins with a colon")
        << QByteArray(":x.json") << lemmaOnlyJson(QStringLiteral("אבג"))
        << QStringList{loadedLine(QStringLiteral("אבג"), QStringLiteral(":x.json")), abd, abhn};
    QTest::newRow("broken file whose name begins with a colon")
        << QByteArray(":x.json") << QByteArray("[")
        << QStringList{warningLine(QStringLiteral(
                           "JSON parse error in \"{folder}/:x.json\" : \"unterminated array\"")),
                       abd, abhn};
    QTest::newRow("name that is not UTF-8")
        << QByteArray("\xFF.json") << lemmaOnlyJson(QStringLiteral("אבג"))
        << QStringList{warningLine(QStringLiteral("File name not UTF-8, passed over: \"{folder}/%FF.json\"")),
                       abd, abhn};
    // The first two bytes are א, the third begins a letter that never ends, and then comes a real
    // percent sign. The stray byte is shown as %D7 and the percent sign as %25, so that it cannot
    // be mistaken for the start of a shown byte.
    QTest::newRow("name of a letter, a byte that is not UTF-8 and a percent sign")
        << QByteArray("\xD7\x90\xD7%.json") << lemmaOnlyJson(QStringLiteral("אבג"))
        << QStringList{
               abd, abhn,
               warningLine(QStringLiteral("File name not UTF-8, passed over: \"{folder}/א%D7%25.json\""))};
}

// A name that begins with ':' is a file of the folder like any other; a name
// that is not UTF-8 is told in one line that shows its bytes.
void tst_HostileFolder::oddName()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expectedLines);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a.json")), readFile(sampleFilePath("ABD.json")));
    writeFile(dir.filePath(QStringLiteral("z.json")), readFile(sampleFilePath("ABHN.json")));
    // Put together as bytes, because a QString cannot carry a name that is not UTF-8 through to
    // the file system unchanged.
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    {
        QFile file;
        // QFile gets a descriptor opened from the raw bytes of the name. AutoCloseHandle makes it
        // close that descriptor too, and the block ends before loading so that the content is
        // flushed by then.
        QVERIFY(file.open(::open(path.constData(), O_WRONLY | O_CREAT, 0644), QIODevice::WriteOnly,
                          QFileDevice::AutoCloseHandle));
        QCOMPARE(file.write(content), content.size());
    }
    // QTemporaryDir cannot name it to remove it.
    const auto remove = qScopeGuard([&path] { ::unlink(path.constData()); });

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(dir.path());

    expectedLines.replaceInStrings(QStringLiteral("{folder}"), dir.path());
    QCOMPARE(log.lines, expectedLines);
    QList<Verb> expectedVerbs{sampleVerb("ABD.json"), sampleVerb("ABHN.json")};
    // True only for the colon name with good content: the other names begin differently, and the
    // broken file begins with a square bracket.
    if (name.startsWith(':') && content.startsWith('{'))
        expectedVerbs.append(verbFromFileContent(content, QString()));
    QCOMPARE(describe(verbs), describe(mapOf(expectedVerbs)));
}

// The program and the report only ever read the verb folder.
void tst_HostileFolder::folderUnchangedByLoadingAndReport()
{
    VerbFolder folder;
    REQUIRE_RELATIVE_VERB_FOLDER(folder);
    folder.addSamples();
    folder.add("broken.json", "{\"פעל\": ");
    folder.add("crlf.json", "\xEF\xBB\xBF{\"פעל\": \"אבג\",\r\n \"שורש\": [\"א\"]}\r\n");
    folder.add("nolemma.json", "{}");
    folder.add("notes.txt", "not a verb");
    QVERIFY(QDir(folder.path).mkdir(QStringLiteral("sub.json")));
    folder.add("sub.json/inner.json", lemmaOnlyJson(QStringLiteral("אבה")));
    // A second way to the same verb: ABD.json and link.json each give a loaded line, but share the
    // one key אבד.
    QVERIFY(QFile::link(QDir(folder.path).filePath(QStringLiteral("ABD.json")),
                        QDir(folder.path).filePath(QStringLiteral("link.json"))));
    const QString workDir = QDir::currentPath();
    // The whole working folder is recorded, not just the verb folder, so that a file written
    // beside it would show too.
    const QStringList before = snapshot(workDir);

    MessageLog log;
    const VerbMap verbs = loadAllVerbs(QString::fromUtf8(verbFolderPath));
    // Four loaded files give three verbs. Neither the text file, the object without a lemma, the
    // broken file nor the verb inside sub.json may add a key.
    QCOMPARE(verbs.keys(),
             (QList<QString>{QStringLiteral("אבג"), QStringLiteral("אבד"), QStringLiteral("אבחן")}));
    QCOMPARE(snapshot(workDir), before);

    const QString report = HebrewLevel1(QString());
    // אבג comes first although ABD.json was loaded before crlf.json: the report goes by lemma, not
    // by file name.
    QVERIFY(report.startsWith(QStringLiteral("========================\nפעל: אבג\nשורש: א.\n")));
    QCOMPARE(snapshot(workDir), before);
    const QStringList linesOfOneLoad{
        loadedLine(QStringLiteral("אבד"), QStringLiteral("ABD.json")),
        loadedLine(QStringLiteral("אבחן"), QStringLiteral("ABHN.json")),
        warningLine(QStringLiteral("JSON parse error in \"%1/broken.json\" : \"unterminated object\"")
                        .arg(QString::fromUtf8(verbFolderPath))),
        loadedLine(QStringLiteral("אבג"), QStringLiteral("crlf.json")),
        loadedLine(QStringLiteral("אבד"), QStringLiteral("link.json"))};
    // The same lines twice, once for the load above and once for the report, which reads the
    // folder anew. The file without a lemma appears in neither.
    QCOMPARE(log.lines, linesOfOneLoad + linesOfOneLoad);
}

// The same with the window: start-up and look-ups read the folder only.
void tst_HostileFolder::folderUnchangedByWindow()
{
    VerbFolder folder;
    REQUIRE_RELATIVE_VERB_FOLDER(folder);
    folder.addSamples();
    folder.add("broken.json", "[");
    const QString workDir = QDir::currentPath();
    const QStringList before = snapshot(workDir);

    MessageLog log;
    {
        // In a block of its own, so that the window is destroyed before the last snapshot, which
        // would show anything written on closing.
        MainWindow window;
        QTextEdit *input = nullptr;
        QTextEdit *result = nullptr;
        // The two text fields are told apart only by being read-only or not. Should the window
        // have one kind alone, the other pointer stays null and the check below fails before it is
        // used.
        for (QTextEdit *edit : window.findChildren<QTextEdit *>())
            (edit->isReadOnly() ? result : input) = edit;
        QPushButton *button = window.findChild<QPushButton *>();
        QVERIFY(input && result && button);

        // An inflected form, not a lemma, so the look-up has to go through the forms of the loaded
        // verb.
        input->setPlainText(QStringLiteral("איבדתי"));
        button->click();
        QCOMPARE(result->toPlainText(), QStringLiteral("Translation: To lose"));
        input->setPlainText(QStringLiteral("לא פועל"));
        button->click();
        QCOMPARE(result->toPlainText(), QStringLiteral("פועל לא נמצא."));
        // Taken while the window is still open, which tells a write during start-up or a look-up
        // from one on closing.
        QCOMPARE(snapshot(workDir), before);
    }
    QCOMPARE(snapshot(workDir), before);
    // The lines of a single load: the look-ups work on the verbs read at start-up and do not go
    // back to the folder.
    QCOMPARE(log.lines,
             (QStringList{
                 loadedLine(QStringLiteral("אבד"), QStringLiteral("ABD.json")),
                 loadedLine(QStringLiteral("אבחן"), QStringLiteral("ABHN.json")),
                 warningLine(QStringLiteral("JSON parse error in \"%1/broken.json\" : \"unterminated array\"")
                                 .arg(QString::fromUtf8(verbFolderPath)))}));
}

// Supplies main with the application object that the window needs. The include after it brings in
// the code moc makes for a Q_OBJECT class declared in a source file.
QTEST_MAIN(tst_HostileFolder)
#include "tst_hostilefolder.moc"
