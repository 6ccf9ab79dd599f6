// The keyboard: the characters that drive the calculator, taken by a hidden
// input box that holds the focus while the window is open, and the editing
// and clipboard keys, taken by the window wherever its focus is.
#pragma once

#include <QLineEdit>

namespace kelvo {

class Calculator;

// Looks a typed character code up in the keyboard table and runs its key.
// Returns false for characters that have no key.
bool InText_KeyPress(int code, Calculator& calculator);

// The calculator's handler for a key that is not a typed character: Backspace
// (the backspace key), Escape and Delete (Ce), Copy and Paste (Ctrl+C, Ctrl+V
// and the keyboards' own keys). Null for any other key.
using KeyHandler = void (Calculator::*)();
KeyHandler CommandKeyHandler(const QKeyEvent& event);

class InputSink : public QLineEdit {
    Q_OBJECT
public:
    InputSink(Calculator& calculator, QWidget* parent);

signals:
    // A key of the table ran; the window shows its result.
    void keyHandled();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Calculator& calculator_;
};

}  // namespace kelvo
