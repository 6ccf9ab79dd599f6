#include "mainwindow/keyboard.h"

#include <QKeyEvent>

namespace kelvo {

InputSink::InputSink(QWidget* parent) : QLineEdit("InText", parent) { setObjectName("InText"); }

void InputSink::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = event->text();
    const int code = enter ? 13 : (text.size() == 1 ? text.at(0).unicode() : 0);
    if (code != 0) emit characterTyped(code);
    // The character still goes into the box, as typing into any text box does.
    QLineEdit::keyPressEvent(event);
}

}  // namespace kelvo
