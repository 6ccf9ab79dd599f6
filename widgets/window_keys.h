// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard of a secondary window: Escape puts it away as its OK or close
// box does, Enter presses the focused button, and the main window gets the
// focus back when the window goes.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace kelvo {

class WindowKeys : public QObject {
public:
    // Watches the window (owned by it); Escape runs dismiss.
    WindowKeys(QWidget& window, std::function<void()> dismiss);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReturnToOwner();

    QWidget& window_;
    std::function<void()> dismiss_;
};

}  // namespace kelvo
