// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and click costs at real library sizes, each measured beside the
// cost that no implementation can avoid:
//   loading a folder      against  open + readAll + QJsonDocument::fromJson,
//                         on pools of 1, 2, 4 and all processors' threads
//   a click that misses   against  std::find over the same forms in one list
// plus a hit on the last verb visited, showVerb for a verb of seven binyanim
// and the memory a loaded verb takes against the UTF-16 size of its strings;
// and for hebrewverbs-lookup the index's build and the words read a second.
//
// verbbench [--sizes=500,5000,20000] [Google Benchmark flags]
// verbbench --memory FOLDER   (internal: one fresh process per measurement)

#include "engine/lookup.h"
#include "mainwindow.h"
#include "syntheticverbs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Loading writes a debug line per verb; formatting it is part of the loader's
// cost, printing 20,000 lines to a terminal is not.
void discardMessage(QtMsgType, const QMessageLogContext &, const QString &)
{}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// ---- memory, measured in a process of its own so that peaks do not mix ----

qint64 statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

qint64 utf16Bytes(const FormMap &forms)
{
    qint64 bytes = 0;
    for (auto it = forms.constBegin(); it != forms.constEnd(); ++it)
        bytes += (it.key().size() + it.value().size()) * 2;
    return bytes;
}

qint64 utf16Bytes(const VerbMap &verbs)
{
    qint64 bytes = 0;
    for (const Verb &verb : verbs) {
        bytes += verb.lemma.size() * 2;
        for (const QString &letter : verb.root)
            bytes += letter.size() * 2;
        for (auto it = verb.binyanim.constBegin(); it != verb.binyanim.constEnd(); ++it) {
            bytes += (it.key().size() + it.value().translation.size()) * 2;
            bytes += utf16Bytes(it.value().hatya.present) + utf16Bytes(it.value().hatya.past)
                     + utf16Bytes(it.value().hatya.future);
        }
    }
    return bytes;
}

// Prints: verbs, heap kept by the map, growth of the peak resident set, UTF-16.
int measureMemory(const QString &folder)
{
    qInstallMessageHandler(discardMessage);
    const qint64 heapBefore = heapInUse();
    const qint64 peakBefore = statusBytes("VmHWM");
    const VerbMap verbs = loadAllVerbs(folder);
    const qint64 heapAfter = heapInUse();
    const qint64 peakAfter = statusBytes("VmHWM");
    out() << verbs.size() << ' ' << heapAfter - heapBefore << ' ' << peakAfter - peakBefore << ' '
          << utf16Bytes(verbs) << Qt::endl;
    return 0;
}

struct Memory
{
    qint64 verbs = 0;
    qint64 heap = 0;
    qint64 peak = 0;
    qint64 utf16 = 0;
};

Memory memoryOf(const QString &folder)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), folder});
    Memory memory;
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return memory;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() == 4) {
        memory.verbs = fields[0].toLongLong();
        memory.heap = fields[1].toLongLong();
        memory.peak = fields[2].toLongLong();
        memory.utf16 = fields[3].toLongLong();
    }
    return memory;
}

// ---- one synthetic library and a window that loaded it ----

struct Library
{
    int count = 0;
    QTemporaryDir workDir;
    QString folder;
    QStringList filePaths;
    VerbMap verbs;
    std::unique_ptr<MainWindow> window;
    QTextEdit *inputEdit = nullptr;
    QPushButton *generateButton = nullptr;
    QTextEdit *resultEdit = nullptr;
    // Every form in the order a click visits them.
    QList<QString> flatForms;
    QString missQuery;
    QString lastVerbQuery;
    Verb sevenBinyanim;
    // A text's words: forms, forms after a prefix, and words that are none.
    QList<QString> textWords;
};

