# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the main window opens when the position stored at the last Off is on
# no screen now: a laptop's own screen of 1280 x 1024, with and without a
# monitor of 1920 x 1080 beside it (two monitors of one X screen).
# Usage: window_placement.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"

command -v xrandr >/dev/null || missing_package "xrandr (x11-xserver-utils)"

E2E_SCREEN=3200x1080x24
e2e_start_display
SETTINGS="$XDG_CONFIG_HOME/Kelvo's Calculator.ini"
KEY_OFF=$(e2e_at OffImg)

xrandr --setmonitor laptop 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor beside 1920/508x1080/286+1280+0 none >/dev/null

stop() { kill "$E2E_CALCULATOR_PID"; wait "$E2E_CALCULATOR_PID" 2>/dev/null; }
stored() { awk -F= '/^UserX/ {x=$2} /^UserY/ {y=$2} END {print x, y}' "$SETTINGS"; }

# opens_at DESCRIPTION "LEFT TOP" (twips as stored) "X Y" (pixels on the X screen)
opens_at() {
    E2E_START_TWIPS=$2 e2e_start_calculator
    check "$1" equals "$3" "$(e2e_position "$WIN")"
    stop
}

opens_at "on the monitor beside, where it was left" "30000 1500" "2000 100"

xrandr --delmonitor beside >/dev/null
# The outline is 475 x 232 pixels from 8 pixels right of the window's left
# edge: flush right is 1280 - 475 - 8, flush bottom 1024 - 232.
opens_at "the monitor beside unplugged: onto the laptop's screen" "30000 1500" "797 100"
opens_at "where its title line shows, as stored" "4830 3900" "322 260"
opens_at "far right" "60000 1500" "797 100"
opens_at "far below" "1500 40000" "100 792"
opens_at "far right and below" "60000 40000" "797 792"
opens_at "above and left of the screen" "-4500 -1500" "-8 0"

E2E_START_TWIPS="60000 40000" e2e_start_calculator
check "the stored position stays as it was while the window runs" equals "60000 40000" "$(stored)"
e2e_click "$WIN" $KEY_OFF
for i in $(seq 50); do kill -0 "$E2E_CALCULATOR_PID" 2>/dev/null || break; sleep 0.1; done
check "Off stores where the window stood" equals "11955 11880" "$(stored)"

e2e_finish
