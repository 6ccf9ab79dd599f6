// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive tools see: keys named for what they do (following Inv),
// read-only named state boxes, nothing that is not shown, no press on a key
// cut out of the outline, Tab row by row, the secondary windows' names, and
// the words spoken after a key.
#include "mainwindow/calculator_window.h"
#include "mainwindow/keypad_layout.h"
#include "mainwindow/surface_controls.h"
#include "mainwindow/result_speech.h"
#include "tests/support/gui_fixture.h"
#include "windows/about_form.h"
#include "windows/stack_form.h"
#include "windows/statistics_form.h"
#include "windows/tape_form.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace kelvo;

// These types are used as QTest data columns, and QFETCH needs them registered as metatypes.
Q_DECLARE_METATYPE(kelvo::ListenerState)
Q_DECLARE_METATYPE(kelvo::SpokenOutcome)

namespace {

// Returns null when no child carries that object name, so a misspelt name shows up at the first
// call that uses the result.
QAccessibleInterface* Accessible(QWidget& parent, const QString& control) {
    auto* widget = parent.findChild<QWidget*>(control);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

QString NameOf(QWidget& parent, const QString& control) {
    QAccessibleInterface* accessible = Accessible(parent, control);
    // A missing control reads as "<missing>", so a failing comparison names the problem instead of
    // showing an empty string.
    return accessible ? accessible->text(QAccessible::Name) : "<missing>";
}

QString TextOf(QAccessibleInterface* accessible) {
    QAccessibleTextInterface* text = accessible->textInterface();
    // Reads the whole text from offset 0 to the character count; "<no text>" marks a control that
    // has no text interface.
    return text ? text->text(0, text->characterCount()) : "<no text>";
}

QStringList ChildNames(QAccessibleInterface* parent) {
    QStringList names;
    // Lists the object names of the direct accessible children only, in the order the interface
    // reports them.
    for (int i = 0; i < parent->childCount(); ++i) names << parent->child(i)->object()->objectName();
    return names;
}

void Press(QWidget& parent, const QString& control) {
    QAccessibleInterface* accessible = Accessible(parent, control);
    // On failure QVERIFY2 returns from this helper only: the test is marked failed, but its caller
    // keeps running.
    QVERIFY2(accessible && accessible->actionInterface(), qPrintable(control));
    // Performs the press action that a screen reader would use, which is expected to behave like a
    // click.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

// Reads the main window and the secondary windows through Qt's accessibility interfaces, as a
// screen reader would, and checks names, states, actions, focus order and the spoken text.
class AccessibilityTest : public QObject {
    Q_OBJECT
    test::IsolatedFolders folders_;

private slots:
    // Every key, and every control of the surface a reader is shown.
    void everyControlHasAName() {
        CalculatorWindow w;
        // Each keypad key's object name comes from RowOf for that key, so every key in the layout
        // table must turn up as a named control.
        for (const KeySpec& key : KeypadKeys()) QVERIFY2(!NameOf(w, RowOf(key.key).control).isEmpty(), RowOf(key.key).control);
        // Surface controls marked Hidden are skipped, since no reader is shown them.
        for (const SurfaceControl& control : SurfaceControls())
            if (control.presented != Presented::Hidden)
                QVERIFY2(!NameOf(w, control.name).isEmpty(), control.name);
    }

    // The third column is the name after Inv; for some keys it matches the first, which checks
    // that Inv leaves those names alone.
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
        // A single click on Inv switches every key to its inverse name, and each row checks one
        // key.
        QTest::mouseClick(w.findChild<QWidget*>("InvImg"), Qt::LeftButton);
        QCOMPARE(NameOf(w, control), inverseName);
    }

    // For RclImg the tooltip and the description are the same text, while for the four switch
    // boxes the description is a reworded sentence and the tooltip keeps its own text.
    void descriptionsMendTheToolTipsWhichKeepTheirTexts() {
        CalculatorWindow w;
        auto* recall = w.findChild<QWidget*>("RclImg");
        QCOMPARE(recall->toolTip(), QString("Recall a number from a register to the display (Alt+R)"));
        QCOMPARE(Accessible(w, "RclImg")->text(QAccessible::Description),
                 QString("Recall a number from a register to the display (Alt+R)"));
        QCOMPARE(Accessible(w, "ClrRegImg")->text(QAccessible::Description),
                 QString("Sets all register values to 0 (Alt+Shift+Del)"));
        QCOMPARE(Accessible(w, "CStkImg")->text(QAccessible::Description), QString("Clear stack (Alt+Del)"));
        QCOMPARE(Accessible(w, "TrigImg0")->text(QAccessible::Description), QString("Sine (Alt+S)"));
        const struct {
            const char* box;
            const char* toolTip;
            const char* description;
        } switchBoxes[] = {
            {"AngMTxt", "Degrees <> Radians (Alt+D)", "Switches between degrees and radians (Alt+D)"},
            {"InCmTxt", "Inches <> Centimeters (Alt+H)", "Converts between inches and centimetres (Alt+H)"},
            {"FCTxt", "Fahrenheit <> Celsius (Alt+F)", "Converts between Fahrenheit and Celsius (Alt+F)"},
            {"MKTxt", "Miles > Kilometers > Nautical Miles (Alt+K)",
             "Converts miles to kilometres to nautical miles (Alt+K)"},
        };
        for (const auto& box : switchBoxes) {
            QCOMPARE(w.findChild<QWidget*>(box.box)->toolTip(), QString(box.toolTip));
            QCOMPARE(Accessible(w, box.box)->text(QAccessible::Description), QString(box.description));
        }
    }

    // The pressable column is true only for the angle and unit boxes, which change when pressed.
    void stateBoxesAreNamedEditableText_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pressable");
        // The name joins the label with the current text, so "Display 0.00" repeats the box's own
        // "0.00".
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
        // After the presses the display still shows the typed digits unformatted, so its name
        // reads "Display 15" and not 15.00.
        for (const char* key : {"AngMTxt", "NumberImg1", "NumberImg5"}) Press(w, key);
        QCOMPARE(NameOf(w, "DisplayWin"), QString("Display 15"));
        QCOMPARE(NameOf(w, "AngMTxt"), QString("Angle mode Radians"));
        Press(w, "InvImg");
        // The Inverse box's text is empty while Inv is off, and its name gains "Inv" once Inv is
        // on.
        QCOMPARE(NameOf(w, "InvTxt"), QString("Inverse Inv"));
    }

    // A click into any of them lets the user type there: they are not read-only.
    void stateBoxesAreNamedEditableText() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, pressable);
        CalculatorWindow w;
        QAccessibleInterface* box = Accessible(w, control);
        QCOMPARE(box->text(QAccessible::Name), name);
        QCOMPARE(TextOf(box), text);
        // The boxes report editable and not read-only, yet with no editable text interface
        // assistive tools cannot rewrite their text.
        QVERIFY(!box->state().readOnly);
        QVERIFY(box->state().editable);
        // Focusable and pressable must agree, so Tab stops exactly at the boxes that react to a
        // press.
        QCOMPARE(box->state().focusable, pressable);  // Tab stops where a press does something
        QVERIFY(!box->editableTextInterface());
        // The press action is offered exactly where pressable is true, so the other boxes have no
        // action to perform.
        QCOMPARE(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()), pressable);
    }

    // Tape, Stats and Stack open something and close it again: a reader
    // hears each as on or off. Const does nothing, and says so.
    void titleButtonsSayWhetherTheirWindowsAreOpen() {
        CalculatorWindow w;
        for (const char* button : {"TapeCmd", "StatBtn", "SideBarBtn"}) {
            QAccessibleInterface* accessible = Accessible(w, button);
            // Each of the three buttons starts checkable and unchecked, and two presses must bring
            // it back to where it began.
            QVERIFY2(accessible->state().checkable && !accessible->state().checked, button);
            Press(w, button);
            QVERIFY2(accessible->state().checked, button);
            Press(w, button);
            QVERIFY2(!accessible->state().checked, button);
        }
        // Closing the Statistics results window on its own leaves StatBtn checked, because the
        // button follows the statistics strip, which stays open.
        w.ToggleStatistics();
        w.secondaryWindows().Statistics().close();
        QVERIFY(Accessible(w, "StatBtn")->state().checked);  // the strip stays open
        QVERIFY(!Accessible(w, "ConstsBtn")->state().checkable);
        QCOMPARE(Accessible(w, "ConstsBtn")->text(QAccessible::Description), QString("Does nothing"));
    }

    // The bar reads as the count it sets, not as a scroll position.
    void decimalPlacesBarReadsAsTheCount() {
        CalculatorWindow w;
        // The bar has no value interface, so a reader gets the text built from the count rather
        // than a position within a range.
        QAccessibleInterface* bar = Accessible(w, "DPScroll");
        QCOMPARE(TextOf(bar), QString("2 decimal places"));
        QVERIFY(!bar->valueInterface());
        w.findChild<QScrollBar*>("DPScroll")->setValue(1);
        // A count of one gives the singular "place", and the calculator's places box follows the
        // bar to "1".
        QCOMPARE(TextOf(bar), QString("1 decimal place"));
        QCOMPARE(w.calculator().Text(Box::DecimalPlaces), std::string("1"));
    }

    void pressesDoWhatClicksDo() {
        CalculatorWindow w;
        Press(w, "AngMTxt");
        // Each press moves a box one step: Degrees to Radians, and Mi to Km.
        QCOMPARE(TextOf(Accessible(w, "AngMTxt")), QString("Radians"));
        Press(w, "MKTxt");
        QCOMPARE(TextOf(Accessible(w, "MKTxt")), QString("Km"));
        Press(w, "Label1");
        QVERIFY(test::WindowShown(w, "AboutForm"));
        // Five divided by zero, entered by presses alone, must leave "Error" in the message box.
        for (const char* key : {"NumberImg5", "EnterImg", "NumberImg0", "DivideImg"}) Press(w, key);
        QCOMPARE(TextOf(Accessible(w, "MsgWin1")), QString("Error"));
    }

    void nothingHiddenIsInTheTree() {
        CalculatorWindow w;
        const QStringList children = ChildNames(QAccessible::queryAccessibleInterface(&w));
        // These controls are absent from the tree altogether, whereas ClrRegImg is present even
        // though its strip starts closed; the closed-strip test covers its invisible state.
        for (const char* hidden : {"InText", "L2", "L3"}) QVERIFY2(!children.contains(hidden), hidden);
        for (const char* shown : {"DisplayWin", "PlusImg", "Label1", "MinBtn", "Frame1", "ClrRegImg"})
            QVERIFY2(children.contains(shown), shown);
    }

    // Keys of a closed strip are neither shown nor pressable; opening the
    // strip brings them back.
    void keysOfAClosedStripCannotBePressed() {
        CalculatorWindow w;
        // The window is shown so that the invisible states come from real visibility.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(Accessible(w, "SumPlusImg")->state().invisible);
        QVERIFY(Accessible(w, "ClrRegImg")->state().invisible);
        // The key offers no actions, so the press below reaches the interface but does nothing,
        // and the count stays 0.
        QVERIFY(Accessible(w, "SumPlusImg")->actionInterface()->actionNames().isEmpty());
        Press(w, "NumberImg4");
        Press(w, "SumPlusImg");
        QCOMPARE(w.calculator().State().statistics.count, 0.0);
        w.ToggleStatistics();
        QVERIFY(!Accessible(w, "SumPlusImg")->state().invisible);
        // Once the strip is open the same press adds the 4 in X, and the count becomes 1.
        Press(w, "SumPlusImg");
        QCOMPARE(w.calculator().State().statistics.count, 1.0);
    }

    // Tab walks the title strip, the decimal-places bar, the unit boxes and
    // the keys row by row, left to right, and nothing the outline hides;
    // typing keeps working wherever the focus is among the keys.
    void tabFollowsTheRowsAndTypingStillCalculates() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Activating the window gives it keyboard focus, which starts on EnterImg.
        QApplication::setActiveWindow(&w);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("EnterImg"));

        QStringList order;
        // The cap of 100 presses ends the loop even if Tab never comes back to EnterImg.
        for (int presses = 0; presses < 100; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString focused = QApplication::focusWidget()->objectName();
            if (focused == "EnterImg") break;  // once round
            order << focused;
        }
        const QStringList first = {"ConstsBtn", "TapeCmd", "StatBtn",  "SideBarBtn", "MinBtn",  "DPScroll",
                                   "AngMTxt",   "InCmTxt", "FCTxt",    "MKTxt",      "StoImg",  "TrigImg0",
                                   "Xup2Img",   "MRImg",   "PMImg",    "NumberImg1"};
        // The order begins just after EnterImg, so the expected run is compared from wherever
        // ConstsBtn turns up in it.
        QCOMPARE(order.mid(order.indexOf("ConstsBtn"), first.size()), first);
        // The title buttons, the bar, the unit boxes and every shown key.
        QCOMPARE(order.size() + 1, 5 + 1 + 4 + 42);
        for (const char* hidden : {"Label1", "ClrRegImg", "SumPlusImg", "DisplayWin", "MsgWin1", "DPFix", "InvTxt"})
            QVERIFY2(!order.contains(hidden), hidden);

        w.findChild<QWidget*>("PlusImg")->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "12");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Characters typed while a key has the focus still go to the calculator: 12, Enter, then 3
        // and + leave 15 in X.
        QTest::keyClicks(QApplication::focusWidget(), "3+");
        QCOMPARE(w.calculator().State().stack[0], 15.0);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("PlusImg"));
        // Space presses the focused PlusImg, so the second + adds 12 to 15 and gives 27.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // presses the focused key: + again
        QCOMPARE(w.calculator().State().stack[0], 27.0);

        QTest::mouseClick(w.findChild<QWidget*>("SideBarBtn"), Qt::LeftButton);
        w.findChild<QWidget*>("PlusImg")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("ClrRegImg"));  // the side bar ends the row
        // When the focused key disappears, the focus returns to EnterImg, the key the window opens
        // on.
        w.ToggleStack();  // the side bar closes under the focused key
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("EnterImg"));
    }

    // Builds up a calculation first, so the secondary windows' labels have real values to report
    // in their names.
    void secondaryWindowsAreNamedWindows() {
        CalculatorWindow w;
        w.ToggleStatistics();
        // Pressing 15, Enter, 2, Enter and then Σ+ leaves 2 in X and 15 in Z, and the statistics
        // total 2.
        for (const char* key : {"NumberImg1", "NumberImg5", "EnterImg", "NumberImg2", "EnterImg", "SumPlusImg"})
            Press(w, key);
        Press(w, "TapeCmd");
        StackForm& stack = w.secondaryWindows().Stack();
        stack.show();  // values are named with their values while they show
        TapeForm& tape = w.secondaryWindows().Tape();
        StatisticsForm& statistics = w.secondaryWindows().Statistics();
        const std::pair<QWidget*, const char*> windows[] = {
            {&w, "Kelvo's Calculator"}, {&stack, "Stack"}, {&tape, "Calculator - Tape"}, {&statistics, "Statistics Results"}};
        for (const auto& [window, title] : windows) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
            QCOMPARE(accessible->role(), QAccessible::Window);
            QCOMPARE(accessible->text(QAccessible::Name), QString(title));
        }
        // The Stack window exposes exactly its four level labels and LastXLbl, in that order.
        QCOMPARE(ChildNames(QAccessible::queryAccessibleInterface(&stack)),
                 QStringList({"STLbl0", "STLbl1", "STLbl2", "STLbl3", "LastXLbl"}));
        QCOMPARE(NameOf(stack, "STLbl0"), QString("X 2"));
        QCOMPARE(NameOf(stack, "STLbl2"), QString("Z 15"));
        QCOMPARE(NameOf(stack, "LastXLbl"), QString("Last X 0"));
        QCOMPARE(NameOf(statistics, "OKayBtn"), QString("OK"));
        QCOMPARE(NameOf(statistics, "STotalLbl"), QString("Total 2"));
        QCOMPARE(NameOf(tape, "TapeRTB"), QString("Tape"));
        // The tape view's scroll bar needs a name of its own, since readers reach it apart from
        // the view.
        QVERIFY(!tape.View().verticalScrollBar()->accessibleName().isEmpty());
    }

    // What the window gives the screen reader after keys, from what each key
    // completed: a store names the register it reached, whatever the name
    // box showed before; undo says what it did, or that there was nothing.
    void theWindowSaysWhatTheKeysDid() {
        CalculatorWindow w;
        QSignalSpy said(&w, &CalculatorWindow::said);
        const auto keys = [&w](std::initializer_list<const char*> legends) {
            // Each legend is looked up in the key table and its handler is driven directly, with
            // no widget involved.
            for (const char* legend : legends) w.Drive(FindKeyWithLegend(legend)->handler);
        };
        // Reads the newest said signal, or a placeholder that fails every comparison when nothing
        // has been said.
        const auto last = [&said] { return said.isEmpty() ? QString("<nothing said>") : said.last().at(0).toString(); };
        keys({"Undo"});
        QCOMPARE(last(), QString("Nothing to undo"));
        keys({"Redo"});
        QCOMPARE(last(), QString("Nothing to redo"));
        w.Drive([](Calculator& c) {
            // Register names are padded to 20 characters, and the speech below uses them with the
            // padding trimmed.
            RegisterTable registers = c.Registers();
            registers[5] = {"Rent                ", 750};
            registers[7] = {"Tax                 ", 0};
            c.TakeInRegisters(registers);
        });
        keys({"Rcl", "0", "5"});
        // Recall speaks the register's name and then the value now in X.
        QCOMPARE(last(), QString("Rent, 750.00"));
        keys({"Sto", "0", "7"});
        // The store reports the register it reached, 07 and its name Tax, with the number always
        // in two digits.
        QCOMPARE(last(), QString("stored in 07 Tax"));
        keys({"Sto", "+", "0", "1"});
        QCOMPARE(last(), QString("added to 01"));
        keys({"Sto", "-", "0", "1"});
        QCOMPARE(last(), QString("subtracted from 01"));
        keys({"Sto", "*", "0", "1"});
        QCOMPARE(last(), QString("multiplied into 01"));
        // X still holds 750 from the recall, so St/ into register 05 leaves 750 / 750 = 1.
        keys({"Sto", "/", "0", "5"});
        QCOMPARE(last(), QString("divided into 05 Rent"));
        QCOMPARE(w.calculator().Registers()[5].value, 1.0);
        keys({"Undo"});
        // Undo goes back one key, to the St/ prompt waiting for its second digit, which undoes the
        // division.
        QCOMPARE(last(), QString("Undo, St/ 0, one more digit"));
        QCOMPARE(w.calculator().Registers()[5].value, 750.0);
        keys({"Redo"});
        // Redo repeats the final digit and then speaks X, 750.00, while register 05 becomes 1
        // again.
        QCOMPARE(last(), QString("Redo, 750.00"));
        QCOMPARE(w.calculator().Registers()[5].value, 1.0);

        // F2 while an error stands says its reason too.
        keys({"0", "/"});
        QCOMPARE(last(), QString("Error, Division by Zero"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // F2 needs a shown window to receive the key, and it speaks X followed by the error and
        // its reason.
        QTest::keyClick(&w, Qt::Key_F2);
        QVERIFY2(last().endsWith(", Error, Division by Zero"), qPrintable(last()));
    }

    // Clear on the tape is said; the About window's OK, where the focus
    // stays, carries the version.
    void windowsSayWhatTheirButtonsDid() {
        CalculatorWindow w;
        QSignalSpy said(&w, &CalculatorWindow::said);
        w.ToggleTape();
        test::ClickChild(w.secondaryWindows().Tape(), "TClearCmd");
        // A tape Clear is reported through the main window's said signal, the same one that the
        // keys use.
        QCOMPARE(said.isEmpty() ? QString() : said.last().at(0).toString(), QString("Tape cleared"));
        w.ShowAbout();
        // The version is read from the OK button's description, where the focus rests when About
        // opens.
        QVERIFY2(Accessible(w.secondaryWindows().About(), "OKayBtn")->text(QAccessible::Description)
                     .startsWith("Version "),
                 "no version on OK");
    }

    void speechSaysWhatTheKeyChanged_data() {
        QTest::addColumn<ListenerState>("before");
        QTest::addColumn<ListenerState>("after");
        QTest::addColumn<SpokenOutcome>("outcome");
        QTest::addColumn<QString>("speech");
        // Every other state below is a copy of start or of another state, with one or two fields
        // changed, so each row differs from its neighbour only where it matters.
        ListenerState start;
        start.display = "0.00";
        start.indicators = {"Degrees", "In", "F", "Mi"};
        start.places = "2";
        start.count = "0";
        ListenerState result = start;
        result.display = "15.00";
        ListenerState error = start;
        error.errorStands = true;
        ListenerState store = start;
        store.pending = "Sto";
        store.waiting = PendingRegister::Store;
        // "__" is the display while a store waits for both digits, and "0_" after the first digit.
        store.display = "__";
        ListenerState register0 = store;
        register0.display = "0_";
        ListenerState storePlus = register0;
        storePlus.pending = "St+";
        ListenerState inverse = start;
        inverse.inverse = true;
        ListenerState centimetres = start;
        // Index 1 of the indicators is the length unit, here switched from In to Cm.
        centimetres.indicators[1] = "Cm";
        centimetres.display = "2.54";
        ListenerState divisionByZero = error;
        divisionByZero.detail = "Division by Zero";
        ListenerState digitAfterError = divisionByZero;
        digitAfterError.display = "5";
        ListenerState recall = start;
        recall.pending = "Rcl";
        recall.waiting = PendingRegister::Recall;
        recall.display = "1_";
        ListenerState recalled = start;
        recalled.display = "1,234.00";
        ListenerState twoValues = start;
        twoValues.display = "8.00";
        twoValues.count = "2";
        ListenerState threeValues = twoValues;
        threeValues.count = "3";
        ListenerState threePlaces = start;
        threePlaces.places = "3";
        threePlaces.display = "0.000";
        // An outcome built by default reports nothing completed, so those rows are spoken from the
        // change between the two states alone.
        const SpokenOutcome none;
        const auto stored = [](StoreOperation operation, int number, const char* name) {
            return SpokenOutcome{Completed::Store, operation, number, name};
        };
        const SpokenOutcome recalledRent{Completed::Recall, StoreOperation::Set, 0, "Rent"};
        const SpokenOutcome recalledUnnamed{Completed::Recall, StoreOperation::Set, 0, ""};
        const auto only = [](Completed completed) {
            SpokenOutcome outcome;
            outcome.completed = completed;
            return outcome;
        };
        const SpokenOutcome undo = only(Completed::Undo);
        const SpokenOutcome redo = only(Completed::Redo);
        QTest::newRow("result") << start << result << none << "15.00";
        // Even with no change, the display is spoken again after the key.
        QTest::newRow("same display again") << result << result << none << "15.00";
        QTest::newRow("error") << start << error << none << "Error";
        QTest::newRow("error with its detail") << start << divisionByZero << none << "Error, Division by Zero";
        // While the error stands, a typed digit is spoken with "Error" after it, but without the
        // reason.
        QTest::newRow("a digit while the error stands") << divisionByZero << digitAfterError << none << "5, Error";
        QTest::newRow("nothing changed while the error stands")
            << digitAfterError << digitAfterError << none << "5, Error";
        // Leaving an error says "Error cleared" before the new display.
        QTest::newRow("Ce clears the error") << digitAfterError << result << none << "Error cleared, 15.00";
        QTest::newRow("store prompt") << start << store << none << "Sto, two digits";
        QTest::newRow("first register digit") << store << register0 << none << "Sto 0, one more digit";
        QTest::newRow("storage arithmetic chosen") << register0 << storePlus << none << "St+ 0, one more digit";
        QTest::newRow("store completed")
            << register0 << start << stored(StoreOperation::Set, 1, "Rent") << "stored in 01 Rent";
        // Register 42 is spoken as it stands, while register 1 above is padded to 01; an empty
        // name adds nothing.
        QTest::newRow("store into an unnamed register")
            << register0 << start << stored(StoreOperation::Set, 42, "") << "stored in 42";
        QTest::newRow("St+") << storePlus << start << stored(StoreOperation::Add, 1, "Rent") << "added to 01 Rent";
        QTest::newRow("St-") << storePlus << start << stored(StoreOperation::Subtract, 2, "") << "subtracted from 02";
        QTest::newRow("Stx") << storePlus << start << stored(StoreOperation::Multiply, 3, "") << "multiplied into 03";
        QTest::newRow("St/") << storePlus << start << stored(StoreOperation::Divide, 4, "Tax") << "divided into 04 Tax";
        // A prompt that ends with no completed store is spoken as cancelled, followed by the
        // display.
        QTest::newRow("store taken back") << register0 << start << none << "store cancelled, 0.00";
        QTest::newRow("recall taken back") << recall << start << none << "recall cancelled, 0.00";
        QTest::newRow("store prompt over an error") << divisionByZero << store << none << "Sto, two digits";
        QTest::newRow("inverse on") << start << inverse << none << "Inverse on";
        QTest::newRow("inverse off with a result") << inverse << result << none << "Inverse off, 15.00";
        QTest::newRow("unit and converted value") << start << centimetres << none << "Cm, 2.54";
        QTest::newRow("recall of a named register") << recall << recalled << recalledRent << "Rent, 1,234.00";
        QTest::newRow("recall of an unnamed register") << recall << recalled << recalledUnnamed << "1,234.00";
        // There was no prompt before, yet the recall outcome alone brings in the register's name.
        QTest::newRow("recall from the register list") << start << recalled << recalledRent << "Rent, 1,234.00";
        QTest::newRow("a value added to the statistics") << twoValues << threeValues << none << "8.00, count 3";
        QTest::newRow("decimal places") << start << threePlaces << none << "3 decimal places, 0.000";
        QTest::newRow("undo of a result") << result << start << undo << "Undo, 0.00";
        // Undo is announced even when both states are equal, followed by the display.
        QTest::newRow("undo that puts the same X back") << start << start << undo << "Undo, 0.00";
        QTest::newRow("undo back into a store prompt") << start << register0 << undo << "Undo, Sto 0, one more digit";
        QTest::newRow("undo of a completed store") << register0 << start << undo << "Undo, 0.00";
        // Redo names the change it made and then the display.
        QTest::newRow("redo of Inv") << start << inverse << redo << "Redo, Inverse on, 0.00";
        QTest::newRow("nothing to undo") << start << start << only(Completed::NothingToUndo)
                                         << "Nothing to undo";
        QTest::newRow("nothing to redo") << start << start << only(Completed::NothingToRedo)
                                         << "Nothing to redo";
    }

    void speechSaysWhatTheKeyChanged() {
        QFETCH(ListenerState, before);
        QFETCH(ListenerState, after);
        QFETCH(SpokenOutcome, outcome);
        QFETCH(QString, speech);
        // ResultSpeech is tested directly, with no window at all.
        QCOMPARE(ResultSpeech(before, after, outcome), speech);
    }

    // What F2, or the window's coming back, says: X, or what stands in its way.
    void xOnDemand() {
        ListenerState state;
        state.display = "1,234.50";
        QCOMPARE(SpokenX(state), QString("1,234.50"));
        state.errorStands = true;
        // SpokenX leaves the error's reason out by default, even when a detail is set.
        QCOMPARE(SpokenX(state), QString("1,234.50, Error"));
        state.detail = "Division by Zero";
        QCOMPARE(SpokenX(state), QString("1,234.50, Error"));
        QCOMPARE(SpokenX(state, ErrorReason::Said), QString("1,234.50, Error, Division by Zero"));
        state.errorStands = false;
        state.pending = "Rcl";
        state.display = "4_";
        // A pending register prompt is spoken in place of the display: "4_" under Rcl becomes "Rcl
        // 4, one more digit".
        QCOMPARE(SpokenX(state), QString("Rcl 4, one more digit"));
    }
};

// QTEST_MAIN builds a full QApplication, which the windows and the accessibility interfaces need.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
