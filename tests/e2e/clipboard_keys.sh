# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard and the clipboard in a real X server: real key presses, the
# X clipboard read and set with xclip, the bells the calculator rings, and
# the tape copied and saved through its context menu, the PDF with its looks.
# Usage: clipboard_keys.sh <calculator> <x_probe>
source "$(dirname "$0")/harness.sh"

e2e_start
TAPE_BUTTON=$(e2e_at TapeCmd)

e2e_start_recorder bells
BELLS="$E2E_TMP/bells"

xdotool windowfocus --sync "$WIN"
keys() { xdotool key --delay 30 "$@"; e2e_settle; }
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
# Puts a text on the clipboard and waits until xclip serves it; xclip keeps
# serving it until the next owner.
set_clipboard() {
    printf '%s' "$1" | xclip -i -selection clipboard
    e2e_until "the clipboard holding '$1'" clipboard_is "$1" >/dev/null || E2E_FAILED=1
}
clipboard_is() { [ "$(clipboard)" = "$1" ] && echo yes; }
bells() { wc -l <"$BELLS"; }
# X as a copy key (default Ctrl+C) copies it. A mark on the clipboard first,
# so that what is read afterwards is the calculator's copy and no leftover.
copied_x() {
    set_clipboard "(nothing copied)"
    keys "${1:-ctrl+c}"
    e2e_until "a copy from the calculator" not_the_mark
}
not_the_mark() { local text; text=$(clipboard) && [ "$text" != "(nothing copied)" ] && echo "$text"; }

keys 1 Return 3 slash
check "Ctrl+C after 1 / 3 copies X in full" equals "0.333333333333333" "$(copied_x)"

keys Escape 7
set_clipboard " -1,234.5e2 "
keys ctrl+v
check "a paste enters -123450" equals "-123450" "$(copied_x)"
keys plus
check "with the stack lifted: 7 + -123450" equals "-123443" "$(copied_x)"
check "no bell for a good paste" equals 0 "$(bells)"

keys Escape 5 5
check "Ctrl+Insert copies X" equals "55" "$(copied_x ctrl+Insert)"
set_clipboard "2.5"
keys shift+Insert
check "Shift+Insert pastes" equals "2.5" "$(copied_x)"
keys plus
check "after the number keyed: 55 + 2.5" equals "57.5" "$(copied_x)"

keys Escape 4 2
head -c 1048576 /dev/zero | tr '\0' '5' >"$E2E_TMP/megabyte"
megabyte_served() { [ "$(clipboard | wc -c)" = 1048576 ] && echo yes; }
expected_bells=0
for text in "abc" "1 2" "" "a 1 MB text"; do
    if [ "$text" = "a 1 MB text" ]; then
        xclip -i -selection clipboard <"$E2E_TMP/megabyte"
        e2e_until "the megabyte on the clipboard" megabyte_served >/dev/null || E2E_FAILED=1
    else
        set_clipboard "$text"
    fi
    keys ctrl+v
    expected_bells=$(( expected_bells + 1 ))
    check_until "pasting '$text' beeps" reads "$expected_bells" bells
done
keys 3
check "and changes nothing: the entry goes on" equals "423" "$(copied_x)"

keys BackSpace
check "Backspace acts as the backspace key" equals "42" "$(copied_x)"
keys Escape
check "Escape acts as Ce" equals "0" "$(copied_x)"
keys 9 Delete
check "Delete acts as Ce" equals "0" "$(copied_x)"
keys percent a 6
check "% and letters still do nothing" equals "6" "$(copied_x)"

# The tape: its entries so far, selected and copied as plain text.
keys Return
e2e_click "$WIN" $TAPE_BUTTON
TAPE=$(e2e_window "^Calculator - Tape$") || { echo "no tape window"; exit 1; }
xdotool windowfocus --sync "$TAPE"
xdotool mousemove --window "$TAPE" 100 150 click 1
e2e_settle
keys ctrl+a ctrl+c
tape_text=$(clipboard)
# 1 Enter, 3 / with its result, the paste + with its result, 2.5 + with its
# result, 6 Enter.
check "the tape's Ctrl+C copies its eight entries" equals "8" "$(grep -c . <<<"$tape_text")"
check "the first is the Enter of 1" equals ">               1.00" "$(head -1 <<<"$tape_text")"
check "as plain text only" not grep -q html <<<"$(xclip -o -selection clipboard -t TARGETS)"
check "the last entry is the Enter of 6" grep -qx ">               6.00" <<<"$tape_text"

# Save Tape As from the context menu: the last item, then a name typed into
# the file dialog.
save_tape_as() {
    xdotool mousemove --window "$TAPE" 100 150 click 3
    e2e_settle
    keys Up Return
    e2e_window "^Save Tape As$" >/dev/null || { echo "      no file dialog"; return 1; }
    xdotool type --delay 10 "$1"
    keys Return
    for i in $(seq 50); do [ -s "$1" ] && return 0; sleep 0.1; done
    return 1
}
check "Save Tape As writes a text file" save_tape_as "$E2E_TMP/tape.txt"
check "holding the tape's text" equals "$tape_text" "$(cat "$E2E_TMP/tape.txt")"
check "Save Tape As writes a PDF for a .pdf name" save_tape_as "$E2E_TMP/tape.pdf"
check "a PDF indeed" equals "%PDF" "$(head -c 4 "$E2E_TMP/tape.pdf")"
# A row a line: its words, drawn in red?, underlined? The operands are
# underlined, the negative numbers red; the page number below is left out.
check "the PDF keeps the tape's underlines and red" equals "> 1.00|no|no
/ 3.00|no|yes
= 0.33|no|no
+ -123,450.00|yes|yes
= -123,443.00|yes|no
+ 2.50|no|yes
= 57.50|no|no
> 6.00|no|no" "$(python3 "$(dirname "$0")/printed_page.py" "$E2E_TMP/tape.pdf" | sed -n 1,8p)"
squeeze() { tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
check "whose text matches the tape" \
    equals "$(squeeze <<<"$tape_text")" "$(pdftotext -layout "$E2E_TMP/tape.pdf" - | tr -d '\f' | squeeze)"

e2e_finish
