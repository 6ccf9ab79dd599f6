# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator's accessibility tree as a screen reader meets it over
AT-SPI: the start focus, named editable state boxes, on-off title buttons,
the decimal-places bar read as its count, press actions, nothing
hidden, the Tab order, names set only when they change, typing from every
kind of control, and the secondary windows by keyboard.

Usage: atspi_tree.py <X window id of the main window>
Prints one "ok"/"FAIL" line a check; exits 1 when one failed.
"""
import subprocess
import sys

import pyatspi

from atspi_client import (MAIN_WINDOW, action_names, application, descendants, find, focused, has_state, press,
                          pump, text_of, until, window)

FAILED = False
ROW_PITCH = 30  # pixels between the keypad's rows; the title strip and indicator row share the banding


def check(description, ok, detail=""):
    global FAILED
    print(("ok    " if ok else "FAIL  ") + description)
    if not ok:
        FAILED = True
        if detail:
            print("      " + str(detail))


def keys(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)
    pump(0.3)


def showing(control):
    return has_state(control, pyatspi.STATE_SHOWING)


def named(root, name):
    control = find(root, name)
    if control is None:
        raise SystemExit(f"no control named '{name}'")
    return control


def box(main, name):
    """A state box, named with its value after its own name ("Display 15.00")."""
    for control in descendants(main):
        if control.getRole() == pyatspi.ROLE_TEXT and (control.name == name or control.name.startswith(name + " ")):
            return control
    raise SystemExit(f"no box named '{name}'")


def focus_on(control):
    control.queryComponent().grabFocus()
    return until(lambda: has_state(control, pyatspi.STATE_FOCUSED))


def focused_name(root):
    control = focused(root)
    return control.name if control is not None else None


def check_ok_closes(app, title):
    """The window's OK is a button named so, and its press closes the window."""
    shown = window(app, title)
    ok = find(shown, "OK", pyatspi.ROLE_PUSH_BUTTON) if shown is not None else None
    check(f"'{title}' has a button named OK", ok is not None)
    if ok is not None:
        press(ok)
        check(f"OK closes '{title}'", until(lambda: window(app, title, wait=False) is None))


def start_focus_and_keyboard(main):
    start = until(lambda: focused(main))
    check("the focus starts on the Enter key", start is not None and start.name == "Enter"
          and start.getRole() == pyatspi.ROLE_PUSH_BUTTON, start and (start.name, start.getRoleName()))
    keys("type", "--delay", "50", "12")
    keys("key", "Return")
    keys("type", "--delay", "50", "3+")
    display = box(main, "Display")
    check("typed 1 2 Enter 3 + shows 15.00", until(lambda: text_of(display) == "15.00"), text_of(display))
    check("the focus stayed on Enter", focused(main).name == "Enter", focused(main).name)


def state_boxes(main):
    boxes = {"Display": False, "Message": False, "Decimal places": False, "Inverse": False, "Angle mode": True,
             "Length unit": True, "Temperature unit": True, "Distance unit": True, "Register name": False}
    for name, pressable in boxes.items():
        shown = box(main, name)
        states = shown.getState()
        try:
            shown.queryEditableText()
            editable_interface = True
        except NotImplementedError:
            editable_interface = False
        # A click into a box lets the user type there: a reader is not told it is read-only.
        check(f"'{name}' is editable text", shown.getRole() == pyatspi.ROLE_TEXT
              and not states.contains(pyatspi.STATE_READ_ONLY) and states.contains(pyatspi.STATE_EDITABLE)
              and not editable_interface and text_of(shown) is not None,
              (shown.getRoleName(), [pyatspi.stateToString(s) for s in states.getStates()], editable_interface))
        check(f"'{name}' {'has' if pressable else 'has no'} press action", ("Press" in action_names(shown)) == pressable,
              action_names(shown))
        value = text_of(shown)
        check(f"'{name}' is named with its value", shown.name == (f"{name} {value}" if value.strip() else name),
              (shown.name, value))
    angle = box(main, "Angle mode")
    press(angle)
    check("pressing 'Angle mode' switches to radians", until(lambda: text_of(angle) == "Radians"), text_of(angle))
    press(angle)
    until(lambda: text_of(angle) == "Degrees")

    about = named(main, "About")
    check("the title line is an About button", about.getRole() == pyatspi.ROLE_PUSH_BUTTON and press(about))
    app = main.get_application()
    check("pressing About opens the About window", window(app, "About Kelvo's Calculator") is not None)
    check_ok_closes(app, "About Kelvo's Calculator")


