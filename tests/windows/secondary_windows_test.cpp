// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stack, statistics and About windows through the main window: their
// contents, reloads after a close, placement, outlines and dragging, their
// keyboard.
#include "windows/about_form.h"
#include "mainwindow/calculator_window.h"
#include "tests/support/gui_fixture.h"
#include "windows/stack_form.h"
#include "windows/statistics_form.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace kelvo;

class SecondaryWindowsTest : public QObject {
    Q_OBJECT

private:
    test::IsolatedFolders folders_;

    // Windows that delete themselves when closed are only destroyed once their deferred deletes
    // are delivered. Without this, the checks that follow would still find the old window.
    static void FinishClosing() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Opens the statistics or About window the way the user does.
    static QWidget& Open(CalculatorWindow& w, const QString& which) {
        // Statistics opens through its toggle and About through ShowAbout. Either way the window
        // is fetched afterwards from secondaryWindows, so the caller gets the instance that is now
        // shown.
        if (which == "statistics") {
            w.ToggleStatistics();
            return w.secondaryWindows().Statistics();
        }
        w.ShowAbout();
        return w.secondaryWindows().About();
    }

private slots:
    void stackWindowComesBackWithCurrentValuesAfterItsCloseBox() {
        CalculatorWindow w;
        // On the keypad this is 1, 2, Enter, 3, +, so 15 ends up in the stack's first label before
        // the window is closed.
        for (const char* key : {"NumberImg1", "NumberImg2", "EnterImg", "NumberImg3", "PlusImg"}) test::ClickChild(w, key);
        test::ClickChild(w, "SideBarBtn");
        StackForm& first = w.secondaryWindows().Stack();
        QVERIFY(first.isVisible());
        QCOMPARE(test::LabelText(first, "STLbl0"), QString("15"));
        first.close();
        FinishClosing();
        // Once the closed stack window is deleted, the next SideBarBtn press has to build a new
        // window. That new window must read the current values rather than start empty.
        QVERIFY(!test::MadeWindow(w, "StackForm"));

        test::ClickChild(w, "SideBarBtn");
        StackForm& second = w.secondaryWindows().Stack();
        QVERIFY(second.isVisible());
        QStringList labels;
        for (const char* label : {"STLbl0", "STLbl1", "STLbl2", "STLbl3"}) labels << test::LabelText(second, label);
        // The reopened window shows the same stack as before the close: 15 and 12 on top, zeros
        // below, and 3 as Last X.
        QCOMPARE(labels, QStringList({"15", "12", "0", "0"}));
        QCOMPARE(test::LabelText(second, "LastXLbl"), QString("3"));
    }

    void sumKeysFillTheStatisticsWindowWhileItIsHidden() {
        CalculatorWindow w;
        // The sequence is 2, Σ+, 3, Σ+, all while the statistics window has never been opened.
        for (const char* key : {"NumberImg2", "SumPlusImg", "NumberImg3", "SumPlusImg"}) test::ClickChild(w, key);
        // Fetching the window here does not show it, yet its labels already hold the totals for
        // the two entries: 2+3 gives 5, two items, and an average of 2.5.
        StatisticsForm& statistics = w.secondaryWindows().Statistics();
        QVERIFY(!statistics.isVisible());
        QCOMPARE(test::LabelText(statistics, "STotalLbl"), QString("5"));
        QCOMPARE(test::LabelText(statistics, "SItemsLbl"), QString("2"));
        QCOMPARE(test::LabelText(statistics, "SAvgLbl"), QString("2.5"));
        QCOMPARE(test::LabelText(statistics, "SSDevLbl"), QString("0"));
    }

    // OK closes the results window only: the strip's keys stay within reach.
    void okClosesTheResultsWindowOnlyAndOneStatsPressBringsItBack() {
        CalculatorWindow w;
        for (const char* key : {"NumberImg2", "SumPlusImg", "NumberImg3", "SumPlusImg"}) test::ClickChild(w, key);
        test::ClickChild(w, "StatBtn");
        QVERIFY(w.StatisticsOpen());
        // A mask 350 high is what the test checks while the strip is open. The 232 checked at the
        // end is the height once the strip closes, so the first StatBtn press opened both the
        // window and the strip.
        QCOMPARE(w.mask().boundingRect().height(), 350);
        test::ClickChild(w.secondaryWindows().Statistics(), "OKayBtn");
        FinishClosing();
        QVERIFY(!w.secondaryWindows().HasStatistics());
        // After OK the window is gone but the strip stays open, and the mask keeps its open
        // height.
        QVERIFY(w.StatisticsOpen());
        QCOMPARE(w.mask().boundingRect().height(), 350);

        // Because the strip is still open, this single press shows a new results window rather
        // than closing the strip. The new window reloads the same totals.
        test::ClickChild(w, "StatBtn");
        StatisticsForm& again = w.secondaryWindows().Statistics();
        QVERIFY(again.isVisible());
        QCOMPARE(w.mask().boundingRect().height(), 350);
        QCOMPARE(test::LabelText(again, "STotalLbl"), QString("5"));
        QCOMPARE(test::LabelText(again, "SAvgLbl"), QString("2.5"));
        test::ClickChild(w, "StatBtn");
        // This second press closes the window and the strip together.
        QVERIFY(!again.isVisible());
        QCOMPARE(w.mask().boundingRect().height(), 232);
    }

