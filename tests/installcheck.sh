#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program with INSTALL_VERB_LIBRARY, installs it into a fresh
# prefix under WORK, checks the installed files, and starts the installed
# program from an unrelated working directory: it must load every verb of
# the installed library.
#   installcheck.sh SOURCE_DIR WORK
set -euo pipefail
source_dir=$1
work=$(realpath -m "$2")
build=$work/build
prefix=$work/prefix
library=$source_dir/lexicon/verbs

fail() {
    echo "installcheck: $*" >&2
    exit 1
}

mkdir -p "$work"
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DINSTALL_VERB_LIBRARY=ON -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
cmake --build "$build" --target installable >/dev/null
rm -rf "$prefix"
cmake --install "$build" >/dev/null

for program in hebrewverbs hebrewverbs-check hebrewverbs-lookup hebrewverbs-report; do
    [ -x "$prefix/bin/$program" ] || fail "no $program in $prefix/bin"
done
diff -r "$library" "$prefix/share/hebrewverbs/verbs" >/dev/null || fail "installed verbs differ from $library"
for file in README.md LICENSE COPYING; do
    cmp -s "$source_dir/lexicon/$file" "$prefix/share/hebrewverbs/$file" || fail "$file not installed"
done
desktop=$prefix/share/applications/org.hebrewverbs.HebrewVerbs.desktop
[ -f "$desktop" ] || fail "no desktop entry"
grep -qx 'Exec=hebrewverbs' "$desktop" || fail "desktop entry does not start hebrewverbs"
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
grep -qaF "$prefix/share/hebrewverbs/verbs" "$prefix/bin/hebrewverbs" || fail "program does not name the installed verbs"

# The program runs until its window is closed; it has loaded its verbs once it
# has logged a line for each of them.
expected=$(find "$library" -maxdepth 1 -name '*.json' | wc -l)
elsewhere=$(mktemp -d)
log=$work/run.log
(cd "$elsewhere" && exec env QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='default.debug=true' \
    "$prefix/bin/hebrewverbs" 2>"$log") &
pid=$!
loaded=0
for _ in $(seq 600); do
    loaded=$(grep -c '^Loaded verb: ' "$log" || true)
    [ "$loaded" -ge "$expected" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# The installed report covers the installed library, from anywhere.
report=$(cd "$elsewhere" && "$prefix/bin/hebrewverbs-report" 2>/dev/null) || fail "hebrewverbs-report failed"
# So does the installed lookup tool.
lookup=$(cd "$elsewhere" && "$prefix/bin/hebrewverbs-lookup" איבדתי) || fail "hebrewverbs-lookup found no איבדתי"
grep -qF "exact, the window's answer: אבד, pi'el" <<<"$lookup" || fail "hebrewverbs-lookup answered: $lookup"
[ -f "$prefix/share/bash-completion/completions/hebrewverbs-lookup" ] || fail "no bash completion for hebrewverbs-lookup"
# The installed check reads the installed library as the program does: no error.
checked=$(cd "$elsewhere" && "$prefix/bin/hebrewverbs-check" "$prefix/share/hebrewverbs/verbs" | tail -n 1) ||
    fail "hebrewverbs-check finds errors in the installed library: $checked"
[[ "$checked" == "$expected files checked: 0 errors, "* ]] || fail "hebrewverbs-check: $checked"
rmdir "$elsewhere"
reported=$(grep -c '^========================$' <<<"$report" || true)
[ "$reported" -eq "$expected" ] || fail "hebrewverbs-report printed $reported of $expected verbs"
grep -q 'Folder does not exist' "$log" && fail "the installed program misses its verbs: $(head -n 1 "$log")"
[ "$loaded" -eq "$expected" ] || fail "the installed program loaded $loaded of $expected verbs"
grep -qx 'Loaded verb: "אבד" from "ABD.json"' "$log" || fail "no line for ABD.json"
echo "installcheck: $expected verbs installed and loaded from $prefix"
