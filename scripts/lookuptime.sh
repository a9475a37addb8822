#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

# hebrewverbs-lookup on one word against --text on a text of 100,000 words,
# both on the verb library, in RUNS alternating runs each (default 15);
# prints both medians and their ratio. Release build in build/lookuptime.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
bash scripts/setup.sh test

cmake -S . -B build/lookuptime -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/lookuptime --target hebrewverbs-lookup
echo "Machine: $(nproc) processors"
exec /usr/bin/python3 bench/lookuptime.py "$PWD/build/lookuptime/tools/lookup/hebrewverbs-lookup" \
    "$PWD/lexicon/verbs" 100000 "$runs"
