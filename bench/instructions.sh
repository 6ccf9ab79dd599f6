#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions a program executes from exec until its first window is mapped,
# counted by valgrind's callgrind: a start-up figure that a busy machine does
# not move. Runs under the X display in DISPLAY, with a fresh HOME.
# Usage: instructions.sh PROGRAM   (prints the count)
set -euo pipefail
source "$(dirname "$0")/fresh_start.sh"
fresh_start "$fresh_folder/log" valgrind --tool=callgrind --callgrind-out-file="$fresh_folder/run.%p.out" \
    "$(realpath "$1")"
# Half a second for the first paint, then a dump: it holds the count so far.
sleep 0.5
callgrind_control -d "$fresh_pid" >/dev/null 2>&1 || true
sleep 0.5
kill -TERM "$fresh_pid" 2>/dev/null || true
wait "$fresh_pid" 2>/dev/null || true
first=$(ls "$fresh_folder"/run.*.out* | grep -v '\.out$' | sort | head -1 || true)
[ -n "$first" ] || first=$(ls "$fresh_folder"/run.*.out | head -1)
awk '/^summary:|^totals:/ {print $2; exit}' "$first"
