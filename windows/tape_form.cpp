// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tape_form.h"

#include "widgets/colours.h"
#include "widgets/design.h"
#include "windows/default_printer.h"
#include "windows/tape_document.h"
#include "widgets/window_keys.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace kelvo {

TapeForm::TapeForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("TapeForm");
    setWindowTitle("Calculator - Tape");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(225, 368);
    setAutoFillBackground(true);
    SetColours(*this, {{QPalette::Window, QColor(255, 192, 128)}});

    TPrintCmd = new QPushButton("Print", this);
    TPrintCmd->setObjectName("TPrintCmd");
    TPrintCmd->setGeometry(0, 0, 50, 22);
    connect(TPrintCmd, &QPushButton::clicked, this, &TapeForm::PrintTape);
    TClearCmd = new QPushButton("Clear", this);
    TClearCmd->setObjectName("TClearCmd");
    TClearCmd->setGeometry(49, 0, 43, 22);
    connect(TClearCmd, &QPushButton::clicked, this, &TapeForm::ClearTape);

    // A log the user reads, selects and prints but does not edit: typing
    // into it would break the columns and what Clear takes away. A day's
    // tape runs to thousands of entries, so it is a view made for long logs.
    TapeRTB = new TapeView(this);
    TapeRTB->setObjectName("TapeRTB");
    TapeRTB->setAccessibleName("Tape");
    TapeRTB->verticalScrollBar()->setAccessibleName("Scroll the tape up and down");
    TapeRTB->horizontalScrollBar()->setAccessibleName("Scroll the tape sideways");
    QFont font(MonoFace, 12);
    font.setBold(true);
    TapeRTB->setFont(font);
    SetColours(*TapeRTB, {{QPalette::Base, QColor(255, 255, 128)}});
    setTabOrder(TPrintCmd, TClearCmd);
    setTabOrder(TClearCmd, TapeRTB);
    TapeRTB->setGeometry(0, TPrintCmd->height(), width(), std::max(0, height() - TPrintCmd->height()));
    new WindowKeys(*this, [this] {
        hide();
        emit hiddenByEscape();
    });
}

void TapeForm::TapePrint(const TapeEntry& entry) { TapeRTB->Append(entry); }

std::unique_ptr<QTextDocument> TapeForm::PrintedTape() const {
    const TapeLog& log = TapeRTB->Log();
    if (!TapeRTB->HasSelection()) return TapeDocument(log, TapeRTB->font());
    return TapeDocumentPart(log, TapeRTB->font(), TapeRTB->SelectionStart(), TapeRTB->SelectionEnd());
}

// Printing goes straight to the default printer. Without one there is
// nowhere to print to, and the user is told so rather than left guessing.
void TapeForm::PrintTape() {
    const PrintOutcome outcome = PrintOnDefaultPrinter(*PrintedTape());
    if (outcome == PrintOutcome::Printed) return;
    const bool noPrinter = outcome == PrintOutcome::NoPrinter;
    QMessageBox box(noPrinter ? QMessageBox::NoIcon : QMessageBox::Warning, windowTitle(),
                    noPrinter ? "No printer is installed. Install a printer to print the tape."
                              : "The tape cannot be printed: the calculator's print module (" KELVO_PRINT_MODULE_NAME
                                ") is missing. Reinstalling Kelvo's Calculator brings it back.",
                    QMessageBox::Ok, this);
    box.setObjectName(noPrinter ? "NoPrinterBox" : "NoPrintModuleBox");
    box.exec();
}

// The tape takes no typing, so its latest entry is always its end: Clear
// empties it.
void TapeForm::ClearTape() {
    TapeRTB->Clear();
    emit spoken("Tape cleared");
}

void TapeForm::resizeEvent(QResizeEvent*) {
    TapeRTB->resize(width(), std::max(0, height() - TPrintCmd->height()));
}

void TapeForm::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

}  // namespace kelvo

#include "moc_tape_form.cpp"
