#!/usr/bin/env bash
# Instructions a program executes from exec until its first window is mapped,
# counted by valgrind's callgrind: a start-up figure that a busy machine does
# not move. Runs under the X display in DISPLAY, with a fresh HOME.
# Usage: instructions.sh PROGRAM   (prints the count)
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'kill "$vpid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/home"
( cd "$work/home" && HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    exec valgrind --tool=callgrind --callgrind-out-file="$work/run.%p.out" "$program" ) >"$work/log" 2>&1 &
vpid=$!
for _ in $(seq 600); do
    xdotool search --onlyvisible --pid "$vpid" >/dev/null 2>&1 && break
    kill -0 "$vpid" 2>/dev/null || { cat "$work/log" >&2; exit 1; }
    sleep 0.2
done
# Half a second for the first paint, then a dump: it holds the count so far.
sleep 0.5
callgrind_control -d "$vpid" >/dev/null 2>&1 || true
sleep 0.5
kill -TERM "$vpid" 2>/dev/null || true
wait "$vpid" 2>/dev/null || true
first=$(ls "$work"/run.*.out* | grep -v '\.out$' | sort | head -1 || true)
[ -n "$first" ] || first=$(ls "$work"/run.*.out | head -1)
awk '/^summary:|^totals:/ {print $2; exit}' "$first"
