// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a window manager is there to carry out what the windows ask of it.
#pragma once

namespace kelvo {

// Under X: whether the window manager that announced itself still runs. A
// manager that was killed leaves its list of what it supports on the root
// window, and Qt goes on asking it for system moves that nobody carries out;
// its check window, though, went with it. Elsewhere the platform answers for
// itself, and this is true.
bool WindowManagerRunning();

}  // namespace kelvo
