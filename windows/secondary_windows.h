// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's secondary windows, one instance each, created on first
// use. A window closed by the user is gone; the next use makes a fresh one,
// filled from the calculator's state so it never shows stale or design texts.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace kelvo {

class AboutForm;
class Calculator;
class RegisterListForm;
class StackForm;
class StatisticsForm;
class TapeForm;

class SecondaryWindows : public QObject {
    Q_OBJECT
public:
    SecondaryWindows(QWidget* mainWindow, const Calculator& calculator)
        : mainWindow_(mainWindow), calculator_(calculator) {}

    StackForm& Stack();
    TapeForm& Tape();
    StatisticsForm& Statistics();
    AboutForm& About();
    RegisterListForm& RegisterList();

    // Whether a window exists now, without creating it.
    bool HasStatistics() const { return !statistics_.isNull(); }
    bool HasRegisterList() const { return !registerList_.isNull(); }

    // The stack and statistics windows that exist show the calculator's values now.
    void ShowValues();

    void CloseAll();

signals:
    // The user closed the tape with its close box.
    void tapeClosed();
    // The user hid the tape with Escape.
    void tapeHidden();
    // The Statistics key pressed in the statistics window.
    void statisticsKeyPressed();
    // A line a secondary window has for a screen reader to say.
    void spoken(const QString& text);

private:
    void ShowStack();
    void ShowStatistics();

    QWidget* mainWindow_;
    const Calculator& calculator_;
    QPointer<StackForm> stack_;
    QPointer<TapeForm> tape_;
    QPointer<StatisticsForm> statistics_;
    QPointer<AboutForm> about_;
    QPointer<RegisterListForm> registerList_;
    bool statisticsOpenedBefore_ = false;
    bool aboutOpenedBefore_ = false;
    bool registerListOpenedBefore_ = false;
};

}  // namespace kelvo