// The same words for the same library: four in ten forms, four in ten after
// a prefix, two in ten no form, which take the variants' path.
QList<QString> textWordsOf(const QList<QString> &forms, int count)
{
    const QString prefixes[] = {QStringLiteral("ו"), QStringLiteral("ה"), QStringLiteral("ש"),
                                QStringLiteral("כש")};
    QList<QString> words;
    quint32 state = 12345;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    };
    for (int i = 0; i < count; ++i) {
        const QString &form = forms.at(next() % forms.size());
        const quint32 kind = next() % 10;
        if (kind < 4)
            words.append(form);
        else if (kind < 8)
            words.append(prefixes[next() % 4] + form);
        else
            words.append(QString(form).replace(0, 1, QChar(u'ץ')));
    }
    return words;
}

void appendForms(QList<QString> &list, std::vector<int> &owners, int owner, const FormMap &forms)
{
    for (const QString &form : forms) {
        list.append(form);
        owners.push_back(owner);
    }
}

bool prepare(Library &library)
{
    // The test build's verb folder is relative, so the window finds its folder
    // under the working directory, as in the tests.
    if (!QDir::isRelativePath(QString::fromUtf8(verbFolderPath)) || !library.workDir.isValid())
        return false;
    library.folder = QDir(library.workDir.path()).filePath(QString::fromUtf8(verbFolderPath));
    if (!writeSyntheticVerbFolder(library.folder, library.count))
        return false;
    const QDir dir(library.folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::NoSort))
        library.filePaths.append(dir.filePath(name));

    library.verbs = loadAllVerbs(library.folder);
    std::vector<int> owners;
    int index = 0;
    for (const Verb &verb : std::as_const(library.verbs)) {
        for (const Binyan &binyan : verb.binyanim) {
            appendForms(library.flatForms, owners, index, binyan.hatya.past);
            appendForms(library.flatForms, owners, index, binyan.hatya.present);
            appendForms(library.flatForms, owners, index, binyan.hatya.future);
        }
        if (verb.binyanim.size() == 7 && library.sevenBinyanim.lemma.isEmpty())
            library.sevenBinyanim = verb;
        ++index;
    }
    if (library.flatForms.isEmpty() || library.sevenBinyanim.lemma.isEmpty())
        return false;

    // The latest form whose first occurrence lies in the last verb visited.
    const int lastVerb = index - 1;
    for (qsizetype i = library.flatForms.size() - 1; i >= 0 && owners[i] == lastVerb; --i) {
        const QString &form = library.flatForms.at(i);
        if (owners[library.flatForms.indexOf(form)] == lastVerb) {
            library.lastVerbQuery = form;
            break;
        }
    }

    // A miss of the commonest form length: the most comparisons that get past
    // the length check and read characters.
    std::map<qsizetype, int> lengths;
    for (const QString &form : std::as_const(library.flatForms))
        ++lengths[form.size()];
    const auto commonest = std::max_element(lengths.cbegin(), lengths.cend(),
                                            [](const auto &a, const auto &b) { return a.second < b.second; });
    library.missQuery = QString(commonest->first, QChar(u'ץ'));
    if (library.lastVerbQuery.isEmpty() || library.flatForms.contains(library.missQuery))
        return false;
    library.textWords = textWordsOf(library.flatForms, 100000);

    const QString previousDir = QDir::currentPath();
    QDir::setCurrent(library.workDir.path());
    library.window = std::make_unique<MainWindow>();
    QDir::setCurrent(previousDir);
    for (QTextEdit *edit : library.window->findChildren<QTextEdit *>())
        (edit->isReadOnly() ? library.resultEdit : library.inputEdit) = edit;
    library.generateButton = library.window->findChild<QPushButton *>();
    if (!library.inputEdit || !library.resultEdit || !library.generateButton)
        return false;
    library.window->show();
    QCoreApplication::processEvents();
    return true;
}

// Lets the window handle what the last call posted, outside the timing.
void settle(benchmark::State &state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

void bareFiles(benchmark::State &state, const Library *library)
{
    for (auto _ : state) {
        for (const QString &path : library->filePaths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                state.SkipWithError("cannot open a verb file");
                return;
            }
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
            benchmark::DoNotOptimize(document.isObject());
        }
    }
}