def typing_from_every_control(main):
    """Back from another window the focus is on a title button: a
    calculation typed there, or on the bar, works."""
    display = box(main, "Display")
    for control in [named(main, "Tape"), named(main, "Set decimal places")]:
        name = control.name
        keys("key", "Escape")  # Ce
        until(lambda: text_of(display) == "0.00")
        focus_on(control)
        keys("type", "--delay", "50", "2")
        keys("key", "Return")
        keys("type", "--delay", "50", "7-")
        check(f"2 Enter 7 - typed on '{name}' shows -5.00", until(lambda: text_of(display) == "-5.00"),
              text_of(display))
        check(f"and the focus stays on '{name}'", focused_name(main) == name, focused_name(main))
    check("nothing else was pressed", window(main.get_application(), "Calculator - Tape", wait=False) is None
          and text_of(box(main, "Angle mode")) == "Degrees")


def boxes_by_keyboard(main):
    """Tab goes on from the bar to the unit boxes; Space or Enter converts,
    and digits typed there are the calculator's."""
    display = box(main, "Display")
    focus_on(named(main, "Set decimal places"))
    for name, first, second in [("Angle mode", "Radians", "Degrees"), ("Length unit", "Cm", "In")]:
        keys("key", "Tab")
        shown = box(main, name)
        check(f"Tab goes on to '{name}'", until(lambda: has_state(shown, pyatspi.STATE_FOCUSED)), focused_name(main))
        keys("key", "Escape")  # Ce
        keys("type", "--delay", "50", "12")
        check("digits typed there go to the display", until(lambda: text_of(display) == "12"), text_of(display))
        keys("key", "space")
        check(f"Space on it switches to {first}", until(lambda: text_of(shown) == first), text_of(shown))
        keys("key", "Return")
        check(f"Enter switches back to {second}", until(lambda: text_of(shown) == second), text_of(shown))


def stack_read_on_first_opening(main, renamed_while_hidden):
    """A reader keeps what it hears of a control: a value renamed while the
    stack window was hidden would stay "not showing" for it once it opens."""
    check("no stack value was renamed while its window was hidden", not renamed_while_hidden, renamed_while_hidden)
    press(named(main, "Stack"))
    stack = window(main.get_application(), "Stack")
    # After 12 Enter 3 +: the stack drops its top, Z into Y.
    expected = ["X 15", "Y 12", "Z 0", "T 0", "Last X 3"]
    values = list(descendants(stack)) if stack is not None else []
    check("on first opening each stack value shows, named with its value",
          [c.name for c in values] == expected and all(showing(c) for c in values), [c.name for c in values])
    press(named(main, "Stack"))  # the side bar closes; the window stays


def windows_by_keyboard(main):
    """Space on the main window's button (F1 for About) opens a window with
    the focus in it; Tab moves over its values and OK; Escape, or Enter on
    OK, puts it away and the focus comes back."""
    app = main.get_application()
    cases = [("Stack", "space", "Stack", ["X ", "Y ", "Z ", "T ", "Last X "], "Escape"),
             ("Statistics", "space", "Statistics Results",
              ["Total ", "Count ", "Average ", "Standard deviation 0", "OK"], "Return"),
             ("Statistics", "space", "Statistics Results", ["Total "], "Escape"),
             ("Enter", "F1", "About Kelvo's Calculator", ["OK"], "Escape"),
             ("Tape", "F1", "About Kelvo's Calculator", ["OK"], "Return"),
             ("Tape", "space", "Calculator - Tape", ["Print"], "Escape")]
    def focus_starting(root, prefix):
        name = focused_name(root)
        return name if name and name.startswith(prefix) else None

    def gone(title):
        shown = window(app, title, wait=False)
        return shown is None or not showing(shown)

    for opener, opening, title, walk, closing in cases:
        focus_on(named(main, opener))
        keys("key", opening)
        shown = window(app, title)
        walked = []
        for step, prefix in enumerate(walk):
            if step:
                keys("key", "Tab")
            walked.append(until(lambda: focus_starting(shown, prefix)) if shown is not None else None)
        check(f"{opening} on '{opener}' opens '{title}' with the focus on its first value, Tab over the rest",
              all(walked), walked)
        keys("key", closing)
        check(f"{closing} puts '{title}' away", until(lambda: gone(title)))
        check(f"and the focus is back on '{opener}'", until(lambda: focused_name(main) == opener),
              focused_name(main))
        if title == "Statistics Results":
            strip_key = named(main, "Statistics plus")
            main.clear_cache()
            check(f"{closing} leaves the statistics strip open", showing(strip_key)
                  and has_state(named(main, "Statistics"), pyatspi.STATE_CHECKED))


