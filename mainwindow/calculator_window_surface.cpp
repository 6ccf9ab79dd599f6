// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Building the main window's surface from the layout tables: the title
// strip, the display and indicator boxes, the keys, and the hidden strip.
#include "mainwindow/calculator_window.h"

#include "mainwindow/accessible_names.h"
#include "mainwindow/box_paste.h"
#include "widgets/accessible_roles.h"
#include "widgets/key_button.h"
#include "assets/key_faces.h"
#include "engine/key_table.h"
#include "mainwindow/keypad_layout.h"
#include "widgets/design.h"
#include "widgets/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace kelvo {
namespace {

// The keypad's rows stand 450 twips (30 pixels) apart; the title strip and
// the indicator row fall into bands of the same height above them.
constexpr int RowPitch = TruncateTwipsToPixels(450);

// The window's own font is the bold one; the title-strip buttons and the
// frames use the regular weight.
QFont WindowFont() { return DesignFont(true); }
QFont PlainFont() { return DesignFont(false); }

Qt::Alignment AlignmentOf(TextAlign align) {
    switch (align) {
    case TextAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case TextAlign::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft;
}

}  // namespace

void CalculatorWindow::BuildSurface() {
    setFixedSize(LargestOutlineSize());
    setFont(WindowFont());
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, BackgroundColour);
    setPalette(palette);

    BuildTitleStrip();
    BuildTextBoxes();
    BuildKeys();
    BuildHiddenStrip();
    OrderTabStopsByRows();
}

// Tab walks the window as it is read: row by row from the top, left to
// right in each row.
void CalculatorWindow::OrderTabStopsByRows() {
    QList<QWidget*> stops;
    for (QWidget* child : findChildren<QWidget*>())
        if (child->focusPolicy() & Qt::TabFocus) stops.append(child);
    const auto place = [this](const QWidget* widget) {
        const QPoint centre = widget->mapTo(this, widget->rect().center());
        return std::pair(centre.y() / RowPitch, centre.x());
    };
    std::sort(stops.begin(), stops.end(), [&](QWidget* a, QWidget* b) { return place(a) < place(b); });
    for (qsizetype i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1], stops[i]);
}

void CalculatorWindow::BuildTitleStrip() {
    for (const TitleControlSpec& spec : TitleStripControls()) {
        const QRect rect = TruncateTwipsToPixels(spec.left, TitleStripTop, spec.width, TitleStripHeight);
        if (QString(spec.name) == "Label1") {
            auto* label = new QLabel(spec.caption, this);
            QFont font = WindowFont();
            font.setItalic(true);
            label->setFont(font);
            label->setGeometry(rect);
            label->setObjectName(spec.name);
            label->setAccessibleName(AccessibleControlName(spec.name));
            PresentAsPressableLabel(label);
            label->installEventFilter(this);
            Label1 = label;
            continue;
        }
        auto* button = new QPushButton(spec.caption, this);
        button->setObjectName(spec.name);
        button->setFont(PlainFont());
        button->setGeometry(rect);
        button->setAccessibleName(AccessibleControlName(spec.name));
        button->installEventFilter(this);  // Space on it opens its window with the focus there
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
        strip->setGeometry(TruncateTwipsToPixels(left, 360, 50, 495));
        strip->setAutoFillBackground(true);
        QPalette palette = strip->palette();
        palette.setColor(QPalette::Window, OliveColour);
        strip->setPalette(palette);
        HideFromAssistiveTools(strip);
    }
    auto* paste = new BoxPasteFilter(
        [this](const std::string& text) {
            bool entered = false;
            Drive([&](Calculator& calc) { entered = calc.PasteX(text); });
            return entered;
        },
        this);
    for (const TextBoxSpec& spec : DisplayTextBoxes()) {
        auto* box = new QLineEdit(spec.text, this);
        box->setObjectName(spec.name);
        box->setGeometry(TruncateTwipsToPixels(spec.left, spec.top, spec.width, spec.height));
        box->setFont(spec.largeFont ? DisplayFont() : WindowFont());
        box->setAlignment(AlignmentOf(spec.align));
        box->setToolTip(spec.toolTip);
        const bool clickable = QList<QString>{"AngMTxt", "InCmTxt", "FCTxt", "MKTxt"}.contains(spec.name);
        // Tab stops only at the boxes a press changes; a click still lets
        // the user type into any box.
        box->setFocusPolicy(clickable ? Qt::StrongFocus : Qt::ClickFocus);
        box->setAccessibleName(AccessibleControlName(spec.name));
        box->setAccessibleDescription(AccessibleDescription(spec.name));
        PresentAsStateBox(box, clickable);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, OliveColour);
        palette.setColor(QPalette::Text, spec.textColour);
        box->setPalette(palette);
        box->installEventFilter(this);
        paste->Watch(box, spec.paste);
        textBoxes_.insert(spec.name, box);

        const QString name = spec.name;
        connect(box, &QLineEdit::textEdited, this, [this, name](const QString& text) {
            // Typing into a box edits the calculator's state, as the boxes are its state.
            Drive([this, &name, value = text.toStdString()](Calculator& calc) {
                if (name == "DPFix")
                    calc.SetDPFixText(value);
                else if (TextBoxState* state = EngineTextOf(name))
                    state->Text = value;
            });
        });
    }

    DPScroll = new QScrollBar(Qt::Horizontal, this);
    DPScroll->setObjectName("DPScroll");
    DPScroll->setGeometry(TruncateTwipsToPixels(240, 1080, 375, 135));
    DPScroll->setRange(0, 15);
    DPScroll->setValue(2);
    DPScroll->setFocusPolicy(Qt::TabFocus);
    // Qt's scroll bars take the arrows (and the wheel) the way a page
    // scrolls: Right and Up would take a place away. This bar holds a value
    // that grows to the right, so Right and Up add one.
    DPScroll->setInvertedControls(false);
    DPScroll->setAccessibleName(AccessibleControlName("DPScroll"));
    DPScroll->setAccessibleDescription(AccessibleDescription("DPScroll"));
    connect(DPScroll, &QScrollBar::valueChanged, this,
            [this](int position) { Drive([position](Calculator& calc) { calc.DPScroll_Change(position); }); });
}

