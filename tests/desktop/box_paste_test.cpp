// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text pasted or dropped into the main window's boxes, offscreen: the display
// takes a number into X, the decimal-places box takes a text as typed, and
// the boxes that show state take none. The middle button's paste needs a
// real X selection: the real-window suite has it.
#include "mainwindow/calculator_window.h"
#include "tests/support/gui_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <functional>

using namespace kelvo;

namespace {

// The ways a text reaches a box without being typed into it.
enum class Gesture { CtrlV, ShiftInsert, PasteKey, MenuPaste, Drop };

// Opens the box's context menu at its centre and finds the action whose text starts with the given
// label. startsWith still matches when more text follows the label, such as a shortcut. Returns
// nullptr when no menu or no matching action is found.
QAction* MenuAction(QLineEdit& box, const QString& text) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, box.rect().center(), box.mapToGlobal(box.rect().center()));
    QApplication::sendEvent(&box, &event);
    auto* menu = box.findChild<QMenu*>();
    if (!menu) return nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(text)) return action;
    return nullptr;
}

// Sending the posted DeferredDelete events deletes menus closed with deleteLater at once, so a
// later findChild finds only the next menu and not an old one.
void CloseMenus(QLineEdit& box) {
    for (QMenu* menu : box.findChildren<QMenu*>()) menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Drops a text at a point of the box; true when the box took the drag.
bool DropText(QLineEdit& box, const QString& text, QPoint at) {
    // The events hold a pointer to data, so data must outlive both sends. The drop is sent only
    // when the enter was accepted. A drop the box took but not as a copy also counts as refused.
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drop);
    return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

// Brings the text to the box by the gesture: through the clipboard, or as a
// drop on the box's right end.
void Bring(QLineEdit& box, Gesture gesture, const QString& text) {
    // The clipboard is set for every gesture, although a drop carries its own text. The menu's
    // Paste is triggered only when it exists and is enabled, so a box that disables it simply gets
    // no paste. Its menus are closed either way.
    QApplication::clipboard()->setText(text);
    switch (gesture) {
    case Gesture::CtrlV: QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier); break;
    case Gesture::ShiftInsert: QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier); break;
    case Gesture::PasteKey:
        QTest::sendKeyEvent(QTest::Press, &box, Qt::Key_Paste, QString(), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &box, Qt::Key_Paste, QString(), Qt::NoModifier);
        break;
    case Gesture::MenuPaste:
        if (QAction* paste = MenuAction(box, "&Paste"); paste && paste->isEnabled()) paste->trigger();
        CloseMenus(box);
        break;
    case Gesture::Drop:
        // Two pixels from the right edge and halfway down, so the drop lands at the right end of
        // the box.
        DropText(box, text, QPoint(box.width() - 2, box.height() / 2));
        break;
    }
}

}  // namespace

// Lets Gesture be a QTest data column, which addColumn<Gesture> and QFETCH need.
Q_DECLARE_METATYPE(Gesture)

class BoxPasteTest : public QObject {
    Q_OBJECT

private:
    test::IsolatedFolders folders_;

    static QLineEdit& Box(CalculatorWindow& w, const char* name) { return *w.findChild<QLineEdit*>(name); }

    // Calls row once for each of the five gestures with a readable name, so every data function
    // covers them all in the same order.
    static void AddGestureRows(const std::function<void(const QString&, Gesture)>& row) {
        row("Ctrl+V", Gesture::CtrlV);
        row("Shift+Insert", Gesture::ShiftInsert);
        row("the Paste key", Gesture::PasteKey);
        row("the menu's Paste", Gesture::MenuPaste);
        row("a drop", Gesture::Drop);
    }

    // The issue's own case: 99 entered, then "12.5" into the display.
    void startWith99Entered(CalculatorWindow& w) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // "\r" enters 99. The display then shows two places, the decimal-places box's starting
        // value. Focus moves to the display so the key gestures reach it.
        QTest::keyClicks(w.findChild<QWidget*>("EnterImg"), "99\r");
        QCOMPARE(Box(w, "DisplayWin").text(), QString("99.00"));
        Box(w, "DisplayWin").setFocus();
    }

