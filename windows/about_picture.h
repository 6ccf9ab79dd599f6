// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About window's picture, a drawing of a calculator on a dusk-coloured
// ground, made straight at the device size it is shown at, so it stays sharp.
#pragma once

#include <QImage>
#include <QSize>

namespace kelvo {

// The 640 x 480 design stretched to fill the given size.
QImage DrawAboutPicture(const QSize& size);

}  // namespace kelvo
