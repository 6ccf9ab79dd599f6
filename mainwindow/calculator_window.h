// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: shows the calculator engine's state on a fixed surface of
// picture keys and text boxes, and forwards every click and key to it.
#pragma once

#include "engine/calculator.h"
#include "engine/key_table.h"
#include "mainwindow/left_click.h"
#include "mainwindow/qt_shell.h"
#include "mainwindow/result_speech.h"
#include "storage/register_writer.h"
#include "windows/secondary_windows.h"
#include "widgets/shaped_window.h"

#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QScrollBar;

namespace kelvo {

class KeyButton;
struct SurfaceControl;

// Edges of the main window's outline, in design pixels (96 dpi).
struct OutlineEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    // Creates the window and loads it: outline, settings, state, registers
    // and the first display, with the registers the writer reads and keeps.
    // Showing it is the caller's.
    explicit CalculatorWindow(RegisterWriter& registers, QWidget* parent = nullptr);
    // The same with a writer of the window's own, whose last save runs when
    // the window goes.
    explicit CalculatorWindow(const RegisterFilePlace& registers = {}, QWidget* parent = nullptr);
    ~CalculatorWindow() override;

    Calculator& calculator() { return calc_; }
    SecondaryWindows& secondaryWindows() { return windows_; }

    // Runs one step of the engine, hands on its register changes and tape
    // entries, shows its state and has a screen reader say what changed: the
    // load, every key, paste and text typed into a box go through here, so
    // none can forget the refresh. Only the registers another calculator
    // wrote are taken in outside it, between keys: they change no box the
    // window shows.
    void Drive(const std::function<void(Calculator&)>& step);
    // Runs the key of the key table that the typed character stands for.
    void PressTypedCharacter(int character);

    // Ends the run for the session (a signal, a logout): closes the window as
    // its close box does, with a math error told on standard error, so
    // nothing modal holds the session's end.
    void EndForSession();

    // The window-side key and button handlers.
    void SwitchOff();
    void Minimise();
    void ShowAbout();
    void ToggleTape();
    void ToggleStatistics();
    void ToggleStack();
    // Opens the register list, or brings it back to the front.
    void OpenRegisterList();

    // The outline of the main window, in device pixels of the window.
    QRegion OutlineWithoutSideBar();
    QRegion OutlineWithSideBar();
    // Applies the outline for the strips now open: statistics (height) and
    // side bar (the second column).
    void ReshapeForOpenStrips();

    // The pressed look of the +/- key.
    void ShowChangeSignPressed();
    void ShowChangeSignReleased();

    // Shows the engine's state after a key (`before` is the state it found):
    // the boxes, the keys' names and faces, the stack, statistics and
    // register windows.
    void ShowEngineState(const CalculatorState& before);
    // Has a screen reader say X (or the register prompt) again: a listener
    // cannot glance at the display.
    void SayX();
    // Has a screen reader say the text, the focus staying where it is.
    void Say(const QString& text);

signals:
    // A line given to the screen reader.
    void said(const QString& text);

public:

