// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A note beside a window that asks for nothing: it never takes the keyboard
// focus, covers nothing of its owner, and goes by itself.
#pragma once

#include <QLabel>
#include <QTimer>

namespace kelvo {

class Notice : public QLabel {
    Q_OBJECT
public:
    // How long a notice stays unless clicked away.
    static constexpr int ShownMilliseconds = 12000;

    explicit Notice(QWidget* owner);

    // Shows the text just below the owner's outline (above it when the
    // screen ends there), replacing any notice shown before.
    void ShowText(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* owner_;
    QTimer hideTimer_;
};

}  // namespace kelvo
