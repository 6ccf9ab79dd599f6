// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tape taken out of its window: Ctrl+C and the context menu, and Save
// Tape As to a text file or a PDF, replacing an old file only when complete.
#include "engine/tape_entry.h"
#include "tests/support/gui_fixture.h"
#include "windows/tape_export.h"
#include "windows/tape_form.h"
#include "windows/tape_menu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace kelvo;

namespace {

// Three entries are added: 12.00 entered, -3.00 as an underlined operand, and the 9.00 result. The
// tests below copy, print or save these lines.
void FillTape(TapeForm& tape) {
    tape.Append(MakeTapeEntry("12.00", ">", false));
    tape.Append(MakeTapeEntry("-3.00", "+", true));
    tape.Append(MakeTapeEntry("9.00", "=", false));
}

// Each entry is one line with its label on the left and its number right-aligned so the line is 20
// characters long, and the file ends with a newline.
const QString TapeText = ">              12.00\n+              -3.00\n=               9.00\n";

QString ReadFile(const QString& path) {
    QFile file(path);
    // An unopenable file reads as "(unreadable)". That keeps it distinct from a file that exists
    // but is empty.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString("(unreadable)");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class TapeExportTest : public QObject {
    Q_OBJECT

private:
    test::IsolatedFolders folders_;
    // Every file the tests write goes under the isolated work folder.
    QString Path(const char* name) const { return folders_.workPath() + "/" + name; }

private slots:
    void ctrlCCopiesTheSelectedEntriesAsPlainText() {
        TapeForm tape(nullptr);
        FillTape(tape);
        new TapeMenu(tape);
        tape.View().SetSelection(tape.View().Log().Start(2), tape.View().Log().End(3));
        QTest::keyClick(&tape.View(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        // The copy has no newline after the last selected line and holds plain text only, with no
        // HTML.
        QCOMPARE(copied->text(), QString("+              -3.00\n=               9.00"));
        QVERIFY(!copied->hasHtml());
    }

    void contextMenuOffersCopySelectAllAndSave() {
        TapeForm tape(nullptr);
        FillTape(tape);
        new TapeMenu(tape);
        tape.show();
        QStringList items;
        bool copyEnabled = true;
        // The menu runs in its own event loop until it is closed, so a timer reads its items and
        // closes it while the emit below is still running.
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) continue;
                items << action->text();
                if (action->text() == "Copy") copyEnabled = action->isEnabled();
            }
            menu->close();
        });
        emit tape.View().customContextMenuRequested(QPoint(10, 10));
        QCOMPARE(items, (QStringList{"Copy", "Select All", QString::fromUtf8("Save Tape As…")}));
        // Copy is listed but disabled because nothing is selected.
        QVERIFY(!copyEnabled);  // nothing selected yet
    }

    void keyboardOpensTheMenuOnItsFirstItem_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("activeItem");  // none from the mouse
        // The activeItem column is the item the popup should start on: Select All when nothing is
        // selected, Copy when there is a selection. The mouse row expects no active item.
        QTest::newRow("Shift+F10") << "Shift+F10" << false << "Select All";
        QTest::newRow("Shift+F10, a selection") << "Shift+F10" << true << "Copy";
        QTest::newRow("Menu key") << "Menu" << false << "Select All";
        // Where the tape opens with the focus: on Print.
        QTest::newRow("Shift+F10 on Print") << "Shift+F10 on Print" << false << "Select All";
        QTest::newRow("Menu key on Print") << "Menu on Print" << false << "Select All";
        QTest::newRow("mouse") << "mouse" << true << "";
    }

    // From the keyboard the menu starts on the first item that can be
    // chosen, which a screen reader then says; Copy waits for a selection.
    void keyboardOpensTheMenuOnItsFirstItem() {
        QFETCH(QString, opener);
        QFETCH(bool, selected);
        QFETCH(QString, activeItem);
        TapeForm tape(nullptr);
        FillTape(tape);
        new TapeMenu(tape);
        tape.show();
        if (selected) tape.View().SetSelection(tape.View().Log().Start(2), tape.View().Log().End(3));
        // If no popup ever appears, the value stays "<no menu>", and the comparison fails instead
        // of matching an empty string.
        QString active = "<no menu>";
        QTimer look;
        look.setInterval(100);
        // The timer fires every 100 ms until a popup shows up, records the popup's active action
        // and closes it.
        connect(&look, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            look.stop();
            active = menu->activeAction() ? menu->activeAction()->text() : QString();
            menu->close();
        });
        look.start();
        QWidget* focused = opener.endsWith("on Print") ? tape.findChild<QWidget*>("TPrintCmd") : &tape.View();
        if (opener.startsWith("Shift+F10")) {
            QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
        } else if (opener.startsWith("Menu")) {
            const QPoint caret(5, 5);
            // A keyboard-reason context menu event at a caret point stands in for the Menu key.
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, caret, focused->mapToGlobal(caret));
            QApplication::sendEvent(focused, &menuKey);
        } else {
            emit tape.View().customContextMenuRequested(QPoint(10, 10));
        }
        QTRY_COMPARE(active, activeItem);
    }

    void savesPlainTextOneEntryALine() {
        TapeForm tape(nullptr);
        FillTape(tape);
        // SaveTape returns an empty string on success and an error message otherwise.
        QCOMPARE(SaveTape(tape.View().Log(), tape.View().font(), Path("tape.txt")), QString());
        QCOMPARE(ReadFile(Path("tape.txt")), TapeText);
        tape.ClearTape();
        QCOMPARE(SaveTape(tape.View().Log(), tape.View().font(), Path("tape.txt")), QString());
        // A cleared tape still replaces the file, leaving an empty file rather than the old text.
        QCOMPARE(ReadFile(Path("tape.txt")), QString());
    }

    void savesAPdfWithTheTapesTextAndColours() {
        KELVO_REQUIRE_TOOL("pdftotext", "poppler-utils");
        TapeForm tape(nullptr);
        FillTape(tape);
        // The upper-case .PDF extension still produces a PDF, which pdftotext below can read.
        QCOMPARE(SaveTape(tape.View().Log(), tape.View().font(), Path("tape.PDF")), QString());
        QProcess text;
        text.start("pdftotext", {"-layout", Path("tape.PDF"), "-"});
        QVERIFY(text.waitForFinished());
        const QString extracted = QString::fromUtf8(text.readAllStandardOutput());
        // Comparing simplified text ignores the spacing that layout extraction adds between
        // columns.
        QCOMPARE(extracted.simplified(), TapeText.simplified());

        QProcess picture;
        // -singlefile makes pdftoppm write page.png without a page number, and 40 dpi keeps the
        // pixel scan small.
        picture.start("pdftoppm", {"-r", "40", "-png", "-singlefile", Path("tape.PDF"), Path("page")});
        QVERIFY(picture.waitForFinished());
        const QImage page(Path("page.png"));
        QVERIFY(!page.isNull());
        int red = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // A pixel counts as red when its red channel is above 200 and its green and blue
                // channels are below 100.
                if (c.red() > 200 && c.green() < 100 && c.blue() < 100) ++red;
            }
        QVERIFY2(red > 0, "the negative entry is red");
    }

    void failedSaveTellsWhyAndKeepsTheOldFile() {
        TapeForm tape(nullptr);
        FillTape(tape);
        auto* menu = new TapeMenu(tape);
        const QTemporaryDir folder;
        const QString old = folder.filePath("old.txt");
        WriteFile(old, "the old tape\n");
        // Writes beyond a few bytes fail, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit tiny = previous;
        // The old file is written before the 10-byte limit is set, so only the new save runs into
        // it.
        tiny.rlim_cur = 10;
        setrlimit(RLIMIT_FSIZE, &tiny);
        test::ModalBoxWatcher watcher;
        const bool saved = menu->SaveTapeTo(old);
        // The old limit is restored before any check, so a failing check cannot leave later file
        // writes limited.
        setrlimit(RLIMIT_FSIZE, &previous);
        QVERIFY(!saved);
        QCOMPARE(watcher.boxes.size(), 1);
        QCOMPARE(watcher.boxes[0].text, "The tape could not be saved to " + old +
                                            ":\nFile too large\nAny earlier file of that name was left as it was.");
        QCOMPARE(ReadFile(old), QString("the old tape\n"));
        // Listing hidden files too shows that the failed save left no partial or temporary file
        // next to old.txt.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.txt"});

        // Saving into a folder that does not exist must also return an error message.
        QVERIFY(!SaveTape(tape.View().Log(), tape.View().font(), Path("missing/tape.txt")).isEmpty());
    }
};

QTEST_MAIN(TapeExportTest)
#include "tape_export_test.moc"
