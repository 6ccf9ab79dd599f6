# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A window manager that offers system moves, then killed: while it lives a
# drag on the background asks it to move the window; once it is gone, the
# announcement it left on the root window still promises system moves that
# nobody carries out, and the window must move itself.
# Usage: manager_gone.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"

e2e_start_display
e2e_start_recorder manager
MANAGER=${E2E_PIDS[-1]}
e2e_start_catcher
e2e_start_calculator
# Bare background left of the keypad: no control.
BACKGROUND="60 150"
start=$(e2e_position "$WIN")

e2e_drag "$WIN" $BACKGROUND 40 30
check_until "a drag on the background asks the running manager for a system move" \
    reads "move $WIN" sed -n 1p "$E2E_TMP/manager"
check "and does not move the window itself" equals "$start" "$(e2e_position "$WIN")"

kill -KILL "$MANAGER"
wait "$MANAGER" 2>/dev/null
check "the killed manager's announcement stays on the root window" \
    e2e_until "_NET_SUPPORTED on the root" xprop -root _NET_SUPPORTED
e2e_drag "$WIN" $BACKGROUND 40 30
check_until "with the manager gone, a drag on the background moves the window" \
    reads "$(( ${start% *} + 40 )) $(( ${start#* } + 30 ))" e2e_position "$WIN"
e2e_drag "$WIN" $BACKGROUND -20 10 3
check_until "and so does the next, with the right button" \
    reads "$(( ${start% *} + 20 )) $(( ${start#* } + 40 ))" e2e_position "$WIN"

e2e_finish
