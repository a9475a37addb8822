#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the benchmark in Release and measures folders of 500, 5,000 and
# 20,000 synthetic verbs; extra arguments go to the benchmark (for instance
# --sizes=1900 or --benchmark_filter=click).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench --target verbbench
echo "Machine: $(nproc) processors, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
# Repetitions in random order, so that a disturbance of the shared machine
# hits no one measurement as a whole; the table takes the fastest repetition.
QT_QPA_PLATFORM=offscreen exec build/bench/bench/verbbench --benchmark_repetitions=15 --benchmark_min_time=0.2 \
    --benchmark_enable_random_interleaving=true "$@"
