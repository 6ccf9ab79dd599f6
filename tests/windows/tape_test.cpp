// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tape: entry layout and formats, Clear, the layout of its window, the
// Tape button, printing, and the worked example through the main window.
#include "mainwindow/calculator_window.h"
#include "tests/support/gui_fixture.h"
#include "windows/stack_form.h"
#include "windows/tape_form.h"

#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace kelvo;

namespace {

// The look of the character at pos of the tape's text.
QTextCharFormat FormatAt(const TapeView& tape, int pos) {
    // The absolute position is turned into a line and a column. Then the run that covers that
    // column is searched for.
    const int line = tape.Log().LineOf(pos);
    const int column = pos - tape.Log().Start(line);
    for (const QTextLayout::FormatRange& run : tape.Log().Runs(line))
        if (column >= run.start && column < run.start + run.length) return run.format;
    // A default format's brush reports black and no underline, so characters outside every run
    // count as plain black text.
    return {};
}

TapeEntry Entry(const QString& TP, const QString& Sn, bool ul) {
    return MakeTapeEntry(TP.toStdString(), Sn.toStdString(), ul);
}

const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);

}  // namespace

class TapeTest : public QObject {
    Q_OBJECT

private:
    test::IsolatedFolders folders_;


private slots:
    void workedExampleWritesThreeEntriesAndTheStack() {
        CalculatorWindow w;
        for (const char* key : {"NumberImg1", "NumberImg2", "EnterImg", "NumberImg3", "PlusImg"}) test::ClickChild(w, key);

        const TapeView& tape = w.secondaryWindows().Tape().View();
        // The tape starts with an empty line, and every entry line is 20 characters plus a
        // newline.
        QCOMPARE(tape.toPlainText(), QString("\n>              12.00\n+               3.00\n=              15.00"));
        // Start(2) is the + line. Because each line is 21 positions long, subtracting or adding 21
        // reaches the same column on the lines above and below, which must not be underlined.
        const int plusLine = tape.Log().Start(2);
        for (int i = 0; i < 20; ++i) {
            QVERIFY2(FormatAt(tape, plusLine + i).fontUnderline(), qPrintable(QString::number(i)));
            QVERIFY(!FormatAt(tape, plusLine - 21 + i).fontUnderline());
            QVERIFY(!FormatAt(tape, plusLine + 21 + i).fontUnderline());
            QCOMPARE(FormatAt(tape, plusLine + i).foreground().color(), Black);
        }
        // The entries are recorded even though the tape window was never shown.
        QVERIFY(!w.secondaryWindows().Tape().isVisible());

        const StackForm& stack = w.secondaryWindows().Stack();
        QCOMPARE(test::LabelText(stack, "STLbl0"), QString("15"));
        QCOMPARE(test::LabelText(stack, "STLbl1"), QString("12"));
        QCOMPARE(test::LabelText(stack, "LastXLbl"), QString("3"));
    }

    void entryLayout_data() {
        QTest::addColumn<QString>("TP");
        QTest::addColumn<QString>("Sn");
        QTest::addColumn<bool>("ul");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QColor>("numberColour");
        const QString nineteen = "1,234,567,890.12345";
        // A label sits at the left and the number is right-aligned in 20 columns. When the two
        // together reach or exceed 20 characters, they are joined with no space: "=" plus 19
        // characters fills the line, one more makes it 21.
        QTest::newRow("enter") << "12.00" << ">" << false << ">              12.00" << Black;
        QTest::newRow("underlined operand") << "3.00" << "+" << true << "+               3.00" << Black;
        QTest::newRow("function name") << "2.00" << "Log" << false << "Log             2.00" << Black;
        QTest::newRow("negative") << "-0.50" << "=" << false << "=              -0.50" << Red;
        QTest::newRow("negative with groups") << "-1,234.50" << "=" << false << "=          -1,234.50" << Red;
        QTest::newRow("positive with groups") << "1,234.50" << "=" << false << "=           1,234.50" << Black;
        QTest::newRow("exactly fills") << nineteen << "=" << false << "=" + nineteen << Black;
        QTest::newRow("too long") << "-" + nineteen << "=" << false << "=-" + nineteen << Red;
        // An empty label leaves 16 spaces before the 4-character number.
        QTest::newRow("empty label") << "0.79" << "" << false << "                0.79" << Black;
        QTest::newRow("long label") << "1.00" << "ABCDEFGHIJKLMNOPQRSTU" << false << "ABCDEFGHIJKLMNOPQRSTU1.00"
                                    << Black;
    }

