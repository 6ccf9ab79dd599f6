// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/accessible_names.h"

#include "engine/key_table.h"

#include <QHash>

namespace kelvo {

// Looks the name up in the key table and returns its spoken text as Latin-1; with invMode on, a
// row's invSpoken wins, but a row without one falls back to spoken, so an Inv press never leaves a
// key unnamed.
QString AccessibleKeyName(const QString& controlName, bool invMode) {
    const KeyRow* key = FindKey(controlName.toStdString());
    // No row, or a row with no spoken text, gives an empty name.
    if (!key || !key->spoken) return {};
    return QString::fromLatin1(invMode && key->invSpoken ? key->invSpoken : key->spoken);
}

QString AccessibleControlName(const QString& controlName) {
    // The key table is asked first, so a name found there never reaches the map below.
    if (const QString key = AccessibleKeyName(controlName, false); !key.isEmpty()) return key;  // the clickable boxes
    static const QHash<QString, const char*> names = {
        {"Label1", "About"},
        {"ConstsBtn", "Constants"},
        {"TapeCmd", "Tape"},
        {"StatBtn", "Statistics"},
        {"SideBarBtn", "Stack"},
        {"MinBtn", "Minimise"},
        {"MsgWin1", "Message"},
        {"DisplayWin", "Display"},
        {"DPFix", "Decimal places"},
        {"DPScroll", "Set decimal places"},
        {"InvTxt", "Inverse"},
        {"RegNameTxt", "Register name"},
    };
    // A name missing from the map gives a null pointer from value(), which fromLatin1 turns into
    // an empty string.
    return QString::fromLatin1(names.value(controlName));
}

QString AccessibleDescription(const QString& controlName) {
    static const QHash<QString, const char*> descriptions = {
        {"RclImg", "Recall a number from a register to the display"},
        {"ClrRegImg", "Sets all register values to 0"},
        {"DPFix", "Sets number of decimal places, 0 to 15"},
        {"DPScroll", "Right or Up adds a decimal place, Left or Down takes one away"},
        {"AngMTxt", "Switches between degrees and radians"},
        {"InCmTxt", "Converts between inches and centimetres"},
        {"FCTxt", "Converts between Fahrenheit and Celsius"},
        {"MKTxt", "Converts miles to kilometres to nautical miles"},
    };
    // As above, a control without an entry gets an empty description.
    return QString::fromLatin1(descriptions.value(controlName));
}

}  // namespace kelvo
