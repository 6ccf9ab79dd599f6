// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the calculator's named controls stand, "Name x y width height"
// a line in window pixels, so the real-window suites click what they name.
#include "storage/register_file_place.h"
#include "mainwindow/calculator_window.h"
#include "widgets/design.h"
#include "windows/about_form.h"
#include "windows/stack_form.h"
#include "windows/statistics_form.h"
#include "windows/tape_form.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

namespace {

// Every named widget of a window (not of the windows it owns, nor Qt's own
// parts of a control), its rect taken to the window's coordinates, shown or not.
void PrintControls(QTextStream& out, QWidget& window, const QString& prefix) {
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith("qt_") || control->window() != &window) continue;
        const QPoint corner = control->mapTo(&window, QPoint(0, 0));
        out << prefix << name << ' ' << corner.x() << ' ' << corner.y() << ' '
            << control->width() << ' ' << control->height() << '\n';
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // Places at one device pixel per pixel, whatever display or scale the
    // caller runs under.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    // Homes of its own, so no user's settings or registers are read or written.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "control_places: no temporary folder\n");
        return 1;
    }
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toUtf8());

    QApplication app(argc, argv);
    QApplication::setApplicationName(kelvo::ApplicationName);
    kelvo::RegisterFilePlace registers;
    registers.path = home.filePath(QString::fromStdString(registers.path)).toStdString();
    kelvo::CalculatorWindow window(registers);

    QTextStream out(stdout);
    PrintControls(out, window, QString());
    kelvo::SecondaryWindows& windows = window.secondaryWindows();
    PrintControls(out, windows.Stack(), "Stack.");
    PrintControls(out, windows.Tape(), "Tape.");
    PrintControls(out, windows.Statistics(), "Statistics.");
    PrintControls(out, windows.About(), "About.");
    out.flush();
    windows.CloseAll();
    return 0;
}