// The loader on a pool of the given number of threads.
void loader(benchmark::State &state, const Library *library, int threads)
{
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    VerbMap verbs;
    for (auto _ : state) {
        verbs = loadAllVerbs(library->folder);
        // Freeing the library is no part of start-up.
        state.PauseTiming();
        if (verbs.size() != library->count)
            state.SkipWithError("the loader lost verbs");
        verbs = VerbMap();
        // glibc merges a thread's freed small blocks when the thread next asks
        // for a large one, which would be the next load's first request; asked
        // for here, that work stays with the freeing, as in a fresh process.
        void *const block = std::malloc(64 * 1024);
        benchmark::DoNotOptimize(block);
        std::free(block);
        state.ResumeTiming();
    }
}

void flatScan(benchmark::State &state, const Library *library)
{
    const QList<QString> &forms = library->flatForms;
    const QStringView query = library->missQuery;
    for (auto _ : state) {
        const bool found =
            std::any_of(forms.cbegin(), forms.cend(), [query](const QString &form) { return form == query; });
        benchmark::DoNotOptimize(found);
    }
}

void click(benchmark::State &state, const Library *library, const QString &query, bool hit)
{
    library->inputEdit->setPlainText(query);
    for (auto _ : state) {
        library->generateButton->click();
        settle(state);
    }
    const bool foundText = library->resultEdit->toPlainText().startsWith(QStringLiteral("Translation: "));
    if (foundText != hit)
        state.SkipWithError("the click did not give the expected outcome");
}

void showVerb(benchmark::State &state, const Library *library)
{
    for (auto _ : state) {
        library->window->showVerb(library->sevenBinyanim);
        settle(state);
    }
}

void formIndex(benchmark::State &state, const Library *library)
{
    for (auto _ : state) {
        auto index = std::make_unique<FormIndex>(library->verbs);
        benchmark::DoNotOptimize(index->forms.size());
        // Freeing the index is no part of building it.
        state.PauseTiming();
        index.reset();
        state.ResumeTiming();
    }
}

// Every word of the text read once, as hebrewverbs-lookup reads a word it
// has not met before.
void readWords(benchmark::State &state, const Library *library)
{
    const FormIndex index(library->verbs);
    for (auto _ : state) {
        qsizetype readings = 0;
        for (const QString &word : library->textWords)
            readings += readingsOf(index, word).size();
        benchmark::DoNotOptimize(readings);
    }
    state.SetItemsProcessed(state.iterations() * library->textWords.size());
}

// Keeps the per-iteration real time of each benchmark (the fastest
// repetition when repeated) for the summary table.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred) {
                failed = true;
                continue;
            }
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool min = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
            if (single || min)
                milliseconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond)
                    / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double ms(const std::string &name) const
    {
        const auto it = milliseconds.find(name);
        return it == milliseconds.end() ? -1 : it->second;
    }

    bool failed = false;

private:
    std::map<std::string, double> milliseconds;
};

// On a shared machine the fastest repetition is the one least disturbed.
double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.cbegin(), times.cend());
}

template <class... Args>
void add(const std::string &name, Args &&...args)
{
    benchmark::RegisterBenchmark(name.c_str(), std::forward<Args>(args)...)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->ComputeStatistics("min", fastest);
}

std::string nameOf(const char *what, int count)
{
    return std::string(what) + "/N:" + std::to_string(count);
}

