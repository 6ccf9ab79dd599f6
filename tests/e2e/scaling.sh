# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The calculator at two device pixels per pixel (QT_SCALE_FACTOR=2) in a real
# X server: the windows twice as large, their outlines as the server holds
# them scaled with them, and clicks landing on the controls they aim at.
# Usage: scaling.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"

export QT_SCALE_FACTOR=2
E2E_SCREEN=2600x1600x24
E2E_START_TWIPS="1500 1500"
e2e_start

# Centres of controls, in device pixels of the window.
E2E_AT_SCALE=2
TITLE_STRIP=$(e2e_at Label1); STATS_BUTTON=$(e2e_at StatBtn); STACK_BUTTON=$(e2e_at SideBarBtn)

check "starts at twice the design position" equals "200 200" "$(e2e_position "$WIN")"
check "twice the design size" equals "1226 700" "$(e2e_size "$WIN")"
check "outline twice the plain one" equals "16 0 950 464" "$(e2e_shape_bounds "$WIN")"
for corner in "16 0" "17 1" "965 0" "16 463" "965 463"; do
    check "corner ($corner) rounded off" not e2e_shape_holds "$WIN" $corner
done
for point in "16 232" "490 0" "965 232" "490 463"; do
    check "edge point ($point) inside" e2e_shape_holds "$WIN" $point
done

e2e_click "$WIN" 1000 600
e2e_click "$WIN" 10 200
check "clicks outside the outline reach the window beneath" \
    equals "1200 800 1,210 400 1" "$(paste -sd, "$E2E_CLICKS")"

e2e_click "$WIN" $TITLE_STRIP
about=$(e2e_window "^About Kelvo's Calculator$")
check "About opens 7 pixels inside the corner, doubled" equals "214 214" "$(e2e_position "$about")"
check "About twice its size" equals "804 574" "$(e2e_size "$about")"
check "About outline twice its own" equals "10 0 670 480" "$(e2e_shape_bounds "$about")"
check "About corner rounded off" not e2e_shape_holds "$about" 20 10
e2e_click "$about" $(e2e_at About.OKayBtn)
check "its OK key closes it" e2e_window_gone "^About Kelvo's Calculator$"

e2e_click "$WIN" $STATS_BUTTON
check_until "Stats grows the outline by twice the strip" reads "16 0 950 700" e2e_shape_bounds "$WIN"
e2e_click "$WIN" $STACK_BUTTON
check_until "Stack joins on the side bar at twice its size" reads "16 0 1210 700" e2e_shape_bounds "$WIN"
check "gap between the columns" not e2e_shape_holds "$WIN" 970 200
check "side bar inside" e2e_shape_holds "$WIN" 980 200

e2e_finish
