# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Orca screen reader with the calculator in a real X server: it has to
# say "15.00" after 1 2 Enter 3 + typed at the keyboard, and again after the
# same keys pressed through their AT-SPI actions, then Inv's state and the
# error with its detail, with the focus left where it was, X again on F2
# and Ce clearing the error; then a session by keyboard: text typed into the
# Inv box, typing on a title button, the stack, statistics and About windows
# opened, read and put away (X said on the way back, the on-off buttons'
# states), a recalled register's name, the statistics' count, the register
# prompt, storage arithmetic, undo, Const, the decimal-places bar and the
# tape's menu and Clear. Prints what Orca said.
# Usage: screen_reader.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/atspi_session.sh"

a11y_require orca
e2e_start_display
a11y_start_session
# Register 00 named Rent, holding 1234: a file cut short after its first record.
printf 'Rent%16s\r\n 1234 ' '' >"$E2E_TMP/work/CalcRegs.CARE"
e2e_start_calculator

ORCA_LOG="$E2E_TMP/orca.log"
mkdir -p "$E2E_TMP/orca-home"
HOME="$E2E_TMP/orca-home" "$A11Y_PYTHON" "$A11Y_DIR/orca_launcher.py" "$ORCA_LOG" >"$E2E_TMP/orca.out" 2>&1 &
E2E_PIDS+=($!)

