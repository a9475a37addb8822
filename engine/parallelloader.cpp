// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parallelloader.h"

#include "pooltask.h"
#include "verbreading.h"

#include <QDebug>
#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// One listed file, read on any thread.
struct ListedFile
{
    FileReading reading;
    QString loadedLine; // the debug line that the merge writes for the verb
};

ListedFile readListedFile(const ListedEntry &entry)
{
    ListedFile file;
    file.reading = readVerbFile(entry.path, entry.kind);
    const QString &lemma = file.reading.verb.lemma;
    if (lemma.isEmpty())
        return file;
    // Made here, so that the calling thread only writes it; QDebug's quoting
    // adds a blank at the end, which the message log would not have.
    QDebug(&file.loadedLine) << "Loaded verb:" << lemma << "from" << entry.name;
    file.loadedLine.chop(1);
    // Squeezed to its size: the calling thread frees the line, and a block of
    // the line's own size is one it frees without the reading thread's heap
    // lock (docs/performance.md).
    file.loadedLine.squeeze();
    return file;
}

constexpr qsizetype filesPerBatch = 16;

// The batches of one loader call, shared by the calling thread and the pool's
// tasks. Batches are claimed in visiting order by whichever thread comes
// first: a task, or the calling thread whenever the batch it needs next is
// not read yet, so that a call made while the pool is busy still ends. Each
// file has a slot of its own, written by the thread that read it and emptied
// by the merge. The tasks never wait for the merge: every verb read goes into
// the map, so reading ahead holds no memory that the map would not. The tasks
// own this with the call, as one may start only after the call has returned.
struct Batches
{
    explicit Batches(const QList<ListedEntry> &entries)
        : entries(entries)
        , count((entries.size() + filesPerBatch - 1) / filesPerBatch)
        , read(count, false)
        , files(entries.size())
    {}

    qsizetype first(qsizetype batch) const
    {
        return batch * filesPerBatch;
    }
    qsizetype end(qsizetype batch) const
    {
        return std::min(entries.size(), first(batch) + filesPerBatch);
    }

    std::mutex mutex;
    std::condition_variable batchRead; // waited for by the calling thread
    const QList<ListedEntry> entries;
    const qsizetype count;
    qsizetype claimed = 0;
    std::vector<bool> read;
    std::vector<ListedFile> files;
};

// Claims the next batch and reads it, with the lock released.
void readNextBatch(Batches &batches, std::unique_lock<std::mutex> &lock)
{
    const qsizetype batch = batches.claimed++;
    lock.unlock();
    for (qsizetype i = batches.first(batch); i < batches.end(batch); ++i)
        batches.files[i] = readListedFile(batches.entries.at(i));
    lock.lock();
    batches.read[batch] = true;
}

// Run by each of the pool's tasks: reads batches until all are claimed.
void readBatches(Batches &batches)
{
    std::unique_lock<std::mutex> lock(batches.mutex);
    while (batches.claimed < batches.count) {
        readNextBatch(batches, lock);
        batches.batchRead.notify_one();
    }
}

// Run by the calling thread, for each batch in turn. While the batch is still
// being read and the one after it is not read either, this thread reads the
// next unclaimed batch rather than wait: on a pool of fewer threads than
// processors it is one reader more. Where the pool is ahead, reading here
// would only hold up the merging. Returns once the batch is read.
void takeBatch(Batches &batches, qsizetype batch)
{
    std::unique_lock<std::mutex> lock(batches.mutex);
    while (!batches.read[batch]) {
        const bool poolIsAhead = batch + 1 < batches.count && batches.read[batch + 1];
        if (batches.claimed < batches.count && (batches.claimed == batch || !poolIsAhead))
            readNextBatch(batches, lock);
        else
            batches.batchRead.wait(lock);
    }
}

// Runs on the calling thread, in visiting order, so that the map and the log
// come out exactly as from one file after the other.
void mergeListedFile(VerbMap &verbs, ListedFile &&file, const QString &path)
{
    writeWarning(file.reading, path);
    const QString lemma = file.reading.verb.lemma;
    if (lemma.isEmpty())
        return;
    verbs[lemma] = std::move(file.reading.verb);
    // The finished line goes to the message log as the debug stream hands a
    // line over: debug level, no context, and the logging rules still apply.
    qt_message_output(QtDebugMsg, QMessageLogContext(), file.loadedLine);
}

} // namespace

VerbMap loadListedFiles(const QList<ListedEntry> &files)
{
    VerbMap verbs;
    // Files are read and parsed on the thread pool, by one task per thread
    // that reads batches of consecutive files one after another, while this
    // thread merges them in visiting order. Batches keep the hand-overs
    // between threads, each a wake-up, rare beside the reading. With a single
    // pool thread, or no more files than make one batch, a hand-over would
    // only add to the work, so the files are then read here.
    QThreadPool *const pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    if (threads < 2 || files.size() <= filesPerBatch) {
        for (const ListedEntry &file : files)
            mergeListedFile(verbs, readListedFile(file), file.path);
        return verbs;
    }
    const auto batches = std::make_shared<Batches>(files);
    for (int task = 0; task < threads; ++task)
        startOnPool(pool, [batches] { readBatches(*batches); });
    for (qsizetype batch = 0; batch < batches->count; ++batch) {
        takeBatch(*batches, batch);
        for (qsizetype i = batches->first(batch); i < batches->end(batch); ++i)
            mergeListedFile(verbs, std::exchange(batches->files[i], {}), files.at(i).path);
    }
    return verbs;
}

void padHeapForParallelLoading()
{
#ifdef __GLIBC__
    mallopt(M_TOP_PAD, 64 << 20);
#endif
}
