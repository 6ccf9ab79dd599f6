// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's secondary windows, one instance each, created on first
// use. A window closed by the user is gone; the next use makes a fresh one,
// filled with the latest values so it never shows stale or design texts.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>

class QWidget;

namespace kelvo {

class AboutForm;
class RegisterListForm;
class StackForm;
class StatisticsForm;
class TapeForm;

class SecondaryWindows : public QObject {
    Q_OBJECT
public:
    explicit SecondaryWindows(QWidget* mainWindow) : mainWindow_(mainWindow) {}

    StackForm& Stack();
    TapeForm& Tape();
    StatisticsForm& Statistics();
    AboutForm& About();
    RegisterListForm& RegisterList();

    // Whether a window exists now, without creating it.
    bool HasStack() const { return !stack_.isNull(); }
    bool HasTape() const { return !tape_.isNull(); }
    bool HasStatistics() const { return !statistics_.isNull(); }
    bool HasAbout() const { return !about_.isNull(); }
    bool HasRegisterList() const { return !registerList_.isNull(); }

    // Write the labels, creating the window hidden if needed, and keep them
    // for a window made afresh later.
    void ShowStackLabels(const QString& x, const QString& y, const QString& z, const QString& t, const QString& lastX);
    void ShowStatisticsLabels(const QString& total, const QString& count, const QString& average);

    void CloseAll();

signals:
    // The user closed the tape with its close box.
    void tapeClosed();
    // The user hid the tape with Escape.
    void tapeHidden();

private:
    QWidget* mainWindow_;
    QPointer<StackForm> stack_;
    QPointer<TapeForm> tape_;
    QPointer<StatisticsForm> statistics_;
    QPointer<AboutForm> about_;
    QPointer<RegisterListForm> registerList_;
    std::optional<std::array<QString, 5>> stackLabels_;
    std::optional<std::array<QString, 3>> statisticsLabels_;
    bool statisticsOpenedBefore_ = false;
    bool aboutOpenedBefore_ = false;
    bool registerListOpenedBefore_ = false;
};

}  // namespace kelvo
