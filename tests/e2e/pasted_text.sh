# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Text pasted into the main window's boxes in a real X server: Ctrl+V, the
# middle button with a selection set by xclip, the boxes' own menu, drops
# made by the drag-and-drop protocol; and clipboards that must not hold the
# window: a 64 MB text, owners that send it in pieces, and an owner that
# never answers, after which the window still answers a ping at once; such
# an owner asked once only; owners that stall mid-text, which cost one
# thread at most.
# Usage: pasted_text.sh <calculator> <x_probe> <incremental_owner>
source "$(dirname "$0")/harness.sh"
OWNER=$(realpath "$3")

e2e_start

BELLS="$E2E_TMP/bells"
: >"$BELLS"
"$E2E_PROBE" bells "$BELLS" >"$E2E_TMP/bells.out" &
E2E_PIDS+=($!)
for i in $(seq 50); do grep -q ready "$E2E_TMP/bells.out" && break; sleep 0.1; done

# Centres of controls, in window pixels.
DISPLAY_BOX=$(e2e_at DisplayWin); MESSAGE_BOX=$(e2e_at MsgWin1); PLACES_BOX=$(e2e_at DPFix)
ANGLE_BOX=$(e2e_at AngMTxt); DISTANCE_BOX=$(e2e_at MKTxt)
KEY_1=$(e2e_at NumberImg1); KEY_2=$(e2e_at NumberImg2); KEY_4=$(e2e_at NumberImg4)
KEY_8=$(e2e_at NumberImg8); KEY_9=$(e2e_at NumberImg9); KEY_0=$(e2e_at NumberImg0)
KEY_PLUS=$(e2e_at PlusImg); KEY_CE=$(e2e_at CeImg); KEY_ENTER=$(e2e_at EnterImg); KEY_OFF=$(e2e_at OffImg)
# The decimal-places box's left end, before its text: a drop there puts the caret first.
PLACES_LEFT_END=$(e2e_at DPFix 2 8)

xdotool windowfocus --sync "$WIN"
keys() { xdotool key --delay 30 "$@"; e2e_settle; }
# Clicks on keys of the keypad: typed characters reach the calculator only
# while a key has the focus, which a paste into a box has taken.
press() { local key; for key in "$@"; do e2e_click "$WIN" $key; done; }
set_clipboard() { printf '%s' "$1" | xclip -i -selection clipboard; e2e_settle; }
set_selection() { printf '%s' "$1" | xclip -i -selection primary; e2e_settle; }
bells() { wc -l <"$BELLS"; }
# beeped_within MS SINCE: the last bell came within MS milliseconds of SINCE (`date +%s%3N`).
beeped_within() {
    local waited=$(( $(tail -1 "$BELLS" | cut -d' ' -f2) - $2 ))
    echo "      the bell came after $waited ms"
    [ "$waited" -lt "$1" ]
}
# Drops a text at a point of the window: "dropped" or "refused".
drop() { "$E2E_PROBE" drop "$WIN" $1 "$2"; }
# Waits up to 3 s for the bells rung so far to reach a count.
bells_reach() {
    for i in $(seq 30); do [ "$(bells)" -ge "$1" ] && return 0; sleep 0.1; done
    return 1
}
# The focus away from the boxes, which keep their own editing keys: a Tab
# from a box reaches a key or a button, where keys drive the calculator.
focus_keys() { keys Tab; }
# X as Ctrl+C copies it.
copied_x() { focus_keys; keys ctrl+c; xclip -o -selection clipboard 2>/dev/null; }

# --- Ctrl+V and the menu's Paste into the display take the number paste.
press "$KEY_9" "$KEY_9" "$KEY_ENTER"
set_clipboard "12.5"
e2e_click "$WIN" $DISPLAY_BOX
keys ctrl+v
check "Ctrl+V in the display enters 12.5 into X" equals "12.5" "$(copied_x)"
press "$KEY_PLUS"
check "with the stack lifted: 99 + 12.5" equals "111.5" "$(copied_x)"

