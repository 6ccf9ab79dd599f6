// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics results window: total, count and average of the values
// entered with the sum keys, in a rounded, captionless window.
#pragma once

#include "widgets/shaped_window.h"

#include <QWidget>

class QLabel;

namespace kelvo {

class StatisticsForm : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsForm(QWidget* owner);

    void ShowValues(const QString& total, const QString& count, const QString& average);

    // The visible rounded rectangle. The window is frameless, so its client
    // area starts at its top edge and no caption height has to be skipped.
    QRegion ShapeStatisticsWindow() const;

signals:
    // The Statistics key (F4) pressed in this window: the second press,
    // which closes the window and the strip.
    void statisticsKeyPressed();

protected:
    // Opens on the total, with the values named as they are now.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* totalValue_ = nullptr;
    QLabel* countValue_ = nullptr;
    QLabel* averageValue_ = nullptr;
};

}  // namespace kelvo
