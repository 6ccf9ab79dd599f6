// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ends the run in good order when the session or the user asks the process
// to end (any catchable signal whose default ends it: TERM, HUP, INT, QUIT,
// USR1, USR2, PIPE, ALRM), so the registers get their last save.
#pragma once

#include <functional>

class QObject;

namespace kelvo {

// Installs the handlers; `end` runs from the event loop, never from inside
// the signal handler. `owner` keeps the watch alive.
void EndOnTerminationSignals(QObject& owner, std::function<void()> end);

}  // namespace kelvo
