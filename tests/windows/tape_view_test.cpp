// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's text box as a user handles it: selecting with the mouse and the
// keyboard, following new entries, and what a screen reader is given.
#include "windows/tape_form.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QScrollBar>
#include <QTest>

using namespace kelvo;

namespace {

// A tape window with the entries of "12 Enter 3 + ", shown on screen.
struct ShownTape {
    // The form has no parent, so it is its own top-level window; it is declared before view so
    // that it exists when view is bound to it.
    TapeForm form{nullptr};
    TapeView& view = form.View();
    ShownTape() {
        form.Append(MakeTapeEntry("12.00", ">", false));
        form.Append(MakeTapeEntry("3.00", "+", true));
        form.Append(MakeTapeEntry("15.00", "=", false));
        form.show();
        // Waiting until the window is exposed means CharacterRect returns real on-screen places,
        // which every mouse position below is based on.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    // Aims at the middle of a character, so a press at that point lands at that character's
    // position rather than a neighbour's.
    QPoint CentreOf(int position) const { return view.CharacterRect(position).center(); }
};

}  // namespace

class TapeViewTest : public QObject {
    Q_OBJECT

private slots:
    void aMouseDragSelectsFromPressToRelease() {
        ShownTape tape;
        const TapeLog& log = tape.view.Log();
        QWidget* area = tape.view.viewport();
        // The line at Start(1) is ">" followed by 14 spaces and then "12.00", so offset 15 is the
        // "1" of the number. Releasing at Start(2)+3 keeps the first three characters of the next
        // line, which is "+  ".
        QTest::mousePress(area, Qt::LeftButton, {}, tape.CentreOf(log.Start(1) + 15));
        QTest::mouseMove(area, tape.CentreOf(log.Start(2) + 3));
        QTest::mouseRelease(area, Qt::LeftButton, {}, tape.CentreOf(log.Start(2) + 3));
        QCOMPARE(tape.view.SelectedText(), QString("12.00\n+  "));

        // Shift extends the selection from the press's anchor at Start(1)+15, so it now runs up to
        // and including the "=" of the last line.
        QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, tape.CentreOf(log.Start(3) + 1));
        QCOMPARE(tape.view.SelectedText(), QString("12.00\n+               3.00\n="));
        QTest::mouseClick(area, Qt::LeftButton, {}, tape.CentreOf(log.Start(3)));
        QVERIFY(!tape.view.HasSelection());
    }

    void aDoubleClickSelectsALabelOrANumber() {
        ShownTape tape;
        const TapeLog& log = tape.view.Log();
        // Offset 17 of "=              15.00" is the decimal point, so the point does not split
        // the number into two words.
        QTest::mouseDClick(tape.view.viewport(), Qt::LeftButton, {}, tape.CentreOf(log.Start(3) + 17));
        QCOMPARE(tape.view.SelectedText(), QString("15.00"));
        QTest::mouseDClick(tape.view.viewport(), Qt::LeftButton, {}, tape.CentreOf(log.Start(3)));
        QCOMPARE(tape.view.SelectedText(), QString("="));
    }

    void keysMoveAndSelectButTypeNothing() {
        ShownTape tape;
        tape.view.setFocus();
        // Ctrl+Home goes to the line at Start(0), and one Down moves to the ">" line. Shift+Down
        // and Shift+End then extend the selection to the end of the "+" line.
        QTest::keyClick(&tape.view, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&tape.view, Qt::Key_Down);
        QTest::keyClick(&tape.view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&tape.view, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(tape.view.SelectedText(), QString(">              12.00\n+               3.00"));
        QTest::keyClicks(&tape.view, "7x");
        QTest::keyClick(&tape.view, Qt::Key_Delete);
        // The typed keys and Delete change nothing: four entries are counted both before and
        // after.
        QCOMPARE(tape.view.Log().Count(), 4);
        QTest::keyClick(&tape.view, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(tape.view.SelectedText(), tape.view.toPlainText());
    }

    // A user reading back up the tape keeps their place; otherwise the view
    // follows the newest entry.
    void theViewFollowsNewEntriesUnlessTheUserHasSelected() {
        ShownTape tape;
        // One hundred more lines make the text taller than the view, which is what gives the
        // scroll bar a range to check.
        for (int i = 0; i < 100; ++i) tape.form.Append(MakeTapeEntry("1.00", "+", false));
        QScrollBar& scroll = *tape.view.verticalScrollBar();
        QCOMPARE(scroll.value(), scroll.maximum());
        QVERIFY(scroll.maximum() > 0);

        tape.view.SetSelection(tape.view.Log().Start(2), tape.view.Log().End(2));
        // Selecting scrolls the view to show the selected line, moving it away from the bottom.
        QCOMPARE(scroll.value(), 2);
        tape.form.Append(MakeTapeEntry("2.00", "+", false));
        // With a selection in place, appending an entry leaves both the scroll position and the
        // selected text where they were.
        QCOMPARE(scroll.value(), 2);
        QCOMPARE(tape.view.SelectedText(), QString("+               3.00"));
    }

    void aScreenReaderReadsAndSelectsTheText() {
        ShownTape tape;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&tape.view);
        QVERIFY(reader);
        // The text is reported as editable text that is also read-only.
        QCOMPARE(reader->role(), QAccessible::EditableText);
        QVERIFY(reader->state().readOnly);
        QCOMPARE(reader->text(QAccessible::Name), QString("Tape"));
        QAccessibleTextInterface* text = reader->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), tape.view.toPlainText().size());
        QCOMPARE(text->text(0, text->characterCount()), tape.view.toPlainText());
        int start = 0;
        int end = 0;
        // The line at Start(2)+3 comes back with its line break, which trimmed() removes.
        QCOMPARE(text->textAtOffset(tape.view.Log().Start(2) + 3, QAccessible::LineBoundary, &start, &end).trimmed(),
                 QString("+               3.00"));
        text->attributes(tape.view.Log().Start(2) + 10, &start, &end);
        // The one-character label forms its own run, so the run containing offset 10 starts just
        // after it.
        QCOMPARE(start, tape.view.Log().Start(2) + 1);  // the number column, after the label
        QCOMPARE(end, tape.view.Log().End(2));

        text->setSelection(0, tape.view.Log().Start(3), tape.view.Log().End(3));
        QCOMPARE(tape.view.SelectedText(), QString("=              15.00"));
        QCOMPARE(text->selectionCount(), 1);
        const QRect first = text->characterRect(tape.view.Log().Start(3));
        // Asking for the offset at the middle of a character's rectangle gives back that same
        // offset.
        QCOMPARE(text->offsetAtPoint(first.center()), tape.view.Log().Start(3));
    }
};

// Because Q_OBJECT is declared in this file, the moc output included below is needed for the test
// slots to be found and run.
QTEST_MAIN(TapeViewTest)
#include "tape_view_test.moc"
