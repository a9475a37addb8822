// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Work started on a QThreadPool so that ThreadSanitizer sees it handed over.

#ifndef POOLTASK_H
#define POOLTASK_H

#include <QThreadPool>

#include <functional>

// Starts work on the pool. Everything the caller did before the call happens
// before work runs, and ThreadSanitizer sees it so: the pool hands a task to
// its thread under a lock inside Qt, which is not built for the sanitizer,
// so the hand-over is annotated here, before Qt holds the task, and taken
// over before the task touches anything of its own.
void startOnPool(QThreadPool *pool, std::function<void()> work);

#endif // POOLTASK_H
