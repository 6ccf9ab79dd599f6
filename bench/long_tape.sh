#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a key costs as the tape grows: the CPU time of 1,000 "1+" pairs (2,000
# keys, 2,000 tape entries) typed at a fresh calculator, and of 1,000 more
# once the tape holds 32,000 entries; and the memory each entry adds. Runs
# under the X display in DISPLAY, with a fresh HOME.
# Usage: long_tape.sh CALCULATOR
set -euo pipefail
source "$(dirname "$0")/fresh_start.sh"
fresh_start /dev/null "$(realpath "$1")"

ticks() { awk '{print $14 + $15}' "/proc/$fresh_pid/stat"; }
rss() { awk '/VmRSS/ {print $2}' "/proc/$fresh_pid/status"; }
# Types PAIRS "1+" pairs, waits until the program has gone idle and prints
# the CPU ticks (1/100 s) they took.
pairs() {
    local t0 t1 previous=""
    t0=$(ticks)
    python3 -c "import sys; sys.stdout.write('1+' * $1)" >"$fresh_folder/keys"
    xdotool type --delay 0 --window "$fresh_window" --file "$fresh_folder/keys" 2>/dev/null
    while :; do
        sleep 1
        t1=$(ticks)
        [ "$t1" = "$previous" ] && break
        previous=$t1
    done
    echo $((t1 - t0))
}

r0=$(rss)
short=$(pairs 1000)
r1=$(rss)
pairs 15000 >/dev/null
long=$(pairs 1000)
r2=$(rss)
python3 - "$short" "$long" "$r0" "$r1" "$r2" <<'PY'
import sys
short, long_, r0, r1, r2 = map(int, sys.argv[1:])
per_key = lambda ticks: ticks * 10.0 / 2000
ratio = long_ / max(short, 1)
per_entry = (r2 - r0) * 1024 / 34000
print(f"  RSS {r0 / 1024:.1f} MiB at start, {r1 / 1024:.1f} after 2,000 entries, {r2 / 1024:.1f} after 34,000")
print(f"  per key    {per_key(short):.2f} ms CPU on an empty tape, {per_key(long_):.2f} ms at 32,000 entries")
print(f"  growth     {ratio:.2f} x (bar 1.2 x: {'within' if ratio <= 1.2 else 'OVER'})")
print(f"  memory     {per_entry:.0f} bytes per entry (bar 300: {'within' if per_entry <= 300 else 'OVER'})")
PY
