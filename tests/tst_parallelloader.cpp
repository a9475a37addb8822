// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The loader reads files on the thread pool; what a caller sees must be what
// reading them one after another on the caller's thread gives. Each case runs
// the loader and the serial loader below on one folder and compares maps and
// message logs, thread included.
#include "asnobody.h"
#include "engine.h"
#include "engine/pooltask.h"
#include "syntheticverbs.h"
#include "testsupport.h"

#include <QFileInfo>
#include <QMutex>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The names QDir cannot give: not UTF-8. Each byte of such a name that is
// not UTF-8, and each '%', as %XX.
QStringList namesNotUtf8(const QString &folderPath)
{
    QStringList names;
    DIR *const dir = ::opendir(QFile::encodeName(folderPath).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name.isValidUtf8() || entry->d_type != DT_REG)
            continue;
        QByteArray escaped;
        for (qsizetype at = 0; at < name.size();) {
            qsizetype length = 1;
            while (length <= 4 && at + length <= name.size() && !name.sliced(at, length).isValidUtf8())
                ++length;
            if (length > 4 || at + length > name.size() || name.at(at) == '%') {
                escaped += QByteArray("%") + QByteArray::number(uchar(name.at(at)), 16).toUpper();
                ++at;
            } else {
                escaped += name.sliced(at, length);
                at += length;
            }
        }
        names.append(QString::fromUtf8(escaped));
    }
    ::closedir(dir);
    return names;
}

// A serial loader: one file after the other, each read, merged and logged
// before the next is opened. It lists with QDir, which gives a name that
// begins with ':' as it is, but leaves names that are not UTF-8 out.
VerbMap serialLoader(const QString &folderPath)
{
    VerbMap verbs;
    const QDir folder(folderPath);
    if (!folder.exists()) {
        QMessageLogger().warning() << "Folder does not exist:" << folderPath;
        return verbs;
    }
    QStringList names = folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::NoSort);
    const QStringList notUtf8 = namesNotUtf8(folderPath);
    names += notUtf8;
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });
    for (const QString &name : std::as_const(names)) {
        // Not QDir::filePath, which takes a name that begins with ':' for a
        // resource's path.
        const QString path = folderPath + u'/' + name;
        if (notUtf8.contains(name)) {
            QMessageLogger().warning() << "File name not UTF-8, passed over:" << path;
            continue;
        }
        // A link to a FIFO or a device is listed, and told unopened.
        const QFileInfo entry(path);
        if (entry.isSymLink() && !entry.isFile()) {
            QMessageLogger().warning() << "Cannot open file:" << path;
            continue;
        }
        const Verb verb = loadVerbFromJson(path);
        if (verb.lemma.isEmpty())
            continue;
        verbs[verb.lemma] = verb;
        QMessageLogger().debug() << "Loaded verb:" << verb.lemma << "from" << name;
    }
    return verbs;
}

// Every message while it lives, one line each: type, category (none for a
// logger made without one), text, whether
// a source location came along, and whether it ran on the thread that made
// the recorder. A message from another thread is recorded, not raced over.
class ThreadedLog
{
public:
    ThreadedLog()
        : thread(QThread::currentThread())
    {
        current = this;
        previous = qInstallMessageHandler(&ThreadedLog::handle);
    }
    ~ThreadedLog()
    {
        qInstallMessageHandler(previous);
        current = nullptr;
    }
    ThreadedLog(const ThreadedLog &) = delete;
    ThreadedLog &operator=(const ThreadedLog &) = delete;

    QStringList lines() const
    {
        const QMutexLocker locker(&mutex);
        return recorded;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        const bool located = context.file || context.line || context.function;
        const QString line =
            QStringLiteral("%1 [%2] %3%4 (%5)")
                .arg(int(type))
                .arg(QString::fromLatin1(context.category))
                .arg(text, located ? QStringLiteral(" with location") : QString(),
                     QThread::currentThread() == current->thread ? QStringLiteral("calling thread")
                                                                 : QStringLiteral("another thread"));
        const QMutexLocker locker(&current->mutex);
        current->recorded.append(line);
    }

    static inline ThreadedLog *current = nullptr;
    QThread *const thread;
    QtMessageHandler previous;
    mutable QMutex mutex;
    QStringList recorded;
};

struct Outcome
{
    QString verbs;
    QStringList lines;
};

Outcome outcomeOf(VerbMap (*load)(const QString &), const QString &folder)
{
    Outcome outcome;
    ThreadedLog log;
    outcome.verbs = describe(load(folder));
    outcome.lines = log.lines();
    return outcome;
}

