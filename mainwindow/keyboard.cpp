#include "mainwindow/keyboard.h"

#include "engine/key_table.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace kelvo {

const KeyRow* PressedKey(const QKeyEvent& event) {
    const QKeySequence key(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    return FindPressedKey(key.toString(QKeySequence::PortableText).toStdString());
}

InputSink::InputSink(QWidget* parent) : QLineEdit("InText", parent) { setObjectName("InText"); }

void InputSink::keyPressEvent(QKeyEvent* event) {
    // The box's own editing of these keys would only change its hidden text:
    // they go on to the window, which runs them wherever the focus is.
    if (PressedKey(*event)) {
        event->ignore();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = event->text();
    const int code = enter ? 13 : (text.size() == 1 ? text.at(0).unicode() : 0);
    if (code != 0) emit characterTyped(code);
    // The character still goes into the box, as typing into any text box does.
    QLineEdit::keyPressEvent(event);
}

}  // namespace kelvo
