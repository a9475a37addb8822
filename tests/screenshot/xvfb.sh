# SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that need a real X server: start_xvfb starts Xvfb,
# exports DISPLAY, sets xvfb to its process id and waits until it answers.
# The caller kills it. Xvfb picks the display itself (-displayfd): it takes the
# first free one as it starts, so two runs at once never share a display.
start_xvfb() {
    local numbers number=
    numbers=$(mktemp)
    # -noreset keeps the keyboard layout when a client disconnects.
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$numbers" >/dev/null 2>&1 &
    xvfb=$!
    # It writes the number and a line feed once it takes connections.
    for _ in $(seq 100); do
        IFS= read -r number <"$numbers" && break
        number=
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$numbers"
    if [ -z "$number" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=:$number
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    echo "Xvfb did not answer on $DISPLAY" >&2
    return 1
}
