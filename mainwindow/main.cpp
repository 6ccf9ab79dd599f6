// Kelvo's Calculator: reads the command line and starts the main window.
#include "calculator_window.h"
#include "command_line.h"
#include "settings.h"
#include "termination.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kelvo::ApplicationName);
    QApplication::setApplicationVersion(QStringLiteral(KELVO_VERSION));
    if (const auto exitCode = kelvo::HandleCommandLine(QApplication::arguments())) return *exitCode;

    kelvo::CalculatorWindow window;
    kelvo::CloseOnTerminationSignals(window);
    window.show();
    return QApplication::exec();
}
