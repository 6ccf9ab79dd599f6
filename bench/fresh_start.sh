# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the bench scripts: starts a program as a new user would, with a
# fresh HOME and settings folder and working in it, under DISPLAY, and waits
# for its window. Its folder goes when the script ends.
#   fresh_start LOG COMMAND...   sets fresh_pid and fresh_window
fresh_folder=$(mktemp -d)
fresh_pid=""
trap 'kill "$fresh_pid" 2>/dev/null || true; rm -rf "$fresh_folder"' EXIT

fresh_start() {
    local log=$1 home=$fresh_folder/home
    shift
    mkdir -p "$home"
    ( cd "$home" && HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share exec "$@" ) \
        >"$log" 2>&1 &
    fresh_pid=$!
    fresh_window=""
    for _ in $(seq 600); do
        fresh_window=$(xdotool search --onlyvisible --pid "$fresh_pid" 2>/dev/null | head -1 || true)
        [ -n "$fresh_window" ] && return 0
        kill -0 "$fresh_pid" 2>/dev/null || break
        sleep 0.2
    done
    echo "no window from $*" >&2
    cat "$log" >&2
    exit 1
}