# What Orca said, an utterance a line; its log adds the voice after each.
spoken() { sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *\[\?{.*/\1/p" "$ORCA_LOG" 2>/dev/null; }
times_said() { spoken | grep -cxF -- "$1"; }
# Waits up to 15 s for Orca to have said a text more than N times.
said_more_than() {
    local i
    for i in $(seq 150); do
        [ "$(times_said "$1")" -gt "$2" ] && return 0
        sleep 0.1
    done
    return 1
}
said_containing() { said_more_than_containing 0 "$1"; }
# What Orca says from now on, for said_since_mark.
mark() { MARK=$(spoken | wc -l); }
# Waits up to 15 s for Orca to say a line matching a pattern after the mark.
said_since_mark() {
    local i
    for i in $(seq 150); do spoken | tail -n "+$((MARK + 1))" | grep -q -- "$1" && return 0; sleep 0.1; done
    return 1
}
# Whether Orca has said, since the mark, no line matching a pattern.
not_said_since_mark() { ! spoken | tail -n "+$((MARK + 1))" | grep -q -- "$1"; }
# Waits up to 15 s for Orca to have said lines matching a pattern more than N times.
said_more_than_containing() {
    local i
    for i in $(seq 150); do [ "$(spoken | grep -c -- "$2")" -gt "$1" ] && return 0; sleep 0.1; done
    return 1
}

check "Orca started" said_containing "Screen reader on"
xdotool windowfocus --sync "$WIN"
check "Orca names the focused key as the window opens" said_containing "Enter"
mark
xdotool key ctrl+z
check "Ctrl+Z before any key: Orca says there is nothing to undo" said_since_mark "^Nothing to undo$"

xdotool type --delay 100 12
xdotool key Return
xdotool type --delay 100 "3+"
check "Orca says 15.00 after 1 2 Enter 3 + typed" said_more_than 15.00 0

before=$(times_said 15.00)
"$A11Y_PYTHON" "$A11Y_DIR/atspi_client.py" press "Digit 1" "Digit 2" Enter "Digit 3" Plus
check "Orca says 15.00 after the same keys pressed by their actions" said_more_than 15.00 "$before"
"$A11Y_PYTHON" "$A11Y_DIR/atspi_client.py" press Inverse
check "Orca says when Inv comes on" said_more_than "Inverse on" 0
"$A11Y_PYTHON" "$A11Y_DIR/atspi_client.py" press Inverse "Digit 5" Enter "Digit 0" Divide
check "and off again" said_more_than "Inverse off" 0
check "Orca says the error with its detail" said_more_than "Error, Division by Zero" 0
focused_name() {
    PYTHONPATH="$A11Y_DIR" "$A11Y_PYTHON" -c "
import atspi_client as c
print(c.focused(c.window(c.application(), c.MAIN_WINDOW)).name)" 2>&1
}
check "the focus stayed on Enter" equals Enter "$(focused_name)"
focus() { "$A11Y_PYTHON" "$A11Y_DIR/atspi_client.py" focus "$1"; }
press() { "$A11Y_PYTHON" "$A11Y_DIR/atspi_client.py" press "$@"; }

mark
xdotool key F2
check "F2: Orca says X, that the error stands, and why" said_since_mark "^0.00, Error, Division by Zero$"
mark
xdotool key Escape  # Ce
check "Ce: Orca says the error is cleared" said_since_mark "^Error cleared, 0.00$"
press Enter  # a finished 0, which the next digit replaces

# Text typed into the Inv box after a click is no Inv: the speech follows the calculator.
e2e_click "$WIN" $(e2e_at InvTxt)
mark
xdotool type x
check "x typed into the Inv box: Orca says X" said_since_mark "^0.00$"
check "and not that Inv came on" not_said_since_mark "Inverse on"
xdotool key BackSpace
focus Tape
xdotool type --delay 100 2
xdotool key Return
xdotool type --delay 100 "7-"
check "Orca says -5.00 after 2 Enter 7 - typed on the Tape button" said_more_than -5.00 0
check "the focus stayed on Tape" equals Tape "$(focused_name)"

focus Stack
mark
xdotool key space
check "Space on Stack: Orca reads X in the stack window" said_since_mark "^X -5 label"
mark
xdotool key Tab
check "Tab: Orca reads Y" said_since_mark "^Y 2 label"
mark
xdotool key Escape
check "Escape: Orca is back on the Stack button, on" said_since_mark "^Stack check box checked"
check "and says X" said_since_mark "^-5.00$"

focus Statistics
mark
xdotool key space
check "Space on Statistics: Orca reads the total" said_since_mark "^Total 0 label"
mark
xdotool key Tab Tab Tab Tab
check "Tab reaches OK" said_since_mark "^OK push button"
mark
xdotool key Return
check "Enter on OK: Orca is back on the Statistics button, still on" said_since_mark "^Statistics check box checked"

mark
xdotool key F1
check "F1: Orca reads OK in the About window" said_since_mark "^OK push button"
check "and the version" said_since_mark "Version [0-9]"
mark
xdotool key Escape
check "Escape: Orca is back on the Statistics button" said_since_mark "^Statistics check box checked"

press Recall "Digit 0" "Digit 0"
check "Orca says the recalled register's name with its value" said_more_than "Rent, 1,234.00" 0
press Statistics "Statistics plus"
check "Orca says the count after Statistics plus" said_more_than "1,234.00, count 1" 0

press Store
check "Sto: Orca asks for two digits" said_more_than "Sto, two digits" 0
press "Digit 0"
check "a first digit: Orca says it is the register's" said_more_than "Sto 0, one more digit" 0
press "Digit 0"
check "the second: Orca says where X went" said_more_than "stored in 00 Rent" 0
press Store "Digit 0"
xdotool key Escape  # Ce
check "Ce takes the Sto back, and Orca says so" said_more_than "store cancelled, 1,234.00" 0
press Store Plus "Digit 0" "Digit 1"
check "Sto + 0 1: Orca says X was added to 01" said_more_than "added to 01" 0
mark
xdotool key ctrl+z
check "Ctrl+Z: Orca says Undo with what it put back" said_since_mark "^Undo, St+ 0, one more digit$"
mark
xdotool key ctrl+y
check "Ctrl+Y: Orca says Redo and X" said_since_mark "^Redo, 1,234.00$"
mark
xdotool key ctrl+y
check "Ctrl+Y again: nothing to redo" said_since_mark "^Nothing to redo$"

focus Constants
check "Const says it does nothing" said_containing "^Does nothing"

focus "Set decimal places"
mark
xdotool key Right
check "Right on the decimal-places bar: Orca says three places, then X" said_since_mark "^3 decimal places, 1,234.000$"
check "and nothing cuts in" not_said_since_mark "^3$"
xdotool key Up
check "Up: four places" said_containing "^4 decimal places, 1,234.0000$"
xdotool key Tab
check "Tab: Orca names the angle box with its value" said_containing "^Angle mode Degrees"
xdotool key space
check "Space on it: Orca says Radians" said_containing "^Radians"

# Flat review (Orca's laptop keys: Caps Lock with P to enter and leave it,
# I for the line, O for the next) of a stack window opened afresh, whose
# values were all written while it was hidden, and of the main window.
orca_key() { xdotool keydown Caps_Lock key "$1" keyup Caps_Lock; }
focus Stack
mark
xdotool key space
check "Space on Stack again: Orca reads X in the new stack window" said_since_mark "^X 21.537"
orca_key p
for key in o o o o; do orca_key $key; done
check "flat review reads every stack value, down to Last X" said_since_mark "^Last X 7$"
check "T among them" said_since_mark "^T 0$"
orca_key p
mark
xdotool key Escape
check "Escape: Orca is back on Stack, now off" said_since_mark "^Stack check box not checked"
orca_key p
for key in u o o o; do orca_key $key; done
check "flat review reads the display's value" said_containing "^Message Display 21.5374$"
check "and the boxes' values" said_containing "^Decimal places 4 Inverse Angle mode Radians Length unit In"
check "and the bar as its count" said_since_mark "4 decimal places"
check "not as a scroll position" not_said_since_mark "percent"
orca_key p

# The tape's menu from the keyboard, on its first item (Copy waits for a
# selection), with the focus where the tape opens it: on Print. The tape is
# named before the item, not again while the menu is open, and Escape says
# where the focus is back: the tape's text.
# Whether, since the mark, a line matching a pattern was said after the
# menu's item and before the next key was echoed.
said_while_menu_open() {
    spoken | tail -n "+$((MARK + 1))" | sed -n '/^Select All/,/^escape/p' | grep -q -- "$1"
}
mark
xdotool key F3
sleep 0.3
xdotool key shift+F10
check "F3, then Shift+F10 on Print: Orca is in the tape" said_since_mark "Calculator - Tape frame"
check "and says the menu's first item" said_since_mark "^Select All"
xdotool key Escape
check "Escape from the menu: Orca is back in the tape's text" said_since_mark "^Tape read only text"
check "the tape was named before the menu's item, not after it" not said_while_menu_open "Tape frame"
sleep 1
mark
xdotool key Menu
check "the Menu key: the menu's first item again" said_since_mark "^Select All"
xdotool key Escape
check "and Escape: the tape's text again" said_since_mark "^Tape read only text"
check "with no window named while the menu was open" not said_while_menu_open "Tape frame"
sleep 1
mark
xdotool key shift+Tab space
check "Clear: Orca says the tape is cleared" said_since_mark "^Tape cleared$"
mark
xdotool key Escape
check "Escape hides the tape: Orca is back in the calculator" said_since_mark "^Kelvo.s Calculator frame"

echo "Orca said:"
spoken | sed 's/^/      /'
e2e_finish