// Fails with both texts in the output when they part.
void compareOutcomes(const Outcome &actual, const Outcome &expected)
{
    QCOMPARE(actual.lines.size(), expected.lines.size());
    for (qsizetype i = 0; i < expected.lines.size(); ++i)
        QCOMPARE(actual.lines.at(i), expected.lines.at(i));
    QCOMPARE(actual.verbs, expected.verbs);
}

void link(const QString &target, const QString &linkPath)
{
    QVERIFY2(QFile::link(target, linkPath), qPrintable(linkPath));
}

} // namespace

class tst_ParallelLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void syntheticFolder_data();
    void syntheticFolder();
    void hostileFolder_data();
    void hostileFolder();
    void sameOutcomeEveryTime();
    void loadsFromPoolThreads();

private:
    QString syntheticFolderOf(int count);
    // A byte that is no UTF-8 alone, and a letter, a byte and a '%'.
    QByteArrayList notUtf8Names() const
    {
        return {QFile::encodeName(hostile) + "/\xFF.json",
                QFile::encodeName(hostile) + "/\xD7\x90\xFE%.json"};
    }

    QTemporaryDir dir;
    QString hostile;
    const int defaultThreads = QThreadPool::globalInstance()->maxThreadCount();
};

// Written on first use, so that a run of hostileFolder alone, as nobody, is
// quick. Empty when it cannot be written.
QString tst_ParallelLoader::syntheticFolderOf(int count)
{
    const QString folder = dir.filePath(QStringLiteral("synthetic%1").arg(count));
    if (!QFileInfo::exists(folder) && !writeSyntheticVerbFolder(folder, count))
        return QString();
    return folder;
}

