// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Work on every processor, in the threads of the C++ library: a sanitizer
// sees their start and join, where it cannot see Qt's pool hand work over.

#ifndef PARALLELFOR_H
#define PARALLELFOR_H

#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// Calls work(i) once for every i from 0 to count - 1, on as many threads as
// the machine has processors, the calling thread among them, each taking
// the next few indexes as it is free. Returns when every call has returned.
template <typename Work>
void parallelFor(qsizetype count, Work work)
{
    constexpr qsizetype batch = 32;
    std::atomic<qsizetype> next{0};
    const auto run = [&] {
        for (qsizetype first = next.fetch_add(batch); first < count; first = next.fetch_add(batch)) {
            for (qsizetype i = first; i < std::min(count, first + batch); ++i)
                work(i);
        }
    };
    const qsizetype helpers = std::min<qsizetype>(QThread::idealThreadCount(), count / batch + 1) - 1;
    std::vector<std::thread> threads;
    for (qsizetype i = 0; i < helpers; ++i)
        threads.emplace_back(run);
    run();
    for (std::thread &thread : threads)
        thread.join();
}

#endif // PARALLELFOR_H
