# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Orca screen reader with the calculator in a real X server: it has to
# say "15.00" after 1 2 Enter 3 + typed at the keyboard, and again after the
# same keys pressed through their AT-SPI actions, then Inv's state and
# "Error", with the focus left where it was. Prints what Orca said.
# Usage: screen_reader.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/atspi_session.sh"

a11y_require orca
e2e_start_display
a11y_start_session
e2e_start_calculator

ORCA_LOG="$E2E_TMP/orca.log"
mkdir -p "$E2E_TMP/orca-home"
HOME="$E2E_TMP/orca-home" "$A11Y_PYTHON" "$A11Y_DIR/orca_launcher.py" "$ORCA_LOG" >"$E2E_TMP/orca.out" 2>&1 &
E2E_PIDS+=($!)

# What Orca said, an utterance a line; its log adds the voice after each.
spoken() { sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{.*/\1/p" "$ORCA_LOG" 2>/dev/null; }
times_said() { spoken | grep -cxF "$1"; }
# Waits up to 15 s for Orca to have said a text more than N times.
said_more_than() {
    local i
    for i in $(seq 150); do
        [ "$(times_said "$1")" -gt "$2" ] && return 0
        sleep 0.1
    done
    return 1
}
said_containing() {
    local i
    for i in $(seq 150); do spoken | grep -q "$1" && return 0; sleep 0.1; done
    return 1
}

check "Orca started" said_containing "Screen reader on"
xdotool windowfocus --sync "$WIN"
check "Orca names the focused key as the window opens" said_containing "Enter"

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
check "Orca says Error after a division by zero" said_more_than Error 0
check "the focus stayed on Enter" equals Enter "$(PYTHONPATH="$A11Y_DIR" "$A11Y_PYTHON" -c "
import atspi_client as c
print(c.focused(c.window(c.application(), c.MAIN_WINDOW)).name)" 2>&1)"

echo "Orca said:"
spoken | sed 's/^/      /'
e2e_finish
