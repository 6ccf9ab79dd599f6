// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: help and version print and exit, anything
// unknown is refused with exit code 2 before a window opens, and all of it
// works with no display at all, where starting the window fails in one line.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

    struct Run {
        int exitCode;
        QString out;
        QString err;
    };

    // As over ssh with no display forwarded: nothing tells Qt where a window could go.
    static QProcessEnvironment NoDisplay() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            environment.remove(name);
        return environment;
    }

    // An empty folder: the register files named below are in folders under it that do not
    // exist, and as XDG_RUNTIME_DIR it holds no Wayland display.
    QTemporaryDir scratch_;

    static Run Start(const QStringList& arguments,
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                     const QString& outputFile = {}) {
        QProcess process;
        process.setProcessEnvironment(environment);
        if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
        process.start(KELVO_PROGRAM, arguments);
        // A window would keep the process running; these must all end on their own.
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
            return {-1, {}, "did not end: a window opened"};
        }
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    static void AddEnvironments() {
        QTest::addColumn<bool>("display");
        QTest::newRow("offscreen") << true;
        QTest::newRow("no display") << false;
    }

private slots:
    void versionPrintsTheVersion_data() { AddEnvironments(); }
    void versionPrintsTheVersion() {
        QFETCH(bool, display);
        for (const char* option : {"--version", "-v"}) {
            const Run run = display ? Start({option}) : Start({option}, NoDisplay());
            QCOMPARE(run.exitCode, 0);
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
            QVERIFY(run.out.startsWith("Usage: "));
            for (const char* listed : {"--version", "--help", "--registers <file>", "--registers-in-data-folder",
                                       "Backspace", "Escape, Delete", "Ctrl+C", "Ctrl+V", "Alt+S", "Ctrl+Z"})
                QVERIFY2(run.out.contains(listed), listed);
        }
    }

    // A full disk under a redirected answer is a failure a script can see.
    void aFailedWriteOfTheAnswerIsExitCodeOne_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("reason");
        QTest::newRow("help") << "--help" << "cannot write the help: No space left on device";
        QTest::newRow("version") << "--version" << "cannot write the version: No space left on device";
    }
    void aFailedWriteOfTheAnswerIsExitCodeOne() {
        QFETCH(QString, option);
        QFETCH(QString, reason);
        if (!QFile::exists("/dev/full")) QSKIP("no /dev/full here to fill");
        const Run run = Start({option}, NoDisplay(), "/dev/full");
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QCOMPARE(run.err.count('\n'), 1);
    }

    // One line on standard error, exit code 1: no abort, no core dump. A
    // Wayland display with nobody behind it fails the same way whether or
    // not Qt's Wayland plugin is installed here.
    void withoutADisplayTheWindowRefusesInOneLine_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("reason");
        QTest::newRow("none set") << QString() << QString() << "DISPLAY is not set";
        QTest::newRow("no server") << ":9999" << QString() << "cannot open the display ':9999'";
        QTest::newRow("Wayland without X") << QString() << "wayland-kelvo-gone"
                                           << "Wayland display 'wayland-kelvo-gone'";
    }
    void withoutADisplayTheWindowRefusesInOneLine() {
        QFETCH(QString, display);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, reason);
        QProcessEnvironment environment = NoDisplay();
        if (!display.isEmpty()) environment.insert("DISPLAY", display);
        if (!waylandDisplay.isEmpty()) environment.insert("WAYLAND_DISPLAY", waylandDisplay);
        environment.insert("XDG_RUNTIME_DIR", scratch_.path());
        const Run run = Start({}, environment);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QVERIFY(run.err.contains("--help and --version work without one"));
    }

    void unknownInputIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'";
        QTest::newRow("stray argument") << QStringList{"numbers.txt"} << "unexpected argument 'numbers.txt'";
        QTest::newRow("after help") << QStringList{"--help", "--bogus"} << "Unknown option 'bogus'";
        QTest::newRow("Qt's own options are not taken") << QStringList{"-platform", "xcb"} << "Unknown option 'platform'";
        QTest::newRow("dashes alone") << QStringList{"--"} << "Unknown option '--'";
        QTest::newRow("register file without a name") << QStringList{"--registers"} << "Missing value after '--registers'";
        QTest::newRow("two register places") << QStringList{"--registers=r", "--registers-in-data-folder"}
                                             << "--registers and --registers-in-data-folder exclude each other";
        // An empty argument is nobody's short name.
        QTest::newRow("empty argument") << QStringList{""} << "unexpected empty argument ''";
        QTest::newRow("empty argument before a register file")
            << QStringList{"", "--registers", "r"} << "unexpected empty argument ''";
        QTest::newRow("empty argument after the data folder")
            << QStringList{"--registers-in-data-folder", ""} << "unexpected empty argument ''";
        // Registers that could not be saved at exit are refused at start.
        QTest::newRow("empty register file") << QStringList{"--registers", ""} << "empty <file> after '--registers'";
        QTest::newRow("empty register file after =") << QStringList{"--registers="}
                                                     << "empty <file> after '--registers'";
        QTest::newRow("register file that is a folder's name")
            << QStringList{"--registers", scratch_.path() + "/"} << "no file name in '" + scratch_.path() + "/'";
        QTest::newRow("register file in no folder") << QStringList{"--registers", scratch_.path() + "/gone/r"}
                                                    << "no such folder: '" + scratch_.path() + "/gone'";
        QTest::newRow("register file in no folder, after =")
            << QStringList{"--registers=" + scratch_.path() + "/gone/r"}
            << "no such folder: '" + scratch_.path() + "/gone'";
        QTest::newRow("register file under a file") << QStringList{"--registers", "/dev/null/r"}
                                                    << "no such folder: '/dev/null'";
    }

    void unknownInputIsRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        for (const QProcessEnvironment& environment : {QProcessEnvironment::systemEnvironment(), NoDisplay()}) {
            const Run run = Start(arguments, environment);
            QCOMPARE(run.exitCode, 2);
            QVERIFY2(run.err.contains(reason), qPrintable(run.err));
            QVERIFY(run.err.contains("--help"));
            QCOMPARE(run.out, QString());
        }
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
