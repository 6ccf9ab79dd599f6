// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls that are not keys, as one table: the title line
// and its buttons, the boxes under the display, the decimal-places bar, the
// olive strips and the statistics frames, each with everything it is.
#pragma once

#include "engine/calculator.h"
#include "desktop/box_paste.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

namespace kelvo {

class CalculatorWindow;

enum class SurfaceKind {
    TitleLine,         // a label that acts on a click
    TitleButton,       // a push button of the title strip
    Display,           // the number display; left-aligned while a register is asked for
    MessageBox,        // short messages; its tool tip tells an error's detail
    TextBox,           // another box of the indicator row
    DecimalPlacesBar,  // the scroll bar under the decimal places
    Strip,             // a bare olive strip
    Frame,             // a captioned frame of the statistics strip
};

enum class SurfaceFont {
    Window,     // the window's own font: 8.25 pt bold
    Plain,      // 8.25 pt regular
    TitleLine,  // 8.25 pt bold italic
    Display,    // 18 pt bold
};

enum class TextAlign { Left, Centre, Right };

// How a control presents itself to assistive tools.
enum class Presented {
    AsItIs,          // Qt's own role for the widget
    PressableLabel,  // a button whose press is a click on the label
    StateBox,        // read-only text
    PressableStateBox,
    OnOffButton,     // read as on while what it opens is open
    Hidden,          // left out of the tree
};

// What a click (or, from the keyboard, Space) on a control does.
using SurfaceHandler = void (*)(CalculatorWindow&);

struct SurfaceControl {
    const char* name;
    QRect design;  // twips, where the design places it
    // Where the window's load moves it (twips), so the indicator row lines
    // up under the display; nullopt for a control that stays.
    std::optional<QPoint> loaded = std::nullopt;
    SurfaceKind kind;
    // A caption. A text box starts with the text of the engine's box
    // instead: its start text is the calculator's start state.
    const char* caption = "";
    const char* toolTip = "";
    SurfaceFont font = SurfaceFont::Window;
    QColor colour = {};  // the text's, a frame's caption's, a strip's fill; none: the style's
    TextAlign align = TextAlign::Left;
    const char* accessibleName = nullptr;
    const char* accessibleDescription = nullptr;  // where the tool tip reads badly or is missing
    Presented presented = Presented::AsItIs;
    Qt::FocusPolicy focus = Qt::NoFocus;
    std::optional<Box> shows = std::nullopt;  // the engine's box a text box shows
    SurfaceHandler onClick = nullptr;
    BoxPaste paste = BoxPaste::Refused;
    bool (CalculatorWindow::*open)() const = nullptr;  // an on-off button: whether what it opens is open
};

const std::vector<SurfaceControl>& SurfaceControls();

// The title strip's band, where the window is held to drag it back on screen.
constexpr int TitleStripTop = 105;
constexpr int TitleStripHeight = 225;

// The surface's colours; its olive is the kit's (widgets/colours.h).
inline const QColor BackgroundColour(255, 255, 192);

}  // namespace kelvo
