// Kelvo's Calculator: reads the command line and starts the main window.
#include "calculator_window.h"
#include "command_line.h"
#include "settings.h"
#include "termination.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(kelvo::ApplicationName);
    QApplication::setApplicationVersion(QStringLiteral(KELVO_VERSION));
    kelvo::RegisterFilePlace registers;
    if (const auto exitCode = kelvo::HandleCommandLine(QApplication::arguments(), registers)) return *exitCode;

    // The design's Windows fonts, mapped to faces with the same metrics.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("MS Serif", "Liberation Serif");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");

    kelvo::CalculatorWindow window(registers);
    kelvo::CloseOnTerminationSignals(window);
    window.show();
    return QApplication::exec();
}
