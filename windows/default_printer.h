// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing a document on the default printer, through a module loaded on the
// first print, so the print system's libraries stay out of start-up.
#pragma once

class QTextDocument;

namespace kelvo {

enum class PrintOutcome {
    Printed,
    NoPrinter,    // no default printer is installed
    NoPrintModule // the calculator's print module is missing or broken
};

PrintOutcome PrintOnDefaultPrinter(const QTextDocument& document);

}  // namespace kelvo
