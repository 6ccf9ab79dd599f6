# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Registers reach the disk while the calculator runs, so a run cut short
# keeps them: killed, or its X connection gone. No key waits for the disk: a
# lock held elsewhere or a folder that refuses the file never freezes the
# window, and a failed write is told beside it, not in a box.
# Usage: registers_kept.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"

e2e_start

# Centres of keys, in window pixels.
KEY_0=$(e2e_at NumberImg0); KEY_1=$(e2e_at NumberImg1); KEY_2=$(e2e_at NumberImg2)
KEY_3=$(e2e_at NumberImg3); KEY_5=$(e2e_at NumberImg5); KEY_7=$(e2e_at NumberImg7)
KEY_STO=$(e2e_at StoImg); KEY_RCL=$(e2e_at RclImg); KEY_OFF=$(e2e_at OffImg)
FILE="$E2E_TMP/work/CalcRegs.CARE"

# The value of a register in a register file: each name line is followed by
# the value that opens the next line, so register N's value leads line N+2.
register() { sed -n "$(( $2 + 2 ))p" "$1" 2>/dev/null | tr -d '\r\0' | awk '{print $1}'; }

# Waits up to 5 s for a register file to hold a value.
holds() {
    local i
    for i in $(seq 50); do [ "$(register "$1" "$2")" = "$3" ] && return 0; sleep 0.1; done
    echo "      register $2 of $1 is '$(register "$1" "$2")', not '$3'"
    return 1
}

clicks() { local key; for key in "$@"; do e2e_click "$WIN" $key; done; }

# Waits up to 5 s for the calculator to end; its exit status goes to ENDED.
await_end() {
    local i
    for i in $(seq 50); do kill -0 "$E2E_CALCULATOR_PID" 2>/dev/null || break; sleep 0.1; done
    wait "$E2E_CALCULATOR_PID" 2>/dev/null
    ENDED=$?
}

# The window answers when Ctrl+C puts X on the clipboard and the clipboard
# is then served within a second: both need its event loop.
answers() {
    xdotool key ctrl+c
    equals "$1" "$(timeout 1 xclip -o -selection clipboard 2>/dev/null)"
}

clicks "$KEY_5" "$KEY_STO" "$KEY_0" "$KEY_1" "$KEY_7" "$KEY_STO" "$KEY_0" "$KEY_2"
check "Sto reaches the file while the calculator runs" holds "$FILE" 1 5
check "so does the Sto after it" holds "$FILE" 2 7
kill -KILL "$E2E_CALCULATOR_PID"
await_end
check "SIGKILL ends the calculator" equals 137 "$ENDED"
check "the registers stay after SIGKILL" equals "5 7" "$(register "$FILE" 1) $(register "$FILE" 2)"

# The next run reads them: register 1 recalled and stored into register 3.
# Qt ends a run whose X connection broke by exit() from inside its event
# loop, where no destructor runs: under the leak checker that is no leak.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" e2e_start_calculator
clicks "$KEY_RCL" "$KEY_0" "$KEY_1" "$KEY_STO" "$KEY_0" "$KEY_3"
check "the next run reads the registers back" holds "$FILE" 3 5
xkill -id "$WIN" >/dev/null
await_end
check "a broken X connection ends the calculator" equals 1 "$ENDED"
check "the registers stay when the X connection breaks" \
    equals "5 7 5" "$(register "$FILE" 1) $(register "$FILE" 2) $(register "$FILE" 3)"

# Another calculator holds the file's lock for longer than a save waits for
# it: the keys go on and the window answers, and the save still comes.
e2e_start_calculator
xdotool windowfocus --sync "$WIN"
flock "$FILE.lock" sleep 7 &
E2E_PIDS+=($!)
for i in $(seq 50); do [ -e "$FILE.lock" ] && break; sleep 0.1; done
clicks "$KEY_2" "$KEY_STO" "$KEY_0" "$KEY_1"
sleep 1
check "the window answers while a write waits for the lock" answers 2
clicks "$KEY_3" "$KEY_STO" "$KEY_0" "$KEY_2"
check "and still answers after more keys" answers 3
check "the write waiting for the lock lands after all" holds "$FILE" 1 2
check "the change made while it waited follows" holds "$FILE" 2 3
e2e_click "$WIN" $KEY_OFF
await_end
check "Off ends the run" equals 0 "$ENDED"

# A register file the calculator may not write: the write fails beside the
# window, once, and the keys go on.
blocked=$(e2e_unwritable_register_folder)
e2e_start_calculator "$blocked"
xdotool windowfocus --sync "$WIN"
clicks "$KEY_5" "$KEY_STO" "$KEY_0" "$KEY_1"
for i in $(seq 50); do grep -q "could not be saved" "$E2E_TMP/calculator.log" && break; sleep 0.1; done
check "a failed write is told" grep -q "could not be saved" "$E2E_TMP/calculator.log"
check "no box takes the keyboard" equals 1 "$(e2e_window_count "^Kelvo's Calculator$")"
check "the window answers after a failed write" answers 5
clicks "$KEY_7" "$KEY_STO" "$KEY_0" "$KEY_2"
sleep 1.5
check "the same cause is told once" equals 1 "$(grep -c "could not be saved" "$E2E_TMP/calculator.log")"
kill -TERM "$E2E_CALCULATOR_PID"
await_end
check "a signal ends the run even when its save fails" equals 0 "$ENDED"
check "and says so on standard error" equals 2 "$(grep -c "could not be saved" "$E2E_TMP/calculator.log")"

e2e_finish
