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
#include <QGroupBox>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <tuple>
#include <utility>

namespace kelvo {
namespace {

// The window's own font and the display's, with their Windows names; main()
// maps those names onto installed faces.
QFont WindowFont() {
    QFont font("MS Sans Serif");
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

// The title-strip buttons and the frames use the regular weight.
QFont PlainFont() {
    QFont font("MS Sans Serif");
    font.setPointSizeF(8.25);
    font.setBold(false);
    return font;
}

QFont DisplayFont() {
    QFont font("MS Sans Serif");
    font.setPointSizeF(18);
    font.setBold(true);
    return font;
}

Qt::Alignment AlignmentOf(TextAlign align) {
    switch (align) {
    case TextAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case TextAlign::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft;
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

// The design position, where the window stands when no stored edge is usable.
constexpr int DesignLeftTwips = 4830;
constexpr int DesignTopTwips = 3900;

}  // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent)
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
    calc_.Form_Initialize();
    BuildSurface();
    Form_Load();
}

CalculatorWindow::~CalculatorWindow() { Form_Unload(); }

void CalculatorWindow::BuildSurface() {
    setFixedSize(ClientWidthTwips / TwipsPerDesignPixel, ClientHeightTwips / TwipsPerDesignPixel);
    setFont(WindowFont());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, BackgroundColour);
    setPalette(palette);

    BuildTitleStrip();
    BuildTextBoxes();
    BuildKeys();
    BuildHiddenStrip();
}

void CalculatorWindow::BuildTitleStrip() {
    for (const TitleControlSpec& spec : TitleStripControls()) {
        const QRect rect = TwipsToPixels(spec.left, TitleStripTop, spec.width, TitleStripHeight);
        if (QString(spec.name) == "Label1") {
            auto* label = new QLabel(spec.caption, this);
            QFont font = WindowFont();
            font.setItalic(true);
            label->setFont(font);
            label->setGeometry(rect);
            label->setObjectName(spec.name);
            label->installEventFilter(this);
            Label1 = label;
            continue;
        }
        auto* button = new QPushButton(spec.caption, this);
        button->setObjectName(spec.name);
        button->setFont(PlainFont());
        button->setGeometry(rect);
        button->setFocusPolicy(Qt::ClickFocus);
        const QString name = spec.name;
        if (name == "TapeCmd") connect(button, &QPushButton::clicked, this, &CalculatorWindow::TapeCmd_Click);
        if (name == "StatBtn") connect(button, &QPushButton::clicked, this, &CalculatorWindow::StatBtn_Click);
        if (name == "SideBarBtn") connect(button, &QPushButton::clicked, this, &CalculatorWindow::SideBarBtn_Click);
        if (name == "MinBtn") connect(button, &QPushButton::clicked, this, &CalculatorWindow::MinBtn_Click);
    }
}

void CalculatorWindow::BuildTextBoxes() {
    // Two olive strips under the message box and the display; the boxes,
    // created after them, cover them.
    for (const auto& [name, left] : {std::pair{"L2", 310}, std::pair{"L3", 6960}}) {
        auto* strip = new QLabel(this);
        strip->setObjectName(name);
        strip->setGeometry(TwipsToPixels(left, 360, 50, 495));
        strip->setAutoFillBackground(true);
        QPalette palette = strip->palette();
        palette.setColor(QPalette::Window, OliveColour);
        strip->setPalette(palette);
    }
    for (const TextBoxSpec& spec : DisplayTextBoxes()) {
        auto* box = new QLineEdit(spec.text, this);
        box->setObjectName(spec.name);
        box->setGeometry(TwipsToPixels(spec.left, spec.top, spec.width, spec.height));
        box->setFont(spec.largeFont ? DisplayFont() : WindowFont());
        box->setAlignment(AlignmentOf(spec.align));
        box->setToolTip(spec.toolTip);
        box->setFocusPolicy(Qt::ClickFocus);  // the Tab key skips them
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, OliveColour);
        palette.setColor(QPalette::Text, spec.textColour);
        box->setPalette(palette);
        box->installEventFilter(this);
        textBoxes_.insert(spec.name, box);

        const QString name = spec.name;
        connect(box, &QLineEdit::textEdited, this, [this, name](const QString& text) {
            // Typing into a box edits the calculator's state, as the boxes are its state.
            if (name == "DPFix")
                calc_.SetDPFixText(text.toStdString());
            else if (TextBoxState* state = EngineTextOf(name))
                state->Text = text.toStdString();
            ShowEngineState();
        });
    }