private slots:
    void theDisplayTakesANumberIntoX_data() {
        QTest::addColumn<Gesture>("gesture");
        AddGestureRows([](const QString& name, Gesture g) { QTest::newRow(qPrintable(name)) << g; });
    }

    void theDisplayTakesANumberIntoX() {
        QFETCH(Gesture, gesture);
        CalculatorWindow w;
        startWith99Entered(w);
        // Pasting "12.5" must act as an entry: the display shows "12.50", X holds 12.5 and 99
        // moves up to stack[1]. Return afterwards must leave 12.5 in X.
        Bring(Box(w, "DisplayWin"), gesture, "12.5");
        QCOMPARE(Box(w, "DisplayWin").text(), QString("12.50"));
        QCOMPARE(w.calculator().State().stack[0], 12.5);
        QCOMPARE(w.calculator().State().stack[1], 99.0);
        QTest::keyClick(w.findChild<QWidget*>("EnterImg"), Qt::Key_Return);
        QCOMPARE(w.calculator().State().stack[0], 12.5);
    }

    void theDisplayRefusesAnythingElse_data() {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("text");
        AddGestureRows([](const QString& name, Gesture g) {
            QTest::newRow(qPrintable(name + ", letters")) << g << "abc";
            // Each gesture gets two texts that are not a single number: letters, and two numbers
            // split by a blank.
            QTest::newRow(qPrintable(name + ", two numbers")) << g << "1 2";
        });
        // A number with blanks around it, refused by its length alone.
        QTest::newRow("a drop of 1,001 characters") << Gesture::Drop << QString(1000, ' ') + "5";
    }

    void theDisplayRefusesAnythingElse() {
        QFETCH(Gesture, gesture);
        QFETCH(QString, text);
        CalculatorWindow w;
        startWith99Entered(w);
        // The whole stack is copied before the gesture, so the check covers every level and not
        // only X.
        const auto stack = w.calculator().State().stack;
        Bring(Box(w, "DisplayWin"), gesture, text);
        QCOMPARE(Box(w, "DisplayWin").text(), QString("99.00"));
        QCOMPARE(w.calculator().State().stack, stack);
    }

    void theDecimalPlacesBoxTakesATextAsTyped_data() {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("places");
        QTest::addColumn<QString>("display");
        // places is both the box text and the calculator's DecimalPlaces text, and display is how
        // 1.2345 is shown. "20" is held at 15 places. "-3" and "abc" become "0", which shows "1".
        // "2.5" is kept as typed but shows two places.
        QTest::newRow("20 is 15 places") << Gesture::CtrlV << "20" << "15" << "1.234500000000000";
        QTest::newRow("-3 is none") << Gesture::ShiftInsert << "-3" << "0" << "1";
        QTest::newRow("letters are none") << Gesture::MenuPaste << "abc" << "0" << "1";
        QTest::newRow("2.5 stays as typed") << Gesture::PasteKey << "2.5" << "2.5" << "1.23";
        QTest::newRow("a copied line's line break is left off") << Gesture::CtrlV << "4\n" << "4" << "1.2345";
        // A refused paste leaves the selected "2" untouched, so the display keeps its two places,
        // "1.23".
        QTest::newRow("a line break inside is refused") << Gesture::CtrlV << "1\n2" << "2" << "1.23";
        QTest::newRow("a tab is refused") << Gesture::MenuPaste << "1\t2" << "2" << "1.23";
        QTest::newRow("1,001 digits are refused") << Gesture::CtrlV << QString(1001, '1') << "2" << "1.23";
    }

    void theDecimalPlacesBoxTakesATextAsTyped() {
        QFETCH(Gesture, gesture);
        QFETCH(QString, text);
        QFETCH(QString, places);
        QFETCH(QString, display);
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClicks(w.findChild<QWidget*>("EnterImg"), "1.2345\r");
        QLineEdit& dpFix = Box(w, "DPFix");
        dpFix.setFocus();
        dpFix.selectAll();  // the text replaces the selection, as typing would
        Bring(dpFix, gesture, text);
        QCOMPARE(dpFix.text(), places);
        QCOMPARE(w.calculator().Text(Box::DecimalPlaces), places.toStdString());
        QCOMPARE(Box(w, "DisplayWin").text(), display);
        QCOMPARE(w.calculator().State().stack[0], 1.2345);
    }

    void aDropOnTheDecimalPlacesLandsWhereItIsLetGo() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QLineEdit& dpFix = Box(w, "DPFix");
        // The cursor sits after the "2" while the drop is let go at the left end. "12" shows that
        // the text goes where it was let go and not at the cursor.
        dpFix.setCursorPosition(1);
        const QPoint leftEnd(2, dpFix.height() / 2);
        QVERIFY(DropText(dpFix, "1", leftEnd));
        QCOMPARE(dpFix.text(), QString("12"));
        QCOMPARE(w.calculator().Text(Box::DecimalPlaces), std::string("12"));
        // A tab and a 1,001-character text are both refused at the drag itself, and the box keeps
        // "12".
        for (const QString& refused : {QString("1\t2"), QString(1001, '1')}) {
            QVERIFY(!DropText(dpFix, refused, leftEnd));
            QCOMPARE(dpFix.text(), QString("12"));
        }
    }

    // Six boxes times five gestures gives 30 rows, each named "box, gesture".
    void theBoxesThatShowStateTakeNoText_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Gesture>("gesture");
        for (const char* box : {"MsgWin1", "InvTxt", "AngMTxt", "InCmTxt", "FCTxt", "MKTxt"})
            AddGestureRows([box](const QString& name, Gesture g) {
                QTest::newRow(qPrintable(QString(box) + ", " + name)) << QString(box) << g;
            });
    }

    void theBoxesThatShowStateTakeNoText() {
        QFETCH(QString, box);
        QFETCH(Gesture, gesture);
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QLineEdit& target = Box(w, qPrintable(box));
        target.setFocus();
        const QString before = target.text();
        const auto stack = w.calculator().State().stack;
        Bring(target, gesture, "777");
        QCOMPARE(target.text(), before);
        QCOMPARE(w.calculator().State().stack, stack);
        // Beyond leaving text and stack alone, a drop must be refused outright, and the menu must
        // show Paste but disabled.
        if (gesture == Gesture::Drop) QVERIFY(!DropText(target, "777", target.rect().center()));
        if (gesture == Gesture::MenuPaste) {
            QAction* paste = MenuAction(target, "&Paste");
            QVERIFY(paste);
            QVERIFY(!paste->isEnabled());
            CloseMenus(target);
        }
    }

    // Cutting the selected "2" must put it on the clipboard, and the emptied box must count as "0"
    // places. The box's menu keeps Cut working while Paste stays checked elsewhere.
    void theBoxMenuKeepsItsEditing() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QLineEdit& dpFix = Box(w, "DPFix");
        dpFix.setFocus();
        dpFix.selectAll();
        QAction* cut = MenuAction(dpFix, "Cu&t");
        QVERIFY(cut && cut->isEnabled());
        cut->trigger();
        CloseMenus(dpFix);
        QCOMPARE(QApplication::clipboard()->text(), QString("2"));
        QCOMPARE(w.calculator().Text(Box::DecimalPlaces), std::string("0"));
    }
};

QTEST_MAIN(BoxPasteTest)
#include "box_paste_test.moc"