void tst_ParallelLoader::initTestCase()
{
    QVERIFY(dir.isValid());

    hostile = dir.filePath(QStringLiteral("hostile"));
    const QDir folder(hostile);
    QVERIFY(QDir().mkpath(hostile));
    const auto add = [&folder](const QString &name, const QByteArray &bytes) {
        writeFile(folder.filePath(name), bytes);
    };
    // Odd verb files of every kind, whatever they hold.
    const QDir oddFiles(besideTestProgram(QStringLiteral(HOSTILE_FILES_DIR)));
    const QStringList names = oddFiles.entryList(QDir::Files);
    QCOMPARE(names.size(), 112);
    for (const QString &name : names)
        add(QStringLiteral("odd-") + name + QStringLiteral(".json"), readFile(oddFiles.filePath(name)));
    // Enough good files around them for the pool's window to turn over.
    for (int index = 0; index < 300; ++index)
        add(QStringLiteral("good-") + syntheticFileName(index), syntheticVerbJson(index));
    // The same lemma in several files, far apart and side by side: the last
    // one visited wins.
    const QByteArray abd = readFile(besideTestProgram(sampleFilePath("ABD.json")));
    QVERIFY(!abd.isEmpty());
    add(QStringLiteral("0-abd.json"), abd);
    add(QStringLiteral("dup-A.json"), R"({"פעל": "אבד", "שורש": ["א"]})");
    add(QStringLiteral("dup-b.json"), R"({"פעל": "אבד", "שורש": ["ב"]})");
    add(QStringLiteral("zz-last-abd.json"), R"({"פעל": "אבד", "שורש": ["ז"]})");
    add(QStringLiteral("good-") + syntheticFileName(400), syntheticVerbJson(7));
    // Texts the log must quote: in file names and in lemmas.
    add(QStringLiteral("quote\"and\\backslash.json"), lemmaOnlyJson(QStringLiteral("ציטוט")));
    add(QStringLiteral("tab\tand\u0001control.json"), lemmaOnlyJson(QStringLiteral("בקרה")));
    add(QStringLiteral("שם עברי.json"), lemmaOnlyJson(QStringLiteral("עברי")));
    add(QStringLiteral("odd-lemma.json"), R"({"פעל": "a\"b\\c\u0001\u007f\ud800\t\n\u00e9\ud83d\ude00"})");
    add(QStringLiteral("nul-lemma.json"), QByteArray("{\"פעל\": \"א") + '\0' + "ב\"}");
    add(QStringLiteral("bad-utf8-lemma.json"), "{\"פעל\": \"\xD7\x90\xFF\xD7\"}");
    add(QStringLiteral("bom-crlf.json"), "\xEF\xBB\xBF{\"פעל\": \"אבג\",\r\n \"שורש\": [\"א\"]}\r\n");
    // Names that differ only in case, each with a lemma of its own, so that the
    // log shows the order their ties fall in; and names whose case is not
    // ASCII's, and names of bytes or characters that the listing drops or
    // changes.
    for (int variant = 0; variant < 40; ++variant) {
        QString name = QStringLiteral("tie.json");
        for (int letter = 0; letter < 6; ++letter) {
            const qsizetype at = letter < 3 ? letter : letter + 1;
            if (variant & (1 << letter))
                name[at] = name.at(at).toUpper();
        }
        add(name, lemmaOnlyJson(QStringLiteral("תיקו%1").arg(variant)));
    }
    for (const QString &name :
         {QStringLiteral("Äb.json"), QStringLiteral("äb.json"), QStringLiteral("ab.json"),
          QStringLiteral("İ.json"), QStringLiteral("i.json"), QStringLiteral("z.jſon"),
          QStringLiteral("\uFEFFbom.json"), QStringLiteral("a:b.json")})
        add(name, lemmaOnlyJson(QStringLiteral("שם ") + name));
    // Written by their native names: QDir drops the first two from its
    // listing and takes the last for the path of a resource.
    const auto addNative = [](const QByteArray &path, const QByteArray &bytes) {
        QFile file;
        QVERIFY(file.open(::open(path.constData(), O_WRONLY | O_CREAT, 0644), QIODevice::WriteOnly,
                          QFileDevice::AutoCloseHandle));
        QVERIFY(file.write(bytes) == bytes.size());
    };
    for (const QByteArray &name : notUtf8Names())
        addNative(name, lemmaOnlyJson(QStringLiteral("בתים")));
    addNative(QFile::encodeName(hostile) + "/:colon.json", lemmaOnlyJson(QStringLiteral("נקודתיים")));
    // Files the reader rejects, and files it accepts without a lemma.
    add(QStringLiteral("empty.json"), "");
    add(QStringLiteral("broken.json"), "{\"פעל\": ");
    add(QStringLiteral("array.json"), "[]");
    add(QStringLiteral("nolemma.json"), "{}");
    add(QStringLiteral("UPPER.JSON"), lemmaOnlyJson(QStringLiteral("גדול")));
    // Only root opens this one: hostileFolder runs as nobody, where it cannot
    // be opened, sameOutcomeEveryTime as whoever runs the test.
    add(QStringLiteral("unreadable.json"), lemmaOnlyJson(QStringLiteral("נעול")));
    QVERIFY(
        QFile::setPermissions(folder.filePath(QStringLiteral("unreadable.json")), QFileDevice::WriteOwner));
    // Entries that are no plain file.
    add(QStringLiteral(".hidden.json"), lemmaOnlyJson(QStringLiteral("נסתר")));
    add(QStringLiteral("notes.txt"), lemmaOnlyJson(QStringLiteral("טקסט")));
    QVERIFY(folder.mkdir(QStringLiteral("sub.json")));
    add(QStringLiteral("sub.json/inner.json"), lemmaOnlyJson(QStringLiteral("פנימי")));
    QCOMPARE(mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo.json"))).constData(), 0600), 0);
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    writeFile(elsewhere + QStringLiteral("/verb.json"), lemmaOnlyJson(QStringLiteral("מקושר")));
    QCOMPARE(mkfifo(QFile::encodeName(elsewhere + QStringLiteral("/pipe")).constData(), 0600), 0);
    link(elsewhere + QStringLiteral("/verb.json"), folder.filePath(QStringLiteral("link-to-file.json")));
    link(elsewhere + QStringLiteral("/pipe"), folder.filePath(QStringLiteral("link-to-fifo.json")));
    link(QStringLiteral("/dev/zero"), folder.filePath(QStringLiteral("link-to-zero.json")));
    link(elsewhere, folder.filePath(QStringLiteral("link-to-folder.json")));
    link(elsewhere + QStringLiteral("/nothing"), folder.filePath(QStringLiteral("link-broken.json")));
    link(folder.filePath(QStringLiteral("link-loop-b.json")),
         folder.filePath(QStringLiteral("link-loop-a.json")));
    link(folder.filePath(QStringLiteral("link-loop-a.json")),
         folder.filePath(QStringLiteral("link-loop-b.json")));
}

// QTemporaryDir removes only what QDir can name, and a name that is not
// UTF-8 it cannot: without this, every run would leave its folder behind.
void tst_ParallelLoader::cleanupTestCase()
{
    for (const QByteArray &name : notUtf8Names())
        ::unlink(name.constData());
}

void tst_ParallelLoader::cleanup()
{
    QThreadPool::globalInstance()->setMaxThreadCount(defaultThreads);
}

void tst_ParallelLoader::syntheticFolder_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("threads");
    const int processors = QThread::idealThreadCount();
    for (const int count : {0, 1, 16, 17, 97, 2000}) {
        for (const int threads : {1, 2, 4, processors}) {
            const QByteArray tag = QByteArray::number(count) + " files, " + QByteArray::number(threads)
                                   + (threads == processors ? " threads (all processors)" : " threads");
            QTest::newRow(tag.constData()) << count << threads;
        }
    }
}