    DPScroll = new QScrollBar(Qt::Horizontal, this);
    DPScroll->setObjectName("DPScroll");
    DPScroll->setGeometry(TwipsToPixels(240, 1080, 375, 135));
    DPScroll->setRange(0, 15);
    DPScroll->setValue(2);
    DPScroll->setFocusPolicy(Qt::NoFocus);
    connect(DPScroll, &QScrollBar::valueChanged, this, [this](int position) {
        calc_.DPScroll_Change(position);
        ShowEngineState();
    });
}

void CalculatorWindow::BuildKeys() {
    // The statistics strip's frames; Frame1 holds the Σ+ and Σ− keys.
    QHash<QString, QWidget*> containers;
    for (const auto& [name, caption, top, height] :
         {std::tuple{"Frame1", "Statistics", 3465, 750}, std::tuple{"Frame2", "Named Constants", 4290, 795}}) {
        auto* frame = new QGroupBox(caption, this);
        frame->setObjectName(name);
        frame->setGeometry(TwipsToPixels(240, top, 6960, height));
        frame->setFont(PlainFont());
        // A plain etched box with its caption set into the top edge.
        frame->setStyleSheet(QStringLiteral("QGroupBox { background: %1; color: %2; border: 1px solid #a0a0a0;"
                                            " margin-top: 6px; }"
                                            " QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }")
                                 .arg(BackgroundColour.name(), FrameCaptionColour.name()));
        containers.insert(name, frame);
    }

    for (const KeySpec& spec : KeypadKeys()) {
        auto* key = new KeyButton(spec.container ? containers.value(spec.container) : this);
        key->setObjectName(spec.name);
        key->setGeometry(TwipsToPixels(spec.left, spec.top, spec.width, spec.height));
        key->setFace(KeyFace(spec.face));
        key->setToolTip(spec.toolTip);
        keys_.insert(spec.name, key);
        connect(key, &KeyButton::characterTyped, this, [this](int code) {
            if (InText_KeyPress(code, calc_)) ShowEngineState();
        });
        if (spec.click) {
            connect(key, &KeyButton::clicked, this, [this, click = spec.click] {
                click(calc_);
                ShowEngineState();
            });
        }
    }
    connect(keys_.value("OffImg"), &KeyButton::clicked, this, &CalculatorWindow::OffImg_Click);
    keys_.value("PMImg")->installEventFilter(this);
}

void CalculatorWindow::BuildHiddenStrip() {
    InText = new InputSink(calc_, this);
    InText->setGeometry(TwipsToPixels(2535, 6630, 645, 330));
    connect(InText, &InputSink::keyHandled, this, &CalculatorWindow::ShowEngineState);
    setFocusProxy(InText);

    QHash<QString, KeyButton*> pictures;
    for (const KeySpec& spec : HiddenStripPictures()) {
        auto* picture = new KeyButton(this);
        picture->setObjectName(spec.name);
        picture->setGeometry(TwipsToPixels(spec.left, spec.top, spec.width, spec.height));
        if (spec.face) picture->setFace(KeyFace(spec.face));
        pictures.insert(spec.name, picture);
    }
    for (std::size_t i = 0; i < SImgS.size(); ++i) SImgS[i] = pictures.value(QString("SImgS%1").arg(i));
    TempImg = pictures.value("TempImg");
    PMImg2 = pictures.value("PMImg2");

    auto* arrow = new QLabel(this);
    arrow->setObjectName("EImage");
    arrow->setGeometry(TwipsToPixels(3720, 6120, 180, 180));
    arrow->setPixmap(ArrowBitmap());
}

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

QRegion CalculatorWindow::ShapeMainWindow(double ScaleX, double ScaleY, int OffsetX, int OffsetY) {
    RegionEdges& edges = calc_.RegionPoints;
    edges.Top = 0;
    edges.Bottom = edges.Top + 232 + (calc_.StatsOpen ? 55 + 63 : 0);
    WindowRegion_ = RoundRectRegion({edges.Left, edges.Top, edges.Right, edges.Bottom, calc_.RegionCorner}, ScaleX,
                                    ScaleY, OffsetX, OffsetY);
    return WindowRegion_;
}

QRegion CalculatorWindow::ShapeMainWindowWithSideBar(double ScaleX, double ScaleY, int OffsetX, int OffsetY) {
    RegionEdges& edges = calc_.RegionPoints;
    edges.Top = 0;
    const QRegion main = RoundRectRegion({edges.Left, edges.Top, edges.Right, edges.Bottom, calc_.RegionCorner},
                                         ScaleX, ScaleY, OffsetX, OffsetY);
    const QRegion sideBar = RoundRectRegion(
        {edges.Left + 480, edges.Top, edges.Right + 130, edges.Bottom, calc_.RegionCorner}, ScaleX, ScaleY,
        OffsetX, OffsetY);
    WindowRegion_ = main.united(sideBar);
    return WindowRegion_;
}

void CalculatorWindow::ReshapeForOpenStrips() {
    QRegion outline = ShapeMainWindow(1.0, 1.0, 0, 0);
    if (calc_.SideBarOpen) outline = ShapeMainWindowWithSideBar(1.0, 1.0, 0, 0);
    ApplyOutline(outline);
}

void CalculatorWindow::ApplyOutline(const QRegion& region) {
    setMask(region);
    // The Tab key reaches exactly the keys the outline shows.
    for (KeyButton* key : std::as_const(keys_)) {
        const QRect onWindow(key->mapTo(this, QPoint(0, 0)), key->size());
        key->setFocusPolicy(region.contains(onWindow.center()) ? Qt::TabFocus : Qt::NoFocus);
    }
    if (QWidget* focused = focusWidget(); focused && focused->focusPolicy() == Qt::NoFocus) InText->setFocus();
    update();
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
    if (event->type() == QEvent::MouseButtonPress && watched == Label1) {
        Label1_Click();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const QString name = watched->objectName();
        bool handled = true;
        if (name == "AngMTxt")
            calc_.AngMTxt_Click();
        else if (name == "InCmTxt")
            calc_.InCmTxt_Click();
        else if (name == "FCTxt")
            calc_.FCTxt_Click();
        else if (name == "MKTxt")
            calc_.MKTxt_Click();
        else
            handled = false;
        if (handled) ShowEngineState();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kelvo
