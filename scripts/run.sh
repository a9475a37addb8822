#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program on the shipped verb library and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run

cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DVERB_FOLDER_PATH="$PWD/lexicon/verbs" >/dev/null
cmake --build build/app --target hebrewverbs
exec build/app/hebrewverbs "$@"
