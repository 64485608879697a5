# SPDX-FileCopyrightText: 2026 The tableau-periodique authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers of the tests that drive the built program under a virtual X display, sourced by each
# tests/program/*.sh. A test script calls `run_inside_display "$@"` at its end and defines
# `inside_display <application directory> <working directory>`, which runs under Xvfb with the
# program copied alone into the application directory, on a screen of SCREEN (1024x768 unless
# the script sets it first), with the further server options of XVFB_OPTIONS.

readonly TITLE='^Classification p'   # the main window's caption, accents left out of the pattern
readonly CONFIRMATION='^Fermer$'
readonly OUI=' 03 00 4f 55 49'
readonly NON=' 03 00 4e 4f 4e'
# The middle of "&Fermer", the last button of the top row at (736, 0), 65 × 41. (Its access key
# Alt+F is shared with "&Familles": a press moves the focus between them and presses neither.)
readonly FERMER_X=768 FERMER_Y=20

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

handshake() {
    od -An -tx1 -N5 "$1/TEMPQZ.TMP" 2>/dev/null
}

# Waits for a visible window whose name matches, and prints its id.
visible_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# How many visible windows have a matching name.
visible_count() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l
}

# Waits until no visible window has a matching name.
window_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# Clicks at a point of a window, in its client coordinates.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

press() {
    xdotool windowfocus --sync "$1" && xdotool key "$2"
}

# Waits up to 20 s for the process to end, then kills it; true when it ended with status 0.
# Sets status.
ended() {
    for _ in $(seq 200); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null
    wait "$1"
    status=$?
    [ "$status" -eq 0 ]
}

# Starts the program of application directory $1 from working directory $2, its standard error
# into $3 if given; sets pid.
start() {
    if [ -n "${3:-}" ]; then
        (cd "$2" && exec "$1/tableau-periodique" 2>"$3") &
    else
        (cd "$2" && exec "$1/tableau-periodique") &
    fi
    pid=$!
}

# Clicks "Fermer" on the main window $1 and prints the id of the question it asks.
ask_to_close() {
    click_at "$1" $FERMER_X $FERMER_Y
    local box
    box=$(visible_window "$CONFIRMATION")
    [ -n "$box" ] || fail "no confirmation after a click on Fermer"
    echo "$box"
}

# Closes the main window $1 through "Fermer" and OK, and checks that the program $2 ends with
# status 0.
close_confirmed() {
    local box
    box=$(ask_to_close "$1") || exit 1
    press "$box" Return
    ended "$2" || fail "exit status $status after OK"
}

run_inside_display() {
    if [ "${1:-}" = --inside ]; then
        pid=
        trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null' EXIT
        inside_display "$2" "$3"
        exit
    fi

    local program=${1:?usage: $0 <built program>}
    for tool in xvfb-run xdotool od; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    work=$(mktemp -d) || exit 1
    trap 'rm -rf "$work"' EXIT
    mkdir "$work/app" "$work/elsewhere"
    cp "$program" "$work/app/tableau-periodique" || fail "cannot copy $program"

    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${SCREEN:-1024x768}x24 ${XVFB_OPTIONS:-}" bash "$0" --inside "$work/app" "$work/elsewhere"
}
