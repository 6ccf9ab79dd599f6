# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared pieces of the real-window tests, sourced by each suite: a private
# X server, the calculator started in temporary folders, window geometry and
# shape as the server sees them, clicks and drags through xdotool, checks.
#
# A suite sources this file with the calculator and x_probe paths as $1 and
# $2 (and control_places' in KELVO_CONTROL_PLACES, for e2e_at), calls
# e2e_start, runs its checks with `check` (`check_until` for a state that
# comes in its own time) and the e2e_* helpers, and ends with e2e_finish.
# Nothing waits a fixed time: the helpers wait until the calculator has
# handled what was sent, or poll with a deadline. Everything the suite
# started is stopped on exit.

set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/missing_package.sh"

E2E_CALCULATOR=$(realpath "$1")
E2E_PROBE=$(realpath "$2")
E2E_TMP=$(mktemp -d)
E2E_FAILED=0
E2E_PIDS=()
export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME="$E2E_TMP/config"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
# No session bus but one a suite starts itself: never the host's, and no
# autolaunch of one (whose failure libdbus leaks a buffer over).
export DBUS_SESSION_BUS_ADDRESS="disabled:"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$E2E_TMP/work"
chmod 700 "$XDG_RUNTIME_DIR"

e2e_cleanup() {
    local i
    # Newest first, so the X server goes last.
    for (( i=${#E2E_PIDS[@]}-1; i>=0; i-- )); do kill "${E2E_PIDS[i]}" 2>/dev/null; done
    wait 2>/dev/null
    chmod -R u+w "$E2E_TMP" 2>/dev/null
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Starts Xvfb on a free display (it picks the number and writes it to us),
# with a screen of E2E_SCREEN ("widthxheightxdepth", default 1280x800x24).
# -noreset: by default the server resets whenever its last client leaves, and
# a client connecting during that reset is refused. A suite without the click
# catcher has only short-lived clients at first (the accessibility bus, the
# calculator's own check that the display answers), so it would race it.
e2e_start_display() {
    local pipe="$E2E_TMP/displayfd"
    mkfifo "$pipe"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x800x24}" -nolisten tcp -noreset 3>"$pipe" >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    local number
    read -r -t 10 number <"$pipe" || { echo "Xvfb did not start"; exit 1; }
    export DISPLAY=":$number"
}

# e2e_start_recorder KIND: starts `x_probe KIND` recording into
# $E2E_TMP/KIND and waits until it listens; a recorder that never does ends
# the suite, since nothing it missed could be told from nothing happening.
e2e_start_recorder() {
    local kind=$1 i
    : >"$E2E_TMP/$kind"
    "$E2E_PROBE" "$kind" "$E2E_TMP/$kind" >"$E2E_TMP/$kind.out" &
    E2E_PIDS+=($!)
    for i in $(seq 100); do grep -q ready "$E2E_TMP/$kind.out" && return; sleep 0.1; done
    echo "x_probe $kind did not get ready in 10 s"; exit 1
}

# Maps a plain window over the whole screen that records every press on it.
e2e_start_catcher() {
    e2e_start_recorder catch
    E2E_CLICKS="$E2E_TMP/catch"
}

# Starts the calculator in a folder (default: the work folder) with the
# given arguments and waits for its main window. It stands where
# E2E_START_TWIPS ("left top", default "4830 3900") says.
e2e_start_calculator() {
    local start=${E2E_START_TWIPS:-4830 3900} folder=${1:-$E2E_TMP/work}
    shift $(( $# > 0 ? 1 : 0 ))
    printf '[Position]\nUserX=%s\nUserY=%s\n' "${start% *}" "${start#* }" >"$XDG_CONFIG_HOME/Kelvo's Calculator.ini"
    (cd "$folder" && exec "$E2E_CALCULATOR" "$@") >"$E2E_TMP/calculator.log" 2>&1 &
    E2E_CALCULATOR_PID=$!
    E2E_PIDS+=($E2E_CALCULATOR_PID)
    WIN=$(e2e_window "^Kelvo's Calculator$") || { echo "no main window"; cat "$E2E_TMP/calculator.log"; exit 1; }
}

e2e_start() {
    e2e_start_display
    e2e_start_catcher
    e2e_start_calculator
}

# The id of the visible window whose title matches, waiting up to 10 s.
e2e_window() {
    local i id
    for i in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Prints "ended" once the calculator's process is gone.
e2e_calculator_ended() { kill -0 "$E2E_CALCULATOR_PID" 2>/dev/null || echo ended; }

e2e_has_window() { e2e_window "$1" >/dev/null; }

# Succeeds once no visible window's title matches, waiting up to 5 s.
e2e_window_gone() {
    local i
    for i in $(seq 50); do
        [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    return 1
}

# How many visible windows have a matching title.
e2e_window_count() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }

# "x y" of a window's top-left corner on the screen.
e2e_position() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}

# "width height" of a window.
e2e_size() {
    xwininfo -id "$1" | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}'
}

# The rectangles of a window's shape, "x y width height" a line.
e2e_shape() { "$E2E_PROBE" shape "$1"; }

# "x y width height" of the union of a window's shape rectangles.
e2e_shape_bounds() {
    e2e_shape "$1" | awk 'NR == 1 {l=$1; t=$2; r=$1+$3; b=$2+$4}
        {if ($1<l) l=$1; if ($2<t) t=$2; if ($1+$3>r) r=$1+$3; if ($2+$4>b) b=$2+$4}
        END {print l, t, r-l, b-t}'
}

# Succeeds when the window's shape holds the point (window coordinates).
e2e_shape_holds() {
    e2e_shape "$1" | awk -v x="$2" -v y="$3" '$1<=x && x<$1+$3 && $2<=y && y<$2+$4 {found=1} END {exit !found}'
}

# Waits until the calculator has handled every event sent to it so far: a
# ping through its event loop, which answers in turn after them. Whatever the
# calculator does at once for them (a window shown, the clipboard taken) is
# then done; what it does later (a new outline after a resize) needs
# check_until. A calculator that has ended has nothing left to handle.
e2e_settle() {
    "$E2E_PROBE" ping "$WIN" >/dev/null 2>&1 && return 0
    # A window that is gone (its program ending, which takes a while under
    # the leak checker) has nothing left to handle either.
    xwininfo -id "$WIN" >/dev/null 2>&1 || return 0
    kill -0 "$E2E_CALCULATOR_PID" 2>/dev/null || return 0
    echo "the calculator no longer answers"
    exit 1
}

# e2e_until WHAT COMMAND...: runs the command until it succeeds with some
# output, which it passes on; after 10 s it says what never came and fails.
e2e_until() {
    local what=$1 out i
    shift
    for i in $(seq 200); do
        out=$("$@" 2>/dev/null) && [ -n "$out" ] && { printf '%s\n' "$out"; return 0; }
        sleep 0.05
    done
    echo "      never came: $what" >&2
    return 1
}

# e2e_at NAME [X Y]: "x y" in its window of a named control's centre, or of
# the point (X, Y) from its top-left corner, times E2E_AT_SCALE (default 1)
# for windows drawn enlarged. A main-window control goes by its name
# ("StoImg"), a secondary window's with that window's before it
# ("About.OKayBtn"). The places are control_places' ($KELVO_CONTROL_PLACES),
# read once a suite. A name not there ends the suite: a click beside the
# control would test nothing.
e2e_at() {
    local places="$E2E_TMP/control_places" point
    [ -s "$places" ] || "${KELVO_CONTROL_PLACES:-/nonexistent}" >"$places"
    point=$(awk -v name="$1" -v px="${2:-}" -v py="${3:-}" -v scale="${E2E_AT_SCALE:-1}" '
        $1 == name {
            x = px == "" ? $2 + int($4 / 2) : $2 + px
            y = py == "" ? $3 + int($5 / 2) : $3 + py
            print x * scale, y * scale
            exit
        }' "$places")
    [ -n "$point" ] && { echo "$point"; return 0; }
    echo "e2e_at: no control named '$1' in what '${KELVO_CONTROL_PLACES:-}' printed" >&2
    # Also from a command substitution's subshell: the suite itself ends.
    kill "$$"
    exit 1
}

# A click with a button (default 1) at a point of a window. The server takes
# xdotool's moves and clicks in order, so none needs to wait for the pointer
# (mousemove --sync would hang for 15 s where the pointer already is).
e2e_click() {
    local win=$1 x=$2 y=$3 button=${4:-1} pos
    pos=$(e2e_position "$win")
    xdotool mousemove $(( ${pos% *} + x )) $(( ${pos#* } + y )) click "$button"
    e2e_settle
}

# A double click with the left button at a point of a window, its two clicks
# well inside the desktop's double-click time.
e2e_double_click() {
    local win=$1 x=$2 y=$3 pos
    pos=$(e2e_position "$win")
    xdotool mousemove $(( ${pos% *} + x )) $(( ${pos#* } + y )) click --repeat 2 --delay 80 1
    e2e_settle
}

# Presses a button at a point of a window, moves the pointer by (dx, dy) in
# steps and releases it there.
e2e_drag() {
    local win=$1 x=$2 y=$3 dx=$4 dy=$5 button=${6:-1} pos sx sy step
    pos=$(e2e_position "$win")
    sx=$(( ${pos% *} + x )); sy=$(( ${pos#* } + y ))
    xdotool mousemove "$sx" "$sy" mousedown "$button"
    for step in 1 2 3 4; do
        xdotool mousemove $(( sx + dx * step / 4 )) $(( sy + dy * step / 4 ))
    done
    xdotool mouseup "$button"
    e2e_settle
}

# e2e_failing_register_folder NAME: makes a folder whose register file
# cannot be written for now, as on a full disk, and prints its path: the file
# is the user's own link into a folder "later" that is not there yet, for
# root too. Making that folder lets the next write through.
e2e_failing_register_folder() {
    local folder="$E2E_TMP/$1"
    mkdir -p "$folder"
    ln -s "$folder/later/regs" "$folder/CalcRegs.CARE"
    echo "$folder"
}

# check DESCRIPTION COMMAND...: runs the command, reports the result.
check() {
    local description=$1
    shift
    if "$@"; then
        echo "ok    $description"
    else
        echo "FAIL  $description"
        E2E_FAILED=1
    fi
}

# check_until DESCRIPTION COMMAND...: check for a state that comes in its
# own time: the command is run until it succeeds, for up to 10 s; the last
# try shows what was there instead.
check_until() {
    local description=$1 i
    shift
    for i in $(seq 100); do
        "$@" >/dev/null 2>&1 && { echo "ok    $description"; return; }
        sleep 0.1
    done
    check "$description (waited 10 s)" "$@"
}

# not COMMAND...: succeeds when the command fails.
not() { ! "$@"; }

# equals EXPECTED ACTUAL: a comparison that shows both sides when it fails.
equals() {
    [ "$1" = "$2" ] && return 0
    echo "      expected '$1', got '$2'"
    return 1
}

# reads EXPECTED COMMAND...: equals, with what the command prints now.
reads() {
    local expected=$1
    shift
    equals "$expected" "$("$@")"
}

e2e_finish() {
    [ "$E2E_FAILED" = 0 ] && echo "all checks passed"
    exit "$E2E_FAILED"
}
