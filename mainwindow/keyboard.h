// The keyboard: a hidden input box that holds the focus while the window is
// open and hands each typed character to the window's key table lookup, and
// the keys that press a key of the table without typing (Backspace, Ctrl+C).
#pragma once

#include <QLineEdit>

namespace kelvo {

struct KeyRow;

// The key of the table that a keyboard key presses by its name (its pressedBy
// column), ignoring whether it came from the keypad; nullptr for none.
const KeyRow* PressedKey(const QKeyEvent& event);

class InputSink : public QLineEdit {
    Q_OBJECT
public:
    explicit InputSink(QWidget* parent);

signals:
    // A character typed into the box (13 for Enter).
    void characterTyped(int code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kelvo
