# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Registers reach the disk while the calculator runs, so a run cut short
# keeps them: killed, or its X connection gone. No key waits for the disk: a
# lock held elsewhere or a folder that refuses the file never freezes the
# window, a failed write is told beside it, not in a box, and tried again by
# itself; a file that is not a register file is never replaced.
# Usage: registers_kept.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"

e2e_start

# Centres of keys, in window pixels.
KEY_0=$(e2e_at NumberImg0); KEY_1=$(e2e_at NumberImg1); KEY_2=$(e2e_at NumberImg2)
KEY_3=$(e2e_at NumberImg3); KEY_4=$(e2e_at NumberImg4); KEY_5=$(e2e_at NumberImg5)
KEY_7=$(e2e_at NumberImg7)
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

# hold_lock: another program takes the register file's lock and keeps it
# until release_lock.
hold_lock() {
    rm -f "$E2E_TMP/release"
    flock "$FILE.lock" sh -c "while [ ! -e '$E2E_TMP/release' ]; do sleep 0.05; done" &
    E2E_PIDS+=($!)
    for i in $(seq 50); do [ -e "$FILE.lock" ] && break; sleep 0.1; done
}
release_lock() { touch "$E2E_TMP/release"; }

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
# A store whose write is still waiting (for another program's lock) when the
# X connection breaks: the last save at the exit writes it.
hold_lock
clicks "$KEY_7" "$KEY_STO" "$KEY_0" "$KEY_4"
xkill -id "$WIN" >/dev/null
release_lock
await_end
check "a broken X connection ends the calculator" equals 1 "$ENDED"
check "the registers stay when the X connection breaks" \
    equals "5 7 5 7" "$(register "$FILE" 1) $(register "$FILE" 2) $(register "$FILE" 3) $(register "$FILE" 4)"

# Another calculator holds the file's lock for longer than a write waits for
# it: the keys go on and the window answers, the file is not written without
# the lock, that is told beside the window, and the changes land once the
# lock is free. The first change after a quiet second is written at once, so
# the write is waiting for the lock as soon as the key has been handled.
e2e_start_calculator
xdotool windowfocus --sync "$WIN"
hold_lock
clicks "$KEY_2" "$KEY_STO" "$KEY_0" "$KEY_1"
check "the window answers while a write waits for the lock" answers 2
clicks "$KEY_3" "$KEY_STO" "$KEY_0" "$KEY_2"
check "and still answers after more keys" answers 3
check "a lock held too long is told beside the window" e2e_has_window "held its lock"
check "and the file is not written without it" equals "5 7" "$(register "$FILE" 1) $(register "$FILE" 2)"
release_lock
check "the write lands once the lock is free" holds "$FILE" 1 2
check "with the change made while it waited" holds "$FILE" 2 3
e2e_click "$WIN" $KEY_OFF
await_end
check "Off ends the run" equals 0 "$ENDED"

# Off while another calculator holds the lock: the window goes at once, and
# the last save waits for the lock off the screen.
e2e_start_calculator
hold_lock
clicks "$KEY_4" "$KEY_STO" "$KEY_0" "$KEY_4" "$KEY_OFF"
check "Off under a held lock closes the window at once" e2e_window_gone "^Kelvo's Calculator$"
check "while the last save waits for the lock" equals "" "$(e2e_calculator_ended)"
release_lock
await_end
check "the run ends once the lock is free" equals 0 "$ENDED"
check "and its last save lands" equals 4 "$(register "$FILE" 4)"

# A register file whose folder is missing (as a full disk, the write fails
# for a while): the failure is told beside the window, not in a box, and
# the write is tried again by itself once the folder is there, with no key
# pressed; a run killed after that keeps the store.
failing=$(e2e_failing_register_folder failing)
e2e_start_calculator "$failing"
xdotool windowfocus --sync "$WIN"
clicks "$KEY_5" "$KEY_STO" "$KEY_0" "$KEY_1"
check "a failed write is told beside the window" e2e_has_window "could not be saved"
check "no box takes the keyboard" equals 1 "$(e2e_window_count "^Kelvo's Calculator$")"
check "the window answers after a failed write" answers 5
clicks "$KEY_7" "$KEY_STO" "$KEY_0" "$KEY_2"
mkdir "$failing/later"
check "the write is tried again by itself" holds "$failing/later/regs" 2 7
kill -KILL "$E2E_CALCULATOR_PID"
await_end
check "a run killed after the retry keeps both stores" \
    equals "5 7" "$(register "$failing/later/regs" 1) $(register "$failing/later/regs" 2)"

# The X connection lost while writes fail: the last save still runs, says
# why on standard error, and the run ends as Qt ends it, with status 1.
failing=$(e2e_failing_register_folder failing-xkill)
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" e2e_start_calculator "$failing"
clicks "$KEY_5" "$KEY_STO" "$KEY_0" "$KEY_1"
check "the failure is told beside the window" e2e_has_window "could not be saved"
xkill -id "$WIN" >/dev/null
await_end
check "a broken X connection during failing writes ends with status 1" equals 1 "$ENDED"
check "and the last save says on standard error that the file was left as it was" \
    grep -q "could not be saved.*left as it was" "$E2E_TMP/calculator.log"

# A signal ends the run even when its save fails, and says so once on
# standard error: the notice beside the window is for the running window.
failing=$(e2e_failing_register_folder failing-term)
e2e_start_calculator "$failing"
clicks "$KEY_5" "$KEY_STO" "$KEY_0" "$KEY_1"
check "the failure is told beside the window" e2e_has_window "could not be saved"
kill -TERM "$E2E_CALCULATOR_PID"
await_end
check "a signal ends the run even when its save fails" equals 0 "$ENDED"
check "and says so on standard error, once" equals 1 "$(grep -c "could not be saved" "$E2E_TMP/calculator.log")"

# A file named by mistake that is not a register file: the start says so
# beside the window, and Off leaves it exactly as it was.
printf 'Shopping\nmilk, eggs\n' >"$E2E_TMP/work/notes.txt"
e2e_start_calculator "$E2E_TMP/work" --registers notes.txt
check "a file that is not a register file is told at the start" e2e_has_window "it is not a register file"
clicks "$KEY_5" "$KEY_STO" "$KEY_0" "$KEY_1" "$KEY_OFF"
await_end
check "Off ends that run" equals 0 "$ENDED"
check "and the notes are as they were" equals "$(printf 'Shopping\nmilk, eggs\n')" "$(cat "$E2E_TMP/work/notes.txt")"

e2e_finish
