// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/design.h"

namespace kelvo {

QFont DesignFont(bool bold) {
    QFont font(SansFace);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

QFont DisplayFont() {
    QFont font(SansFace);
    font.setPointSizeF(18);
    font.setBold(true);
    return font;
}

}  // namespace kelvo