    void entryLayout() {
        QFETCH(QString, TP);
        QFETCH(QString, Sn);
        QFETCH(bool, ul);
        QFETCH(QString, entry);
        QFETCH(QColor, numberColour);
        TapeForm tape(nullptr);
        tape.Append(Entry("1.00", "<", false));
        tape.Append(Entry(TP, Sn, ul));
        tape.Append(Entry("2.00", ">", false));

        const TapeView& view = tape.View();
        const TapeLog& log = view.Log();
        QCOMPARE(log.LineText(2), entry);
        for (int i = 0; i < entry.size(); ++i) {
            const QTextCharFormat format = FormatAt(view, log.Start(2) + i);
            // Label characters are always black. From the first character after the label, the
            // colour is the number's: red for negatives, black otherwise.
            QCOMPARE(format.foreground().color(), i < Sn.size() ? Black : numberColour);
            QCOMPARE(format.fontUnderline(), ul);
        }
        for (int i = log.Start(3); i < log.End(3); ++i) {
            QCOMPARE(FormatAt(view, i).fontUnderline(), false);
            QCOMPARE(FormatAt(view, i).foreground().color(), Black);
        }
    }

    void entriesGoAtTheEndWhateverIsSelected() {
        TapeForm tape(nullptr);
        tape.Append(Entry("1.00", ">", false));
        tape.Append(Entry("2.00", ">", false));
        tape.View().SetSelection(2, 8);
        tape.Append(Entry("3.00", ">", false));
        QTest::keyClicks(&tape.View(), "9+");
        QTest::keyClick(&tape.View(), Qt::Key_Backspace);
        // The entry goes to the end despite the selection. The typed keys and Backspace change
        // nothing, because the text cannot be edited.
        QCOMPARE(tape.View().toPlainText(),
                 QString("\n>               1.00\n>               2.00\n>               3.00"));
        // The selection survives the append untouched.
        QCOMPARE(tape.View().SelectedText(), QString(6, QChar(' ')));
    }

    void clearEmptiesTheTapeAndEntriesStartAfresh() {
        TapeForm tape(nullptr);
        tape.Append(Entry("1.00", ">", false));
        tape.Append(Entry("2.00", "+", true));
        test::ClickChild(tape, "TClearCmd");
        QCOMPARE(tape.View().toPlainText(), QString());
        // A second Clear on an empty tape is harmless.
        test::ClickChild(tape, "TClearCmd");
        QCOMPARE(tape.View().toPlainText(), QString());
        tape.Append(Entry("3.00", "=", false));
        QCOMPARE(tape.View().toPlainText(), QString("\n=               3.00"));
        // Position 1 is the first character of the new entry. The underline of the cleared + entry
        // does not carry over to it.
        QVERIFY(!FormatAt(tape.View(), 1).fontUnderline());
    }

