// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's name and the design's fonts, defined once for every window.
#pragma once

#include <QFont>
#include <QString>

namespace kelvo {

inline constexpr const char* ApplicationName = "Kelvo's Calculator";

// The desktop entry's id (packaging/io.kelvo.Calculator.desktop): the windows
// carry it as their Wayland app_id and X WM_CLASS, so that a desktop finds
// the entry's icon and name for them.
inline constexpr const char* DesktopEntryId = "io.kelvo.Calculator";

// The installed faces that stand in for the design's Windows fonts, with the
// same metrics. Named directly, so no font lookup has to fall back.
inline const QString SansFace = QStringLiteral("Liberation Sans");    // "MS Sans Serif" and "Arial"
inline const QString SerifFace = QStringLiteral("Liberation Serif");  // "MS Serif"
inline const QString MonoFace = QStringLiteral("Liberation Mono");    // "Courier New"

// The surfaces' font: 8.25 point, regular or bold.
QFont DesignFont(bool bold = false);

// The display's and the message box's font: 18 point bold.
QFont DisplayFont();

}  // namespace kelvo
