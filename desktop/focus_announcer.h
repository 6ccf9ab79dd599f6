// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speaks a text through the screen reader without moving the focus: as a
// new description of the focused control, the change a reader reads out.
#pragma once

class QString;

namespace kelvo {

// Sends the text as an AT-SPI description change of the control that has
// the keyboard focus. Does nothing while no assistive tool listens or no
// control of this program has the focus.
void AnnounceAtFocus(const QString& text);

}  // namespace kelvo
