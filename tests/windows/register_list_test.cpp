// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register list through the real window offscreen: opened by F6 with
// the focus in it and the row said, its rows in the display's format and
// following the keys (another calculator's too), Enter recalling, names
// typed anywhere on a row edited into the register file or refused, each
// outcome said, and Escape giving the focus back.
#include "engine/codepage.h"
#include "mainwindow/calculator_window.h"
#include "tests/support/gui_fixture.h"
#include "windows/register_list_form.h"

#include <QFile>
#include <array>
#include <QSignalSpy>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace kelvo;

class RegisterListTest : public QObject {
    Q_OBJECT

private:
    test::IsolatedFolders folders_;

    static QTableWidget& TableOf(RegisterListForm& list) { return *list.findChild<QTableWidget*>("RegisterTable"); }
    static QString Cell(RegisterListForm& list, int row, int column) { return TableOf(list).item(row, column)->text(); }

    static RegisterListForm& OpenByKey(CalculatorWindow& w) {
        w.show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
        QApplication::setActiveWindow(&w);
        QTest::keyClick(w.focusWidget(), Qt::Key_F6);
        return w.secondaryWindows().RegisterList();
    }

    // Types a name over the row's name, as a user does: typing on the row
    // opens its editor, Enter ends it.
    static void TypeName(RegisterListForm& list, int row, const QString& name) {
        TableOf(list).setCurrentCell(row, 1);
        TableOf(list).editItem(TableOf(list).item(row, 1));
        auto* editor = TableOf(list).findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(name);  // QTest types no letters beyond ASCII
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!TableOf(list).findChild<QLineEdit*>());  // the editor hands the name over once it closes
    }

    // A stack of four different values, as 1 Enter 2 Enter 3 Enter 4 leave it.
    static std::array<double, 4> FillStack(CalculatorWindow& w) {
        w.Drive([](Calculator& c) {
            for (const char* key : {"1", "Enter", "2", "Enter", "3", "Enter", "4"}) FindKeyWithLegend(key)->handler(c);
        });
        return Stack(w);
    }
    static std::array<double, 4> Stack(CalculatorWindow& w) { return w.calculator().State().stack; }

    // The register named Rent holds the value, as the register file had it.
    static void KeepRent(CalculatorWindow& w, int number, double value) {
        w.Drive([&](Calculator& c) {
            RegisterTable registers = c.Registers();
            registers[static_cast<std::size_t>(number)] = {"Rent                ", value};
            c.TakeInRegisters(registers);
        });
    }

