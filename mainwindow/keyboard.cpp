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

InputSink::InputSink(Calculator& calculator, QWidget* parent) : QLineEdit("InText", parent), calculator_(calculator) {
    setObjectName("InText");
}

void InputSink::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = event->text();
    const int code = enter ? 13 : (text.size() == 1 ? text.at(0).unicode() : 0);
    if (code != 0 && InText_KeyPress(code, calculator_)) emit keyHandled();
    // The box handles the key as any text box does, but nothing reads what it
    // holds and it is never seen: it keeps none of it, or a day's typing
    // would make every key slower (the whole text laid out again) and the
    // program bigger (the text and its undo history).
    QLineEdit::keyPressEvent(event);
    if (!QLineEdit::text().isEmpty()) clear();
}

}  // namespace kelvo
