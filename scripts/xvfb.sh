# Sourced by the scripts that need a real X server: start_xvfb starts Xvfb on
# the first free display from :90 on, exports DISPLAY, sets xvfb to its
# process id and waits until it answers. The caller kills it.
start_xvfb() {
    local number
    for number in $(seq 90 140); do
        [ -e "/tmp/.X$number-lock" ] || break
    done
    export DISPLAY=:$number
    # -noreset keeps the keyboard layout when a client disconnects.
    Xvfb "$DISPLAY" -noreset -nolisten tcp -screen 0 1024x768x24 >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        # An Xvfb that found the display taken has ended: never use another's.
        kill -0 "$xvfb" 2>/dev/null || break
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "Xvfb did not answer on $DISPLAY" >&2
    return 1
}
