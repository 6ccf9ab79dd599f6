// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's version as the About windows show it.
#pragma once

#include <QString>

namespace kelvo {

// "Version " and major.minor.revision, plain integers, e.g. Version 1.0.20.
QString VersionText();

}  // namespace kelvo
