// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up and memory: the smallest Qt Widgets program that
// shows a window, built and started exactly as the calculator is.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label("Kelvo's Calculator");
    label.show();
    return QApplication::exec();
}
