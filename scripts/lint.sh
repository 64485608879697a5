#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The tableau-periodique authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The style checks, failing on any finding: the layout of every C++ file (clang-format, checked,
# never changed), clang-tidy over the program's sources as the build compiles them, and the
# licence of every file (reuse lint). Each check runs even when an earlier one failed, so that
# one run shows every finding.
#
# usage: lint.sh [build dir with compile_commands.json, build/default by default]
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
status=0

echo "== clang-format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror || status=1

echo "== clang-tidy"
mapfile -t sources < <(git ls-files 'src/*.cpp')
run-clang-tidy -quiet -p "$build" "${sources[@]}" || status=1

echo "== reuse lint"
reuse lint || status=1

exit $status
