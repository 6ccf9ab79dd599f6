// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editing and clipboard keys of the main window offscreen: they act
// wherever the window's focus is, except that a text box keeps its own.
#include "mainwindow/calculator_window.h"
#include "tests/gui/gui_fixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace kelvo;

// Sends key events to the real main window shown offscreen and reads the results back from the
// display box, the clipboard and the calculator's stack.
class KeyboardTest : public QObject {
    Q_OBJECT

private:
    test::IsolatedFolders folders_;

    // Finds the display box by its object name, so renaming that box in the window also means
    // changing it here.
    static QString DisplayText(CalculatorWindow& w) { return w.findChild<QLineEdit*>("DisplayWin")->text(); }

    // The keyboards' own Copy and Paste keys, which QTest cannot name.
    static void PressKeyWithoutText(QWidget* widget, Qt::Key key) {
        // The text is empty, so the window receives only the key code and cannot treat the key as
        // typed characters.
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(), Qt::NoModifier);
    }

private slots:
    // Each row puts the focus on a different kind of widget that is not a text box.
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
        // The digits are typed while the Enter key has the focus, before the focus moves to the
        // row's widget.
        QTest::keyClicks(w.findChild<QWidget*>("EnterImg"), "123");
        auto* focused = w.findChild<QWidget*>(focus);
        focused->setFocus();

        // Backspace takes the last typed digit away, 123 becoming 12, which is still shown
        // unformatted while it is being typed.
        QTest::keyClick(focused, Qt::Key_Backspace);
        QCOMPARE(DisplayText(w), QString("12"));
        QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("12"));
        // Escape clears the entry, and the display falls back to zero with the default two places.
        QTest::keyClick(focused, Qt::Key_Escape);
        QCOMPARE(DisplayText(w), QString("0.00"));
        QTest::keyClicks(focused, "7");
        // Delete clears the 7 that was just typed, which leaves 0 in X.
        QTest::keyClick(focused, Qt::Key_Delete);
        QCOMPARE(w.calculator().Stack[0], 0.0);

        // The pasted text carries a thousands separator and a trailing newline; both are accepted,
        // and 1500 is shown as 1,500.00.
        QApplication::clipboard()->setText("1,500\n");
        QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(DisplayText(w), QString("1,500.00"));
        QApplication::clipboard()->setText("0.25");
        // Pasting 0.25 while 1500 stands in X lifts 1500 into Stack[1], as the next two checks
        // show.
        PressKeyWithoutText(focused, Qt::Key_Paste);
        QCOMPARE(w.calculator().Stack[0], 0.25);
        QCOMPARE(w.calculator().Stack[1], 1500.0);
        PressKeyWithoutText(focused, Qt::Key_Copy);
        QCOMPARE(QApplication::clipboard()->text(), QString("0.25"));
    }

    // Inside the decimal-places box the same keys edit and copy the box's text, and the
    // calculator's stack stays as it was.
    void aTextBoxKeepsItsOwnEditingKeys() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClicks(w.findChild<QWidget*>("EnterImg"), "45");
        auto* dpFix = w.findChild<QLineEdit*>("DPFix");
        dpFix->setFocus();
        dpFix->selectAll();
        // Copies the selected "2" from the box, not the 45 typed on the keys.
        QTest::keyClick(dpFix, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("2"));
        QTest::keyClick(dpFix, Qt::Key_End);
        QTest::keyClick(dpFix, Qt::Key_Backspace);
        // Backspace at the end empties the box, and the calculator takes the empty box as "0".
        QCOMPARE(w.calculator().DPFix.Text, std::string("0"));
        QApplication::clipboard()->setText("3");
        dpFix->selectAll();
        QTest::keyClick(dpFix, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.calculator().DPFix.Text, std::string("3"));
        // The paste went into the box only: 45 is still in X and nothing was lifted into Stack[1].
        QCOMPARE(w.calculator().Stack[0], 45.0);
        QCOMPARE(w.calculator().Stack[1], 0.0);
    }
};

// A full QApplication is needed here, because the tests use widgets and the clipboard.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
