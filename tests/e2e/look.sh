# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window's look, pixel for pixel, against pictures taken of it
# before its start-up was made faster: at start, with the statistics strip,
# the side bar and Inv's faces showing, and the +/- key held down.
# Usage: look.sh <calculator> <x_probe> <scale> <reference folder> <output folder>
# With KELVO_WRITE_LOOK=1 it writes the pictures instead of comparing; a
# picture that differs is left in the output folder.
source "$(dirname "$0")/harness.sh"

scale=$3
references=$4
output=$5
export QT_SCALE_FACTOR=$scale
E2E_SCREEN=3000x2000x24
E2E_START_TWIPS="9000 9000"
e2e_start

# What the window shows inside its outline; outside it the catcher window's
# plain grey, the same every time. The window paints in its own time, so the
# picture is taken again until it matches, for up to 10 s.
look() {
    local name=$1 picture="$E2E_TMP/$1.png" expected="$references/$1@${scale}x.png" differing i
    if [ "${KELVO_WRITE_LOOK:-}" = 1 ]; then
        # Written once the painting is done: two pictures taken one after
        # the other agree.
        e2e_settle
        import -window "$WIN" "$picture"
        for i in $(seq 50); do
            import -window "$WIN" "$picture.again.png"
            if [ "$(compare -metric AE "$picture" "$picture.again.png" null: 2>&1)" = 0 ]; then
                cp "$picture" "$expected"
                return 0
            fi
            mv "$picture.again.png" "$picture"
            sleep 0.2
        done
        echo "      the window was still changing after 10 s"
        return 1
    fi
    for i in $(seq 50); do
        import -window "$WIN" "$picture"
        differing=$(compare -metric AE "$expected" "$picture" null: 2>&1)
        [ "$differing" = 0 ] && return 0
        sleep 0.2
    done
    echo "      $differing pixels differ; this run's picture: $output/$1@${scale}x.actual.png"
    cp "$picture" "$output/$1@${scale}x.actual.png"
    return 1
}

# Centres of controls in device pixels of the window.
E2E_AT_SCALE=$scale

check "at start" look start
e2e_click "$WIN" $(e2e_at StatBtn)
e2e_click "$WIN" $(e2e_at SideBarBtn)
# The stack and statistics windows open over the calculator: out of the way.
for other in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$other" = "$WIN" ] || xdotool windowmove "$other" 0 0
done
e2e_click "$WIN" $(e2e_at InvImg)
check "statistics strip, side bar and Inv faces" look strips-and-inv
pos=$(e2e_position "$WIN")
read -r px py <<<"$(e2e_at PMImg)"
xdotool mousemove $(( ${pos% *} + px )) $(( ${pos#* } + py )) mousedown 1
check "+/- held down" look plusminus-pressed
xdotool mouseup 1

e2e_finish
