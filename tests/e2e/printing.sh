# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The tape printed through the real window on a print scheduler of the
# suite's own, and what reached its queue: the entries' text, the negative
# result in red, the operands underlined. Qt's print support stays out of the
# process until that first print.
# Usage: printing.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/../support/private_cups.sh"

private_cups_require
private_cups_start "$E2E_TMP/cups" tape || exit 1
E2E_PIDS+=("$PRIVATE_CUPS_PID")
e2e_start
TAPE_BUTTON=$(e2e_at TapeCmd); PRINT_BUTTON=$(e2e_at Tape.TPrintCmd)

print_support_loaded() { grep -q 'libQt6PrintSupport' "/proc/$E2E_CALCULATOR_PID/maps"; }

xdotool windowfocus --sync "$WIN"
xdotool key --delay 30 1 2 Return 3 plus 2 0 minus
e2e_click "$WIN" $TAPE_BUTTON
TAPE=$(e2e_window "^Calculator - Tape$") || { echo "no tape window"; exit 1; }
check "Qt's print support is not loaded before the first print" not print_support_loaded

e2e_click "$TAPE" $PRINT_BUTTON
job=$(e2e_until "a print job in the private queue" private_cups_jobs "$E2E_TMP/cups") || exit 1
check "a PDF reached the queue" equals "%PDF" "$(head -c 4 "$job")"
# One row a line: the words, drawn in red?, underlined? The page number under
# the entries is no part of the tape.
check "the page shows the tape's entries, the negative red, the operands underlined" \
    equals "> 12.00|no|no
+ 3.00|no|yes
= 15.00|no|no
- 20.00|no|yes
= -5.00|yes|no" "$(python3 "$(dirname "$0")/printed_page.py" "$job" | sed -n 1,5p)"
check "Qt's print support is loaded once printed" print_support_loaded

e2e_finish
