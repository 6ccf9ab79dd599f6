// Kelvo's Calculator: reads the command line and starts the main window.
#include "mainwindow/calculator_window.h"
#include "mainwindow/command_line.h"
#include "mainwindow/settings.h"
#include "mainwindow/termination.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kelvo::ApplicationName);
    QApplication::setApplicationVersion(QStringLiteral(KELVO_VERSION));
    if (const auto exitCode = kelvo::HandleCommandLine(QApplication::arguments())) return *exitCode;

    // The design's Windows fonts, mapped to faces with the same metrics.
    QFont::insertSubstitution(kelvo::DesignFontFamily, "Liberation Sans");
    QFont::insertSubstitution("MS Serif", "Liberation Serif");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");

    kelvo::CalculatorWindow window;
    kelvo::CloseOnTerminationSignals(window);
    window.show();
    return QApplication::exec();
}
