# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the registers are kept, started as the installed desktop entry starts
# the calculator: from the home folder, with the entry's Exec line.
# Usage: data_folder.sh <calculator> <x_probe> <desktop entry>
source "$(dirname "$0")/harness.sh"

DESKTOP_ENTRY=$3
export HOME="$E2E_TMP/home"
# Caches too would go into the home folder, where the check below sees them.
unset XDG_DATA_HOME XDG_CACHE_HOME
DATA="$HOME/.local/share/kelvos-calculator"
mkdir -p "$HOME"
KEY_STO=$(e2e_at StoImg); KEY_RCL=$(e2e_at RclImg); KEY_OFF=$(e2e_at OffImg)

e2e_start_display
e2e_start_catcher

# The Exec line's arguments, with the program as installed replaced by the one built.
exec_line=$(sed -n 's/^Exec=//p' "$DESKTOP_ENTRY")
check "the desktop entry starts kelvos-calculator" equals "kelvos-calculator" "${exec_line%% *}"
read -r -a entry_arguments <<<"${exec_line#kelvos-calculator}"

keys() { xdotool key --delay 30 "$@"; e2e_settle; }
start_from_home() {
    e2e_start_calculator "$HOME" "$@"
    xdotool windowfocus --sync "$WIN"
}
off() {
    e2e_click "$WIN" $KEY_OFF
    e2e_until "the end of the calculator after Off" e2e_calculator_ended >/dev/null
}
# The value of register 5: the file holds each register's name, then its
# value at the start of the next line.
register5() { sed -n 7p "$1" | tr -d '\r\0' | awk '{print $1}'; }
mode() { stat -c %a "$1"; }

start_from_home "${entry_arguments[@]}"
keys 1 2
e2e_click "$WIN" $KEY_STO
keys 0 5
check "Off ends the program" off
check "the registers went into the data folder" equals "12" "$(register5 "$DATA/CalcRegs.CARE")"
check "the folder is the owner's alone" equals 700 "$(mode "$DATA")"
check "so is the file" equals 600 "$(mode "$DATA/CalcRegs.CARE")"
check "nothing was written into the home folder itself" \
    equals "" "$(find "$HOME" -mindepth 1 -maxdepth 1 ! -name .local)"
check "no register file anywhere else under home" \
    equals "$DATA/CalcRegs.CARE" "$(find "$HOME" -name CalcRegs.CARE)"

start_from_home "${entry_arguments[@]}"
e2e_click "$WIN" $KEY_RCL
keys 0 5 ctrl+c
check "the next start recalls them from there" equals "12" "$(xclip -o -selection clipboard)"
check "Off ends it again" off

start_from_home
keys 3 4
e2e_click "$WIN" $KEY_STO
keys 0 5
off
check "a start from a terminal keeps them in the current folder" equals "34" "$(register5 "$HOME/CalcRegs.CARE")"
rm "$HOME/CalcRegs.CARE"

start_from_home --registers "$E2E_TMP/named.regs"
keys 5 6
e2e_click "$WIN" $KEY_STO
keys 0 5
off
check "--registers names any other file" equals "56" "$(register5 "$E2E_TMP/named.regs")"
check "leaving the data folder's file alone" equals "12" "$(register5 "$DATA/CalcRegs.CARE")"

e2e_finish
