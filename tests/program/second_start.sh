#!/bin/bash

# SPDX-FileCopyrightText: 2026 The tableau-periodique authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One table per folder. A second start from the application directory while the table is open
# brings the open table to the front and ends at once with status 0, without writing the
# hand-shake file, which says "OUI" until the table is closed and "NON" afterwards. A table that
# was killed outright does not keep the next start from opening. A hand-shake file that cannot be
# written is said once on standard error, and the table opens and closes all the same.
#
# usage: second_start.sh <built program>

set -u

. "$(dirname "$0")/lib.sh"

# The middle of the link "Mendeleïev" under the classification, which opens the biography.
readonly LINK_X=432 LINK_Y=400
# A second start must end well within this, table raised included.
readonly SECOND_START_MS=3000

milliseconds() {
    echo $(($(date +%s%N) / 1000000))
}

focused_window() {
    xdotool getwindowfocus 2>/dev/null
}

second_start_raises_the_first() {
    local appdir=$1 elsewhere=$2
    start "$appdir" "$elsewhere"
    local first=$pid table biography
    table=$(visible_window "$TITLE")
    [ -n "$table" ] || fail "the main window did not appear"
    [ "$(handshake "$appdir")" = "$OUI" ] || fail "hand-shake file at start: '$(handshake "$appdir")'"

    # The focus away from the table, in the biography window.
    click_at "$table" $LINK_X $LINK_Y
    biography=$(visible_window 'MENDEL')
    [ -n "$biography" ] || fail "no biography after a click on the link"
    xdotool windowfocus --sync "$biography"
    [ "$(focused_window)" = "$biography" ] || fail "the biography did not take the focus"
    # The X server ignores a focus request stamped earlier than the last change of focus, and the
    # table stamps its request with the time of the last event it saw: a pointer move over its
    # margin, as any user's, makes that later than the change just made by xdotool.
    xdotool mousemove --window "$table" 5 300

    # The second start: the hand-shake file is made to say something else, to see it untouched.
    printf '\003\000XYZ' > "$appdir/TEMPQZ.TMP"
    local began elapsed second
    began=$(milliseconds)
    start "$appdir" "$elsewhere"
    second=$pid
    ended "$second" || fail "the second start ended with status $status"
    elapsed=$(($(milliseconds) - began))
    [ "$elapsed" -le $SECOND_START_MS ] || fail "the second start took $elapsed ms to end"
    [ "$(od -An -c -N5 "$appdir/TEMPQZ.TMP" | tr -d ' ')" = '003\0XYZ' ] ||
        fail "the second start wrote the hand-shake file: '$(handshake "$appdir")'"
    printf '\003\000OUI' > "$appdir/TEMPQZ.TMP"

    kill -0 "$first" 2>/dev/null || fail "the first table ended"
    [ "$(visible_count "$TITLE")" -eq 1 ] || fail "$(visible_count "$TITLE") tables on screen"
    for _ in $(seq 50); do
        [ "$(focused_window)" = "$table" ] && break
        sleep 0.1
    done
    [ "$(focused_window)" = "$table" ] || fail "the table was not brought to the front"

    close_confirmed "$table" "$first"
    [ "$(handshake "$appdir")" = "$NON" ] || fail "hand-shake file at the end: '$(handshake "$appdir")'"
}

killed_table_does_not_block() {
    local appdir=$1 elsewhere=$2 table
    start "$appdir" "$elsewhere"
    [ -n "$(visible_window "$TITLE")" ] || fail "the main window did not appear"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    window_gone "$TITLE" || fail "the killed table stayed on screen"

    start "$appdir" "$elsewhere"
    table=$(visible_window "$TITLE")
    [ -n "$table" ] || fail "no table after one was killed"
    close_confirmed "$table" "$pid"
    [ "$(handshake "$appdir")" = "$NON" ] || fail "hand-shake file after the restart: '$(handshake "$appdir")'"
}

unwritable_handshake_said_once() {
    local appdir=$1 elsewhere=$2 table
    local blocked errors
    blocked=$(dirname "$appdir")/blocked
    errors=$(dirname "$appdir")/errors.txt
    mkdir -p "$blocked/TEMPQZ.TMP"
    cp "$appdir/tableau-periodique" "$blocked/" || fail "cannot copy the program"
    start "$blocked" "$elsewhere" "$errors"
    table=$(visible_window "$TITLE")
    [ -n "$table" ] || fail "no table when the hand-shake file cannot be written"
    close_confirmed "$table" "$pid"
    [ "$(grep -c 'TEMPQZ.TMP' "$errors")" -eq 1 ] || fail "standard error: $(cat "$errors")"
    grep -q "cannot write the hand-shake file $blocked/TEMPQZ.TMP: " "$errors" || fail "standard error: $(cat "$errors")"
}

inside_display() {
    second_start_raises_the_first "$1" "$2"
    killed_table_does_not_block "$1" "$2"
    unwritable_handshake_said_once "$1" "$2"
    echo "PASS"
}

run_inside_display "$@"
