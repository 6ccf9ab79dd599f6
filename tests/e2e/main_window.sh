# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window in a real X server: its outline as the server holds it for
# each combination of open strips, clicks that fall through outside it, keys
# clicked at their places, and drags on the background and on a key.
# Usage: main_window.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"

e2e_start

# Centres of controls, in window pixels.
KEY_1=$(e2e_at NumberImg1); KEY_2=$(e2e_at NumberImg2); KEY_5=$(e2e_at NumberImg5); KEY_0=$(e2e_at NumberImg0)
KEY_ENTER=$(e2e_at EnterImg); KEY_STO=$(e2e_at StoImg); KEY_OFF=$(e2e_at OffImg)
STATS_BUTTON=$(e2e_at StatBtn); STACK_BUTTON=$(e2e_at SideBarBtn)
DISPLAY_BOX=$(e2e_at DisplayWin); NAMED_CONSTANTS=$(e2e_at Frame2)
# Bare background left of the keypad: no control.
BACKGROUND="60 150"

check "starts at the design position" equals "322 260" "$(e2e_position "$WIN")"
check "its WM_CLASS names the desktop entry" \
    equals "WM_CLASS(STRING) = \"io.kelvo.Calculator\", \"Kelvo's Calculator\"" "$(xprop -id "$WIN" WM_CLASS)"
check "plain outline" equals "8 0 475 232" "$(e2e_shape_bounds "$WIN")"
check "top-left corner rounded" not e2e_shape_holds "$WIN" 8 0
check "bottom-right corner rounded" not e2e_shape_holds "$WIN" 482 231
check "left edge inside" e2e_shape_holds "$WIN" 8 116
check "top edge inside" e2e_shape_holds "$WIN" 240 0

e2e_click "$WIN" 4 100
e2e_click "$WIN" 700 100
e2e_click "$WIN" 300 450
e2e_click "$WIN" $BACKGROUND
check "clicks outside the outline reach the window beneath" \
    equals "326 360 1,1022 360 1,622 710 1" "$(paste -sd, "$E2E_CLICKS")"

e2e_click "$WIN" $STATS_BUTTON
check_until "statistics outline" reads "8 0 475 350" e2e_shape_bounds "$WIN"
start=$(e2e_position "$WIN")
e2e_drag "$WIN" $NAMED_CONSTANTS 30 30
check "a drag in the Named Constants box does not move the window" equals "$start" "$(e2e_position "$WIN")"
e2e_click "$WIN" $STACK_BUTTON
check_until "side bar joined on" reads "8 0 605 350" e2e_shape_bounds "$WIN"
check "gap between the columns" not e2e_shape_holds "$WIN" 485 100
check "side bar inside" e2e_shape_holds "$WIN" 490 100
check "Stack shows the stack window" e2e_has_window "^Stack$"
e2e_click "$WIN" $STATS_BUTTON
check_until "Stats keeps the side bar" reads "8 0 605 232" e2e_shape_bounds "$WIN"
e2e_click "$WIN" $STACK_BUTTON
check_until "side bar closed" reads "8 0 475 232" e2e_shape_bounds "$WIN"

e2e_drag "$WIN" $BACKGROUND 40 30
check_until "a drag on the background moves the window" reads "362 290" e2e_position "$WIN"
e2e_drag "$WIN" $BACKGROUND -20 10 3
check_until "so does one with the right button" reads "342 300" e2e_position "$WIN"
e2e_drag "$WIN" $KEY_5 50 40
e2e_drag "$WIN" $KEY_5 50 40 3
e2e_drag "$WIN" $DISPLAY_BOX 50 40
check "a drag on a key or a text box does not" equals "342 300" "$(e2e_position "$WIN")"

for key in "$KEY_1" "$KEY_2" "$KEY_ENTER" "$KEY_STO" "$KEY_0" "$KEY_5" "$KEY_OFF"; do
    e2e_click "$WIN" $key
done
check "Off ends the program" e2e_until "the end of the calculator after Off" e2e_calculator_ended
# The file holds each register's name, then its value at the start of the
# next line: register 5's value leads line 7.
check "keys 1 2 Enter Sto 0 5 stored 12 in register 5" \
    equals "12" "$(sed -n 7p "$E2E_TMP/work/CalcRegs.CARE" | tr -d '\r\0' | awk '{print $1}')"
check "Off saved the dragged position" \
    equals "5130 4500" "$(awk -F= '/^UserX/ {x=$2} /^UserY/ {y=$2} END {print x, y}' "$XDG_CONFIG_HOME/Kelvo's Calculator.ini")"

e2e_finish