    // Which strips and windows the on-off buttons have open.
    bool StatisticsOpen() const { return statisticsOpen_; }
    bool SideBarOpen() const { return sideBarOpen_; }
    bool TapeOpen() const { return tapeOpen_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The background, inside the outline only: rows the outline leaves out
    // are never written, so their share of the drawing buffer is never
    // brought into memory.
    void paintEvent(QPaintEvent* event) override;
    // The keys of the table (typed, or named such as Backspace and Ctrl+C)
    // and F1, from whichever control had the focus and left them unused.
    void keyPressEvent(QKeyEvent* event) override;
    // Back in the window (from another window, or another program by
    // Alt+Tab), a listener hears X after the focused control.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs one step of the engine and shows its state, saying nothing.
    KeyResult Run(const std::function<void(Calculator&)>& step);
    // Presses the key of the table: the engine's handler, or the control of
    // the window it stands for, pressed as from the keyboard.
    void PressKey(const KeyRow& key);
    // After a click on a key, a box clicked into earlier no longer takes the typing.
    void GiveKeyboardBack(QWidget& clickedKey);
    // Writes the registers into the register list while it shows.
    void RefreshRegisterList();
    // What the keyboard does on a control the window watches: Space presses
    // a title button; Space or Enter converts on a unit box reached by Tab,
    // and the keys of the key table act from it. True when used.
    bool FilterControlKeys(QObject* watched, QEvent* event);
    // A window opened by a key the user pressed takes the focus, so the
    // user lands in it and a screen reader says it; a click leaves the
    // focus in the main window, where typing goes on.
    void ComeToKeyboardUser(QWidget& window);
    // Tells readers which of the on-off buttons' windows and strips are open.
    void ShowWhatIsOpen();
    // Appends a key's tape entries to the tape window.
    void HandOnTapeEntries(const std::vector<TapeEntry>& entries);
    void BuildSurface();
    QWidget* BuildSurfaceControl(const SurfaceControl& row);
    QWidget* BuildTextBox(const SurfaceControl& row);
    void BuildKeys();
    // The control of the surface table with this name; a name it lacks ends
    // the program with a message, as the window cannot be built.
    QWidget& ControlNamed(std::string_view name) const;
    // The surface control's row of the given widget; nullptr for a key or a
    // widget that is none of them.
    const SurfaceControl* RowOf(const QObject* widget) const;
    void OrderTabStopsByRows();
    CalculatorWindow(std::unique_ptr<RegisterWriter> own, RegisterWriter* shared, QWidget* parent);
    void LoadState();
    void CloseSecondaryWindows();
    // Before a key that may recall a register: another calculator's writes
    // taken in, so the recall gives the latest value.
    void TakeInOtherWrites();
    void ShowSaveNotice(const QString& text);
    void LineUpIndicatorRow();
    void MoveOntoAScreen();
    void ApplyOutline(const QRegion& region);
    // The bounds of the widest and tallest outline: the window is no larger,
    // so its drawing buffer stays small.
    QSize LargestOutlineSize() const;
    void PlaceOutlineEdges();
    void ShowPlacesOnBar(QScrollBar& bar);
    QString FitIntoDisplay(QLineEdit& display, const QString& text);
    // The keys with a face of their own for Inv show it while Inv is on.
    void ShowInvFaces();
    struct InvFace {
        KeyButton* key;
        QPixmap normal;
        QPixmap inverse;
    };

    SecondaryWindows windows_;
    QtShell shell_;
    Calculator calc_;
    std::unique_ptr<RegisterWriter> ownWriter_;
    RegisterWriter& writer_;
    class Notice* notice_ = nullptr;  // made on the first trouble with the register file
    class BoxPasteFilter* paste_ = nullptr;
    OutlineEdges edges_;
    int outlineCorner_ = 0;
    bool statisticsOpen_ = false;
    bool sideBarOpen_ = false;
    bool tapeOpen_ = false;

    struct SurfaceWidget {
        const SurfaceControl* row;
        QWidget* widget;
    };
    struct KeyWidget {
        const KeyRow* row;
        KeyButton* key;
    };
    std::vector<SurfaceWidget> surface_;
    std::vector<KeyWidget> keys_;
    QList<QWidget*> strips_;  // the statistics strip's frames
    KeyButton* firstFocus_ = nullptr;  // where the focus goes at the start, and when its key goes
    KeyButton* changeSignKey_ = nullptr;
    struct PressedLook {
        QPixmap normal;
        QPixmap pressed;
    };
    PressedLook pressedLook_;  // the +/- key's faces
    bool secondaryWindowsClosed_ = false;
    bool changeSignPressedShown_ = false;  // this press of +/- put the dark face on
    std::vector<InvFace> invFaces_;
    bool invFacesShown_ = false;
    bool keyboardPress_ = false;       // a title button or About is being pressed by a key
    QLineEdit* tabbedBox_ = nullptr;   // a unit box that holds the focus by Tab or a reader, not by a click
    LeftClick click_;              // on the indicator boxes and the title line
};

}  // namespace kelvo