    void tapeFillsTheWindowBelowTheButtons_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("tape");
        // The view starts 22 pixels down, below the buttons, and takes the rest of the window: 368
        // minus 22 is 346.
        QTest::newRow("design size") << QSize(225, 368) << QRect(0, 22, 225, 346);
        QTest::newRow("larger") << QSize(400, 500) << QRect(0, 22, 400, 478);
        // A window shorter than the 22-pixel button row gives the view a height of 0, never a
        // negative one.
        QTest::newRow("shorter than the buttons") << QSize(225, 10) << QRect(0, 22, 225, 0);
    }

    void tapeFillsTheWindowBelowTheButtons() {
        QFETCH(QSize, window);
        QFETCH(QRect, tape);
        TapeForm form(nullptr);
        form.show();
        form.resize(window);
        QCoreApplication::processEvents();
        QCOMPARE(form.size(), window);
        QCOMPARE(form.View().geometry(), tape);
    }

    void tapeButtonShowsAndHidesAndKeepsEntries() {
        CalculatorWindow w;
        test::ClickChild(w, "NumberImg4");
        test::ClickChild(w, "EnterImg");
        test::ClickChild(w, "TapeCmd");
        TapeForm& tape = w.secondaryWindows().Tape();
        QVERIFY(tape.isVisible());
        test::ClickChild(w, "TapeCmd");
        QVERIFY(!tape.isVisible());
        // An entry made while the tape is hidden is still there when it is shown again. Here that
        // means a second 4.00 line.
        test::ClickChild(w, "EnterImg");
        test::ClickChild(w, "TapeCmd");
        QVERIFY(tape.isVisible());
        QCOMPARE(tape.View().toPlainText(), QString("\n>               4.00\n>               4.00"));
    }

    void closingTheTapeLetsTheNextPressShowAFreshOne() {
        CalculatorWindow w;
        test::ClickChild(w, "EnterImg");
        test::ClickChild(w, "TapeCmd");
        w.secondaryWindows().Tape().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Closing deletes the tape window along with its entries. The next Tape press builds a
        // new, empty one rather than reshowing the old text.
        QVERIFY(!test::MadeWindow(w, "TapeForm"));
        QVERIFY(!w.TapeOpen());
        test::ClickChild(w, "TapeCmd");
        QVERIFY(w.secondaryWindows().Tape().isVisible());
        QCOMPARE(w.secondaryWindows().Tape().View().toPlainText(), QString());
    }

    // The tape's look, pixel for pixel, against a picture of it taken before
    // its widget was changed for long tapes: black and red numbers,
    // underlined entries and a selection. KELVO_WRITE_LOOK=1 retakes it.
    void looksAsItDid() {
        TapeForm tape(nullptr);
        tape.resize(225, 300);
        for (int i = 0; i < 4; ++i) {
            tape.Append(Entry(QString("%1.00").arg(i * 7), ">", false));
            tape.Append(Entry("-3.50", "+", true));
            tape.Append(Entry(QString("1,%1.25").arg(i * 111), "=", false));
        }
        tape.View().SetSelection(tape.View().Log().Start(8), tape.View().Log().Start(9) + 5);
        tape.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tape));
        const QImage shown = tape.grab().toImage();
        const QString reference =
            QString(KELVO_LOOK_DIR "/tape@%1x.png").arg(qRound(tape.devicePixelRatioF()));
        // With KELVO_WRITE_LOOK set to 1, this run's picture becomes the reference first, so the
        // comparison that follows passes.
        if (qEnvironmentVariable("KELVO_WRITE_LOOK") == "1") QVERIFY(shown.save(reference));
        // The reference is converted to the grabbed image's format so that the comparison tests
        // pixels, not storage formats.
        const QImage expected = QImage(reference).convertToFormat(shown.format());
        QCOMPARE(shown.size(), expected.size());
        if (shown != expected) {
            const QString actual =
                QString(KELVO_LOOK_OUTPUT_DIR "/tape@%1x.actual.png").arg(qRound(tape.devicePixelRatioF()));
            // On a mismatch, this run's picture is saved to the output folder so it can be
            // compared with the reference.
            shown.save(actual);
            QFAIL(qPrintable("the tape looks different; this run's picture: " + actual));
        }
    }

    // However long the tape, the latest entry is in view in full.
    void aLongTapeShowsItsLatestEntry() {
        TapeForm tape(nullptr);
        tape.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tape));
        for (int i = 0; i < 500; ++i) tape.Append(Entry(QString::number(i), "=", false));
        QCoreApplication::processEvents();
        const TapeView& view = tape.View();
        // The rectangle of the last line's first character has to lie within the viewport.
        const QRect latest = view.CharacterRect(view.Log().Start(view.Log().Count() - 1));
        QVERIFY(view.viewport()->rect().contains(latest));
        // The cursor is on the last entry: "=", 16 spaces and "499" make up its 20 characters.
        QCOMPARE(view.Log().LineText(view.Log().LineOf(view.CursorPosition())), QString("=                499"));
    }

    void printWithoutAPrinterTellsTheUser() {
        // The suite runs with a print scheduler of its own that has no printer.
        QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "a default printer where the suite's scheduler has none");
        // The watcher records each modal message box, so the test can check that exactly one box
        // appears and what it says.
        test::ModalBoxWatcher watcher;
        TapeForm tape(nullptr);
        tape.Append(Entry("1.00", ">", false));
        test::ClickChild(tape, "TPrintCmd");
        QCOMPARE(watcher.boxes.size(), 1);
        QCOMPARE(watcher.boxes[0].text, QString("No printer is installed. Install a printer to print the tape."));
    }

    void printsTheWholeTapeOrTheSelection_data() {
        QTest::addColumn<bool>("selectSecondEntry");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("notPrinted");
        QTest::newRow("whole tape") << false << QStringList{">", "12.00", "+", "3.00", "=", "15.00"} << QStringList{};
        QTest::newRow("selection") << true << QStringList{"+", "3.00"} << QStringList{"12.00", "15.00"};
    }

    void printsTheWholeTapeOrTheSelection() {
        QFETCH(bool, selectSecondEntry);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, notPrinted);
        KELVO_REQUIRE_TOOL("pdftotext", "poppler-utils");

        TapeForm tape(nullptr);
        tape.Append(Entry("12.00", ">", false));
        tape.Append(Entry("3.00", "+", true));
        tape.Append(Entry("15.00", "=", false));
        if (selectSecondEntry) {
            // Start(2) to End(2) selects only the + 3.00 line. The printed PDF must then leave out
            // 12.00 and 15.00.
            tape.View().SetSelection(tape.View().Log().Start(2), tape.View().Log().End(2));
        }
        const QString pdf = folders_.workPath() + "/tape.pdf";
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // The printer lives in its own block, so it is destroyed and the PDF is finished
            // before pdftotext reads the file.
            tape.PrintedTape()->print(&printer);
        }
        QProcess extract;
        extract.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(extract.waitForFinished());
        const QString text = QString::fromUtf8(extract.readAllStandardOutput());
        for (const QString& word : printed) QVERIFY2(text.contains(word), qPrintable(text));
        for (const QString& word : notPrinted) QVERIFY2(!text.contains(word), qPrintable(text));
    }
};

QTEST_MAIN(TapeTest)
#include "tape_test.moc"
