// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/colours.h"

#include <QWidget>

namespace kelvo {

void SetColours(QWidget& widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours) {
    QPalette palette = widget.palette();
    for (const auto& [role, colour] : colours) palette.setColor(role, colour);
    widget.setPalette(palette);
}

}  // namespace kelvo