set_clipboard "1,5x"
e2e_click "$WIN" $DISPLAY_BOX
keys ctrl+v shift+Insert
check "a text that is no number beeps, twice" bells_reach 2
check "and leaves X as it was" equals "111.5" "$(copied_x)"

set_clipboard "-4"
e2e_click "$WIN" $DISPLAY_BOX 3
keys p
check "the display's menu pastes -4 into X" equals "-4" "$(copied_x)"

check "the display takes a dropped 12.5" equals dropped "$(drop "$DISPLAY_BOX" 12.5)"
check "into X" equals "12.5" "$(copied_x)"
check "and refuses a dropped text that is no number" equals refused "$(drop "$DISPLAY_BOX" 12.5.6)"

# --- The middle button pastes the selection: into X on the display, nowhere
# on a box that shows state.
set_selection "777"
e2e_click "$WIN" $DISPLAY_BOX 2
check "a middle click on the display enters the selection's 777" equals "777" "$(copied_x)"

press "$KEY_1"
set_selection "777"
before=$(bells)
e2e_click "$WIN" $DISTANCE_BOX 2
e2e_click "$WIN" $ANGLE_BOX 2
e2e_click "$WIN" $MESSAGE_BOX 2
check "a middle click on Mi, the angle box or the message box beeps" bells_reach $(( before + 3 ))
check "a drop on Mi is refused" equals refused "$(drop "$DISTANCE_BOX" 777)"
check "a drop on the angle box is refused" equals refused "$(drop "$ANGLE_BOX" 777)"
e2e_click "$WIN" $DISTANCE_BOX 3
keys p Escape
e2e_click "$WIN" $DISTANCE_BOX
check "Mi took nothing: 1 mile still converts to 1.609344 km" equals "1.609344" "$(copied_x)"
press "$KEY_CE" "$KEY_1" "$KEY_8" "$KEY_0"
e2e_click "$WIN" $ANGLE_BOX
check "the angle box took nothing: 180 degrees are pi radians" equals "3.14159265358979" "$(copied_x)"

# --- The decimal-places box takes a pasted or dropped text as it takes typing.
e2e_click "$WIN" $PLACES_BOX
set_clipboard "$(printf '3\n4')"
before=$(bells)
keys ctrl+a ctrl+v
check "a text with a line break inside beeps in the decimal-places box" bells_reach $(( before + 1 ))
printf '0\n' | xclip -i -selection clipboard  # a copied line, its line break kept
e2e_settle
keys ctrl+a ctrl+v
check "a 1 dropped before the pasted 0 is taken" equals dropped "$(drop "$PLACES_LEFT_END" 1)"

# --- Owners that hand the text over in pieces, as large texts come: 1,000
# characters are the most a paste takes, whether or not the owner announces
# a size, and the last piece must be in within half a second. The display
# shows what it took in X; the decimal-places box, which has no number
# grammar to refuse a long text too, beeps when it takes nothing (and Off
# saves what it holds, checked at the end).
offers=0
# offer ANNOUNCED PIECE PAUSE TEXT: a new clipboard owner (incremental_owner's arguments).
offer() {
    offers=$(( offers + 1 ))
    "$OWNER" CLIPBOARD "$@" >"$E2E_TMP/offer$offers.out" &
    E2E_PIDS+=($!)
    for i in $(seq 50); do grep -q ready "$E2E_TMP/offer$offers.out" && return 0; sleep 0.1; done
    echo "incremental_owner did not get ready"; exit 1
}
paste_into() { e2e_click "$WIN" $1; keys ctrl+v; }
blanks() { printf "%$1s" ""; }

before=$(bells)
offer - 100 0 "$(blanks 999)7"
paste_into "$DISPLAY_BOX"
check "1,000 characters in pieces of 100, no size announced, are taken: 7" equals "7" "$(copied_x)"
offer - 100 0 "$(blanks 1000)8"
paste_into "$PLACES_BOX"
check "1,001 characters in pieces of 100, no size announced, beep in the decimal-places box" \
    bells_reach $(( before + 1 ))
