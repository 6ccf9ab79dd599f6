// The main window's secondary windows, one instance each, created on first
// use. A window closed with its close box is gone; the next use makes a
// fresh one, as unloading a window discards what it showed.
#pragma once

#include <QPointer>

class QWidget;

namespace kelvo {

class StackForm;
class TapeForm;

class SecondaryWindows {
public:
    explicit SecondaryWindows(QWidget* mainWindow) : mainWindow_(mainWindow) {}

    StackForm& Stack();
    TapeForm& Tape();

    // Whether a window exists now, without creating it.
    bool HasStack() const { return !stack_.isNull(); }
    bool HasTape() const { return !tape_.isNull(); }

    void CloseAll();

private:
    QWidget* mainWindow_;
    QPointer<StackForm> stack_;
    QPointer<TapeForm> tape_;
};

}  // namespace kelvo
