// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a screen reader a window's controls are visible the moment it shows:
// what it learnt of them while the window was hidden says they are not.
#pragma once

class QWidget;

namespace kelvo {

// Sends, for each control of the window a reader sees, that it is visible.
// Call from the window's show event.
void TellReadersShown(QWidget& window);

}  // namespace kelvo
