// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the tape's text box presents itself to screen readers: read-only,
// multi-line text that can be read, searched and selected.
#pragma once

namespace kelvo {

// Installs, once per run, the factory that gives every tape view its interface.
void InstallTapeViewAccessible();

}  // namespace kelvo
