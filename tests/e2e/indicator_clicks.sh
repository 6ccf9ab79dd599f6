# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Clicks on the indicator boxes under the display and on the title line in a
# real X server: a left click acts once, a double click too, and a press
# dragged off before its release or a right click does nothing (the boxes keep
# their edit menu). What each gesture left in X is stored in a register and
# read from the register file after Off.
# Usage: indicator_clicks.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"

e2e_start

# Centres of controls, in window pixels.
KEY_1=$(e2e_at NumberImg1); KEY_2=$(e2e_at NumberImg2); KEY_5=$(e2e_at NumberImg5); KEY_0=$(e2e_at NumberImg0)
KEY_STO=$(e2e_at StoImg); KEY_OFF=$(e2e_at OffImg)
ANGLE_BOX=$(e2e_at AngMTxt); INCH_BOX=$(e2e_at InCmTxt); TEMPERATURE_BOX=$(e2e_at FCTxt); DISTANCE_BOX=$(e2e_at MKTxt)
TITLE_LINE=$(e2e_at Label1); ABOUT="^About Kelvo's Calculator$"

keys() { local key; for key in "$@"; do e2e_click "$WIN" $key; done; }
# Sto and the two digits of a register.
store() { keys "$KEY_STO" "$@"; }

keys "$KEY_1" "$KEY_0"
e2e_drag "$WIN" $INCH_BOX 0 60
store "$KEY_0" "$KEY_1"
windows=$(xdotool search --onlyvisible --pid "$E2E_CALCULATOR_PID" | wc -l)
e2e_click "$WIN" $INCH_BOX 3
check "a right click on In/Cm opens its edit menu" \
    test "$(xdotool search --onlyvisible --pid "$E2E_CALCULATOR_PID" | wc -l)" -gt "$windows"
xdotool key Escape
e2e_settle
store "$KEY_0" "$KEY_2"
e2e_double_click "$WIN" $INCH_BOX
store "$KEY_0" "$KEY_5"
e2e_click "$WIN" $INCH_BOX
store "$KEY_1" "$KEY_0"
e2e_double_click "$WIN" $TEMPERATURE_BOX
store "$KEY_1" "$KEY_1"
e2e_double_click "$WIN" $DISTANCE_BOX
store "$KEY_1" "$KEY_2"
e2e_double_click "$WIN" $ANGLE_BOX
store "$KEY_1" "$KEY_5"

# About shows while the calculator handles the click, so once the gesture has
# been handled (each helper waits for that) it would be there.
e2e_click "$WIN" $TITLE_LINE 3
check "a right click on the title line opens no About" equals 0 "$(e2e_window_count "$ABOUT")"
e2e_drag "$WIN" $TITLE_LINE 0 80
check "nor does a press dragged off it" equals 0 "$(e2e_window_count "$ABOUT")"
e2e_double_click "$WIN" $TITLE_LINE
about=$(e2e_window "$ABOUT")
check "a double click on it opens one About" equals 1 "$(e2e_window_count "$ABOUT")"
e2e_click "$about" $(e2e_at About.OKayBtn)
e2e_window_gone "$ABOUT"

keys "$KEY_OFF"
e2e_until "the end of the calculator after Off" e2e_calculator_ended >/dev/null || exit 1

# Register N's value leads line N + 2 of the file.
register() { sed -n "$(( 10#$1 + 2 ))p" "$E2E_TMP/work/CalcRegs.CARE" | tr -d '\r\0' | awk '{print $1}'; }
# close EXPECTED ACTUAL: equal to twelve significant digits.
close() {
    awk -v e="$1" -v a="$2" 'BEGIN {d = e - a; if (d < 0) d = -d; m = e < 0 ? -e : e; exit !(a != "" && d <= m * 1e-12)}' && return 0
    echo "      expected $1, got '$2'"
    return 1
}
check "a press dragged off In/Cm converts nothing" close 10 "$(register 01)"
check "a right click on In/Cm converts nothing" close 10 "$(register 02)"
check "a double click on In/Cm converts 10 inches once" close 25.4 "$(register 05)"
check "a click on In/Cm converts back" close 10 "$(register 10)"
check "a double click on F/C converts once" close -12.2222222222222 "$(register 11)"
check "a double click on Mi/Km/Nm converts once" close -19.66976 "$(register 12)"
check "a double click on the angle box converts once" close -0.343302075077080 "$(register 15)"

e2e_finish
