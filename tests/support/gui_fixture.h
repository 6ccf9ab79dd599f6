// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every offscreen GUI suite needs: settings and the register file in
// temporary folders, and modal boxes that cannot hang a test run.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// Skips the test function, visibly, when a tool of scripts/packages-test.txt is
// missing; fails it instead where KELVO_REQUIRE_PACKAGES says they are all
// installed (scripts/test sets it), since a missing tool is a fault there.
#define KELVO_REQUIRE_TOOL(tool, package)                                                          \
    do {                                                                                           \
        if (!QStandardPaths::findExecutable(tool).isEmpty()) break;                                \
        if (qEnvironmentVariableIsSet("KELVO_REQUIRE_PACKAGES")) QFAIL(tool " (" package ") is missing"); \
        QSKIP(tool " (" package ") is not installed");                                             \
    } while (false)

namespace kelvo::test {

// Clicks the child widget with the given object name, as a user would.
inline void ClickChild(QWidget& parent, const char* name) {
    auto* widget = parent.findChild<QWidget*>(name);
    QVERIFY2(widget, name);
    QTest::mouseClick(widget, Qt::LeftButton);
}

// The window of this object name that the main window has made (a stack,
// tape, statistics or About window), or nothing while it has none: a window
// closed by the user is gone once its deletion has run.
inline QWidget* MadeWindow(const QWidget& main, const char* name) {
    return main.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

// Whether the main window shows the window of this object name.
inline bool WindowShown(const QWidget& main, const char* name) {
    const QWidget* window = MadeWindow(main, name);
    return window && window->isVisible();
}

// The text the label of this object name shows.
inline QString LabelText(const QWidget& parent, const char* name) {
    const auto* label = parent.findChild<QLabel*>(name);
    return label ? label->text() : QString("<no %1>").arg(name);
}

// Points the settings store and the working folder at temporary folders for
// the life of the suite.
class IsolatedFolders {
public:
    IsolatedFolders() {
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        QDir::setCurrent(work_.path());
    }
    QString workPath() const { return work_.path(); }
    QString configPath() const { return config_.path(); }

private:
    QTemporaryDir config_;
    QTemporaryDir work_;
};

namespace detail {

// How many ModalBoxWatchers are alive: while one is, boxes are expected.
inline int& BoxesExpected() {
    static int watchers = 0;
    return watchers;
}

// A modal box or dialog that no watcher expects fails the test function that
// raised it, with its text, and is closed, so a wrong path fails at once
// instead of hanging the run until its timeout.
inline void FailOnUnexpectedBoxes() {
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || BoxesExpected() > 0) return;
        const auto* box = qobject_cast<QMessageBox*>(modal);
        const QString text = box ? box->text() : modal->windowTitle();
        QTest::qFail(qPrintable("a box nobody expected opened: \"" + text + "\""), __FILE__, __LINE__);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    timer->start();
}
Q_COREAPP_STARTUP_FUNCTION(FailOnUnexpectedBoxes)

}  // namespace detail

// Answers every modal message box with OK and keeps its title and text in
// boxes, for the test to check.
class ModalBoxWatcher {
public:
    ModalBoxWatcher() {
        ++detail::BoxesExpected();
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            boxes.append({box->windowTitle(), box->text()});
            box->accept();
        });
        timer_.start();
    }
    ~ModalBoxWatcher() { --detail::BoxesExpected(); }
    ModalBoxWatcher(const ModalBoxWatcher&) = delete;
    ModalBoxWatcher& operator=(const ModalBoxWatcher&) = delete;

    struct Box {
        QString title;
        QString text;
    };
    QList<Box> boxes;

private:
    QTimer timer_;
};

}  // namespace kelvo::test
