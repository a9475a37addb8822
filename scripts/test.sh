#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds everything and runs every test, one stage after another, and ends
# with a summary: each stage with its result and time. The first stage that
# fails ends the run with a non-zero exit status; its output is just above
# the summary, or in the log file that the summary names.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test

# stage NAME [LOG]: the commands up to the next stage are NAME's; LOG is the
# file their output goes to, where it does not go to the terminal.
summary=()
passed=0
stage_name=
stage() {
    end_stage passed
    stage_name=$1 stage_log=${2:-} stage_start=$SECONDS
    echo "== $stage_name"
}
end_stage() {
    [ -n "$stage_name" ] || return 0
    local seconds=$((SECONDS - stage_start))
    summary+=("$(printf '  %-24s %-6s %2d:%02d%s' "$stage_name" "$1" $((seconds / 60)) $((seconds % 60)) \
        "${stage_log:+  output in $stage_log}")")
    [ "$1" != passed ] || passed=$((passed + 1))
    stage_name=
}
print_summary() {
    local status=$? failed=0
    if ((status)) && [ -n "$stage_name" ]; then
        if [ -n "$stage_log" ] && [ -f "$stage_log" ]; then
            echo "The end of $stage_log:"
            tail -n 30 "$stage_log"
        fi
        end_stage failed
        failed=1
        summary+=("  (the stages after it did not run)")
    else
        end_stage passed
    fi
    echo
    echo "Summary of the test command:"
    printf '%s\n' "${summary[@]}"
    echo "Stages: $passed passed, $failed failed"
    [ -z "${suppressions:-}" ] || rm -rf "$suppressions"
    exit "$status"
}
trap print_summary EXIT

# The sanitizers' suppression files, where the tests that run as nobody can
# read them too: the checkout may lie below a folder only its owner enters.
suppressions=$(mktemp -d)
cp tests/lsan.supp tests/tsan.supp "$suppressions"
chmod -R a+rX "$suppressions"

# Every C++ file of the project as the project's .clang-format lays it out;
# any difference fails the run before anything is built.
stage format
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

# The licence and copyright of every file, as .reuse/dep5 and the files'
# own SPDX lines give them, with each licence's text in LICENSES/. On a copy
# of the tracked files, as the formatting check, so that a file of one's own
# in the checkout (a report written there, say) does not count.
stage "reuse lint"
rm -rf build/reuse
mkdir -p build/reuse
git ls-files -z | xargs -0 cp --parents -t build/reuse
git init -q build/reuse
reuse --root build/reuse lint

stage suite
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/test
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure -j "$(nproc)"

# Short fuzzing runs, so that the fuzz targets keep building and running:
# the verb file reader; the reader against a straightforward reader on Qt's
# parser, so that the two stay equal; the check's JSON position finder
# against Qt's parser; and the words of a text, their letters and readings.
mkdir -p build/fuzz
for target in verbfilefuzzer readerdifffuzzer jsonpositionsfuzzer wordsfuzzer; do
    seconds=20
    [ "$target" != verbfilefuzzer ] || seconds=30
    stage "fuzz $target" "build/fuzz/$target.log"
    bash scripts/fuzz.sh "$seconds" 1 "$target" >"build/fuzz/$target.log" 2>&1
done

# The same tests again under AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer; any report fails the test that made it.
stage "sanitizer suite"
sanitizers="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build build/asan
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$suppressions/lsan.supp" \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
    ctest --test-dir build/asan --output-on-failure -j "$(nproc)"

# The loader's threads under ThreadSanitizer, with the tests that load folders,
# and the lookup tool's, which reads a text while the library loads.
# Qt is not built for it, so the pool's hand-over of a task is annotated in
# the engine, and the races it reports between Qt's own frames, behind locks
# it cannot see, are suppressed by name (tests/tsan.supp); every access in the
# project's code is checked.
stage "thread suite"
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
tsan_tests=(tst_verbreader tst_verbfolder tst_hostilefolder tst_parallelloader tst_lookuptool)
cmake --build build/tsan --target "${tsan_tests[@]}"
# Its runtime cannot map its shadow memory where the kernel randomises
# addresses with more bits than it expects; setarch -R turns that off.
TSAN_OPTIONS=halt_on_error=1:suppressions="$suppressions/tsan.supp" QT_QPA_PLATFORM=offscreen \
    setarch "$(uname -m)" -R ctest --test-dir build/tsan --output-on-failure -j "$(nproc)" -R "^($(IFS='|'; echo "${tsan_tests[*]}"))\$"
