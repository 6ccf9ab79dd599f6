# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Numbers wider than the display in the real window: each pasted, X stays
# the number pasted (Copy gives it back), and the window is photographed
# for a person to look at: wide-NAME.png in the output folder shows the
# whole number, smaller or in its short form, never cut.
# Usage: wide_numbers.sh <calculator> <x_probe> <output folder>
source "$(dirname "$0")/harness.sh"
OUT=$3

e2e_start
xdotool windowfocus --sync "$WIN"
keys() { xdotool key --delay 30 "$@"; e2e_settle; }
copied_x() { keys Tab ctrl+c; xclip -o -selection clipboard 2>/dev/null; }

for case in "1E15 1E+15" "6.02E23 6.02E+23" "-9.99E31 -9.99E+31" "9.9999996E31 9.9999996E+31" \
    "1.7976931348623157E308 1.79769313486232E+308"; do
    pasted=${case% *}
    printf '%s' "$pasted" | xclip -i -selection clipboard
    e2e_settle
    keys ctrl+v
    xdotool mousemove 0 0
    e2e_settle
    pos=$(e2e_position "$WIN")
    import -window root -crop "490x240+${pos% *}+${pos#* }" +repage "$OUT/wide-$pasted.png"
    check "$pasted pasted: X is the number, as Copy gives it" equals "${case#* }" "$(copied_x)"
done

e2e_finish
