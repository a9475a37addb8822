// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pooltask.h"

#include <QRunnable>

#if defined(__SANITIZE_THREAD__)
#define VERBENGINE_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VERBENGINE_TSAN 1
#endif
#endif
#ifdef VERBENGINE_TSAN
#include <sanitizer/tsan_interface.h>
#endif

#include <utility>

namespace {

// Made, and its hand-over released, on the starting thread; Qt runs it and
// then deletes it on a pool thread.
class PoolTask final : public QRunnable
{
public:
    explicit PoolTask(std::function<void()> work)
        : work(std::move(work))
    {
#ifdef VERBENGINE_TSAN
        __tsan_release(this);
#endif
    }

    void run() override
    {
#ifdef VERBENGINE_TSAN
        __tsan_acquire(this);
#endif
        work();
    }

private:
    const std::function<void()> work;
};

} // namespace

void startOnPool(QThreadPool *pool, std::function<void()> work)
{
    pool->start(new PoolTask(std::move(work)));
}
