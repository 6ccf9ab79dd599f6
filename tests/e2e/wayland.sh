# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland session without X: the calculator opens on Qt's Wayland platform
# under a private headless compositor, with its outline as the input region,
# and ends cleanly. Skipped without weston or Qt's Wayland plugin (missing_package).
# Usage: wayland.sh <calculator> <x_probe> <Qt's platform plugin folder>
source "$(dirname "$0")/harness.sh"

command -v weston >/dev/null || missing_package weston
compgen -G "$3/libqwayland-*.so" >/dev/null || missing_package "Qt's Wayland plugin (qt6-wayland)"

unset DISPLAY QT_QPA_PLATFORM
# Under the leak checker: what Qt's Wayland platform leaves of the Wayland
# client library at exit is not the calculator's.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(realpath "$(dirname "$0")")/wayland_leaks.supp"
export WAYLAND_DISPLAY=wayland-kelvo
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 \
    --idle-time=0 >"$E2E_TMP/weston.log" 2>&1 &
E2E_PIDS+=($!)
for i in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { echo "weston did not start"; cat "$E2E_TMP/weston.log"; exit 1; }

# The client library's protocol log shows what the window asked the compositor for.
LOG="$E2E_TMP/calculator.log"
(cd "$E2E_TMP/work" && WAYLAND_DEBUG=client exec "$E2E_CALCULATOR") >"$LOG" 2>&1 &
CALCULATOR=$!
E2E_PIDS+=($CALCULATOR)

# Succeeds once the log has a line matching the pattern, waiting up to 10 s.
logged() {
    local i
    for i in $(seq 100); do grep -qE "$1" "$LOG" && return 0; sleep 0.1; done
    return 1
}

check "the main window is a Wayland window with the calculator's title" \
    logged "xdg_toplevel@[0-9]+\.set_title\(\"Kelvo's Calculator\"\)"
check "its app_id is the desktop entry's id" logged "xdg_toplevel@[0-9]+\.set_app_id\(\"io\.kelvo\.Calculator\"\)"
check "its outline is the input region" logged "wl_surface@[0-9]+\.set_input_region\(wl_region@[0-9]+\)"
check "it is drawn" logged "wl_surface@[0-9]+\.attach\(wl_buffer@[0-9]+"
check "nothing went to X" not grep -q "xcb" "$LOG"

kill "$CALCULATOR"
wait "$CALCULATOR"
check "SIGTERM ends it with status 0" equals 0 "$?"

e2e_finish
