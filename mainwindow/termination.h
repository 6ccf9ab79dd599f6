// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Closes the main window in good order when the session or the user asks the
// process to end (SIGTERM, SIGHUP, SIGINT), so the registers are saved.
#pragma once

class QWidget;

namespace kelvo {

// Installs the handlers; the window is closed from the event loop, never
// from inside the signal handler.
void CloseOnTerminationSignals(QWidget& window);

}  // namespace kelvo