def on_off_buttons_and_the_count_bar(main):
    """Tape, Statistics and Stack say whether what they open is open; the
    decimal-places bar reads as its count, not as a scroll position."""
    stack = named(main, "Stack")
    check("Stack starts off", not has_state(stack, pyatspi.STATE_CHECKED))
    press(stack)
    check("pressed, it is on", until(lambda: has_state(stack, pyatspi.STATE_CHECKED)))
    press(stack)
    check("pressed again, off", until(lambda: not has_state(stack, pyatspi.STATE_CHECKED)))
    bar = named(main, "Set decimal places")
    check("the decimal-places bar reads as its count", bar.getRole() == pyatspi.ROLE_SPIN_BUTTON
          and text_of(bar) == "2 decimal places", (bar.getRoleName(), text_of(bar)))
    check("Const says it does nothing", named(main, "Constants").description == "Does nothing",
          named(main, "Constants").description)


def nothing_hidden(main):
    controls = list(descendants(main))
    unnamed = [c.getRoleName() for c in controls if not c.name]
    check("every control of the main window has a name", not unnamed, unnamed)
    check("no bare picture among the controls", not any(c.getRole() == pyatspi.ROLE_IMAGE for c in controls))
    buttons = [c.name for c in controls if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check("47 keys, the About line, Const and Minimise, no more", len(buttons) == 50, len(buttons))
    check("no control is named '-'", "-" not in buttons and "Minimise" in buttons)
    on_off = [c.name for c in controls if c.getRole() == pyatspi.ROLE_CHECK_BOX]
    check("Tape, Statistics and Stack are on-off buttons", on_off == ["Tape", "Statistics", "Stack"], on_off)

    side_bar = ["Clear registers", "Roll stack down", "Clear stack"]
    statistics = ["Statistics plus", "Statistics minus"]
    for name in side_bar + statistics:
        key = named(main, name)
        check(f"'{name}' of a closed strip is not showing and has no action",
              not showing(key) and not action_names(key), action_names(key))
    press(named(main, "Stack"))
    main.clear_cache()
    for name in side_bar:
        key = named(main, name)
        check(f"with the side bar open, '{name}' shows and presses",
              until(lambda: showing(key)) and "Press" in action_names(key))
    press(named(main, "Stack"))
    main.clear_cache()
    check("closed again, the side bar's keys are gone", until(lambda: not showing(named(main, "Clear stack"))))


def tab_order(main):
    origin = main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

    def place(control):
        box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return ((box.y - origin.y + box.height // 2) // ROW_PITCH, box.x - origin.x + box.width // 2)

    main.clear_cache()
    stops = [c for c in descendants(main) if showing(c) and has_state(c, pyatspi.STATE_FOCUSABLE)]
    expected = [c.name for c in sorted(stops, key=place)]
    def moved_from(name):
        control = focused(main)
        return control.name if control is not None and control.name != name else None

    first = focused(main).name
    walked = []
    for _ in range(len(expected) + 5):
        keys("key", "Tab")
        name = until(lambda: moved_from(walked[-1] if walked else first))
        if name is None or name == first:
            break
        walked.append(name)
    if walked and walked[0] in expected:
        start = expected.index(walked[0])
        expected = expected[start:] + expected[:start]
    if first in expected:
        expected.remove(first)
    check("Tab reaches every focusable control, row by row", walked == expected,
          f"walked {walked}\n      layout {expected}")


def names_change_only_with_inv(main):
    changes = []

    def listener(event):
        if event.source.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            changes.append(event.source.name)

    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    for name in ["Digit 4", "Enter", "Digit 5", "Plus"]:
        press(named(main, name))
    pump(1.0)
    check("keys other than Inv rename nothing", not changes, changes)
    changes.clear()
    inverse = find(main, "Inverse", pyatspi.ROLE_PUSH_BUTTON)
    press(inverse)
    pump(1.0)
    check("Inv renames the eight keys it changes", len(changes) == 8 and "Square" in changes, changes)
    press(inverse)
    pump(0.5)
    pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")


def secondary_windows(main):
    app = main.get_application()
    press(named(main, "Tape"))
    tape = window(app, "Calculator - Tape")
    check("the tape is a named window", tape is not None and tape.getRole() == pyatspi.ROLE_FRAME,
          tape and tape.getRoleName())
    if tape is not None:
        text = find(tape, "Tape", pyatspi.ROLE_TEXT)
        check("the tape text is named and holds the entries", text is not None and "15" in (text_of(text) or ""))
        scroll_bars = [c for c in descendants(tape) if c.getRole() == pyatspi.ROLE_SCROLL_BAR]
        check("the tape's scroll bars are named", scroll_bars and all(c.name for c in scroll_bars),
              [c.name for c in scroll_bars])
        press(named(main, "Tape"))
    press(named(main, "Stack"))
    stack = window(app, "Stack")
    check("the stack is a named window", stack is not None and stack.getRole() == pyatspi.ROLE_FRAME,
          stack and stack.getRoleName())
    if stack is not None:
        lines = [c.name for c in descendants(stack)]
        check("each stack value is named with its register", [n.split(" ")[0] for n in lines] == ["X", "Y", "Z", "T", "Last"]
              and lines[0] == "X " + text_of(box(main, "Display")).split(".")[0], lines)
    press(named(main, "Stack"))
    press(named(main, "Statistics"))
    statistics = window(app, "Statistics Results")
    check("the statistics are a named window",
          statistics is not None and statistics.getRole() == pyatspi.ROLE_FRAME, statistics and statistics.getRoleName())
    check_ok_closes(app, "Statistics Results")


def register_list(main):
    """Alt+O 1 2 stores X in register 12; F6 opens the register list with
    the focus on a table of the 100 registers, the value in the display's
    format; Escape closes it and the focus comes back."""
    app = main.get_application()
    focus_on(named(main, "Enter"))
    shown = text_of(box(main, "Display"))
    keys("key", "alt+o")
    keys("type", "--delay", "50", "12")
    keys("key", "F6")
    registers = window(app, "Registers")
    table = until(lambda: focused(registers)) if registers is not None else None
    check("F6 opens 'Registers' with the focus on its table", table is not None and table.name == "Registers"
          and table.getRole() == pyatspi.ROLE_TABLE, table and (table.name, table.getRoleName()))
    if table is not None and table.getRole() == pyatspi.ROLE_TABLE:
        cells = table.queryTable()
        check("the table has a row for each of the 100 registers", cells.nRows == 100, cells.nRows)
        row = [cells.getAccessibleAt(12, column).name for column in range(3)]
        check("row 12 reads its number and the value stored, as the display shows it", row == ["12", "", shown],
              (row, shown))
    keys("key", "Escape")
    check("Escape closes 'Registers'", until(lambda: window(app, "Registers", wait=False) is None))
    check("and the focus is back on 'Enter'", until(lambda: focused_name(main) == "Enter"), focused_name(main))


def main():
    subprocess.run(["xdotool", "windowfocus", "--sync", sys.argv[1]], check=True)
    main_window = window(application(), MAIN_WINDOW)
    check("the main window is a frame", main_window.getRole() == pyatspi.ROLE_FRAME, main_window.getRoleName())
    labels_renamed = []

    def label_renamed(event):
        if event.source.getRole() == pyatspi.ROLE_LABEL:
            labels_renamed.append(event.source.name)

    pyatspi.Registry.registerEventListener(label_renamed, "object:property-change:accessible-name")
    start_focus_and_keyboard(main_window)
    pump(0.5)
    pyatspi.Registry.deregisterEventListener(label_renamed, "object:property-change:accessible-name")
    stack_read_on_first_opening(main_window, labels_renamed)
    state_boxes(main_window)
    nothing_hidden(main_window)
    on_off_buttons_and_the_count_bar(main_window)
    tab_order(main_window)
    names_change_only_with_inv(main_window)
    typing_from_every_control(main_window)
    boxes_by_keyboard(main_window)
    secondary_windows(main_window)
    windows_by_keyboard(main_window)
    register_list(main_window)
    sys.exit(1 if FAILED else 0)


if __name__ == "__main__":
    main()
