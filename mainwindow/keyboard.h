// The keyboard: a hidden input box that holds the focus while the window is
// open and hands each typed character to the window's key table lookup.
#pragma once

#include <QLineEdit>

namespace kelvo {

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
