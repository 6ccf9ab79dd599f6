// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers written while the calculator runs: a burst of changes is written
// once a second at most, a key that changes no register writes nothing, and
// of two calculators the later write to a register is the one kept. Writes
// are counted as the folder sees them: replaces of the register file.
#include "tests/support/gui_fixture.h"

#include "storage/register_file.h"
#include "mainwindow/calculator_window.h"

#include <QElapsedTimer>
#include <QLabel>

#include <cmath>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

using namespace kelvo;

namespace {

// Counts the times a file of the working folder is replaced (renamed over).
// The kernel merges an event with the same one still unread before it, so
// the counter is read often enough to see each: writes come apart.
class ReplaceCounter {
public:
    explicit ReplaceCounter(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd_, folder.toLocal8Bit().constData(), IN_MOVED_TO);
    }
    ~ReplaceCounter() { ::close(fd_); }

    int replaces(const char* name) {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len && std::string(event->name) == name) ++count_;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count_;
    }

private:
    int fd_;
    int count_ = 0;
};

RegisterTable FileRegisters() {
    RegisterTable table{};
    ParseRegisterFileText(ReadRegisterFile(RegisterFileName).bytes, table);
    return table;
}

// Keys as the window gets them: each runs, then the event loop turns.
void Press(CalculatorWindow& w, const std::function<void(Calculator&)>& key) {
    w.Drive(key);
    QCoreApplication::processEvents();
}

void StoreDigit(CalculatorWindow& w, int digit, int registerNumber) {
    Press(w, [digit](Calculator& c) { c.Digit(digit); });
    Press(w, [](Calculator& c) { c.Store(); });
    Press(w, [registerNumber](Calculator& c) { c.Digit(registerNumber / 10); });
    Press(w, [registerNumber](Calculator& c) { c.Digit(registerNumber % 10); });
}

// Past the longest a write waits after a change, with room for a slow disk.
constexpr int WellPastAWrite = 1800;

}  // namespace

class RegisterWriteBehindTest : public QObject {
    Q_OBJECT
    test::IsolatedFolders folders_;

private slots:
    void init() { QFile::remove(RegisterFileName); }

    void aBurstOfStoresIsWrittenAtMostOnceASecond() {
        ReplaceCounter counter(folders_.workPath());
        CalculatorWindow w;
        QElapsedTimer burst;
        burst.start();
        for (int i = 0; i < 1000; ++i) {
            StoreDigit(w, i % 10, 1);
            QTest::qWait(1);
            counter.replaces(RegisterFileName);
        }
        const double seconds = burst.elapsed() / 1000.0;
        QElapsedTimer after;
        after.start();
        while (after.elapsed() < WellPastAWrite) {
            QTest::qWait(10);
            counter.replaces(RegisterFileName);
        }
        QCOMPARE(FileRegisters()[1].value, 9.0);
        const int writes = counter.replaces(RegisterFileName);
        qInfo("1,000 Sto keys over %.1f s: %d writes", seconds, writes);
        QVERIFY(writes >= 1);
        QVERIFY2(writes <= 1 + std::ceil(seconds), qPrintable(QString("%1 writes").arg(writes)));
    }

    void aKeyThatChangesNoRegisterWritesNothing() {
        ReplaceCounter counter(folders_.workPath());
        CalculatorWindow w;
        const std::function<void(Calculator&)> keys[] = {
            [](Calculator& c) { c.Digit(4); }, [](Calculator& c) { c.Enter(); },
            [](Calculator& c) { c.Add(); },    [](Calculator& c) { c.MemoryAdd(); },
            [](Calculator& c) { c.AddToStatistics(); }, [](Calculator& c) { c.Recall(); },
            [](Calculator& c) { c.Digit(0); }, [](Calculator& c) { c.Digit(1); },
            [](Calculator& c) { c.ConvertDistance(); },      [](Calculator& c) { c.SetDecimalPlacesText("4"); },
        };
        for (const auto& key : keys) Press(w, key);
        QTest::qWait(WellPastAWrite);
        QCOMPARE(counter.replaces(RegisterFileName), 0);
        QVERIFY(!QFile::exists(RegisterFileName));
    }

    // Both run on one file and store into register 7, the second one writing later:
    // its value stays, whichever window closes last.
    void theLaterChangeToARegisterWins_data() {
        QTest::addColumn<bool>("earlierClosesLast");
        QTest::newRow("the earlier closes first") << false;
        QTest::newRow("the earlier closes last") << true;
    }
    void theLaterChangeToARegisterWins() {
        QFETCH(bool, earlierClosesLast);
        auto earlier = std::make_unique<CalculatorWindow>();
        auto later = std::make_unique<CalculatorWindow>();
        StoreDigit(*earlier, 5, 7);
        QTRY_COMPARE_WITH_TIMEOUT(FileRegisters()[7].value, 5.0, 5000);
        StoreDigit(*later, 9, 7);
        QTRY_COMPARE_WITH_TIMEOUT(FileRegisters()[7].value, 9.0, 5000);
        if (earlierClosesLast) std::swap(earlier, later);
        earlier.reset();
        later.reset();
        QCOMPARE(FileRegisters()[7].value, 9.0);
    }

    // A write that fails is told in a note beside the window, which takes no
    // keyboard; a file that is not a register file is told at the start.
    void troubleWithTheFileIsToldBesideTheWindow_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("storeFirst");
        QTest::addColumn<QString>("told");
        QTest::newRow("a folder that is not there") << "missing/CalcRegs.CARE" << true << "could not be saved";
        QTest::newRow("notes") << "notes.txt" << false << "it is not a register file";
    }
    void troubleWithTheFileIsToldBesideTheWindow() {
        QFETCH(QString, file);
        QFETCH(bool, storeFirst);
        QFETCH(QString, told);
        QFile notes("notes.txt");
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("Shopping\nmilk, eggs\n");
        notes.close();
        CalculatorWindow w(RegisterFilePlace{file.toStdString(), false});
        w.show();
        if (storeFirst) StoreDigit(w, 5, 1);
        QLabel* note = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((note = w.findChild<QLabel*>("Notice")) && note->isVisible(), 5000);
        QVERIFY2(note->text().contains(told), qPrintable(note->text()));
        QVERIFY(QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() == &w);
    }

    // The save at unload writes what the write-behind has not got to yet.
    void aChangeJustBeforeTheUnloadIsSaved() {
        {
            CalculatorWindow w;
            StoreDigit(w, 6, 42);
        }
        QCOMPARE(FileRegisters()[42].value, 6.0);
    }
};

QTEST_MAIN(RegisterWriteBehindTest)
#include "register_write_behind_test.moc"
