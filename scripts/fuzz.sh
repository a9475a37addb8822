#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fuzzes the engine: scripts/fuzz.sh SECONDS [WORKERS] [TARGET].
# TARGET is verbfilefuzzer (the verb file reader, the default),
# readerdifffuzzer, which compares the reader with a straightforward reader
# on Qt's parser, jsonpositionsfuzzer, which holds the check's JSON position
# finder to Qt's parser, or wordsfuzzer (the words of a text and their
# readings).
# A clang build of its own in build/fuzz. The seeds of the targets that read
# verb files are the odd verb files of tests/data/hostile and the inputs kept
# in tests/fuzz/corpus, the words' those in tests/fuzz/words; they stay as
# they are. Inputs found go to build/fuzz/corpus/TARGET, and a crash, leak,
# timeout or slow input to build/fuzz/findings/. Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [WORKERS] [TARGET]}
workers=${2:-1}
target=${3:-verbfilefuzzer}
bash scripts/setup.sh test

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DBUILD_FUZZING=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build/fuzz --target "$target"

fuzz=$PWD/build/fuzz
mkdir -p "$fuzz/corpus/$target" "$fuzz/findings"
options=(-max_total_time="$seconds" -timeout=10 -report_slow_units=1 -print_final_stats=1
         -artifact_prefix="$fuzz/findings/")
if [ "$target" = wordsfuzzer ]; then
    seeds=("$PWD/tests/fuzz/words")
else
    seeds=("$PWD/tests/fuzz/corpus" "$PWD/tests/data/hostile")
    options+=(-dict="$PWD/tests/fuzz/verbfile.dict")
fi
if ((workers > 1)); then
    # Each worker logs to build/fuzz/fuzz-N.log.
    options+=(-jobs="$workers" -workers="$workers")
fi
cd "$fuzz"
exec tests/fuzz/"$target" "${options[@]}" "corpus/$target" "${seeds[@]}"