    // F4 in the results window is the Stats key's second press: the window
    // and the strip close.
    void f4InTheResultsWindowClosesBoth() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Keys reach the window's focus widget only once it is exposed and active.
        QApplication::setActiveWindow(&w);
        // F4 on the main window acts like the Stats key's first press: it opens the window and the
        // strip.
        QTest::keyClick(w.focusWidget(), Qt::Key_F4);
        StatisticsForm& statistics = w.secondaryWindows().Statistics();
        QVERIFY(statistics.isVisible());
        QCOMPARE(w.mask().boundingRect().height(), 350);
        // The key is sent to a label inside the results window, so it is the results window, not
        // the main window, that has to handle F4.
        QWidget* inside = statistics.findChild<QWidget*>("STotalLbl");
        QTest::keyClick(inside, Qt::Key_F4);
        QVERIFY(!statistics.isVisible());
        QCOMPARE(w.mask().boundingRect().height(), 232);
    }

    void keyboardOpensEachWindowIntoItAndPutsItAway_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<int>("openingKey");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("focusWalk");  // where the focus lands, then each Tab
        QTest::addColumn<int>("closingKey");
        // The statistics focus order is reused by both rows that close with a key on OK, so the
        // Tab walk ends on OKayBtn before the closing key is pressed.
        const QStringList statistics = {"STotalLbl", "SItemsLbl", "SAvgLbl", "SSDevLbl", "OKayBtn"};
        QTest::newRow("stack, Escape") << "SideBarBtn" << int(Qt::Key_Space) << "Stack"
                                       << QStringList{"STLbl0", "STLbl1", "STLbl2", "STLbl3", "LastXLbl", "STLbl0"}
                                       << int(Qt::Key_Escape);
        QTest::newRow("statistics, Escape") << "StatBtn" << int(Qt::Key_Space) << "Statistics Results" << QStringList{"STotalLbl"}
                                            << int(Qt::Key_Escape);
        QTest::newRow("statistics, Enter on OK") << "StatBtn" << int(Qt::Key_Space) << "Statistics Results" << statistics
                                                 << int(Qt::Key_Return);
        QTest::newRow("statistics, Space on OK") << "StatBtn" << int(Qt::Key_Space) << "Statistics Results" << statistics
                                                 << int(Qt::Key_Space);
        QTest::newRow("about, Escape") << "EnterImg" << int(Qt::Key_F1) << "About Kelvo's Calculator" << QStringList{"OKayBtn"}
                                       << int(Qt::Key_Escape);
        QTest::newRow("about, Enter on OK") << "EnterImg" << int(Qt::Key_F1) << "About Kelvo's Calculator" << QStringList{"OKayBtn"}
                                            << int(Qt::Key_Return);
        // For the tape, the focus lands on its Print button, and Escape only hides the window.
        QTest::newRow("tape, Escape") << "TapeCmd" << int(Qt::Key_Space) << "Calculator - Tape" << QStringList{"TPrintCmd"}
                                      << int(Qt::Key_Escape);
    }

    // Space on the main window's button (F1 for About) opens the window with
    // the focus in it; Escape, or OK pressed by key, puts it away as OK or
    // the close box would (the tape only hides), and the focus goes back to
    // the main window's control that had it.
    void keyboardOpensEachWindowIntoItAndPutsItAway() {
        QFETCH(QString, opener);
        QFETCH(int, openingKey);
        QFETCH(QString, title);
        QFETCH(QStringList, focusWalk);
        QFETCH(int, closingKey);
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::setActiveWindow(&w);
        auto* control = w.findChild<QWidget*>(opener);
        // The opener needs the focus first, so that the test can later check that the focus comes
        // back to this same control.
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key(openingKey));

        // The new window may become active only after further events, so the test retries until
        // the active window is no longer the main one.
        QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != &w);
        // A QPointer is used because closing may delete the window. The check after the closing
        // key then accepts either a deleted window or a hidden one.
        QPointer<QWidget> opened = QApplication::activeWindow();
        QCOMPARE(opened->windowTitle(), title);
        for (qsizetype i = 0; i < focusWalk.size(); ++i) {
            // The first entry of focusWalk is where the focus lands on opening. Each later entry
            // is where one more Tab press takes it.
            if (i > 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), focusWalk[i]);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(closingKey));
        QTRY_VERIFY(!opened || !opened->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), control);
        QVERIFY(!w.TapeOpen());
        // Only the statistics strip outlives its window. For the stack, About and tape rows the
        // main window must report no open statistics.
        QCOMPARE(w.StatisticsOpen(), opener == "StatBtn");  // the strip stays open
    }

    void placement_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("statistics") << "statistics";
        QTest::newRow("about") << "about";
    }

    // First opening: 100 twips inside the main window's corner; after OK,
    // 1000 twips from the screen's edges wherever the main window is.
    void placement() {
        QFETCH(QString, which);
        CalculatorWindow w;
        w.move(200, 300);
        QWidget& first = Open(w, which);
        QVERIFY(first.isVisible());
        // At 15 twips a pixel, 100 twips rounds to 7 pixels, so a main window at 200,300 puts the
        // first window at 207,307.
        QCOMPARE(first.pos(), QPoint(207, 307));
        test::ClickChild(first, "OKayBtn");
        // The window deleted after OK makes the next Open build a new one, which takes the later
        // placement rule.
        FinishClosing();

        w.move(500, 50);
        QWidget& later = Open(w, which);
        QVERIFY(later.isVisible());
        // Here 1000 twips rounds to 67 pixels. The result is 67,67 from the screen's corner, even
        // though the main window has moved to 500,50.
        QCOMPARE(later.pos(), QPoint(67, 67));
    }

    void aboutOpensOnceWithItsVersion() {
        CalculatorWindow w;
        test::ClickChild(w, "Label1");
        // The second click must reuse the open About window, not add one; the findChildren count
        // below checks this.
        test::ClickChild(w, "Label1");
        const QList<AboutForm*> abouts = w.findChildren<AboutForm*>();
        QCOMPARE(abouts.size(), 1);
        QVERIFY(abouts[0]->isVisible());
        QCOMPARE(test::LabelText(*abouts[0], "lblVersion"), QString("Version 1.0.20"));
        // Drawn at the device pixels it covers, also on a scaled screen.
        const QPixmap picture = abouts[0]->findChild<QLabel*>("KelvoImg")->pixmap();
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(341, 245));
        // The picture's size in device pixels is its logical 341×245 times the window's device
        // pixel ratio, so at a ratio of 2 it is 682×490.
        QCOMPARE(picture.size(), QSize(341, 245) * abouts[0]->devicePixelRatioF());
    }

    void outlines_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QList<QPoint>>("inside");
        QTest::addColumn<QList<QPoint>>("outside");
        // Each row gives the mask's bounding box, points on its edges that must be inside, and
        // points that must be outside. Those outside points include corners within the box, such
        // as 5,0 for statistics, so the outline is not a plain rectangle.
        QTest::newRow("statistics") << "statistics" << QRect(5, 0, 253, 153)
                                    << QList<QPoint>{{5, 76}, {257, 76}, {130, 0}, {130, 152}, {27, 134}}
                                    << QList<QPoint>{{4, 76}, {258, 76}, {130, 153}, {5, 0}, {257, 152}, {300, 200}};
        QTest::newRow("about") << "about" << QRect(5, 0, 335, 240)
                               << QList<QPoint>{{5, 120}, {339, 120}, {170, 0}, {170, 239}, {30, 80}}
                               << QList<QPoint>{{4, 120}, {340, 120}, {170, 240}, {8, 3}, {337, 237}, {380, 270}};
    }

    void outlines() {
        QFETCH(QString, which);
        QFETCH(QRect, bounds);
        QFETCH(QList<QPoint>, inside);
        QFETCH(QList<QPoint>, outside);
        CalculatorWindow w;
        const QRegion mask = Open(w, which).mask();
        QCOMPARE(mask.boundingRect(), bounds);
        // The failure message carries the failing point's coordinates, so a broken outline names
        // the exact point.
        for (const QPoint& p : inside) QVERIFY2(mask.contains(p), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        for (const QPoint& p : outside) QVERIFY2(!mask.contains(p), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    }

    void drag_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<bool>("moves");
        // Dragging with the right button on the background or the About picture moves the window.
        // Starting on a label does not.
        QTest::newRow("statistics background") << "statistics" << "" << true;
        QTest::newRow("statistics label") << "statistics" << "STotalLbl" << false;
        QTest::newRow("about picture") << "about" << "KelvoImg" << true;
        QTest::newRow("about version") << "about" << "lblVersion" << false;
    }

    void drag() {
        QFETCH(QString, which);
        QFETCH(QString, pressed);
        QFETCH(bool, moves);
        CalculatorWindow w;
        QWidget& window = Open(w, which);
        QWidget* target = pressed.isEmpty() ? &window : window.findChild<QWidget*>(pressed);
        QVERIFY(target);
        // 150,135 is a background point for the window itself. For a child, 5,5 is taken inside
        // its own rectangle.
        const QPoint start = pressed.isEmpty() ? QPoint(150, 135) : QPoint(5, 5);
        const QPoint before = window.pos();
        QTest::mousePress(target, Qt::RightButton, {}, start);
        QTest::mouseMove(target, start + QPoint(30, 20));
        QTest::mouseRelease(target, Qt::RightButton, {}, start + QPoint(30, 20));
        // A window that moves follows the pointer by exactly the 30,20 the mouse travelled.
        QCOMPARE(window.pos(), moves ? before + QPoint(30, 20) : before);
    }
};

QTEST_MAIN(SecondaryWindowsTest)
#include "secondary_windows_test.moc"
