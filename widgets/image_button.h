// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture used as a button: paints its picture at its own size and clicks
// like a push button, so a press on it never reaches the window's drag.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace kelvo {

class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    ImageButton(const QPixmap& picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace kelvo
