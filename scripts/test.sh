#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test

# Every C++ file of the project as the project's .clang-format lays it out;
# any difference fails the run before anything is built.
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/test
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure -j "$(nproc)"

# A short fuzzing run, so that the fuzz target keeps building and running.
bash scripts/fuzz.sh 30
# And the reader against its previous version, so that the two stay equal.
bash scripts/fuzz.sh 20 1 readerdifffuzzer
# And the check's JSON position finder against Qt's parser.
bash scripts/fuzz.sh 20 1 jsonpositionsfuzzer
# And the words of a text, their letters and their readings.
bash scripts/fuzz.sh 20 1 wordsfuzzer

# The same tests again under AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer; any report fails the test that made it.
sanitizers="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build build/asan
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
    ctest --test-dir build/asan --output-on-failure -j "$(nproc)"

# The loader's threads under ThreadSanitizer, with the tests that load folders,
# and the lookup tool's, which reads a text while the library loads.
# Qt is not built for it, so the pool's hand-over of a task is annotated in
# the engine, and the races it reports between Qt's own frames, behind locks
# it cannot see, are suppressed by name (tests/tsan.supp); every access in the
# project's code is checked.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
tsan_tests=(tst_verbreader tst_verbfolder tst_hostilefolder tst_parallelloader tst_lookuptool)
cmake --build build/tsan --target "${tsan_tests[@]}"
# Its runtime cannot map its shadow memory where the kernel randomises
# addresses with more bits than it expects; setarch -R turns that off.
TSAN_OPTIONS=halt_on_error=1:suppressions="$PWD/tests/tsan.supp" QT_QPA_PLATFORM=offscreen \
    setarch "$(uname -m)" -R ctest --test-dir build/tsan --output-on-failure -j "$(nproc)" -R "^($(IFS='|'; echo "${tsan_tests[*]}"))\$"
