// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Stack" tool window: X, Y, Z, T and Last X in full precision.
#pragma once

#include <QWidget>

#include <array>
#include <cstddef>

class QLabel;

namespace kelvo {

class StackForm : public QWidget {
    Q_OBJECT
public:
    explicit StackForm(QWidget* owner);

    void ShowValues(const QString& x, const QString& y, const QString& z, const QString& t, const QString& lastX);

protected:
    // Opens on X, with the values named as they are now.
    void showEvent(QShowEvent* event) override;

private:
    QLabel* ValueLabel(std::size_t index) const;
    void NameValues();

    static constexpr const char* Captions[] = {"X", "Y", "Z", "T", "Last X"};
    std::array<QLabel*, 4> stackValues_{};
    QLabel* lastXValue_ = nullptr;
};

}  // namespace kelvo
