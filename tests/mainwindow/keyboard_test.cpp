// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keyboard offscreen: typed and editing keys act wherever
// the focus is, except that a text box clicked into keeps its own; Space
// presses the controls that are not keys, the unit boxes convert by Space
// and Enter, and the decimal-places bar grows with Right and Up, one place
// from what the display shows, whatever the settings started it at.
#include "desktop/settings.h"
#include "mainwindow/calculator_window.h"
#include "mainwindow/surface_controls.h"
#include "tests/support/gui_fixture.h"
#include "windows/about_form.h"
#include "windows/tape_form.h"

#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using namespace kelvo;

class KeyboardTest : public QObject {
    Q_OBJECT

private:
    test::IsolatedFolders folders_;

    static QString DisplayText(CalculatorWindow& w) { return w.findChild<QLineEdit*>("DisplayWin")->text(); }

    // The keyboards' own Copy and Paste keys, which QTest cannot name.
    static void PressKeyWithoutText(QWidget* widget, Qt::Key key) {
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(), Qt::NoModifier);
    }

private slots:
    void editingAndClipboardKeysActWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("the Enter key, where the window opens") << "EnterImg";
        QTest::newRow("a key reached by Tab") << "NumberImg5";
        QTest::newRow("a title button") << "TapeCmd";
    }

    void editingAndClipboardKeysActWhereverTheFocusIs() {
        QFETCH(QString, focus);
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClicks(w.findChild<QWidget*>("EnterImg"), "123");
        auto* focused = w.findChild<QWidget*>(focus);
        focused->setFocus();

        QTest::keyClick(focused, Qt::Key_Backspace);
        QCOMPARE(DisplayText(w), QString("12"));
        QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("12"));
        QTest::keyClick(focused, Qt::Key_Escape);
        QCOMPARE(DisplayText(w), QString("0.00"));
        QTest::keyClicks(focused, "7");
        QTest::keyClick(focused, Qt::Key_Delete);
        QCOMPARE(w.calculator().State().stack[0], 0.0);

        QApplication::clipboard()->setText("1,500\n");
        QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(DisplayText(w), QString("1,500.00"));
        QApplication::clipboard()->setText("0.25");
        PressKeyWithoutText(focused, Qt::Key_Paste);
        QCOMPARE(w.calculator().State().stack[0], 0.25);
        QCOMPARE(w.calculator().State().stack[1], 1500.0);
        PressKeyWithoutText(focused, Qt::Key_Copy);
        QCOMPARE(QApplication::clipboard()->text(), QString("0.25"));
    }

    // After a visit to another window the focus comes back to a title
    // button, so a calculation typed there has to work, Enter included:
    // from every control of the surface that takes the focus and is no box.
    void typedKeysActFromEveryControl_data() {
        QTest::addColumn<QString>("focus");
        for (const SurfaceControl& control : SurfaceControls())
            if (control.kind == SurfaceKind::TitleButton || control.kind == SurfaceKind::DecimalPlacesBar)
                QTest::newRow(control.name) << control.name;
    }

    void typedKeysActFromEveryControl() {
        QFETCH(QString, focus);
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* focused = w.findChild<QWidget*>(focus);
        focused->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(focused, "2");
        QTest::keyClick(focused, Qt::Key_Return);
        QTest::keyClicks(focused, "7-");
        QCOMPARE(w.calculator().State().stack[0], -5.0);
        QCOMPARE(DisplayText(w), QString("-5.00"));
        QTest::keyClicks(focused, "%a");  // not keys of the calculator
        QCOMPARE(DisplayText(w), QString("-5.00"));
        // Enter wrote the tape, which made its window; none was shown.
        QVERIFY(!w.secondaryWindows().Tape().isVisible() && !test::MadeWindow(w, "AboutForm") && !w.isMinimized());
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    void spacePressesATitleButtonAndF1OpensAbout() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(w.findChild<QWidget*>("TapeCmd"), Qt::Key_Space);
        QVERIFY(test::WindowShown(w, "TapeForm"));
        QTest::keyClick(w.findChild<QWidget*>("NumberImg5"), Qt::Key_F1);
        QVERIFY(test::WindowShown(w, "AboutForm"));
    }

    // Reached by Tab, a unit box converts once per Space or Enter, as a
    // click does, and the other keys are the calculator's; clicked into, it
    // takes typing as a text box.
    void unitBoxesConvertByKeyAndTakeTypingAfterAClick() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* length = w.findChild<QLineEdit*>("InCmTxt");
        length->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(length, "10x");
        QCOMPARE(length->text(), QString("In"));
        QCOMPARE(DisplayText(w), QString("10"));
        QTest::keyClick(length, Qt::Key_Space);
        QCOMPARE(length->text(), QString("Cm"));
        QCOMPARE(DisplayText(w), QString("25.40"));  // 10 in = 25.4 cm
        QTest::keyClick(length, Qt::Key_Return);
        QCOMPARE(length->text(), QString("In"));
        QCOMPARE(DisplayText(w), QString("10.00"));

        auto* angle = w.findChild<QLineEdit*>("AngMTxt");
        QTest::mouseClick(angle, Qt::LeftButton);
        QCOMPARE(angle->text(), QString("Radians"));
        const double x = w.calculator().State().stack[0];
        QTest::keyClick(angle, Qt::Key_End);
        QTest::keyClicks(angle, "7");
        QCOMPARE(angle->text(), QString("Radians7"));
        QCOMPARE(w.calculator().State().stack[0], x);
    }

    void decimalPlacesGrowWithRightAndUp() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* bar = w.findChild<QScrollBar*>("DPScroll");
        bar->setFocus(Qt::TabFocusReason);
        const std::pair<Qt::Key, const char*> steps[] = {
            {Qt::Key_Right, "3"}, {Qt::Key_Up, "4"}, {Qt::Key_Left, "3"}, {Qt::Key_Down, "2"}, {Qt::Key_Down, "1"}};
        for (const auto& [key, places] : steps) {
            QTest::keyClick(bar, key);
            QCOMPARE(QString::fromStdString(w.calculator().Text(Box::DecimalPlaces)), QString(places));
        }
    }

    // Started at the places the settings keep, the bar steps from them, not
    // from a value of its own: 6 saved, one more is 7 and one fewer is 5.
    void decimalPlacesStepFromTheSavedPlaces_data() {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("places");
        QTest::addColumn<QString>("display");
        QTest::newRow("6, one more") << "6" << int(Qt::Key_Right) << "7" << "0.0000000";
        QTest::newRow("6, one fewer") << "6" << int(Qt::Key_Left) << "5" << "0.00000";
        QTest::newRow("0, one more") << "0" << int(Qt::Key_Right) << "1" << "0.0";
        QTest::newRow("15, one fewer") << "15" << int(Qt::Key_Left) << "14" << "0.00000000000000";
    }

    void decimalPlacesStepFromTheSavedPlaces() {
        QFETCH(QString, saved);
        QFETCH(int, key);
        QFETCH(QString, places);
        QFETCH(QString, display);
        CalculatorSettings().Save(saved, 100, 100);
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.findChild<QScrollBar*>("DPScroll")->value(), saved.toInt());
        QTest::keyClick(w.focusWidget(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(QString::fromStdString(w.calculator().Text(Box::DecimalPlaces)), places);
        QCOMPARE(DisplayText(w), display);
        QFile::remove(folders_.configPath() + "/Kelvo's Calculator.ini");
    }

    void aTextBoxKeepsItsOwnEditingKeys() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClicks(w.findChild<QWidget*>("EnterImg"), "45");
        auto* dpFix = w.findChild<QLineEdit*>("DPFix");
        dpFix->setFocus();
        dpFix->selectAll();
        QTest::keyClick(dpFix, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("2"));
        QTest::keyClick(dpFix, Qt::Key_End);
        QTest::keyClick(dpFix, Qt::Key_Backspace);
        QCOMPARE(w.calculator().Text(Box::DecimalPlaces), std::string("0"));
        QApplication::clipboard()->setText("3");
        dpFix->selectAll();
        QTest::keyClick(dpFix, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.calculator().Text(Box::DecimalPlaces), std::string("3"));
        QCOMPARE(w.calculator().State().stack[0], 45.0);
        QCOMPARE(w.calculator().State().stack[1], 0.0);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
