// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers wider than the display offscreen: each is shown whole, in a face no
// smaller than the display's smallest, as a text that reads as X; X itself
// is the number pasted; the stack window shows each whole too.
#include "engine/number_text.h"
#include "mainwindow/calculator_window.h"
#include "mainwindow/display_fit.h"
#include "tests/support/gui_fixture.h"
#include "widgets/design.h"
#include "windows/stack_form.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <limits>

using namespace kelvo;

class WideNumbersTest : public QObject {
    Q_OBJECT

private:
    test::IsolatedFolders folders_;

    // Whether the label or box shows its whole text in the room it has.
    static bool ShowsWhole(const QString& text, const QFont& font, int room) {
        return QFontMetrics(font).horizontalAdvance(text) <= room;
    }

private slots:
    // How each is shown: as the engine writes it in the display's face, in a
    // smaller face, or in its short form.
    void shownWholeAndReadAsX_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("form");
        QTest::newRow("15") << "15" << 15.0 << "as written";
        QTest::newRow("1E15") << "1E15" << 1e15 << "as written";
        QTest::newRow("6.02E23") << "6.02E23" << 6.02e23 << "smaller";
        QTest::newRow("-9.99E31") << "-9.99E31" << -9.99e31 << "smaller";
        QTest::newRow("9.9999996E31") << "9.9999996E31" << 9.9999996e31 << "smaller";
        // The largest number (1.8E308 itself is past the range, and refused).
        QTest::newRow("1.8E308") << "1.7976931348623157E308" << std::numeric_limits<double>::max()
                                 << "1.79769313486232E+308";
        QTest::newRow("-1.23456789012345E-300") << "-1.23456789012345E-300" << -1.23456789012345e-300
                                                << "as written";
    }

    void shownWholeAndReadAsX() {
        QFETCH(QString, pasted);
        QFETCH(double, x);
        QFETCH(QString, form);
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.Drive([&](Calculator& c) { QVERIFY(c.PasteX(pasted.toStdString())); });
        QCOMPARE(w.calculator().State().stack[0], x);

        auto* display = w.findChild<QLineEdit*>("DisplayWin");
        const QString shown = display->text();
        QVERIFY2(ShowsWhole(shown, display->font(), TextWidthOf(*display)), qPrintable(shown));
        QVERIFY2(display->font().pointSizeF() >= SmallestDisplayPoints, qPrintable(shown));
        const QString written = QString::fromStdString(w.calculator().Text(Box::Display));
        QCOMPARE(display->font().pointSizeF() < DisplayFont().pointSizeF(), form == "smaller");
        QCOMPARE(shown, form == "as written" || form == "smaller" ? written : form);
        // Read as a number, the text is X to the digits the display keeps.
        const std::optional<double> read = StrictValue(shown.toStdString());
        QVERIFY2(read, qPrintable(shown));
        QVERIFY2(std::fabs(*read - x) <= std::fabs(x) * 1e-14 + 0.005, qPrintable(shown));
        QVERIFY2(display->accessibleName().endsWith(shown), qPrintable(display->accessibleName()));

        // Back to a short number, the display's own face returns.
        w.Drive([](Calculator& c) { c.ClearEntry(); });
        QCOMPARE(display->text(), QString("0.00"));
        QCOMPARE(display->font().pointSizeF(), DisplayFont().pointSizeF());
    }

    void stackWindowShowsEachWhole() {
        CalculatorWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const char* number : {"-1.23456789012345E-300", "-9.99E31", "1.7976931348623157E308",
                                   "-1.7976931348623157E308"}) {
            w.Drive([&](Calculator& c) { QVERIFY(c.PasteX(number)); });
        }
        StackForm& stack = w.secondaryWindows().Stack();
        stack.show();
        for (const char* name : {"STLbl0", "STLbl1", "STLbl2", "STLbl3", "LastXLbl"}) {
            auto* label = stack.findChild<QLabel*>(name);
            QVERIFY2(ShowsWhole(label->text(), label->font(), label->contentsRect().width()),
                     qPrintable(name + (": " + label->text())));
        }
        QCOMPARE(stack.findChild<QLabel*>("STLbl0")->text(), QString("-1.79769313486232E+308"));
    }
};

QTEST_MAIN(WideNumbersTest)
#include "wide_numbers_test.moc"
