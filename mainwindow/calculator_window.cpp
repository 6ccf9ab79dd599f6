// The main window's life (load, unload, settings), its window-side buttons,
// and the copy of the engine's texts into the widgets after every key.
#include "calculator_window.h"

#include "about_form.h"
#include "accessible_names.h"
#include "key_button.h"
#include "key_faces.h"
#include "keyboard.h"
#include "keypad_layout.h"
#include "settings.h"
#include "stack_form.h"
#include "statistics_form.h"
#include "tape_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QLineEdit>

#include <utility>

namespace kelvo {
namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// The design position, where the window stands when no stored edge is usable.
constexpr int DesignLeftTwips = 4830;
constexpr int DesignTopTwips = 3900;

}  // namespace

CalculatorWindow::CalculatorWindow(const RegisterFilePlace& registers, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      windows_(this),
      shell_(*this, windows_, [this] { SwapInvFaces(); }),
      calc_(shell_),
      drag_(*this) {
    setObjectName("Calculator");
    setWindowTitle(ApplicationName);
    setWindowIcon(WindowIcon());
    // A secondary window the user closed no longer counts as open, so the
    // next press of its button brings it back at once.
    connect(&windows_, &SecondaryWindows::tapeClosed, this, [this] { calc_.SetTapeOpen(false); });
    connect(&windows_, &SecondaryWindows::statisticsDismissed, this, [this] {
        if (calc_.StatsOpen) StatBtn_Click();
    });
    calc_.RegisterFile = registers;
    calc_.Form_Initialize();
    BuildSurface();
    Form_Load();
}

CalculatorWindow::~CalculatorWindow() { Form_Unload(); }

void CalculatorWindow::Form_Load() {
    ApplyOutline(ShapeMainWindow(1.0, 1.0, 0, 0));

    const CalculatorSettings settings;
    calc_.SetDPFixText(settings.DecimalPlaces().toStdString());
    const float left = settings.LeftTwips().value_or(DesignLeftTwips);
    const float top = settings.TopTwips().value_or(DesignTopTwips);
    move(qRound(left / TwipsPerDesignPixel), qRound(top / TwipsPerDesignPixel));

    calc_.Form_Load();
    LineUpIndicatorRow();
    ShowEngineState();
    InText->setFocus();
}

// The small boxes under the display stand in one row just below it (display
// top 360 + height 500 twips), the decimal places at its left end and the
// scroll bar under them.
void CalculatorWindow::LineUpIndicatorRow() {
    QLineEdit* dpFix = textBoxes_.value("DPFix");
    dpFix->setGeometry(TwipsToPixels(225, 360 + 500, 375, 250));
    DPScroll->move(225 / TwipsPerDesignPixel, DPScroll->y());
    for (const char* name : {"InvTxt", "AngMTxt", "InCmTxt", "FCTxt", "MKTxt"}) {
        QLineEdit* box = textBoxes_.value(name);
        box->move(box->x(), dpFix->y());
    }
}

TextBoxState* CalculatorWindow::EngineTextOf(const QString& boxName) {
    if (boxName == "DisplayWin") return &calc_.DisplayWin;
    if (boxName == "MsgWin1") return &calc_.MsgWin1;
    if (boxName == "DPFix") return &calc_.DPFix;
    if (boxName == "InvTxt") return &calc_.InvTxt;
    if (boxName == "AngMTxt") return &calc_.AngMTxt;
    if (boxName == "InCmTxt") return &calc_.InCmTxt;
    if (boxName == "FCTxt") return &calc_.FCTxt;
    if (boxName == "MKTxt") return &calc_.MKTxt;
    if (boxName == "RegNameTxt") return &calc_.RegNameTxt;
    return nullptr;
}

void CalculatorWindow::ShowEngineState() {
    for (auto it = textBoxes_.begin(); it != textBoxes_.end(); ++it) {
        const TextBoxState* state = EngineTextOf(it.key());
        const QString text = Text(state->Text);
        if (it.value()->text() != text) it.value()->setText(text);
        if (it.key() == "MsgWin1") it.value()->setToolTip(Text(state->ToolTipText));
    }
    const Qt::Alignment displayAlign = calc_.DisplayLeftAligned ? Qt::AlignLeft : Qt::AlignRight;
    textBoxes_.value("DisplayWin")->setAlignment(displayAlign | Qt::AlignVCenter);
    for (auto it = keys_.begin(); it != keys_.end(); ++it)
        it.value()->setAccessibleName(AccessibleKeyName(it.key(), calc_.InvMode));
}

void CalculatorWindow::SwapInvFaces() {
    const std::pair<const char*, std::size_t> swaps[] = {
        {"SqrImg", 0}, {"LnImg", 2}, {"LogImg", 4}, {"Xup2Img", 3}, {"PiImg", 5}};
    for (const auto& [keyName, alternate] : swaps) {
        KeyButton* key = keys_.value(keyName);
        TempImg->setFace(key->face());
        key->setFace(SImgS[alternate]->face());
        SImgS[alternate]->setFace(TempImg->face());
    }
}

void CalculatorWindow::OffImg_Click() {
    CalculatorSettings settings;
    settings.Save(Text(calc_.DPFix.Text), static_cast<float>(x() * TwipsPerDesignPixel),
                  static_cast<float>(y() * TwipsPerDesignPixel));
    close();
}

void CalculatorWindow::MinBtn_Click() { showMinimized(); }

void CalculatorWindow::Label1_Click() {
    AboutForm& about = windows_.About();
    about.show();
    about.raise();
}

void CalculatorWindow::TapeCmd_Click() {
    TapeForm& tape = windows_.Tape();
    if (!calc_.TapeOpen) {
        tape.show();
        calc_.SetTapeOpen(true);
    } else {
        tape.hide();
        calc_.SetTapeOpen(false);
    }
}

void CalculatorWindow::StatBtn_Click() {
    calc_.SetStatsOpen(!calc_.StatsOpen);
    if (calc_.StatsOpen) {
        windows_.Statistics().show();
    } else if (windows_.HasStatistics()) {
        windows_.Statistics().hide();
    }
    ReshapeForOpenStrips();
}

void CalculatorWindow::SideBarBtn_Click() {
    StackForm& stack = windows_.Stack();
    stack.show();
    stack.raise();
    calc_.SetSideBarOpen(!calc_.SideBarOpen);
    ReshapeForOpenStrips();
}

void CalculatorWindow::PMImg_MouseDown() {
    // A second button pressed during the same press leaves the first one's
    // saved face alone.
    if (pmPressedShown_ || calc_.StoMode || calc_.RclMode) return;
    KeyButton* key = keys_.value("PMImg");
    TempImg->setFace(key->face());
    key->setFace(PMImg2->face());
    pmPressedShown_ = true;
}

void CalculatorWindow::PMImg_MouseUp() {
    if (!pmPressedShown_) return;
    pmPressedShown_ = false;
    keys_.value("PMImg")->setFace(TempImg->face());
}

void CalculatorWindow::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    calc_.Form_Unload();
    windows_.CloseAll();
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
    QCoreApplication::quit();
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    const KeyHandler handler = CommandKeyHandler(*event);
    if (!handler) {
        QWidget::keyPressEvent(event);
        return;
    }
    (calc_.*handler)();
    ShowEngineState();
}