void tst_ParallelLoader::syntheticFolder()
{
    QFETCH(int, count);
    QFETCH(int, threads);
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    const QString folder = syntheticFolderOf(count);
    QVERIFY(!folder.isEmpty());

    const Outcome expected = outcomeOf(serialLoader, folder);
    QCOMPARE(expected.lines.size(), count);
    compareOutcomes(outcomeOf(loadAllVerbs, folder), expected);
}

void tst_ParallelLoader::hostileFolder_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("1 thread") << 1;
    QTest::newRow("2 threads") << 2;
    QTest::newRow("4 threads") << 4;
    QTest::newRow("all processors") << QThread::idealThreadCount();
}

void tst_ParallelLoader::hostileFolder()
{
    RUN_AS_NOBODY(QStringLiteral(HOSTILE_FILES_DIR), sampleFilePath("ABD.json"));
    QFETCH(int, threads);
    QThreadPool::globalInstance()->setMaxThreadCount(threads);

    const Outcome expected = outcomeOf(serialLoader, hostile);
    // The folder must hold what it is meant to: warnings, duplicates, quoting.
    QVERIFY(expected.lines.filter(QStringLiteral("JSON parse error in")).size() > 10);
    QVERIFY(expected.lines.filter(QStringLiteral("Invalid JSON root object:")).size() > 1);
    QVERIFY(expected.lines.filter(QStringLiteral("Loaded verb: \"אבד\"")).size() >= 4);
    QVERIFY(expected.lines.contains(QStringLiteral(
        "0 [] Loaded verb: \"ציטוט\" from \"quote\\\"and\\\\backslash.json\" (calling thread)")));
    for (const char *name : {"unreadable.json", "link-to-fifo.json", "link-to-zero.json"}) {
        QVERIFY(expected.lines.contains(QStringLiteral("1 [] Cannot open file: \"%1/%2\" (calling thread)")
                                            .arg(hostile, QLatin1String(name))));
    }
    QVERIFY(expected.lines.contains(
        QStringLiteral("0 [] Loaded verb: \"נקודתיים\" from \":colon.json\" (calling thread)")));
    for (const char *name : {"%FF.json", "א%FE%25.json"}) {
        QVERIFY(expected.lines.contains(
            QStringLiteral("1 [] File name not UTF-8, passed over: \"%1/%2\" (calling thread)")
                .arg(hostile, QString::fromUtf8(name))));
    }
    QVERIFY(!expected.verbs.contains(QStringLiteral("נעול")));
    QVERIFY(expected.verbs.contains(QStringLiteral("lemma=אבד root=ז\n")));
    QVERIFY(!expected.verbs.contains(QStringLiteral("פנימי")));
    QCOMPARE(expected.lines.filter(QStringLiteral("Loaded verb: \"תיקו")).size(), 40);
    compareOutcomes(outcomeOf(loadAllVerbs, hostile), expected);
}

// Threads finish in any order; the outcome may not depend on it.
void tst_ParallelLoader::sameOutcomeEveryTime()
{
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount() + 3);
    const Outcome expected = outcomeOf(serialLoader, hostile);
    for (int round = 0; round < 5; ++round)
        compareOutcomes(outcomeOf(loadAllVerbs, hostile), expected);
}

// A caller on a pool thread, with every other pool thread busy loading too,
// must neither wait forever on files no thread is free to read nor get a
// different library.
void tst_ParallelLoader::loadsFromPoolThreads()
{
    QThreadPool *const pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(2);
    const QString folder = syntheticFolderOf(2000);
    QVERIFY(!folder.isEmpty());
    QString expected;
    {
        ThreadedLog quiet;
        expected = describe(serialLoader(folder));
    }

    ThreadedLog quiet;
    std::packaged_task<bool()> task([pool, folder, expected] {
        std::vector<std::future<VerbMap>> loads;
        for (int i = 0; i < 4; ++i) {
            auto load =
                std::make_shared<std::packaged_task<VerbMap()>>([folder] { return loadAllVerbs(folder); });
            loads.push_back(load->get_future());
            startOnPool(pool, [load] { (*load)(); });
        }
        bool same = true;
        for (std::future<VerbMap> &load : loads)
            same = same && describe(load.get()) == expected;
        return same;
    });
    std::future<bool> result = task.get_future();
    std::thread loader(std::move(task));
    if (result.wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
        std::fprintf(stderr, "FAIL: loads on pool threads did not end within 120 s\n");
        std::abort();
    }
    loader.join();
    QVERIFY(result.get());
}

QTEST_GUILESS_MAIN(tst_ParallelLoader)
#include "tst_parallelloader.moc"
