// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Registers" tool window: the 100 registers with number, name and
// value in the display's format. Enter recalls the current row into X, and
// a name typed over is offered to the calculator, which keeps or refuses it.
#pragma once

#include "engine/register_entry.h"

#include <QWidget>

#include <array>
#include <string>

class QLabel;
class QTableWidget;

namespace kelvo {

class RegisterListForm : public QWidget {
    Q_OBJECT
public:
    explicit RegisterListForm(QWidget* owner);

    // Writes the rows that differ from what they show; values in the
    // display's format for the given decimal places.
    void ShowRegisters(const std::array<RegisterEntry, RegisterCount>& registers, const std::string& decimalPlaces);
    // Says why the last name typed was not taken; the next ShowRegisters
    // puts the kept name back.
    void RefuseName(const QString& why);

signals:
    void recallRequested(int number);
    void renameRequested(int number, const QString& name);

protected:
    // Opens on the list, so a reader reads the rows at once.
    void showEvent(QShowEvent* event) override;
    // Enter on a row (not on a name being edited) recalls it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* table_;
    QLabel* refusal_;
    bool filling_ = false;  // rows written by ShowRegisters are no user's edit
};

}  // namespace kelvo
