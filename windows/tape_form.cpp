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

    printButton_ = new QPushButton("Print", this);
    printButton_->setObjectName("TPrintCmd");
    printButton_->setGeometry(0, 0, 50, 22);
    connect(printButton_, &QPushButton::clicked, this, &TapeForm::PrintOnPaper);
    clearButton_ = new QPushButton("Clear", this);
    clearButton_->setObjectName("TClearCmd");
    clearButton_->setGeometry(49, 0, 43, 22);
    connect(clearButton_, &QPushButton::clicked, this, &TapeForm::ClearTape);

    // A log the user reads, selects and prints but does not edit: typing
    // into it would break the columns and what Clear takes away. A day's
    // tape runs to thousands of entries, so it is a view made for long logs.
    view_ = new TapeView(this);
    view_->setObjectName("TapeRTB");
    view_->setAccessibleName("Tape");
    view_->verticalScrollBar()->setAccessibleName("Scroll the tape up and down");
    view_->horizontalScrollBar()->setAccessibleName("Scroll the tape sideways");
    QFont font(MonoFace, 12);
    font.setBold(true);
    view_->setFont(font);
    SetColours(*view_, {{QPalette::Base, QColor(255, 255, 128)}});
    setTabOrder(printButton_, clearButton_);
    setTabOrder(clearButton_, view_);
    view_->setGeometry(0, printButton_->height(), width(), std::max(0, height() - printButton_->height()));
    new WindowKeys(*this, [this] {
        hide();
        emit hiddenByEscape();
    });
}

void TapeForm::Append(const TapeEntry& entry) { view_->Append(entry); }

std::unique_ptr<QTextDocument> TapeForm::PrintedTape() const {
    const TapeLog& log = view_->Log();
    if (!view_->HasSelection()) return TapeDocument(log, view_->font());
    return TapeDocumentPart(log, view_->font(), view_->SelectionStart(), view_->SelectionEnd());
}

// Printing goes straight to the default printer. Without one there is
// nowhere to print to, and the user is told so rather than left guessing.
void TapeForm::PrintOnPaper() {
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
    view_->Clear();
    emit spoken("Tape cleared");
}

void TapeForm::resizeEvent(QResizeEvent*) {
    view_->resize(width(), std::max(0, height() - printButton_->height()));
}

void TapeForm::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

}  // namespace kelvo

#include "moc_tape_form.cpp"
