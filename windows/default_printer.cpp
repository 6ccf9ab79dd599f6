// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/default_printer.h"

#include "windows/default_printer_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>
#include <QtGlobal>

namespace kelvo {
namespace {

// Beside the program in the build tree; in its own folder of lib once
// installed. Nothing else is searched, so no setting can swap in other code.
// A failure is also written to standard error, with the loader's reasons.
PrintOnDefaultPrinterFunction LoadPrintModule() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList reasons;
    for (const QString& folder : {programFolder.path(), programFolder.filePath(KELVO_INSTALLED_MODULE_FOLDER)}) {
        QLibrary module(QDir::cleanPath(QDir(folder).filePath(KELVO_PRINT_MODULE_NAME)));
        if (auto print = reinterpret_cast<PrintOnDefaultPrinterFunction>(module.resolve(PrintOnDefaultPrinterSymbol)))
            return print;
        reasons << module.errorString();
    }
    qWarning("kelvos-calculator: cannot load the print module: %s", qPrintable(reasons.join("; ")));
    return nullptr;
}

}  // namespace

PrintOutcome PrintOnDefaultPrinter(const QTextDocument& document) {
    static const PrintOnDefaultPrinterFunction print = LoadPrintModule();
    if (!print) return PrintOutcome::NoPrintModule;
    return print(&document) ? PrintOutcome::Printed : PrintOutcome::NoPrinter;
}

}  // namespace kelvo
