// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The print module: the only part of the calculator linked with Qt's print
// support, which pulls in the print system.
#include "windows/default_printer_module.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

extern "C" Q_DECL_EXPORT bool kelvo_print_on_default_printer(const QTextDocument* document) {
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) return false;
    QPrinter printer(target, QPrinter::HighResolution);
    document->print(&printer);
    return true;
}

static_assert(std::is_same_v<decltype(&kelvo_print_on_default_printer), PrintOnDefaultPrinterFunction>);
