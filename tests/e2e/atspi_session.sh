# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The accessibility bus for a real-window suite: a private session bus, the
# AT-SPI bus and its registry for the suite's display, and Qt told to take
# part. Sourced after harness.sh: a suite calls a11y_require, e2e_start_display,
# a11y_start_session, then starts the calculator.

A11Y_PYTHON=/usr/bin/python3  # the system's, which has pyatspi
export PYTHONDONTWRITEBYTECODE=1  # no compiled files left in the source tree
A11Y_DIR=$(dirname "${BASH_SOURCE[0]}")

# Skips the suite (CTest's SKIP_RETURN_CODE 77) when something it needs is
# not installed; scripts/packages-test.txt lists the packages. Where
# KELVO_REQUIRE_PACKAGES says they are all installed, it fails instead.
a11y_missing() {
    echo "SKIP: $1 is not installed"
    [ -n "${KELVO_REQUIRE_PACKAGES:-}" ] && exit 1
    exit 77
}

a11y_require() {
    local tool
    for tool in dbus-daemon dbus-send xdotool "$A11Y_PYTHON"; do
        command -v "$tool" >/dev/null || a11y_missing "$tool"
    done
    A11Y_LIBEXEC=$(dirname "$(dpkg -L at-spi2-core 2>/dev/null | grep -m1 '/at-spi-bus-launcher$')")
    [ -x "$A11Y_LIBEXEC/at-spi-bus-launcher" ] || a11y_missing at-spi2-core
    "$A11Y_PYTHON" -c 'import pyatspi' 2>/dev/null || a11y_missing python3-pyatspi
    local module
    for module in "$@"; do
        "$A11Y_PYTHON" -c "import importlib.util, sys; sys.exit(not importlib.util.find_spec('$module'))" 2>/dev/null ||
            a11y_missing "the Python module $module"
    done
}

# Starts the session bus, the accessibility bus and its registry.
a11y_start_session() {
    local bus i
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || { echo "no session bus"; exit 1; }
    export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
    E2E_PIDS+=("$(sed -n 2p <<<"$bus")")
    "$A11Y_LIBEXEC/at-spi-bus-launcher" --launch-immediately >"$E2E_TMP/bus-launcher.log" 2>&1 &
    local launcher=$!
    E2E_PIDS+=($launcher)
    for i in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    # The launcher's own bus daemon goes before the launcher.
    E2E_PIDS+=($(pgrep -P "$launcher"))
    "$A11Y_LIBEXEC/at-spi2-registryd" --use-gnome-session=false >"$E2E_TMP/registryd.log" 2>&1 &
    E2E_PIDS+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
}
