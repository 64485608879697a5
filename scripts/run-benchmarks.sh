#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The tableau-periodique authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every benchmark program of a release build on the offscreen platform with the test fonts,
# then ends with a summary: each figure that has a budget, one a line, its budget beside it and
# OVER where it is over. Figures over budget do not fail the run; a benchmark program that fails
# does. The whole output is kept in <build>/bench/report.txt.
set -uo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/release}/bench
report=$dir/report.txt
: >"$report"
failed=()
for program in "$dir"/bench-*; do
  [[ -f $program && -x $program ]] || continue
  echo "== $program" | tee -a "$report"
  QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=$PWD/tests/fonts.conf "$program" 2>&1 | tee -a "$report"
  [[ ${PIPESTATUS[0]} -eq 0 ]] || failed+=("$program")
done

figures=$(sed -n 's/^budget: //p' "$report")
echo
echo "== Budgets: Release build, offscreen platform, test fonts (output kept in $report)"
echo "   Times are processor time (CPU time of the whole process per iteration), which the other"
echo "   work on this shared machine moves much less than the clock (a busy machine still adds some);"
echo "   \"clock\" marks times taken by the clock, by hand, around the card's event loop, which may wait."
echo "$figures"
echo "$(grep -c . <<<"$figures") figures, $(grep -c ' OVER$' <<<"$figures") over budget"
for program in "${failed[@]}"; do
  echo "FAILED: $program"
done
[[ ${#failed[@]} -eq 0 ]]
