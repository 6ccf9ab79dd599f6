// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: a picture, the version and an OK key in a rounded,
// captionless window that drags by its background and picture.
#pragma once

#include "widgets/shaped_window.h"

#include <QWidget>

namespace kelvo {

class AboutForm : public QWidget {
    Q_OBJECT
public:
    explicit AboutForm(QWidget* owner);

    QRegion ShapeAboutWindow() const;
};

}  // namespace kelvo
