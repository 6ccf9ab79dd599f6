// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive tools see: keys named for what they do (following Inv),
// read-only named state boxes, nothing of the hidden strip, no press on a key
// cut out of the outline, Tab row by row, the secondary windows' names, and
// the words spoken after a key.
#include "mainwindow/calculator_window.h"
#include "mainwindow/keypad_layout.h"
#include "mainwindow/surface_controls.h"
#include "mainwindow/result_speech.h"
#include "tests/gui/gui_fixture.h"
#include "windows/about_form.h"
#include "windows/stack_form.h"
#include "windows/statistics_form.h"
#include "windows/tape_form.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QTest>

using namespace kelvo;

// Registers ShownTexts with Qt's meta-type system so the speech test's data columns can carry it
// through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(kelvo::ShownTexts)

namespace {

// Looks the control up by object name among all descendants and returns null when there is no such
// widget, so callers must check before using the interface.
QAccessibleInterface* Accessible(QWidget& parent, const QString& control) {
    auto* widget = parent.findChild<QWidget*>(control);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// Gives the placeholder "<missing>" for an unknown control, so a comparison against an expected
// name reports a readable value instead of dereferencing null.
QString NameOf(QWidget& parent, const QString& control) {
    QAccessibleInterface* accessible = Accessible(parent, control);
    return accessible ? accessible->text(QAccessible::Name) : "<missing>";
}

// Reads the whole text, from 0 to the character count, through the text interface; a box that
// offers no text interface reads as "<no text>".
QString TextOf(QAccessibleInterface* accessible) {
    QAccessibleTextInterface* text = accessible->textInterface();
    return text ? text->text(0, text->characterCount()) : "<no text>";
}

// Collects the object names of the direct accessible children only, which is what a reader walking
// the tree from the parent would meet.
QStringList ChildNames(QAccessibleInterface* parent) {
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) names << parent->child(i)->object()->objectName();
    return names;
}

// Triggers the accessible press action, as an assistive tool would, rather than a mouse click, so
// keys that refuse presses are caught by the check above.
void Press(QWidget& parent, const QString& control) {
    QAccessibleInterface* accessible = Accessible(parent, control);
    QVERIFY2(accessible && accessible->actionInterface(), qPrintable(control));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

// Every slot builds its own CalculatorWindow, so no state carries from one test to the next;
// folders_ is held for the life of the test object.
class AccessibilityTest : public QObject {
    Q_OBJECT
    test::IsolatedFolders folders_;

private slots:
    // Every key, and every control of the surface a reader is shown.
    void everyControlHasAName() {
        // Keypad keys are all checked, and surface controls only when their presented value is not
        // Hidden.
        CalculatorWindow w;
        for (const KeySpec& key : KeypadKeys()) QVERIFY2(!NameOf(w, key.name).isEmpty(), key.name);
        for (const SurfaceControl& control : SurfaceControls())
            if (control.presented != Presented::Hidden)
                QVERIFY2(!NameOf(w, control.name).isEmpty(), control.name);
    }

    // Each row gives the key's object name, its accessible name normally and its name after Inv;
    // rows with the same name in both columns cover keys whose meaning Inv leaves alone.
    void keysSayWhatTheyDo_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inverseName");
        QTest::newRow("plus") << "PlusImg" << "Plus" << "Plus";
        QTest::newRow("root") << "SqrImg" << "Square root" << "Square";
        QTest::newRow("store") << "StoImg" << "Store" << "Store";
        QTest::newRow("reciprocal") << "Xup2Img" << "Reciprocal" << "Exchange X and Y";
        QTest::newRow("sine") << "TrigImg0" << "Sine" << "Arc sine";
        QTest::newRow("digit") << "NumberImg7" << "Digit 7" << "Digit 7";
        QTest::newRow("hex digit") << "NumberImg12" << "Digit C" << "Digit C";
        QTest::newRow("roll") << "RDImg" << "Roll stack down" << "Roll stack down";
        QTest::newRow("minimise") << "MinBtn" << "Minimise" << "Minimise";
        QTest::newRow("title line") << "Label1" << "About" << "About";
    }

    void keysSayWhatTheyDo() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, inverseName);
        CalculatorWindow w;
        QCOMPARE(NameOf(w, control), name);
        // A real mouse click on Inv, so the renaming must follow the inverse state however it is
        // toggled.
        QTest::mouseClick(w.findChild<QWidget*>("InvImg"), Qt::LeftButton);
        QCOMPARE(NameOf(w, control), inverseName);
    }

    // The tooltip is compared word for word, misspelling included, while the accessible
    // Description must give the mended wording; the other rows check that descriptions keep the
    // keyboard shortcut in brackets.
    void descriptionsMendTheToolTipsWhichKeepTheirTexts() {
        CalculatorWindow w;
        auto* recall = w.findChild<QWidget*>("RclImg");
        QCOMPARE(recall->toolTip(), QString("Recall a nimber from a register to the display (Alt+R)"));
        QCOMPARE(Accessible(w, "RclImg")->text(QAccessible::Description),
                 QString("Recall a number from a register to the display (Alt+R)"));
        QCOMPARE(Accessible(w, "ClrRegImg")->text(QAccessible::Description),
                 QString("Sets all register values to 0 (Alt+Shift+Del)"));
        QCOMPARE(Accessible(w, "CStkImg")->text(QAccessible::Description), QString("Clear stack (Alt+Del)"));
        QCOMPARE(Accessible(w, "TrigImg0")->text(QAccessible::Description), QString("Sine (Alt+S)"));
    }

    // The name is the box's label followed by its current text; pressable is true only for the
    // four unit and mode boxes, which cycle when pressed.
    void stateBoxesAreNamedReadOnlyText_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pressable");
        QTest::newRow("display") << "DisplayWin" << "Display 0.00" << "0.00" << false;
        QTest::newRow("message") << "MsgWin1" << "Message" << "" << false;
        QTest::newRow("places") << "DPFix" << "Decimal places 2" << "2" << false;
        QTest::newRow("inverse") << "InvTxt" << "Inverse" << "" << false;
        QTest::newRow("angle") << "AngMTxt" << "Angle mode Degrees" << "Degrees" << true;
        QTest::newRow("length") << "InCmTxt" << "Length unit In" << "In" << true;
        QTest::newRow("temperature") << "FCTxt" << "Temperature unit F" << "F" << true;
        QTest::newRow("distance") << "MKTxt" << "Distance unit Mi" << "Mi" << true;
    }

    // A review of the window reads names: each box's carries its value.
    void stateBoxNamesFollowTheirValues() {
        CalculatorWindow w;
        // Pressing the angle box turns Degrees into Radians, then 1 and 5 key 15, which the
        // display's name shows as keyed, without decimal places.
        for (const char* key : {"AngMTxt", "NumberImg1", "NumberImg5"}) Press(w, key);
        QCOMPARE(NameOf(w, "DisplayWin"), QString("Display 15"));
        QCOMPARE(NameOf(w, "AngMTxt"), QString("Angle mode Radians"));
        Press(w, "InvImg");
        QCOMPARE(NameOf(w, "InvTxt"), QString("Inverse Inv"));
    }

    void stateBoxesAreNamedReadOnlyText() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, pressable);
        CalculatorWindow w;
        QAccessibleInterface* box = Accessible(w, control);
        QCOMPARE(box->text(QAccessible::Name), name);
        QCOMPARE(TextOf(box), text);
        // The boxes show state only: read-only, not editable and with no editable text interface,
        // whether or not they take presses.
        QVERIFY(box->state().readOnly);
        QVERIFY(!box->state().editable);
        QCOMPARE(box->state().focusable, pressable);  // Tab stops where a press does something
        QVERIFY(!box->editableTextInterface());
        QCOMPARE(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()), pressable);
    }

    void pressesDoWhatClicksDo() {
        CalculatorWindow w;
        // Each accessible press must match a click: the angle box goes to Radians, the distance
        // box from Mi to Km, and the title line opens About.
        Press(w, "AngMTxt");
        QCOMPARE(TextOf(Accessible(w, "AngMTxt")), QString("Radians"));
        Press(w, "MKTxt");
        QCOMPARE(TextOf(Accessible(w, "MKTxt")), QString("Km"));
        Press(w, "Label1");
        QVERIFY(w.secondaryWindows().HasAbout() && w.secondaryWindows().About().isVisible());
        // 5 Enter 0 divide is a division by zero, which must put Error in the message box.
        for (const char* key : {"NumberImg5", "EnterImg", "NumberImg0", "DivideImg"}) Press(w, key);
        QCOMPARE(TextOf(Accessible(w, "MsgWin1")), QString("Error"));
    }

    void nothingHiddenIsInTheTree() {
        CalculatorWindow w;
        // Only the window's direct accessible children are read, so this checks what the top level
        // of the tree exposes.
        const QStringList children = ChildNames(QAccessible::queryAccessibleInterface(&w));
        for (const PictureSpec& picture : HiddenStripPictures()) QVERIFY2(!children.contains(picture.name), picture.name);
        for (const char* hidden : {"EImage", "InText", "L2", "L3"}) QVERIFY2(!children.contains(hidden), hidden);
        for (const char* shown : {"DisplayWin", "PlusImg", "Label1", "MinBtn", "Frame1", "ClrRegImg"})
            QVERIFY2(children.contains(shown), shown);
    }

    // Keys of a closed strip are neither shown nor pressable; opening the
    // strip brings them back.
    void keysOfAClosedStripCannotBePressed() {
        CalculatorWindow w;
        // The window is shown and exposed first, so the invisible state reflects what is on
        // screen.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(Accessible(w, "SumPlusImg")->state().invisible);
        QVERIFY(Accessible(w, "ClrRegImg")->state().invisible);
        QVERIFY(Accessible(w, "SumPlusImg")->actionInterface()->actionNames().isEmpty());
        // With the strip closed, pressing Sum+ after keying 4 must change nothing; once
        // StatBtn_Click opens it, the same press changes StatSums[1] from 0 to 1.
        Press(w, "NumberImg4");
        Press(w, "SumPlusImg");
        QCOMPARE(w.calculator().StatSums[1], 0.0);
        w.StatBtn_Click();
        QVERIFY(!Accessible(w, "SumPlusImg")->state().invisible);
        Press(w, "SumPlusImg");
        QCOMPARE(w.calculator().StatSums[1], 1.0);
    }

    // Tab walks the title strip, the decimal-places bar, the unit boxes and
    // the keys row by row, left to right, and nothing the outline hides;
    // typing keeps working wherever the focus is among the keys.
    void tabFollowsTheRowsAndTypingStillCalculates() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Activating the window puts the first focus on EnterImg, which then also marks the end of
        // one round of Tab.
        QApplication::setActiveWindow(&w);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("EnterImg"));

        QStringList order;
        // The cap of 100 presses ends the test if the focus chain never returns to EnterImg,
        // instead of looping for ever.
        for (int presses = 0; presses < 100; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString focused = QApplication::focusWidget()->objectName();
            if (focused == "EnterImg") break;  // once round
            order << focused;
        }
        const QStringList first = {"ConstsBtn", "TapeCmd", "StatBtn",  "SideBarBtn", "MinBtn",  "DPScroll",
                                   "AngMTxt",   "InCmTxt", "FCTxt",    "MKTxt",      "StoImg",  "TrigImg0",
                                   "Xup2Img",   "MRImg",   "PMImg",    "NumberImg1"};
        // The order is compared from ConstsBtn onward, since where the recorded list begins
        // depends on what follows EnterImg.
        QCOMPARE(order.mid(order.indexOf("ConstsBtn"), first.size()), first);
        // The title buttons, the bar, the unit boxes and every shown key.
        QCOMPARE(order.size() + 1, 5 + 1 + 4 + 42);
        for (const char* hidden : {"Label1", "ClrRegImg", "SumPlusImg", "DisplayWin", "MsgWin1", "DPFix", "InvTxt"})
            QVERIFY2(!order.contains(hidden), hidden);

        // Typed characters must reach the calculator wherever the focus sits: 12 Return 3 + gives
        // 15 while PlusImg keeps the focus.
        w.findChild<QWidget*>("PlusImg")->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "12");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "3+");
        QCOMPARE(w.calculator().Stack[0], 15.0);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("PlusImg"));
        // Space presses the focused key rather than typing into the display, so + runs a second
        // time and X becomes 27.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // presses the focused key: + again
        QCOMPARE(w.calculator().Stack[0], 27.0);

        // With the side bar open, Tab from PlusImg must land on ClrRegImg, the side-bar key that
        // closes that row.
        QTest::mouseClick(w.findChild<QWidget*>("SideBarBtn"), Qt::LeftButton);
        w.findChild<QWidget*>("PlusImg")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("ClrRegImg"));  // the side bar ends the row
        // Closing the side bar hides the focused key, so focus has to move somewhere sound, and
        // EnterImg is expected.
        w.SideBarBtn_Click();  // the side bar closes under the focused key
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("EnterImg"));
    }

    void secondaryWindowsAreNamedWindows() {
        CalculatorWindow w;
        w.StatBtn_Click();
        // 15 Enter 2 Enter leaves X 2, Y 2 and Z 15, and Sum+ then adds 2 to the statistics, which
        // gives the label names checked below.
        for (const char* key : {"NumberImg1", "NumberImg5", "EnterImg", "NumberImg2", "EnterImg", "SumPlusImg"})
            Press(w, key);
        Press(w, "TapeCmd");
        StackForm& stack = w.secondaryWindows().Stack();
        stack.show();  // values are named with their values while they show
        TapeForm& tape = w.secondaryWindows().Tape();
        StatisticsForm& statistics = w.secondaryWindows().Statistics();
        // Each secondary window must present itself with the Window role and its title as its
        // accessible name.
        const std::pair<QWidget*, const char*> windows[] = {
            {&w, "Kelvo's Calculator"}, {&stack, "Stack"}, {&tape, "Calculator - Tape"}, {&statistics, "Statistics Results"}};
        for (const auto& [window, title] : windows) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
            QCOMPARE(accessible->role(), QAccessible::Window);
            QCOMPARE(accessible->text(QAccessible::Name), QString(title));
        }
        // The stack window exposes exactly its five value labels, in stack order and nothing else.
        QCOMPARE(ChildNames(QAccessible::queryAccessibleInterface(&stack)),
                 QStringList({"STLbl0", "STLbl1", "STLbl2", "STLbl3", "LastXLbl"}));
        QCOMPARE(NameOf(stack, "STLbl0"), QString("X 2"));
        QCOMPARE(NameOf(stack, "STLbl2"), QString("Z 15"));
        // No operation has run, so Last X still reads 0 even though Sum+ was pressed.
        QCOMPARE(NameOf(stack, "LastXLbl"), QString("Last X 0"));
        QCOMPARE(NameOf(statistics, "OKayBtn"), QString("OK"));
        QCOMPARE(NameOf(statistics, "STotalLbl"), QString("Total 2"));
        QCOMPARE(NameOf(tape, "TapeRTB"), QString("Tape"));
        // The tape's scroll bar needs a name of its own, since a reader reaches it apart from the
        // text box.
        QVERIFY(!tape.TapeRTB->verticalScrollBar()->accessibleName().isEmpty());
    }

    // Each row holds the shown texts before and after a key and the words to be spoken; the
    // variants are built by copying start and changing one or two fields.
    void speechSaysWhatTheKeyChanged_data() {
        QTest::addColumn<ShownTexts>("before");
        QTest::addColumn<ShownTexts>("after");
        QTest::addColumn<QString>("speech");
        const ShownTexts start{"0.00", "", "", {"Degrees", "In", "F", "Mi"}, "", "", ""};
        ShownTexts result = start;
        result.display = "15.00";
        ShownTexts error = start;
        error.message = "Error";
        ShownTexts store = start;
        store.message = "Sto";
        store.display = "__";
        ShownTexts register0 = store;
        register0.display = "0_";
        ShownTexts inverse = start;
        inverse.inverse = "Inv";
        ShownTexts centimetres = start;
        centimetres.indicators[1] = "Cm";
        centimetres.display = "2.54";
        ShownTexts divisionByZero = error;
        divisionByZero.detail = "Division by Zero";
        ShownTexts recall = start;
        recall.message = "Rcl";
        recall.display = "1_";
        ShownTexts recalled = start;
        recalled.display = "1,234.00";
        recalled.registerName = "Rent";
        ShownTexts recalledUnnamed = recalled;
        recalledUnnamed.registerName = "";
        ShownTexts twoValues = start;
        twoValues.display = "8.00";
        twoValues.count = "2";
        ShownTexts threeValues = twoValues;
        threeValues.count = "3";
        QTest::newRow("result") << start << result << "15.00";
        // An unchanged display is still spoken, so pressing a key whose result is the same value
        // is not met with silence.
        QTest::newRow("same display again") << result << result << "15.00";
        QTest::newRow("error") << start << error << "Error";
        QTest::newRow("error cleared") << error << start << "0.00";
        QTest::newRow("store prompt") << start << store << "Sto";
        // A register digit at the prompt speaks only the digit, not the whole prompt text such as
        // "0_".
        QTest::newRow("register digit") << store << register0 << "0";
        QTest::newRow("inverse on") << start << inverse << "Inverse on";
        QTest::newRow("inverse off with a result") << inverse << result << "Inverse off, 15.00";
        QTest::newRow("unit and converted value") << start << centimetres << "Cm, 2.54";
        QTest::newRow("error with its detail") << start << divisionByZero << "Error, Division by Zero";
        // A recalled register's name is spoken before its value when it has one; with an empty
        // name only the value is said.
        QTest::newRow("recall of a named register") << recall << recalled << "Rent, 1,234.00";
        QTest::newRow("recall of an unnamed register") << recall << recalledUnnamed << "1,234.00";
        // When the count changes, it is spoken after the display value, with the two joined by a
        // comma.
        QTest::newRow("a value added to the statistics") << twoValues << threeValues << "8.00, count 3";
    }

    void speechSaysWhatTheKeyChanged() {
        QFETCH(ShownTexts, before);
        QFETCH(ShownTexts, after);
        QFETCH(QString, speech);
        // ResultSpeech works only from the two sets of texts, so these rows need no window.
        QCOMPARE(ResultSpeech(before, after), speech);
    }
};

// QTEST_MAIN supplies main and runs every private slot; the .moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
