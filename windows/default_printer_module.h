// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one function of the print module, loaded by name at the first print.
#pragma once

class QTextDocument;

// Prints document on the default printer; false when there is none.
using PrintOnDefaultPrinterFunction = bool (*)(const QTextDocument* document);
inline constexpr char PrintOnDefaultPrinterSymbol[] = "kelvo_print_on_default_printer";
