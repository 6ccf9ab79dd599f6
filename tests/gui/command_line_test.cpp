// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: help and version print and exit, anything
// unknown is refused with exit code 2 before a window opens, and all of it
// works with no display at all, where starting the window fails in one line.
#include <QProcess>
#include <QTest>

// Each test runs the built program, named by the KELVO_PROGRAM macro, as a child process and
// judges it only by its exit code and its standard output and error.
class CommandLineTest : public QObject {
    Q_OBJECT

    struct Run {
        // Holds -1 when the program had to be killed, a value that none of the expected codes 0, 1
        // or 2 match, so every such run fails its comparison.
        int exitCode;
        QString out;
        // In a killed run this holds the reason text instead of anything the program wrote, so
        // that reason is what a failing check shows.
        QString err;
    };

    // As over ssh with no display forwarded: nothing tells Qt where a window could go.
    static QProcessEnvironment NoDisplay() {
        // Starts from the runner's own environment, so everything apart from the four removed
        // variables, such as PATH, still reaches the program.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM is removed as well, so a platform set for the test run cannot stand in
        // for the missing display.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            environment.remove(name);
        return environment;
    }

    static Run Start(const QStringList& arguments,
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        QProcess process;
        process.setProcessEnvironment(environment);
        // The child inherits the given environment in place of the test process's own, which lets
        // each row decide whether a display is visible.
        process.start(KELVO_PROGRAM, arguments);
        // A window would keep the process running; these must all end on their own.
        if (!process.waitForFinished(10000)) {
            process.kill();
            // Waits again after the kill so the child has ended before the QProcess goes out of
            // scope.
            process.waitForFinished();
            return {-1, {}, "did not end: a window opened"};
        }
        // Both streams are read only after the process has ended and are decoded as UTF-8, so each
        // field holds everything the program wrote.
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Gives a test two rows: true runs with the runner's environment and false with the display
    // variables removed, so each option is checked both ways.
    static void AddEnvironments() {
        QTest::addColumn<bool>("display");
        QTest::newRow("offscreen") << true;
        QTest::newRow("no display") << false;
    }

private slots:
    void versionPrintsTheVersion_data() { AddEnvironments(); }
    void versionPrintsTheVersion() {
        QFETCH(bool, display);
        // Both spellings are checked in every row, and each spelling must give the same single
        // line.
        for (const char* option : {"--version", "-v"}) {
            const Run run = display ? Start({option}) : Start({option}, NoDisplay());
            QCOMPARE(run.exitCode, 0);
            // An exact match including the trailing newline, so any change to the version or its
            // wording must be made here as well.
            QCOMPARE(run.out, QString("Kelvo's Calculator 1.0.20\n"));
            QCOMPARE(run.err, QString());
        }
    }

    void helpListsTheOptions_data() { AddEnvironments(); }
    void helpListsTheOptions() {
        QFETCH(bool, display);
        for (const char* option : {"--help", "-h"}) {
            const Run run = display ? Start({option}) : Start({option}, NoDisplay());
            QCOMPARE(run.exitCode, 0);
            // Besides the options, the help text must list the editing and clipboard keys, which
            // the keyboard tests exercise in the window.
            QVERIFY(run.out.startsWith("Usage: "));
            for (const char* listed : {"--version", "--help", "--registers <file>", "--registers-in-data-folder",
                                       "Backspace", "Escape, Delete", "Ctrl+C", "Ctrl+V"})
                QVERIFY2(run.out.contains(listed), listed);
        }
    }

    // One line on standard error, exit code 1: no abort, no core dump.
    void withoutADisplayTheWindowRefusesInOneLine_data() {
        // An empty display value means DISPLAY is left unset, not set to an empty string.
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("reason");
        QTest::newRow("none set") << QString() << "DISPLAY is not set";
        QTest::newRow("no server") << ":9999" << "cannot open the display ':9999'";
    }
    void withoutADisplayTheWindowRefusesInOneLine() {
        QFETCH(QString, display);
        QFETCH(QString, reason);
        QProcessEnvironment environment = NoDisplay();
        // In the "none set" row this leaves the program with none of the four display variables at
        // all.
        if (!display.isEmpty()) environment.insert("DISPLAY", display);
        // With no arguments the program goes on to open its window, which is the step that has to
        // fail here.
        const Run run = Start({}, environment);
        QCOMPARE(run.exitCode, 1);
        // Exactly one newline in the error output, which is the one-line promise.
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QVERIFY(run.err.contains("--help and --version work without one"));
    }

    void unknownInputIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'";
        QTest::newRow("stray argument") << QStringList{"numbers.txt"} << "unexpected argument 'numbers.txt'";
        // Help on its own exits 0, but a bad option anywhere after it still wins, so help must not
        // be printed before the whole line has been checked.
        QTest::newRow("after help") << QStringList{"--help", "--bogus"} << "Unknown option 'bogus'";
        // Qt would normally take -platform for itself; here it is refused like any other option
        // and named without its dash.
        QTest::newRow("Qt's own options are not taken") << QStringList{"-platform", "xcb"} << "Unknown option 'platform'";
        // A lone "--" is reported as an option rather than accepted as the end of the options.
        QTest::newRow("dashes alone") << QStringList{"--"} << "Unknown option '--'";
        QTest::newRow("register file without a name") << QStringList{"--registers"} << "Missing value after '--registers'";
        // The "=" form gives the file name in the same argument, so the refusal here comes only
        // from combining the two options.
        QTest::newRow("two register places") << QStringList{"--registers=r", "--registers-in-data-folder"}
                                             << "--registers and --registers-in-data-folder exclude each other";
    }

    void unknownInputIsRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        // Every row runs twice, once with the runner's environment and once without a display, and
        // must be refused both times with code 2.
        for (const QProcessEnvironment& environment : {QProcessEnvironment::systemEnvironment(), NoDisplay()}) {
            const Run run = Start(arguments, environment);
            QCOMPARE(run.exitCode, 2);
            QVERIFY2(run.err.contains(reason), qPrintable(run.err));
            QVERIFY(run.err.contains("--help"));
            // Nothing may reach standard output, so even the "after help" row prints no part of
            // the help.
            QCOMPARE(run.out, QString());
        }
    }
};

// The test process needs no window system of its own, since only the child program touches the
// display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