offer 1000 100 0 "$(blanks 999)6"
paste_into "$DISPLAY_BOX"
check "1,000 characters announced as 1,000 are taken: 6" equals "6" "$(copied_x)"
# The piece that follows would be taken: only the announcement refuses it.
offer 1001 100 0 "9"
paste_into "$PLACES_BOX"
check "an announced size of 1,001 beeps in the decimal-places box" bells_reach $(( before + 2 ))
# Pieces of one character, each 150 ms after the one before was taken: the
# last, empty one comes 750 ms after the first was asked for.
offer 4 1 150 "   5"
paste_into "$DISPLAY_BOX"
check "a text whose last piece comes after half a second beeps" bells_reach $(( before + 3 ))
check "and leaves X" equals "6" "$(copied_x)"

# --- A 64 MB clipboard and a silent owner: the window answers a ping within
# a second of Ctrl+V, beeps, and takes no memory for the text.
# The most memory the calculator has held so far: a text read and freed
# again shows here too.
peak_kb() { awk '/^VmHWM/ {print $2}' "/proc/$E2E_CALCULATOR_PID/status"; }
answers_ping_within_a_second() {
    local waited
    waited=$("$E2E_PROBE" ping "$WIN") || { echo "      no answer to the ping"; return 1; }
    echo "      answered after $waited ms"
    [ "$waited" -lt 1000 ]
}

head -c 67108864 /dev/zero | tr '\0' '5' | xclip -i -selection clipboard
for i in $(seq 100); do
    [ "$(xclip -o -selection clipboard -t TARGETS 2>/dev/null)" ] && break
    sleep 0.1
done
press "$KEY_CE" "$KEY_4" "$KEY_2"
peak_before=$(peak_kb)
before=$(bells)
for target in keys display; do
    if [ $target = display ]; then e2e_click "$WIN" $DISPLAY_BOX; else focus_keys; fi
    xdotool key ctrl+v
    check "after Ctrl+V of 64 MB on the $target, the window answers a ping within 1 s" answers_ping_within_a_second
    before=$(( before + 1 ))
    check "and beeps" bells_reach $before
done
peak_after=$(peak_kb)
echo "      peak memory before $peak_before kB, after $peak_after kB"
check "the peak memory grew by less than 4 MB" test $(( peak_after - peak_before )) -lt 4096
# xclip drops requests that come while it is still sending in pieces, so the
# one read that shows it serves again is retried.
owner_serves() {
    local size
    for i in 1 2 3 4 5; do
        size=$(timeout 5 xclip -o -selection clipboard | wc -c)
        [ "$size" = "$1" ] && return 0
    done
    echo "      the owner served $size bytes"
    return 1
}
check "the owner, whose text was refused, still serves its 64 MB" owner_serves 67108864
check "X is still 42" equals "42" "$(copied_x)"

