#include "keyboard.h"

#include "calculator.h"

#include <QKeyEvent>

namespace kelvo {

bool InText_KeyPress(int code, Calculator& calculator) {
    switch (code) {
    case 13: calculator.EnterImg_Click(); return true;
    case '.': calculator.DPImg_Click(); return true;
    case '*': calculator.MultiplyImg_Click(); return true;
    case '+': calculator.PlusImg_Click(); return true;
    case '-': calculator.MinusImg_Click(); return true;
    case '/': calculator.DivideImg_Click(); return true;
    default:
        if (code >= '0' && code <= '9') {
            calculator.NumberImg_Click(code - '0');
            return true;
        }
        return false;
    }
}

KeyHandler CommandKeyHandler(const QKeyEvent& event) {
    // Not every platform binds the keyboards' own Copy and Paste keys.
    if (event.matches(QKeySequence::Copy) || event.key() == Qt::Key_Copy) return &Calculator::CopyX;
    if (event.matches(QKeySequence::Paste) || event.key() == Qt::Key_Paste) return &Calculator::PasteX;
    if (event.modifiers() & ~Qt::KeypadModifier) return nullptr;
    switch (event.key()) {
    case Qt::Key_Backspace: return &Calculator::ClrImg_Click;
    case Qt::Key_Escape:
    case Qt::Key_Delete: return &Calculator::CeImg_Click;
    default: return nullptr;
    }
}

InputSink::InputSink(Calculator& calculator, QWidget* parent) : QLineEdit("InText", parent), calculator_(calculator) {
    setObjectName("InText");
}

void InputSink::keyPressEvent(QKeyEvent* event) {
    // The box's own editing of these keys would only change its hidden text:
    // they go on to the window, which runs them wherever the focus is.
    if (CommandKeyHandler(*event)) {
        event->ignore();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = event->text();
    const int code = enter ? 13 : (text.size() == 1 ? text.at(0).unicode() : 0);
    if (code != 0 && InText_KeyPress(code, calculator_)) emit keyHandled();
    // The character still goes into the box, as typing into any text box does.
    QLineEdit::keyPressEvent(event);
}

}  // namespace kelvo
