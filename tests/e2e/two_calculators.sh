# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two calculators on one register file, as a user runs them side by side:
# storage arithmetic in one works on what the other stored, a recall shows
# the other's latest value, an undo takes back only its own change, and of
# two stores into one register the later write is kept.
# Usage: two_calculators.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"

e2e_start_display
e2e_start_catcher

KEY_0=$(e2e_at NumberImg0); KEY_1=$(e2e_at NumberImg1); KEY_2=$(e2e_at NumberImg2)
KEY_3=$(e2e_at NumberImg3); KEY_4=$(e2e_at NumberImg4); KEY_5=$(e2e_at NumberImg5)
KEY_7=$(e2e_at NumberImg7); KEY_8=$(e2e_at NumberImg8); KEY_9=$(e2e_at NumberImg9)
KEY_STO=$(e2e_at StoImg); KEY_RCL=$(e2e_at RclImg); KEY_PLUS=$(e2e_at PlusImg); KEY_OFF=$(e2e_at OffImg)
FILE="$E2E_TMP/work/CalcRegs.CARE"

register() { sed -n "$(( $1 + 2 ))p" "$FILE" 2>/dev/null | tr -d '\r\0' | awk '{print $1}'; }
holds() {
    local i
    for i in $(seq 50); do [ "$(register "$1")" = "$2" ] && return 0; sleep 0.1; done
    echo "      register $1 is '$(register "$1")', not '$2'"
    return 1
}

# Starts a calculator where E2E_START_TWIPS puts it; its window goes into
# the variable named, its process into NAME_PID.
start_beside() {
    local name=$1 known=${2:-}
    E2E_START_TWIPS=$3 e2e_start_calculator
    local id i
    for i in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^Kelvo's Calculator$" 2>/dev/null | grep -vx "${known:-none}" | head -1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    printf -v "$name" '%s' "$id"
    printf -v "${name}_PID" '%s' "$E2E_CALCULATOR_PID"
}

# keys WINDOW KEY...: clicks on one calculator.
keys() {
    local key
    WIN=$1
    shift
    for key in "$@"; do e2e_click "$WIN" $key; done
}

# X of a calculator, as Ctrl+C copies it.
x_of() {
    xdotool windowfocus --sync "$1"
    WIN=$1
    xdotool key ctrl+c
    e2e_settle
    timeout 1 xclip -o -selection clipboard 2>/dev/null
}

start_beside B "" "600 600"
start_beside A "$B" "9000 600"

keys "$A" "$KEY_1" "$KEY_0" "$KEY_0" "$KEY_STO" "$KEY_0" "$KEY_3"
check "A's store reaches the file" holds 3 100
keys "$B" "$KEY_RCL" "$KEY_0" "$KEY_3"
check "B, started before it, recalls A's value" equals 100 "$(x_of "$B")"
keys "$B" "$KEY_5" "$KEY_STO" "$KEY_PLUS" "$KEY_0" "$KEY_3"
check "B's St+ adds to A's value in the file" holds 3 105
keys "$A" "$KEY_RCL" "$KEY_0" "$KEY_3"
check "and A recalls the sum" equals 105 "$(x_of "$A")"

# keyboard WINDOW KEY...: keys at the keyboard of one calculator.
keyboard() {
    xdotool windowfocus --sync "$1"
    WIN=$1
    shift
    xdotool key --delay 30 "$@"
    e2e_settle
}
# stays REGISTER VALUE: the register still holds the value after any write
# that could be on its way (one a second).
stays() {
    sleep 2.5
    [ "$(register "$1")" = "$2" ] && return 0
    echo "      register $1 is '$(register "$1")', not '$2'"
    return 1
}

# A's undo of its own store takes back that store alone: B's store into
# another register, written after A last wrote, stays.
keys "$A" "$KEY_7" "$KEY_STO" "$KEY_0" "$KEY_7"
check "A's store reaches the file" holds 7 7
keys "$B" "$KEY_4" "$KEY_2" "$KEY_STO" "$KEY_0" "$KEY_8"
check "B's store reaches the file" holds 8 42
keys "$A" "$KEY_3" "$KEY_STO" "$KEY_0" "$KEY_9"
check "A's second store reaches the file" holds 9 3
keyboard "$A" ctrl+z
check "A's undo takes its store into 09 back" holds 9 0
check "and leaves B's register 08" stays 8 42
check "and A's register 07" equals 7 "$(register 7)"

# The undo took back the key 9 alone, so A's Sto waits for its second digit
# again; 9 ends it.
keys "$A" "$KEY_9"
check "A's store is made again" holds 9 3

# Undo and redo of A's St+ after B's St+ on the same register: neither
# takes B's sum away.
keys "$A" "$KEY_1" "$KEY_0" "$KEY_0" "$KEY_STO" "$KEY_0" "$KEY_9"
check "A stores 100" holds 9 100
keys "$A" "$KEY_5" "$KEY_STO" "$KEY_PLUS" "$KEY_0" "$KEY_9"
check "A adds 5" holds 9 105
keys "$B" "$KEY_1" "$KEY_0" "$KEY_STO" "$KEY_PLUS" "$KEY_0" "$KEY_9"
check "B adds 10" holds 9 115
keyboard "$A" ctrl+z
check "A's undo leaves B's sum" stays 9 115
keyboard "$A" ctrl+y
check "and so does its redo" stays 9 115

# Of two stores into one register the later write has the last word, and
# the end of the calculator that wrote first puts nothing back over it: it
# carries what it did, not its copy of the register. (Two stores within one
# write interval are the register keeper suite's, where no clock is raced.)
keys "$B" "$KEY_2" "$KEY_STO" "$KEY_0" "$KEY_4"
check "B's store into 04 reaches the file" holds 4 2
keys "$A" "$KEY_1" "$KEY_STO" "$KEY_0" "$KEY_5" "$KEY_STO" "$KEY_0" "$KEY_4"
check "A's later store into 04 reaches the file" holds 4 1
keys "$A" "$KEY_OFF"
keys "$B" "$KEY_OFF"
for i in $(seq 50); do kill -0 "$A_PID" 2>/dev/null || kill -0 "$B_PID" 2>/dev/null || break; sleep 0.1; done
check "both calculators end" equals "" "$(kill -0 "$A_PID" 2>/dev/null; kill -0 "$B_PID" 2>/dev/null && echo running)"
check "the later write is kept" equals 1 "$(register 4)"
check "and the other registers are both runs' work" equals "105 1" "$(register 3) $(register 5)"

e2e_finish