std::string loaderName(int count, int threads)
{
    return nameOf("loadAllVerbs", count) + "/threads:" + std::to_string(threads);
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--memory") == 0)
        return measureMemory(QString::fromLocal8Bit(argv[2]));

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // Flags of our own first, so that Google Benchmark sees only its own.
    QList<int> sizes = {500, 5000, 20000};
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--sizes=")) {
            sizes.clear();
            for (const QByteArray &size : arg.mid(8).split(','))
                sizes.append(size.toInt());
        } else {
            args.push_back(argv[i]);
        }
    }
    int benchArgc = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data()))
        return 2;
    qInstallMessageHandler(discardMessage);

    const int processors = QThread::idealThreadCount();
    QList<int> poolSizes{1, 2, 4};
    poolSizes.removeIf([processors](int threads) { return threads >= processors; });
    poolSizes.append(processors);

    std::vector<std::unique_ptr<Library>> libraries;
    for (const int count : std::as_const(sizes)) {
        auto library = std::make_unique<Library>();
        library->count = count;
        if (count <= 0 || !prepare(*library)) {
            QTextStream(stderr) << "verbbench: cannot prepare a library of " << count << " verbs\n";
            return 1;
        }
        const Library *data = library.get();
        add(nameOf("bare", count), bareFiles, data);
        for (const int threads : poolSizes)
            add(loaderName(count, threads), loader, data, threads);
        add(nameOf("flatScan", count), flatScan, data);
        add(nameOf("clickMiss", count), click, data, data->missQuery, false);
        add(nameOf("clickLastVerb", count), click, data, data->lastVerbQuery, true);
        add(nameOf("showVerb7", count), showVerb, data);
        add(nameOf("formIndex", count), formIndex, data);
        add(nameOf("readWords", count), readWords, data);
        libraries.push_back(std::move(library));
    }

    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    out()
        << "\n| N | loader ms | bare ms | loader/bare | miss click ms | flat scan ms | click/flat "
           "| last-verb hit ms | showVerb 7 ms | heap B/verb | peak B/verb | UTF-16 B/verb | heap/UTF-16 |\n"
           "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const auto &library : libraries) {
        const int n = library->count;
        const double load = reporter.ms(loaderName(n, processors));
        const double bare = reporter.ms(nameOf("bare", n));
        const double miss = reporter.ms(nameOf("clickMiss", n));
        const double flat = reporter.ms(nameOf("flatScan", n));
        const Memory memory = memoryOf(library->folder);
        const double perVerb = memory.verbs ? 1.0 / memory.verbs : 0;
        out() << "| " << n << " | " << fixed(load, 1) << " | " << fixed(bare, 1) << " | "
              << fixed(load / bare, 2) << " | " << fixed(miss, 3) << " | " << fixed(flat, 3) << " | "
              << fixed(miss / flat, 2) << " | " << fixed(reporter.ms(nameOf("clickLastVerb", n)), 3) << " | "
              << fixed(reporter.ms(nameOf("showVerb7", n)), 3) << " | " << fixed(memory.heap * perVerb, 0)
              << " | " << fixed(memory.peak * perVerb, 0) << " | " << fixed(memory.utf16 * perVerb, 0)
              << " | " << fixed(double(memory.heap) / memory.utf16, 1) << " |\n";
    }

    // The loader on pools of each size, against the bare single-threaded read.
    out() << "\n| N | bare ms (1 thread) |";
    for (const int threads : std::as_const(poolSizes))
        out() << " loader ms, " << threads << (threads == 1 ? " thread" : " threads") << " | /bare |";
    out() << "\n|---|---|" << QString(QStringLiteral("---|---|")).repeated(poolSizes.size()) << '\n';
    for (const auto &library : libraries) {
        const int n = library->count;
        const double bare = reporter.ms(nameOf("bare", n));
        out() << "| " << n << " | " << fixed(bare, 1) << " |";
        for (const int threads : std::as_const(poolSizes)) {
            const double load = reporter.ms(loaderName(n, threads));
            out() << ' ' << fixed(load, 1) << " | " << fixed(load / bare, 2) << " |";
        }
        out() << '\n';
    }
    // hebrewverbs-lookup: its index, and words it has not met before.
    out() << "\n| N | forms | index ms | words a second |\n|---|---|---|---|\n";
    for (const auto &library : libraries) {
        const int n = library->count;
        const double read = reporter.ms(nameOf("readWords", n));
        out() << "| " << n << " | " << library->flatForms.size() << " | "
              << fixed(reporter.ms(nameOf("formIndex", n)), 1) << " | "
              << fixed(library->textWords.size() / (read / 1000), 0) << " |\n";
    }
    out().flush();
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}
