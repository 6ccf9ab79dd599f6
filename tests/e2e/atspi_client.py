# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reaching the calculator over AT-SPI, as a screen reader does: finding its
windows and controls by name, reading their states and texts, pressing them
by their actions. Run as a program, it presses controls of the main window,
or gives one the keyboard focus as a reader's user can:

    atspi_client.py press <name>...
    atspi_client.py focus <name>
"""
import sys
import time

import pyatspi
from gi.repository import GLib

MAIN_WINDOW = "Kelvo's Calculator"


def pump(seconds):
    """Lets events arrive for a while (listeners run, caches update)."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def until(condition, timeout=5.0):
    """Waits for a condition; returns its last value."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() > end:
            return value
        pump(0.1)


def application():
    """The calculator's application object, waiting for it to register."""
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and window(app, MAIN_WINDOW, wait=False) is not None:
                return app
        return None
    app = until(find, 15)
    if app is None:
        raise SystemExit("the calculator is not on the accessibility bus")
    return app


def window(app, name, wait=True):
    """The application's top-level window of that name, or None."""
    def find():
        app.clear_cache()
        for child in app:
            if child is not None and child.name == name:
                return child
        return None
    return until(find) if wait else find()


def descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, name, role=None):
    """The first control below root with that name (and role), or None."""
    for control in descendants(root):
        if control.name == name and (role is None or control.getRole() == role):
            return control
    return None


def has_state(control, state):
    return control.getState().contains(state)


def action_names(control):
    try:
        actions = control.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i) for i in range(actions.nActions)]


def press(control):
    """Runs the control's Press action; False when it has none."""
    names = action_names(control)
    if "Press" not in names:
        return False
    control.queryAction().doAction(names.index("Press"))
    return True


def text_of(control):
    try:
        return control.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def focused(root):
    """The control below root that has the keyboard focus, or None."""
    root.clear_cache()
    for control in descendants(root):
        if has_state(control, pyatspi.STATE_FOCUSED):
            return control
    return None


def main(arguments):
    if len(arguments) < 2 or arguments[0] not in ("press", "focus"):
        raise SystemExit(__doc__)
    main_window = window(application(), MAIN_WINDOW)
    if arguments[0] == "focus":
        control = find(main_window, arguments[1])
        if control is None:
            raise SystemExit(f"no control '{arguments[1]}' to focus")
        control.queryComponent().grabFocus()
        if not until(lambda: has_state(control, pyatspi.STATE_FOCUSED)):
            raise SystemExit(f"'{arguments[1]}' did not take the focus")
        return
    for name in arguments[1:]:
        # A key and a state box may share a name ("Inverse"): the key is the one that presses.
        pressable = [c for c in descendants(main_window) if c.name == name and "Press" in action_names(c)]
        if not pressable:
            raise SystemExit(f"no control '{name}' to press")
        press(pressable[0])
        pump(0.15)


if __name__ == "__main__":
    main(sys.argv[1:])
