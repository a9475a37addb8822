#!/usr/bin/env bash
# Fuzzes the verb file reader: scripts/fuzz.sh SECONDS [WORKERS] [TARGET].
# TARGET is verbfilefuzzer (the default), readerdifffuzzer, which compares
# the reader with the one it replaced, or jsonpositionsfuzzer, which holds
# the check's JSON position finder to Qt's parser.
# A clang build of its own in build/fuzz. The seeds are the odd verb files of
# tests/data/hostile and the inputs kept in tests/fuzz/corpus, which stay as
# they are; inputs found go to build/fuzz/corpus, and a crash, leak, timeout
# or slow input to build/fuzz/findings/. Exits non-zero on any finding.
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
mkdir -p "$fuzz/corpus" "$fuzz/findings"
options=(-max_total_time="$seconds" -timeout=10 -report_slow_units=1 -print_final_stats=1
         -dict="$PWD/tests/fuzz/verbfile.dict" -artifact_prefix="$fuzz/findings/")
if ((workers > 1)); then
    # Each worker logs to build/fuzz/fuzz-N.log.
    options+=(-jobs="$workers" -workers="$workers")
fi
cd "$fuzz"
exec tests/fuzz/"$target" "${options[@]}" corpus ../../tests/fuzz/corpus ../../tests/data/hostile
