// The program's command line: help and version print and exit, anything
// unknown is refused with exit code 2 before a window opens.
#include <QProcess>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

    struct Run {
        int exitCode;
        QString out;
        QString err;
    };

    static Run Start(const QStringList& arguments) {
        QProcess process;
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

private slots:
    void versionPrintsTheVersion() {
        const Run run = Start({"--version"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QString("Kelvo's Calculator 1.0.20\n"));
    }

    void helpListsTheOptions() {
        const Run run = Start({"--help"});
        QCOMPARE(run.exitCode, 0);
        for (const char* listed : {"--version", "--help", "--registers <file>", "--registers-in-data-folder",
                                   "Backspace", "Escape, Delete", "Ctrl+C", "Ctrl+V"})
            QVERIFY2(run.out.contains(listed), listed);
    }

    void unknownInputIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'";
        QTest::newRow("stray argument") << QStringList{"numbers.txt"} << "unexpected argument 'numbers.txt'";
        QTest::newRow("register file without a name") << QStringList{"--registers"} << "Missing value after '--registers'";
        QTest::newRow("two register places") << QStringList{"--registers", "r", "--registers-in-data-folder"}
                                             << "--registers and --registers-in-data-folder exclude each other";
    }

    void unknownInputIsRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const Run run = Start(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QVERIFY(run.err.contains("--help"));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
