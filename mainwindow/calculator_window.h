// The main window: shows the calculator engine's state on a fixed surface of
// picture keys and text boxes, and forwards every click and key to it.
#pragma once

#include "calculator.h"
#include "left_click.h"
#include "qt_shell.h"
#include "secondary_windows.h"
#include "shaped_window.h"

#include <QHash>
#include <QRegion>
#include <QWidget>

#include <array>

class QLineEdit;
class QScrollBar;

namespace kelvo {

class InputSink;
class KeyButton;

class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    // Creates the window and loads it: outline, settings, state, registers
    // and the first display, with the registers from the given file. Showing
    // it is the caller's.
    explicit CalculatorWindow(const RegisterFilePlace& registers = {}, QWidget* parent = nullptr);
    ~CalculatorWindow() override;

    Calculator& calculator() { return calc_; }
    SecondaryWindows& secondaryWindows() { return windows_; }

    // The window-side key and button handlers.
    void OffImg_Click();
    void MinBtn_Click();
    void Label1_Click();
    void TapeCmd_Click();
    void StatBtn_Click();
    void SideBarBtn_Click();

    // The outline of the main window, in device pixels of the window.
    QRegion ShapeMainWindow(double ScaleX, double ScaleY, int OffsetX, int OffsetY);
    QRegion ShapeMainWindowWithSideBar(double ScaleX, double ScaleY, int OffsetX, int OffsetY);
    const QRegion& WindowRegion() const { return WindowRegion_; }
    // Applies the outline for the strips now open: statistics (height) and
    // side bar (the second column).
    void ReshapeForOpenStrips();

    // The pressed look of the +/- key.
    void PMImg_MouseDown();
    void PMImg_MouseUp();

    // Copies the engine's texts into the widgets after a key has run.
    void ShowEngineState();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The editing and clipboard keys, from whichever control had the focus
    // and left them unused.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSurface();
    void BuildTitleStrip();
    void BuildTextBoxes();
    void BuildKeys();
    void BuildHiddenStrip();
    void Form_Load();
    void Form_Unload();
    void LineUpIndicatorRow();
    void ApplyOutline(const QRegion& region);
    // The bounds of the widest and tallest outline: the window is no larger,
    // so the hidden strip below lies outside it and its drawing buffer stays small.
    QSize LargestOutlineSize() const;
    void SwapInvFaces();
    TextBoxState* EngineTextOf(const QString& boxName);

    SecondaryWindows windows_;
    QtShell shell_;
    Calculator calc_;
    BackgroundDrag drag_;
    QRegion WindowRegion_;

    QHash<QString, KeyButton*> keys_;
    QHash<QString, QLineEdit*> textBoxes_;
    std::array<KeyButton*, 6> SImgS{};
    KeyButton* TempImg = nullptr;
    KeyButton* PMImg2 = nullptr;
    InputSink* InText = nullptr;
    QScrollBar* DPScroll = nullptr;
    QWidget* Label1 = nullptr;
    bool unloaded_ = false;
    bool pmPressedShown_ = false;  // this press of +/- put the dark face on
    LeftClick click_;              // on the indicator boxes and the title line
};

}  // namespace kelvo
