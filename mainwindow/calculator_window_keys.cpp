// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keyboard: the keys of the key table from whichever
// control has the focus, Space (and Enter on a unit box) on the controls
// that are not keys, and F2 to hear X again.
#include "mainwindow/calculator_window.h"

#include "mainwindow/surface_controls.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace kelvo {
namespace {

// The key of the table that a keyboard key presses by its name (Backspace,
// Ctrl+C) or by the character it types (digits, operators, Enter); nullptr
// for none.
const KeyRow* KeyOf(const QKeyEvent& event) {
    Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Shift is part of a symbol on most layouts (% is Shift+5): Alt+% is
    // named without it. A letter keeps it, as Alt+Shift+A is no Alt+A.
    const int code = event.key();
    if (code > Qt::Key_Space && code <= Qt::Key_AsciiTilde && !(code >= Qt::Key_A && code <= Qt::Key_Z))
        modifiers &= ~Qt::ShiftModifier;
    const QKeySequence named(QKeyCombination(modifiers, Qt::Key(code)));
    if (const KeyRow* key = FindPressedKey(named.toString(QKeySequence::PortableText).toStdString())) return key;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return FindTypedKey('\r');
    // With Ctrl or Alt held a letter is a command, not a character.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) return nullptr;
    const QString text = event.text();
    return text.size() == 1 ? FindTypedKey(text.at(0).unicode()) : nullptr;
}

bool IsSpaceOrEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

}  // namespace

// Every control that leaves a key unused passes it on to the window: the
// title buttons, the title line and the decimal-places bar take none of
// the calculator's keys.
void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    if (const KeyRow* key = KeyOf(*event)) {
        PressKey(*key);
        return;
    }
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        SayX();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Once the event loop is back, after the focus has come to its control: a
// reader ignores what a control says before it has heard of its focus.
void CalculatorWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, &CalculatorWindow::SayX);
    QWidget::changeEvent(event);
}

void CalculatorWindow::PressKey(const KeyRow& key) {
    if (key.handler) {
        Drive(key.handler);
        return;
    }
    // The controls of the window: a window opened from the keyboard takes
    // the focus, so the user lands in it.
    keyboardPress_ = true;
    switch (key.key) {
    case Key::Off: SwitchOff(); break;
    case Key::About: ShowAbout(); break;
    case Key::Tape: ToggleTape(); break;
    case Key::Statistics: ToggleStatistics(); break;
    case Key::Stack: ToggleStack(); break;
    case Key::RegisterList: OpenRegisterList(); break;
    case Key::Minimise: Minimise(); break;
    // As a click on the bar's arrow: the bar moves, and its change sets the places.
    case Key::MorePlaces: findChild<QScrollBar*>("DPScroll")->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Key::FewerPlaces: findChild<QScrollBar*>("DPScroll")->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    default: qFatal("The key %s has neither a handler nor a control of the window", key.control);
    }
    keyboardPress_ = false;
}

bool CalculatorWindow::FilterControlKeys(QObject* watched, QEvent* event) {
    // Only the unit boxes are Tab stops; the others take typing whenever they have the focus.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && !(box->focusPolicy() & Qt::TabFocus)) box = nullptr;
    if (box && event->type() == QEvent::FocusIn) {
        // Coming back to the window leaves the box as it was; any way in but
        // a click (Tab, a screen reader's focus) makes it a control.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::MouseFocusReason && tabbedBox_ == box) tabbedBox_ = nullptr;
        if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            tabbedBox_ = box;
    }
    // After a click into it, a box is for typing into; a reader's press is
    // no click of the user's.
    if (box && event->type() == QEvent::MouseButtonPress && event->spontaneous() && tabbedBox_ == box)
        tabbedBox_ = nullptr;
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Alt keys are the calculator's wherever the focus is: no control of the
    // window has a use for them, and the bar would take Alt+Down as Down.
    if (key.modifiers() & Qt::AltModifier) {
        if (const KeyRow* row = KeyOf(key)) {
            PressKey(*row);
            return true;
        }
    }

    if (box && box == tabbedBox_) {
        if (IsSpaceOrEnter(key)) {
            const SurfaceControl* row = RowOf(box);
            if (!key.isAutoRepeat() && row->onClick) row->onClick(*this);
            return true;
        }
        if (const KeyRow* row = KeyOf(key)) {
            PressKey(*row);
            return true;
        }
        // Other characters do nothing, as anywhere else; Tab and the arrows move on.
        return !key.text().isEmpty() && key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab;
    }
    // Enter stays the calculator's: after a visit to another window the
    // focus comes back to these buttons, and a number keyed there goes on.
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && key.key() == Qt::Key_Space) {
        if (!key.isAutoRepeat()) {
            keyboardPress_ = true;
            button->click();
            keyboardPress_ = false;
        }
        return true;
    }
    return false;
}

void CalculatorWindow::ComeToKeyboardUser(QWidget& window) {
    if (!keyboardPress_) return;
    window.raise();
    window.activateWindow();
}

}  // namespace kelvo
