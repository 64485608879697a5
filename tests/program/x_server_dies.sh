#!/bin/bash

# SPDX-FileCopyrightText: 2026 The tableau-periodique authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The X server dies under a running table (the session ends without a goodbye, a remote display
# drops): the program ends, and the hand-shake file says "NON", not "OUI". What it left behind
# does not keep the next start from opening.
#
# usage: x_server_dies.sh <built program>

set -u

. "$(dirname "$0")/lib.sh"

program=${1:?usage: $0 <built program>}
for tool in Xvfb xdotool od; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d) || exit 1
server=
pid=
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    [ -n "$server" ] && kill -KILL "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/app" "$work/elsewhere"
cp "$program" "$work/app/tableau-periodique" || fail "cannot copy $program"

# A server of the test's own, which it can kill; it writes the number of the display it took.
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp 9>"$work/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "the X server did not start"
export DISPLAY=:$(cat "$work/display")

QT_QPA_PLATFORM=xcb start "$work/app" "$work/elsewhere" "$work/errors.txt"
[ -n "$(visible_window "$TITLE")" ] || fail "the main window did not appear"
[ "$(handshake "$work/app")" = "$OUI" ] || fail "hand-shake file at start: '$(handshake "$work/app")'"

kill -KILL "$server"
wait "$server" 2>/dev/null
server=
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program went on without its X server"
wait "$pid"
echo "the program ended with status $? when its X server died"
pid=
[ "$(handshake "$work/app")" = "$NON" ] || fail "hand-shake file after the X server died: '$(handshake "$work/app")'"

# The next start, on a display of its own (the offscreen one), opens and ends as usual.
QT_QPA_PLATFORM=offscreen start "$work/app" "$work/elsewhere" "$work/errors-next.txt"
for _ in $(seq 200); do
    [ "$(handshake "$work/app")" = "$OUI" ] && break
    sleep 0.1
done
[ "$(handshake "$work/app")" = "$OUI" ] || fail "the next start did not open: $(cat "$work/errors-next.txt")"
kill -TERM "$pid"
ended "$pid" || fail "exit status $status after SIGTERM"
pid=
[ "$(handshake "$work/app")" = "$NON" ] || fail "hand-shake file at the end: '$(handshake "$work/app")'"
echo "PASS"
