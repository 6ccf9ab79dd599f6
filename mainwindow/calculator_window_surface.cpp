// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Building the main window's surface from its tables: the controls of the
// surface table and the keys.
#include "mainwindow/calculator_window.h"

#include "desktop/box_paste.h"
#include "mainwindow/keypad_layout.h"
#include "mainwindow/surface_controls.h"
#include "widgets/accessible_roles.h"
#include "widgets/colours.h"
#include "widgets/key_button.h"
#include "assets/key_faces.h"
#include "engine/key_table.h"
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

QFont FontOf(SurfaceFont font) {
    switch (font) {
    case SurfaceFont::Window: return DesignFont(true);
    case SurfaceFont::Plain: return DesignFont(false);
    case SurfaceFont::TitleLine: {
        QFont italic = DesignFont(true);
        italic.setItalic(true);
        return italic;
    }
    case SurfaceFont::Display: return DisplayFont();
    }
    return DesignFont(true);
}

Qt::Alignment AlignmentOf(TextAlign align) {
    switch (align) {
    case TextAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case TextAlign::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft;
}

// A text that says what a control does, with the keyboard keys that press it.
QString WithKeys(const QString& text, const KeyRow& row) {
    return QString("%1 (%2)").arg(text, QString::fromStdString(KeyboardKeys(row)));
}

// A control of the surface pressed by a key of the table names that key in
// its tool tip (after its own text, or the key's name where it has none) and
// in its description.
void NameKeyboardKeys(QWidget* widget, const SurfaceControl& control) {
    const KeyRow* key = FindKey(control.name);
    if (!key || !key->pressedBy) return;
    widget->setToolTip(WithKeys(*control.toolTip ? control.toolTip : key->spoken, *key));
    if (control.accessibleDescription) widget->setAccessibleDescription(WithKeys(control.accessibleDescription, *key));
}

void Present(QWidget* widget, Presented presented) {
    switch (presented) {
    case Presented::AsItIs: break;
    case Presented::PressableLabel: PresentAsPressableLabel(widget); break;
    case Presented::StateBox: PresentAsStateBox(widget, false); break;
    case Presented::PressableStateBox: PresentAsStateBox(widget, true); break;
    case Presented::OnOffButton: PresentAsOnOffButton(widget); break;
    case Presented::Hidden: HideFromAssistiveTools(widget); break;
    }
}

}  // namespace

void CalculatorWindow::BuildSurface() {
    setFixedSize(LargestOutlineSize());
    setFont(FontOf(SurfaceFont::Window));
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetColours(*this, {{QPalette::Window, BackgroundColour}});
    paste_ = new BoxPasteFilter(
        [this](const std::string& text) {
            bool entered = false;
            Drive([&](Calculator& calc) { entered = calc.PasteX(text); });
            return entered;
        },
        this);

    for (const SurfaceControl& row : SurfaceControls()) {
        QWidget* widget = BuildSurfaceControl(row);
        widget->setObjectName(row.name);
        widget->setGeometry(TruncateTwipsToPixels(row.design.left(), row.design.top(), row.design.width(),
                                                  row.design.height()));
        widget->setFont(FontOf(row.font));
        widget->setToolTip(row.toolTip);
        widget->setFocusPolicy(row.focus);
        if (row.accessibleName) widget->setAccessibleName(row.accessibleName);
        if (row.accessibleDescription) widget->setAccessibleDescription(row.accessibleDescription);
        NameKeyboardKeys(widget, row);
        Present(widget, row.presented);
        surface_.push_back({&row, widget});
    }
    BuildKeys();
    OrderTabStopsByRows();
}