void CalculatorWindow::BuildKeys() {
    // The statistics strip's frames; Frame1 holds the Σ+ and Σ− keys.
    QHash<QString, QWidget*> containers;
    for (const auto& [name, caption, top, height] :
         {std::tuple{"Frame1", "Statistics", 3465, 750}, std::tuple{"Frame2", "Named Constants", 4290, 795}}) {
        auto* frame = new QGroupBox(caption, this);
        frame->setObjectName(name);
        frame->setGeometry(TruncateTwipsToPixels(240, top, 6960, height));
        frame->setFont(PlainFont());
        // Colours through the palette: a style sheet would bring in Qt's
        // style-sheet machinery, which costs start-up time and memory.
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, BackgroundColour);
        palette.setColor(QPalette::WindowText, FrameCaptionColour);
        palette.setColor(QPalette::Text, FrameCaptionColour);
        frame->setPalette(palette);
        containers.insert(name, frame);
        strips_.append(frame);
    }

    for (const KeySpec& spec : KeypadKeys()) {
        const KeyRow& row = *FindKey(spec.name);
        auto* key = new KeyButton(spec.container ? containers.value(spec.container) : this);
        key->setObjectName(spec.name);
        key->setGeometry(TruncateTwipsToPixels(spec.left, spec.top, spec.width, spec.height));
        key->setFace(KeyFace(row.face));
        key->setToolTip(spec.toolTip);
        key->setFocusPolicy(Qt::TabFocus);
        key->setAccessibleName(AccessibleKeyName(spec.name, false));
        key->setAccessibleDescription(AccessibleDescription(spec.name));
        keys_.insert(spec.name, key);
        connect(key, &KeyButton::characterTyped, this, &CalculatorWindow::InText_KeyPress);
        if (row.handler) connect(key, &KeyButton::clicked, this, [this, handler = row.handler] { Drive(handler); });
    }
    connect(keys_.value("OffImg"), &KeyButton::clicked, this, &CalculatorWindow::OffImg_Click);
    keys_.value("PMImg")->installEventFilter(this);
}

// The hidden strip only stores faces; it lies below every outline, so
// assistive tools are not shown it either.
void CalculatorWindow::BuildHiddenStrip() {
    QHash<QString, KeyButton*> pictures;
    for (const PictureSpec& spec : HiddenStripPictures()) {
        auto* picture = new KeyButton(this);
        picture->setObjectName(spec.name);
        picture->setGeometry(TruncateTwipsToPixels(spec.left, spec.top, spec.width, spec.height));
        if (spec.face) picture->setFace(KeyFace(spec.face));
        HideFromAssistiveTools(picture);
        pictures.insert(spec.name, picture);
    }
    TempImg = pictures.value("TempImg");
    PMImg2 = pictures.value("PMImg2");

    // A key's Inv alternate is the hidden picture that holds its Inv face.
    for (const PictureSpec& spec : HiddenStripPictures()) {
        if (!spec.face) continue;
        for (const KeyRow& row : KeyTable()) {
            if (!row.invFace || std::string_view(row.invFace) != spec.face) continue;
            KeyButton* key = keys_.value(row.control);
            KeyButton* alternate = pictures.value(spec.name);
            invFaces_.push_back({key, alternate, key->face(), alternate->face()});
        }
    }

    auto* arrow = new QLabel(this);
    arrow->setObjectName("EImage");
    arrow->setGeometry(TruncateTwipsToPixels(3720, 6120, 180, 180));
    arrow->setPixmap(ArrowBitmap());
    HideFromAssistiveTools(arrow);
}

}  // namespace kelvo