private slots:
    void init() { QFile::remove("CalcRegs.CARE"); }

    void opensByKeyShowingEveryRegisterAndFollowsTheKeys() {
        CalculatorWindow w;
        RegisterListForm& list = OpenByKey(w);
        QTRY_COMPARE(QApplication::activeWindow(), &list);
        QCOMPARE(QApplication::focusWidget(), &TableOf(list));
        QCOMPARE(TableOf(list).rowCount(), 100);
        QCOMPARE(Cell(list, 7, 0), QString("07"));
        QCOMPARE(Cell(list, 7, 2), QString("0.00"));

        // 1234.5 Sto 07, at two places then at three.
        w.Drive([](Calculator& c) {
            for (const char* key : {"1", "2", "3", "4", ".", "5", "Sto", "0", "7"}) FindKeyWithLegend(key)->handler(c);
        });
        QCOMPARE(Cell(list, 7, 2), QString("1,234.50"));
        w.Drive([](Calculator& c) { c.SetDecimalPlacesText("3"); });
        QCOMPARE(Cell(list, 7, 2), QString("1,234.500"));
        QCOMPARE(Cell(list, 8, 2), QString("0.000"));
    }

    void enterRecallsTheRowIntoX() {
        CalculatorWindow w;
        KeepRent(w, 42, 950);
        RegisterListForm& list = OpenByKey(w);
        QCOMPARE(Cell(list, 42, 1), QString("Rent"));
        TableOf(list).setCurrentCell(42, 0);
        QSignalSpy said(&w, &CalculatorWindow::said);
        QTest::keyClick(&TableOf(list), Qt::Key_Return);
        QCOMPARE(w.calculator().State().stack[0], 950.0);
        QCOMPARE(said.takeLast().at(0).toString(), QString("Rent, 950.00"));
        QCOMPARE(w.calculator().Text(Box::Display), std::string("950.00"));
        QCOMPARE(w.calculator().Text(Box::RegisterName), std::string("Rent"));
    }

    void namesAreKeptInTheFileOrRefusedWithAWord() {
        {
            CalculatorWindow w;
            const std::array<double, 4> filled = FillStack(w);
            RegisterListForm& list = OpenByKey(w);
            QSignalSpy said(&w, &CalculatorWindow::said);
            TypeName(list, 5, "Café");
            QCOMPARE(w.calculator().Registers()[5].name, std::string("Caf\xE9                "));
            auto* refusal = list.findChild<QLabel*>("RefusalLabel");
            QVERIFY(refusal->text().isEmpty());
            // Return ends the edit and recalls nothing: the stack is as it was.
            QVERIFY(Stack(w) == filled);
            QCOMPARE(said.takeLast().at(0).toString(), QString("05 named Café"));

            TypeName(list, 6, "a name of twenty-one c");
            QCOMPARE(refusal->text(), QString("Too long: a name holds at most 20 characters"));
            QCOMPARE(said.takeLast().at(0).toString(), refusal->text());
            QCOMPARE(Cell(list, 6, 1), QString());  // the old name is back
            TypeName(list, 6, "日本");
            QVERIFY2(refusal->text().startsWith("Not stored"), qPrintable(refusal->text()));
            QCOMPARE(said.takeLast().at(0).toString(), refusal->text());
            QVERIFY(Stack(w) == filled);
        }
        CalculatorWindow next;
        QCOMPARE(next.calculator().Registers()[5].name, std::string("Caf\xE9                "));
    }

    // Home and End reach the number and the value, which hold no name:
    // typing there names the row's register all the same, and Return after
    // the name recalls nothing.
    void typingOnAnyColumnNamesTheRow_data() {
        QTest::addColumn<int>("move");
        QTest::addColumn<int>("column");
        QTest::newRow("End: the value") << int(Qt::Key_End) << 2;
        QTest::newRow("Home: the number") << int(Qt::Key_Home) << 0;
    }
    void typingOnAnyColumnNamesTheRow() {
        QFETCH(int, move);
        QFETCH(int, column);
        CalculatorWindow w;
        const std::array<double, 4> filled = FillStack(w);
        RegisterListForm& list = OpenByKey(w);
        QTRY_COMPARE(QApplication::focusWidget(), &TableOf(list));
        TableOf(list).setCurrentCell(7, 1);
        QTest::keyClick(&TableOf(list), Qt::Key(move));
        QCOMPARE(TableOf(list).currentColumn(), column);
        QTest::keyClicks(&TableOf(list), "T");
        auto* editor = TableOf(list).findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, "ax");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(QString::fromStdString(RegisterNameForDisplay(w.calculator().Registers()[7].name)).trimmed(),
                     QString("Tax"));
        QVERIFY(Stack(w) == filled);
    }

    // Opened, the list says the row under the cursor.
    void openingSaysTheCurrentRow() {
        CalculatorWindow w;
        KeepRent(w, 0, 1234);
        QSignalSpy said(&w, &CalculatorWindow::said);
        RegisterListForm& list = OpenByKey(w);
        QTRY_COMPARE(QApplication::focusWidget(), &TableOf(list));
        QVERIFY(!said.isEmpty());
        QCOMPARE(said.takeLast().at(0).toString(), QString("00 Rent, 1,234.00"));
    }

    // Another calculator on the same file stores 100 in 03: the list opened
    // afterwards shows it, not the value this window read at its start.
    void theListShowsAnotherCalculatorsWrites() {
        CalculatorWindow w;
        {
            CalculatorWindow other;
            other.Drive([](Calculator& c) {
                for (const char* key : {"1", "0", "0", "Sto", "0", "3"}) FindKeyWithLegend(key)->handler(c);
            });
        }
        RegisterListForm& list = OpenByKey(w);
        QCOMPARE(Cell(list, 3, 2), QString("100.00"));
    }

    void escapeClosesItAndTheFocusGoesBack() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::setActiveWindow(&w);
        QWidget* control = w.findChild<QWidget*>("NumberImg5");
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_F6);
        QPointer<RegisterListForm> list = &w.secondaryWindows().RegisterList();
        QTRY_COMPARE(QApplication::activeWindow(), list.data());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!list || !list->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), control);
    }
};

QTEST_MAIN(RegisterListTest)
#include "register_list_test.moc"