QWidget* CalculatorWindow::BuildSurfaceControl(const SurfaceControl& row) {
    switch (row.kind) {
    case SurfaceKind::TitleLine: {
        auto* label = new QLabel(row.caption, this);
        label->installEventFilter(this);  // a click on it acts
        return label;
    }
    case SurfaceKind::TitleButton: {
        auto* button = new QPushButton(row.caption, this);
        button->installEventFilter(this);  // Space on it opens its window with the focus there
        if (row.onClick) connect(button, &QPushButton::clicked, this, [this, &row] { row.onClick(*this); });
        return button;
    }
    case SurfaceKind::Display:
    case SurfaceKind::MessageBox:
    case SurfaceKind::TextBox: return BuildTextBox(row);
    case SurfaceKind::DecimalPlacesBar: {
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->installEventFilter(this);  // Alt keys on it are the calculator's
        bar->setRange(0, 15);
        // Qt's scroll bars take the arrows (and the wheel) the way a page
        // scrolls: Right and Up would take a place away. This bar holds a
        // value that grows to the right, so Right and Up add one.
        bar->setInvertedControls(false);
        PresentAsCountBar(bar, "decimal place", "decimal places");
        connect(bar, &QScrollBar::valueChanged, this,
                [this](int position) { Drive([position](Calculator& calc) { calc.SetDecimalPlaces(position); }); });
        return bar;
    }
    case SurfaceKind::Strip: {
        auto* strip = new QLabel(this);
        strip->setAutoFillBackground(true);
        SetColours(*strip, {{QPalette::Window, row.colour}});
        return strip;
    }
    case SurfaceKind::Frame: {
        auto* frame = new QGroupBox(row.caption, this);
        SetColours(*frame, {{QPalette::Window, BackgroundColour},
                            {QPalette::WindowText, row.colour},
                            {QPalette::Text, row.colour}});
        strips_.append(frame);
        return frame;
    }
    }
    return nullptr;
}

QWidget* CalculatorWindow::BuildTextBox(const SurfaceControl& row) {
    auto* box = new QLineEdit(QString::fromStdString(calc_.Text(*row.shows)), this);
    box->setAlignment(AlignmentOf(row.align));
    SetColours(*box, {{QPalette::Base, OliveColour}, {QPalette::Text, row.colour}});
    box->installEventFilter(this);
    paste_->Watch(box, row.paste);
    // Typing into a box edits the calculator's state, as the boxes are its state.
    connect(box, &QLineEdit::textEdited, this, [this, &row](const QString& text) {
        Drive([&row, value = text.toStdString()](Calculator& calc) { calc.TypeInto(*row.shows, value); });
    });
    return box;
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

const SurfaceControl* CalculatorWindow::RowOf(const QObject* widget) const {
    const auto built = std::find_if(surface_.begin(), surface_.end(),
                                    [widget](const SurfaceWidget& control) { return control.widget == widget; });
    return built == surface_.end() ? nullptr : built->row;
}

void CalculatorWindow::BuildKeys() {
    for (const KeySpec& spec : KeypadKeys()) {
        const KeyRow& row = kelvo::RowOf(spec.key);
        auto* key = new KeyButton(spec.container ? &ControlNamed(spec.container) : this);
        key->setObjectName(row.control);
        key->setGeometry(TruncateTwipsToPixels(spec.left, spec.top, spec.width, spec.height));
        key->setFace(KeyFace(row.face));
        if (row.invFace) invFaces_.push_back({key, key->face(), KeyFace(row.invFace)});
        // Every key's tool tip names its keyboard key; a key the design gave
        // no tool tip says what it does first.
        key->setToolTip(WithKeys(*spec.toolTip ? spec.toolTip : row.spoken, row));
        key->setFocusPolicy(Qt::TabFocus);
        if (spec.accessibleDescription) key->setAccessibleDescription(WithKeys(spec.accessibleDescription, row));
        keys_.push_back({&row, key});
        // A click on a key ends typing into a box: the next key typed is the calculator's.
        connect(key, &KeyButton::clicked, this, [this, key] { GiveKeyboardBack(*key); });
        connect(key, &KeyButton::characterTyped, this, &CalculatorWindow::PressTypedCharacter);
        if (row.handler) connect(key, &KeyButton::clicked, this, [this, handler = row.handler] { Drive(handler); });
        switch (spec.duty) {
        case KeyDuty::None: break;
        case KeyDuty::FirstFocus: firstFocus_ = key; break;
        case KeyDuty::PressedLook:
            changeSignKey_ = key;
            pressedLook_ = {key->face(), KeyFace(row.pressedFace)};
            key->installEventFilter(this);
            break;
        case KeyDuty::SwitchesOff: connect(key, &KeyButton::clicked, this, &CalculatorWindow::SwitchOff); break;
        }
    }
}

QWidget& CalculatorWindow::ControlNamed(std::string_view name) const {
    const auto built = std::find_if(surface_.begin(), surface_.end(),
                                    [name](const SurfaceWidget& control) { return control.row->name == name; });
    if (built == surface_.end()) qFatal("The keypad places a key in %s, which the surface does not have", name.data());
    return *built->widget;
}

}  // namespace kelvo
