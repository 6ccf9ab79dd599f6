# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The ways a session ends the calculator (SIGTERM, SIGINT, SIGHUP) while a
# menu, a dialog or a message box of one of its windows is open: each ends
# cleanly, with status 0 and the registers saved, never with a crash.
# Usage: ending_with_dialogs.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"

e2e_start_display
e2e_start_catcher
# A scheduler that does not exist: no printer of the machine's own is found.
export CUPS_SERVER="$E2E_TMP/no-cups-here"

KEY_1=$(e2e_at NumberImg1); KEY_5=$(e2e_at NumberImg5); KEY_0=$(e2e_at NumberImg0)
KEY_ENTER=$(e2e_at EnterImg); KEY_STO=$(e2e_at StoImg)
TAPE_BUTTON=$(e2e_at TapeCmd); STATS_BUTTON=$(e2e_at StatBtn)
TITLE_STRIP=$(e2e_at Label1); DISPLAY_BOX=$(e2e_at DisplayWin)
MAIN="^Kelvo's Calculator$"
TAPE_TITLE="^Calculator - Tape$"

clicks() { local key; for key in "$@"; do e2e_click "$WIN" $key; done; }

windows_now() { xdotool search --onlyvisible --pid "$E2E_CALCULATOR_PID" 2>/dev/null | wc -l; }

# opens COMMAND...: runs the command (a click) and waits up to 3 s for the
# calculator to have more visible windows than before: a menu, a box or a
# window has opened.
opens() {
    local before i
    before=$(windows_now)
    "$@"
    for i in $(seq 30); do
        [ "$(windows_now)" -gt "$before" ] && return 0
        sleep 0.1
    done
    echo "      nothing opened"
    return 1
}

open_tape() {
    e2e_click "$WIN" $TAPE_BUTTON
    TAPE=$(e2e_window "$TAPE_TITLE")
}
open_tape_menu() { open_tape && opens xdotool mousemove --window "$TAPE" 100 150 click 3; }
open_save_tape_as() {
    open_tape_menu
    xdotool key Up Return
    e2e_has_window "^Save Tape As$"
}
open_no_printer_box() { open_tape && opens xdotool mousemove --window "$TAPE" 25 11 click 1; }
open_display_menu() { opens e2e_click "$WIN" $DISPLAY_BOX 3; }
open_about() { e2e_click "$WIN" $TITLE_STRIP; e2e_has_window "^About Kelvo's Calculator$"; }
open_statistics() { e2e_click "$WIN" $STATS_BUTTON; e2e_has_window "^Statistics Results$"; }

# The note beside the window that a failing write shows.
show_failed_write() { e2e_has_window "could not be saved"; }
failing=$(e2e_failing_register_folder failing)

# The value of register 1 in the work folder's register file.
register_1() { sed -n 3p "$E2E_TMP/work/CalcRegs.CARE" 2>/dev/null | tr -d '\r\0' | awk '{print $1}'; }

# end_with SIGNAL OPENER [FOLDER]: a run that stores 5 into register 1, opens
# something, and is sent the signal.
end_with() {
    local signal=$1 opener=$2 folder=${3:-$E2E_TMP/work} i status
    rm -f "$E2E_TMP/work/CalcRegs.CARE"
    e2e_start_calculator "$folder"
    clicks "$KEY_1" "$KEY_ENTER" "$KEY_5" "$KEY_STO" "$KEY_0" "$KEY_1"
    "$opener" || { kill -KILL "$E2E_CALCULATOR_PID"; return 1; }
    kill -"$signal" "$E2E_CALCULATOR_PID"
    for i in $(seq 50); do kill -0 "$E2E_CALCULATOR_PID" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$E2E_CALCULATOR_PID" 2>/dev/null; then
        echo "      still running 5 s after the signal"
        kill -KILL "$E2E_CALCULATOR_PID"
    fi
    wait "$E2E_CALCULATOR_PID" 2>/dev/null
    status=$?
    if [ "$status" != 0 ]; then
        echo "      exit status $status"
        sed 's/^/      /' "$E2E_TMP/calculator.log"
        return 1
    fi
    [ "$folder" != "$E2E_TMP/work" ] || equals 5 "$(register_1)"
}

for signal in TERM INT HUP; do
    for opener in open_tape_menu open_save_tape_as open_no_printer_box open_display_menu open_about open_statistics; do
        check "SIG$signal with $opener: status 0, registers saved" end_with "$signal" "$opener"
    done
    check "SIG$signal while writes fail: status 0" end_with "$signal" show_failed_write "$failing"
done

e2e_finish
