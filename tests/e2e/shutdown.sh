# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The ways the main window goes away in a real X server: the "-" button
# minimises it, and SIGHUP, SIGINT, SIGQUIT and SIGUSR1 end the program as
# Off does, with the registers saved (also a store made just after another,
# whose write was still to come) and a plain register file keeping its
# permissions.
# Usage: shutdown.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"

e2e_start_display
e2e_start_catcher
e2e_start_recorder iconify
KEY_STO=$(e2e_at StoImg); MINIMISE=$(e2e_at MinBtn)
REGISTERS="$E2E_TMP/work/CalcRegs.CARE"

# Keys a number at the keyboard and stores it in register 5.
store_in_register5() {
    xdotool windowfocus --sync "$WIN"
    xdotool key --delay 30 "$@"
    e2e_click "$WIN" $KEY_STO
    xdotool key --delay 30 0 5
    e2e_settle
}
# The value of register 5: the file holds each register's name, then its
# value at the start of the next line.
register5() { sed -n 7p "$REGISTERS" | tr -d '\r\0' | awk '{print $1}'; }
# Sends a signal and waits for the program to end; its exit status goes to
# EXIT_STATUS (the shell that started it has to be the one that waits).
end_with() {
    EXIT_STATUS="still running"
    kill -s "$1" "$E2E_CALCULATOR_PID"
    e2e_until "the end of the calculator after SIG$1" e2e_calculator_ended >/dev/null || return 0
    wait "$E2E_CALCULATOR_PID"
    EXIT_STATUS=$?
}

e2e_start_calculator
store_in_register5 1 2
end_with HUP
check "SIGHUP ends the program cleanly" equals 0 "$EXIT_STATUS"
check "with the registers saved" equals 12 "$(register5)"

chmod 640 "$REGISTERS"
e2e_start_calculator
store_in_register5 3 4
e2e_click "$WIN" $MINIMISE
# No window manager runs here: the request to iconify is what the button does.
check_until "the - button asks for the window to be minimised" grep -qx "iconify $WIN" "$E2E_TMP/iconify"
end_with INT
check "SIGINT ends the program cleanly" equals 0 "$EXIT_STATUS"
check "with the registers saved" equals 34 "$(register5)"
check "and the register file keeps its permissions" equals 640 "$(stat -c %a "$REGISTERS")"

for signal in QUIT USR1; do
    e2e_start_calculator
    store_in_register5 1
    store_in_register5 5 6
    end_with $signal
    check "SIG$signal ends the program cleanly" equals 0 "$EXIT_STATUS"
    check "with the last store saved" equals 56 "$(register5)"
done

e2e_finish
