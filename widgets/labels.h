// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Labels as the windows lay them out: a named caption at a fixed place, its
// colours and font left to the window that adds it.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace kelvo {

// A label named for the tests and assistive tools, placed at rect (pixels;
// widgets/twips converts the design's twips).
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect);

}  // namespace kelvo
