#include "windows/tape_form.h"

#include "widgets/design.h"
#include "windows/tape_document.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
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
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 192, 128));
    setPalette(palette);

    TPrintCmd = new QPushButton("Print", this);
    TPrintCmd->setObjectName("TPrintCmd");
    TPrintCmd->setGeometry(0, 0, 50, 22);
    connect(TPrintCmd, &QPushButton::clicked, this, &TapeForm::TPrintCmd_Click);
    TClearCmd = new QPushButton("Clear", this);
    TClearCmd->setObjectName("TClearCmd");
    TClearCmd->setGeometry(49, 0, 43, 22);
    connect(TClearCmd, &QPushButton::clicked, this, &TapeForm::TClearCmd_Click);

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
    QPalette tapePalette = TapeRTB->palette();
    tapePalette.setColor(QPalette::Base, QColor(255, 255, 128));
    TapeRTB->setPalette(tapePalette);
    setTabOrder(TPrintCmd, TClearCmd);
    setTabOrder(TClearCmd, TapeRTB);
    TapeRTB->setGeometry(0, TPrintCmd->height(), width(), std::max(0, height() - TPrintCmd->height()));
}

void TapeForm::TapePrint(const TapeEntry& entry) { TapeRTB->Append(entry); }

void TapeForm::PrintTape(QPrinter& printer) const {
    const auto document = TapeRTB->HasSelection() ? SelectedTapeDocument(*TapeRTB) : TapeDocument(*TapeRTB);
    document->print(&printer);
}

// Printing goes straight to the default printer. Without one there is
// nowhere to print to, and the user is told so rather than left guessing.
void TapeForm::TPrintCmd_Click() {
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) {
        QMessageBox box(QMessageBox::NoIcon, windowTitle(),
                        "No printer is installed. Install a printer to print the tape.", QMessageBox::Ok, this);
        box.setObjectName("NoPrinterBox");
        box.exec();
        return;
    }
    QPrinter printer(target, QPrinter::HighResolution);
    PrintTape(printer);
}

// The tape takes no typing, so its latest entry is always its end: Clear
// empties it.
void TapeForm::TClearCmd_Click() { TapeRTB->Clear(); }

void TapeForm::resizeEvent(QResizeEvent*) {
    TapeRTB->resize(width(), std::max(0, height() - TPrintCmd->height()));
}

void TapeForm::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

}  // namespace kelvo
