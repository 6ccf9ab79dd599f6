// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Registers" tool window: the 100 registers with number, name and
// value in the display's format. Enter recalls the current row into X, and
// a name typed anywhere on a row is offered to the calculator, which keeps
// or refuses it; a listener hears the row on opening and each outcome.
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
    // Confirms the name the register took ("05 named Rent").
    void AcceptName(int number);

signals:
    void recallRequested(int number);
    void renameRequested(int number, const QString& name);
    // A line for a screen reader to say.
    void spoken(const QString& text);

protected:
    // Opens on the list, so a reader reads the rows at once.
    void showEvent(QShowEvent* event) override;
    // Enter on a row (not on a name being edited) recalls it; typing on a
    // row's number or value edits its name.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The row as a listener hears it: "05 Rent, 1,234.00".
    QString RowSpoken(int row) const;

    QTableWidget* table_;
    QLabel* refusal_;
    bool filling_ = false;  // rows written by ShowRegisters are no user's edit
    bool rowToSay_ = false;  // shown since the list last had the focus
};

}  // namespace kelvo
