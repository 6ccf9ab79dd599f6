# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The About and statistics windows in a real X server: where they open the
# first time and after OK, their outlines as the server holds them, clicks
# that fall through outside them, drags, and the main window's outline
# following the Stats button.
# Usage: secondary_windows.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"

# The main window stands at (200, 150); the first opening of each window is
# 100 twips (6.67 px, rounded to 7) inside its corner, a later one at 1000
# twips (66.67 px) from the screen's corner.
E2E_START_TWIPS="3000 2250"
e2e_start

TITLE_STRIP=$(e2e_at Label1); STATS_BUTTON=$(e2e_at StatBtn)
KEY_4=$(e2e_at NumberImg4); SIGMA_PLUS=$(e2e_at SumPlusImg)
ABOUT_PICTURE=$(e2e_at About.KelvoImg); ABOUT_VERSION=$(e2e_at About.lblVersion); ABOUT_OK=$(e2e_at About.OKayBtn)
STATISTICS_TOTAL=$(e2e_at Statistics.STotalLbl); STATISTICS_OK=$(e2e_at Statistics.OKayBtn)
# Bare background of the statistics window, right of its OK key: no control.
STATISTICS_BACKGROUND="150 135"
ABOUT="^About Kelvo's Calculator$"; STATISTICS="^Statistics Results$"

# Checks a window's outline: a rounded rectangle of the given bounds, its
# four corner pixels outside, the middles of its edges and its centre inside.
check_rounded_outline() {
    local name=$1 win=$2 left=$3 top=$4 width=$5 height=$6
    local right=$(( left + width - 1 )) bottom=$(( top + height - 1 ))
    local midx=$(( left + width / 2 )) midy=$(( top + height / 2 ))
    check "$name outline" equals "$left $top $width $height" "$(e2e_shape_bounds "$win")"
    local corner
    for corner in "$left $top" "$right $top" "$left $bottom" "$right $bottom"; do
        check "$name corner ($corner) rounded off" not e2e_shape_holds "$win" $corner
    done
    local point
    for point in "$midx $top" "$midx $bottom" "$left $midy" "$right $midy" "$midx $midy"; do
        check "$name ($point) inside" e2e_shape_holds "$win" $point
    done
}

check "main window at its start position" equals "200 150" "$(e2e_position "$WIN")"

# About.
e2e_click "$WIN" $TITLE_STRIP
about=$(e2e_window "$ABOUT")
check "the title strip opens About" test -n "$about"
check "About opens just inside the main window's corner" equals "207 157" "$(e2e_position "$about")"
check_rounded_outline "About" "$about" 5 0 335 240
check "About corner rounded by a wide ellipse" not e2e_shape_holds "$about" 10 5
e2e_click "$WIN" $TITLE_STRIP
check "a second title click opens no second About" equals 1 "$(e2e_window_count "$ABOUT")"

e2e_drag "$about" $ABOUT_PICTURE 600 300
check_until "a drag on the picture moves About" reads "807 457" e2e_position "$about"
e2e_drag "$about" $ABOUT_VERSION -100 -100
check "a drag on the version text does not" equals "807 457" "$(e2e_position "$about")"
: >"$E2E_CLICKS"
# Past the right edge, the rounded-off top-left corner, below the bottom edge.
e2e_click "$about" 370 100
e2e_click "$about" 5 0
e2e_click "$about" 100 260
check "clicks outside About's outline reach the window beneath" \
    equals "1177 557 1,812 457 1,907 717 1" "$(paste -sd, "$E2E_CLICKS")"

e2e_click "$about" $ABOUT_OK
check "OK closes About" e2e_window_gone "$ABOUT"
e2e_click "$WIN" $TITLE_STRIP
about=$(e2e_window "$ABOUT")
check "the next title click opens About at the fixed spot" equals "67 67" "$(e2e_position "$about")"
e2e_click "$about" $ABOUT_OK
e2e_window_gone "$ABOUT"

# Statistics.
check "main outline without the statistics strip" equals "8 0 475 232" "$(e2e_shape_bounds "$WIN")"
e2e_click "$WIN" $KEY_4
e2e_click "$WIN" $STATS_BUTTON
e2e_click "$WIN" $SIGMA_PLUS
statistics=$(e2e_window "$STATISTICS")
check "Stats opens the statistics window" test -n "$statistics"
check_until "the main outline grows by the statistics strip" reads "8 0 475 350" e2e_shape_bounds "$WIN"
check "the statistics window opens just inside the main window's corner" \
    equals "207 157" "$(e2e_position "$statistics")"
check_rounded_outline "statistics" "$statistics" 5 0 253 153

e2e_drag "$statistics" $STATISTICS_BACKGROUND 600 300
check_until "a drag on the statistics background moves it" reads "807 457" e2e_position "$statistics"
e2e_drag "$statistics" $STATISTICS_TOTAL -100 -100
check "a drag on a value field does not" equals "807 457" "$(e2e_position "$statistics")"
: >"$E2E_CLICKS"
# Past the right edge, the rounded-off top-left corner, below the bottom edge.
e2e_click "$statistics" 300 100
e2e_click "$statistics" 5 0
e2e_click "$statistics" 100 200
check "clicks outside the statistics outline reach the window beneath" \
    equals "1107 557 1,812 457 1,907 657 1" "$(paste -sd, "$E2E_CLICKS")"

e2e_click "$statistics" $STATISTICS_OK
check "OK closes the statistics window" e2e_window_gone "$STATISTICS"
# The strip's keys stay within reach: OK puts away the results window alone.
check "and leaves the statistics strip open" equals "8 0 475 350" "$(e2e_shape_bounds "$WIN")"
e2e_click "$WIN" $STATS_BUTTON
statistics=$(e2e_window "$STATISTICS")
check "one Stats press brings the statistics window back at the fixed spot" \
    equals "67 67" "$(e2e_position "$statistics")"
check_until "with the statistics strip" reads "8 0 475 350" e2e_shape_bounds "$WIN"
e2e_click "$WIN" $STATS_BUTTON
check "Stats again hides the window" e2e_window_gone "$STATISTICS"
check_until "and closes the strip" reads "8 0 475 232" e2e_shape_bounds "$WIN"

e2e_finish
