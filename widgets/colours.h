// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours the windows share, and the one way a window sets a colour:
// through its palette, role by role.
#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>
#include <utility>

class QWidget;

namespace kelvo {

// The olive of the main window's strips and the boxes under its display.
inline const QColor OliveColour(128, 128, 0);

// Colours the given roles of the widget's palette; the other roles keep the
// style's. A style sheet would do the same but brings in Qt's style-sheet
// machinery, which costs start-up time and memory.
void SetColours(QWidget& widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours);

}  // namespace kelvo
