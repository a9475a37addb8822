#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the real program under Xvfb: from its start to its window being
# mapped, on the verb library (lexicon/verbs) and on an empty verb folder, in
# RUNS alternating runs each (default 15); prints both medians. Release build
# in build/startup.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
bash scripts/setup.sh test

# A relative verb folder, so that the working directory picks the library.
cmake -S . -B build/startup -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DVERB_FOLDER_PATH=verbs >/dev/null
cmake --build build/startup --target hebrewverbs

work=$(mktemp -d)
cleanup() {
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/library" "$work/empty/verbs"
cp -r lexicon/verbs "$work/library/verbs"

source tests/screenshot/xvfb.sh
start_xvfb

echo "Machine: $(nproc) processors; $(ls "$work/library/verbs" | wc -l) verb files"
/usr/bin/python3 bench/startuptime.py "$PWD/build/startup/hebrewverbs" "$work/library" "$work/empty" "$runs"