// Only the bare background drags: a press that a control let through (a
// label, a frame, a key pressed with another button) stays where it is.
void CalculatorWindow::mousePressEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint())) return;
    drag_.press(event);
}
void CalculatorWindow::mouseMoveEvent(QMouseEvent* event) { drag_.move(event); }
void CalculatorWindow::mouseReleaseEvent(QMouseEvent*) { drag_.release(); }

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == keys_.value("PMImg")) {
        // The second press of a double click counts as a press too.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            PMImg_MouseDown();
        else if (event->type() == QEvent::MouseButtonRelease)
            PMImg_MouseUp();
        return QWidget::eventFilter(watched, event);
    }
    if (!click_.Completes(watched, event)) return QWidget::eventFilter(watched, event);
    if (watched == Label1) {
        Label1_Click();
        return QWidget::eventFilter(watched, event);
    }
    const QString name = watched->objectName();
    bool converted = true;
    if (name == "AngMTxt")
        calc_.AngMTxt_Click();
    else if (name == "InCmTxt")
        calc_.InCmTxt_Click();
    else if (name == "FCTxt")
        calc_.FCTxt_Click();
    else if (name == "MKTxt")
        calc_.MKTxt_Click();
    else
        converted = false;
    if (converted) ShowEngineState();
    return QWidget::eventFilter(watched, event);
}

}  // namespace kelvo
