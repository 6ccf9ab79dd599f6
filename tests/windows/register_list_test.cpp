// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register list through the real window offscreen: opened by F6 with
// the focus in it, its rows in the display's format and following the
// keys, Enter recalling, names edited into the register file or refused,
// and Escape giving the focus back.
#include "mainwindow/calculator_window.h"
#include "tests/support/gui_fixture.h"
#include "windows/register_list_form.h"

#include <QFile>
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
        w.Drive([](Calculator& c) {
            RegisterTable registers = c.Registers();
            registers[42] = {"Rent                ", 950};
            c.TakeInRegisters(registers);
        });
        RegisterListForm& list = OpenByKey(w);
        QCOMPARE(Cell(list, 42, 1), QString("Rent"));
        TableOf(list).setCurrentCell(42, 0);
        QTest::keyClick(&TableOf(list), Qt::Key_Return);
        QCOMPARE(w.calculator().State().stack[0], 950.0);
        QCOMPARE(w.calculator().Text(Box::Display), std::string("950.00"));
        QCOMPARE(w.calculator().Text(Box::RegisterName), std::string("Rent"));
    }

    void namesAreKeptInTheFileOrRefusedWithAWord() {
        {
            CalculatorWindow w;
            RegisterListForm& list = OpenByKey(w);
            TypeName(list, 5, "Café");
            QCOMPARE(w.calculator().Registers()[5].name, std::string("Caf\xE9                "));
            auto* refusal = list.findChild<QLabel*>("RefusalLabel");
            QVERIFY(refusal->text().isEmpty());

            TypeName(list, 6, "a name of twenty-one c");
            QVERIFY2(refusal->text().startsWith("Too long"), qPrintable(refusal->text()));
            QCOMPARE(Cell(list, 6, 1), QString());  // the old name is back
            TypeName(list, 6, "日本");
            QVERIFY2(refusal->text().startsWith("Not stored"), qPrintable(refusal->text()));
        }
        CalculatorWindow next;
        QCOMPARE(next.calculator().Registers()[5].name, std::string("Caf\xE9                "));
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
