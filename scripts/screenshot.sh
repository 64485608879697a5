#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The tableau-periodique authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Photographs the real program's main window under a virtual display, as the README and the
# AppStream metadata show it: started in a folder of its own (where it writes its hand-shake file),
# with the project's fonts and a French locale, the pointer over carbon so that the sample cell is
# filled in.
#
# usage: screenshot.sh <program> <output.png>
set -euo pipefail
program=$(realpath "${1:?usage: screenshot.sh <program> <output.png>}")
output=$(realpath -m "${2:?usage: screenshot.sh <program> <output.png>}")
here=$(cd "$(dirname "$0")/.." && pwd)

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$program" "$folder/tableau-periodique"

cat > "$folder/photograph.sh" <<'INNER'
set -eu
"$1/tableau-periodique" &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --class tableau-periodique | head -n 1)
# Carbon's cell, in the window's coordinates.
xdotool mousemove --window "$window" --sync 572 160
sleep 1
import -window "$window" "$2"
kill -TERM "$pid"
wait "$pid" || true
INNER

FONTCONFIG_FILE=$here/tests/fonts.conf LANG=fr_FR.UTF-8 LC_ALL= \
    xvfb-run -a -s "-screen 0 1024x768x24" sh "$folder/photograph.sh" "$folder" "$output"
echo "Written: $output ($(identify -format '%wx%h' "$output"))"
