// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What each control does, in words, for screen readers and other assistive
// tools; the keys whose function changes with Inv say their Inv function then.
#pragma once

#include <QString>

namespace kelvo {

// The accessible name of a key control ("PlusImg" -> "Plus"); empty for a
// name that is not a key.
QString AccessibleKeyName(const QString& controlName, bool invMode);

// The accessible name of a title-strip control, a text box or the scroll
// bar ("MinBtn" -> "Minimise"); empty for any other name.
QString AccessibleControlName(const QString& controlName);

// A description where the tool tip would read badly (misspelt, or symbols
// such as "<>"); empty where the tool tip says it well. The tool tips keep
// their texts.
QString AccessibleDescription(const QString& controlName);

}  // namespace kelvo
