// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's context menu (Copy, Select All, Save Tape As…), opened by the
// mouse, or the Menu key or Shift+F10 anywhere in the tape window, and its Ctrl+C:
// what is copied or saved is the tape's plain text, or a PDF of it.
#pragma once

#include <QObject>

class QPoint;

namespace kelvo {

class TapeForm;

class TapeMenu : public QObject {
    Q_OBJECT
public:
    // Puts the menu on the tape's text box; the tape owns it.
    explicit TapeMenu(TapeForm& tape);

    // The selected entries as plain text on the clipboard; nothing selected
    // leaves the clipboard alone.
    void Copy();
    // Asks for a file name and saves the whole tape there; a failure is shown
    // in a message box with its reason.
    void SaveTapeAs();
    // Saves to a file chosen already; false, after the message box, on failure.
    bool SaveTapeTo(const QString& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the menu at a point of the screen; from the keyboard on its first item.
    void ShowMenu(const QPoint& globalPosition, bool fromKeyboard);
    // From the keyboard: the tape takes the focus (from Print, say), and the
    // menu opens once the tape window has the keyboard focus; a key pressed
    // again while it waits opens no second menu.
    void OpenFromKeyboard();
    QPoint KeyboardMenuPosition() const;

    TapeForm& tape_;
    bool menuAwaitsFocus_ = false;
};

}  // namespace kelvo