"$E2E_PROBE" hold CLIPBOARD >"$E2E_TMP/hold.out" &
E2E_PIDS+=($!)
"$E2E_PROBE" hold PRIMARY >"$E2E_TMP/hold_primary.out" &
E2E_PIDS+=($!)
for i in $(seq 50); do [ "$(cat "$E2E_TMP"/hold*.out)" = "$(printf 'ready\nready')" ] && break; sleep 0.1; done
before=$(bells)
for gesture in "Ctrl+V on a key" "Ctrl+V in the display" "a middle click on the display"; do
    case $gesture in
    "Ctrl+V on a key") focus_keys; pasted_at=$(date +%s%3N); xdotool key ctrl+v ;;
    "Ctrl+V in the display") e2e_click "$WIN" $DISPLAY_BOX; xdotool key ctrl+v ;;
    *) pos=$(e2e_position "$WIN")
       xdotool mousemove $(( ${pos% *} + ${DISPLAY_BOX% *} )) $(( ${pos#* } + ${DISPLAY_BOX#* } )) click 2 ;;
    esac
    check "with a silent owner, after $gesture the window answers a ping within 1 s" answers_ping_within_a_second
    before=$(( before + 1 ))
    check "and beeps" bells_reach $before
    # The key's way there (xdotool starting, the event sent and handled)
    # takes some 60 ms; a wait of 900 ms instead of 500 ends well past 750.
    [ "$gesture" = "Ctrl+V on a key" ] &&
        check "the first time within half a second of the key, and a little for the key's way there" \
            beeped_within 750 "$pasted_at"
done
check "X is still 42" equals "42" "$(copied_x)"
keys ctrl+v
press "$KEY_PLUS"
check "a paste of the program's own copy needs no owner's answer: 42 + 42" equals "84" "$(copied_x)"

# --- An owner that let the half second pass is not asked again until the
# clipboard changes hands: twenty presses of Ctrl+V (ten seconds of waiting
# were they all asked) leave the window free within three.
start_owner() {  # start_owner MODE NAME: x_probe MODE CLIPBOARD, until it owns the clipboard
    "$E2E_PROBE" "$1" CLIPBOARD >"$E2E_TMP/$2.out" &
    E2E_PIDS+=($!)
    for i in $(seq 50); do grep -q ready "$E2E_TMP/$2.out" && break; sleep 0.1; done
}
start_owner hold silent
before=$(bells)
started=$(date +%s%N)
xdotool key --repeat 20 --delay 20 ctrl+v
"$E2E_PROBE" ping "$WIN" >/dev/null
waited=$(( ($(date +%s%N) - started) / 1000000 ))
echo "      the window answered $waited ms after the first press"
check "20 Ctrl+V against a silent owner hold the window less than 3 s in all" test "$waited" -lt 3000
check "and beep 20 times" bells_reach $(( before + 20 ))
set_clipboard "7"
keys ctrl+v
check "the clipboard's next owner is asked: its 7 enters X" equals "7" "$(copied_x)"

# --- An owner silent once that copies anew from the same window (Qt and GTK
# programs keep one clipboard window for their life) is asked again.
mkfifo "$E2E_TMP/wake.in"
"$E2E_PROBE" wake CLIPBOARD 7 <"$E2E_TMP/wake.in" >"$E2E_TMP/wake.out" &
E2E_PIDS+=($!)
exec 4>"$E2E_TMP/wake.in"
readies() { grep -c ready "$E2E_TMP/wake.out"; }
for i in $(seq 50); do [ "$(readies)" = 1 ] && break; sleep 0.1; done
press "$KEY_CE"
before=$(bells)
keys ctrl+v
check "a paste from an owner that does not answer beeps" bells_reach $(( before + 1 ))
echo copy >&4
for i in $(seq 50); do [ "$(readies)" = 2 ] && break; sleep 0.1; done
keys ctrl+v
check "the same window's new copy is asked for: its 7 enters X" equals "7" "$(copied_x)"
exec 4>&-

# --- Owners that announce a text in pieces and never send one: what is left
# of a text is waited for on one thread at most, however many such owners
# the pastes meet.
threads() { ls "/proc/$E2E_CALCULATOR_PID/task" | wc -l; }
threads_before=$(threads)
for owner in 1 2 3; do
    start_owner stall "stall$owner"
    before=$(bells)
    keys ctrl+v
    check "a paste from stalling owner $owner beeps" bells_reach $(( before + 1 ))
done
echo "      threads before $threads_before, after $(threads)"
check "the three leave at most one thread more" test "$(threads)" -le $(( threads_before + 1 ))

# The decimal places as the box left them, saved by Off.
e2e_click "$WIN" $KEY_OFF
for i in $(seq 50); do kill -0 "$E2E_CALCULATOR_PID" 2>/dev/null || break; sleep 0.1; done
check "the decimal places read 10: the pasted 0 and the 1 dropped before it" \
    grep -qx "Default=10" "$XDG_CONFIG_HOME/Kelvo's Calculator.ini"

e2e_finish
