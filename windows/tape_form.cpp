#include "windows/tape_form.h"

#include "widgets/design.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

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
    // tape runs to thousands of entries, so the widget is one made for long
    // logs (it lays out only the lines in view) and keeps no undo history.
    TapeRTB = new QPlainTextEdit(this);
    TapeRTB->setObjectName("TapeRTB");
    TapeRTB->setUndoRedoEnabled(false);
    TapeRTB->setAccessibleName("Tape");
    TapeRTB->verticalScrollBar()->setAccessibleName("Scroll the tape up and down");
    TapeRTB->horizontalScrollBar()->setAccessibleName("Scroll the tape sideways");
    TapeRTB->setReadOnly(true);
    TapeRTB->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    TapeRTB->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(MonoFace, 12);
    font.setBold(true);
    TapeRTB->setFont(font);
    TapeRTB->document()->setDefaultFont(font);
    QPalette tapePalette = TapeRTB->palette();
    tapePalette.setColor(QPalette::Base, QColor(255, 255, 128));
    TapeRTB->setPalette(tapePalette);
    setTabOrder(TPrintCmd, TClearCmd);
    setTabOrder(TClearCmd, TapeRTB);
    TapeRTB->setGeometry(0, TPrintCmd->height(), width(), std::max(0, height() - TPrintCmd->height()));
}

// Entries always go at the end, whatever the user has selected, so a
// selection is never overwritten and the log keeps its order.
void TapeForm::TapePrint(const TapeEntry& entry) {
    QTextCursor cursor(TapeRTB->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFontUnderline(entry.Underlined);
    format.setForeground(QColor(0, 0, 0));
    // One change for the whole entry, spanning the line break: the widget
    // then lays out no line it does not show.
    cursor.beginEditBlock();
    cursor.insertText("\n" + QString::fromStdString(entry.Label), format);
    if (entry.Negative) format.setForeground(QColor(255, 0, 0));
    cursor.insertText(QString::fromStdString(entry.NumberColumn()), format);
    cursor.endEditBlock();
    TapeEndPos = cursor.position();
    if (!TapeRTB->textCursor().hasSelection()) TapeRTB->setTextCursor(cursor);
}

void TapeForm::PrintTape(QPrinter& printer) const {
    const QTextCursor selection = TapeRTB->textCursor();
    if (!selection.hasSelection()) {
        TapeRTB->document()->print(&printer);
        return;
    }
    QTextDocument part;
    part.setDefaultFont(TapeRTB->document()->defaultFont());
    QTextCursor(&part).insertFragment(selection.selection());
    part.print(&printer);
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

// Removes the tape up to the latest entry. The position outlives a Clear, so
// it is held to the tape's present end.
void TapeForm::TClearCmd_Click() {
    QTextCursor cursor(TapeRTB->document());
    const int end = TapeRTB->document()->characterCount() - 1;
    cursor.setPosition(std::min(TapeEndPos, end), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void TapeForm::resizeEvent(QResizeEvent*) {
    TapeRTB->resize(width(), std::max(0, height() - TPrintCmd->height()));
}

void TapeForm::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

}  // namespace kelvo
