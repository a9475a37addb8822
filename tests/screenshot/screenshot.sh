#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

# screenshot.sh PROGRAM VERB_FOLDER_PATH OUTPUT.png REFERENCE.png
# Starts the real program in a real X11 window under Xvfb on the sample verbs,
# types a form, clicks Generate and saves a screenshot of the window, which
# must show what REFERENCE.png shows; then closes the window as a window
# manager would and checks that the program exits with status 0.
set -euo pipefail
program=$(realpath "$1")
folder=$2
output=$(realpath -m "$3")
reference=$(realpath "$4")
difference=${output%.png}-difference.png
samples=$(realpath "$(dirname "$0")/../../data/verbs")

work=$(mktemp -d)
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "screenshot: $*" >&2
    [ -f "$work/log.txt" ] && cat "$work/log.txt" >&2
    exit 1
}

# A relative verb folder is read from the working directory: give it the samples.
if [[ $folder != /* ]]; then
    mkdir -p "$work/$folder"
    cp "$samples"/*.json "$work/$folder/"
fi

source "$(dirname "$0")/xvfb.sh"
start_xvfb
# A layout with Hebrew, so that xdotool can type Hebrew letters.
setxkbmap -layout us,il

(cd "$work" && QT_QPA_PLATFORM=xcb exec "$program" >"$work/log.txt" 2>&1) &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" | head -n 1) || fail "no window appeared"

xdotool windowsize "$window" 900 640
sleep 0.5
import -window "$window" "$work/before.png"
# The input box stands at the right edge, the button in the middle of the top row.
xdotool mousemove --window "$window" 840 60 click 1
xdotool type --delay 40 "איבדתי"
xdotool mousemove --window "$window" 450 240 click 1
sleep 0.5
kill -0 "$app" 2>/dev/null || fail "the program ended during the look-up"
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"

changed=$(compare -metric AE "$work/before.png" "$output" null: 2>&1 || true)
[ "${changed%%.*}" -gt 20000 ] || fail "the window barely changed after Generate ($changed pixels)"
# Pixel for pixel what the reference shows: this verb's translation and
# conjugation, in Hebrew letters. A count of changed pixels passes a wrong
# verb, the window's text read through the accessibility tree is right even
# where it is drawn as boxes, and a rendering of the expected text made now
# would use the same fonts as the program and draw the same boxes where none
# has Hebrew letters. So the reference was taken once, with the font that
# setup.sh installs (fonts-dejavu-core); the program draws the same pixels on
# every run, and the fuzz allows only for shades of antialiasing.
rm -f "$difference"
differing=$(compare -metric AE -fuzz 10% "$reference" "$output" "$difference" 2>&1 || true)
[[ $differing =~ ^[0-9.e+]+$ ]] || fail "cannot compare with $reference: $differing"
[ "$(printf '%.0f' "$differing")" -le 100 ] ||
    fail "the window differs from $reference in $differing pixels (red in $difference): another verb, boxes in place of letters, or fonts other than setup.sh's"
rm -f "$difference"

/usr/bin/python3 "$(dirname "$0")/closewindow.py" "$window"
status=0
timeout 10 tail --pid="$app" -f /dev/null || fail "the program did not end after its window closed"
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "exit status $status after the window closed"
grep -q 'Loaded verb: "אבד" from "ABD.json"' "$work/log.txt" || fail "the sample verbs were not loaded"
echo "screenshot: $output on display $DISPLAY ($changed pixels changed by the look-up, $differing differ from $reference), exit status 0"
