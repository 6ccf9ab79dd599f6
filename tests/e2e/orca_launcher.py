# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the Orca screen reader for a test, logging what it would say.

Usage: orca_launcher.py <log file>

Orca's own start-up refuses to run while a process named "orca" of the same
user runs anywhere on the machine, and its --replace ends those. This runs
Orca's start-up steps without that check and under this process's own name,
so a test disturbs no other screen reader and is ended by its process id.
Speech goes nowhere: no speech server (and no braille) is started, and every
utterance is still written to the log as "SPEECH OUTPUT: '...'". Orca's
laptop keys are set (Caps Lock is its modifier): an X server started for a
test may have Num Lock on, which turns Orca's keypad commands into digits.
"""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
# Line-buffered, so what Orca said is in the file when the test stops it.
debug.debugFile = open(sys.argv[1], "w", buffering=1)

from orca import orca  # noqa: E402  (after the log is set up, as Orca does)

manager = orca.getSettingsManager()
manager.activate(None, {"speechServerFactory": None, "speechFactoryModules": [], "enableBraille": False,
                          "keyboardLayout": 2, "orcaModifierKeys": ["Caps_Lock", "Shift_Lock"]})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
