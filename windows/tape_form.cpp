#include "tape_form.h"

#include "number_text.h"

#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

namespace kelvo {

TapeForm::TapeForm(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("TapeForm");
    setWindowTitle("Calculator - Tape");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(225, 368);
    TPrintCmd = new QPushButton("Print", this);
    TPrintCmd->setObjectName("TPrintCmd");
    TPrintCmd->setGeometry(0, 0, 50, 22);
    TClearCmd = new QPushButton("Clear", this);
    TClearCmd->setObjectName("TClearCmd");
    TClearCmd->setGeometry(49, 0, 43, 22);
    TapeRTB = new QTextEdit(this);
    TapeRTB->setObjectName("TapeRTB");
    TapeRTB->setGeometry(0, TPrintCmd->height(), width(), height() - TPrintCmd->height());
}

void TapeForm::TapePrint(const QString& TP, const QString& Sn, bool ul) {
    QTextCursor cursor = TapeRTB->textCursor();
    QTextCharFormat format;
    format.setFontUnderline(ul);
    format.setForeground(Qt::black);
    cursor.insertText("\n" + Sn, format);
    if (LeadingValue(TP.toStdString()) < 0) format.setForeground(QColor(255, 0, 0));
    cursor.insertText(xTFormat(TP, Sn), format);
    TapeEndPos = cursor.position();
    TapeRTB->setTextCursor(cursor);
}

QString TapeForm::xTFormat(const QString& x, const QString& lSn) {
    const qsizetype width = 20 - lSn.size();
    return x.size() >= width ? x : QString(width - x.size(), ' ') + x;
}

}  // namespace kelvo
