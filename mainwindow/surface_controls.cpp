// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/surface_controls.h"

#include "mainwindow/calculator_window.h"
#include "widgets/colours.h"

namespace kelvo {
namespace {

using C = Calculator;
using W = CalculatorWindow;
using Kind = SurfaceKind;

const QColor Black(0, 0, 0);
const QColor Maroon(128, 0, 0);
const QColor Yellow(255, 255, 0);

// The boxes under the display stand in one row just below it once the
// window has loaded: the display's top 360 plus its height 500.
constexpr int IndicatorRowTop = 360 + 500;

QRect TitleStrip(int left, int width) { return {left, TitleStripTop, width, TitleStripHeight}; }

SurfaceControl TitleButton(const char* name, int left, int width, const char* caption, const char* spoken,
                           SurfaceHandler onClick) {
    return {.name = name, .design = TitleStrip(left, width), .kind = Kind::TitleButton, .caption = caption,
            .font = SurfaceFont::Plain, .accessibleName = spoken, .focus = Qt::StrongFocus, .onClick = onClick};
}

// A title button that opens something and closes it again on the next press.
SurfaceControl OnOffButton(const char* name, int left, const char* caption, const char* spoken,
                           SurfaceHandler onClick, bool (W::*open)() const) {
    SurfaceControl button = TitleButton(name, left, 540, caption, spoken, onClick);
    button.presented = Presented::OnOffButton;
    button.open = open;
    return button;
}

SurfaceControl Strip(const char* name, int left) {
    return {.name = name, .design = {left, 360, 50, 495}, .kind = Kind::Strip, .colour = OliveColour,
            .presented = Presented::Hidden};
}

// A box of the indicator row that a click (or Space, once reached by Tab)
// switches: the angle mode or a unit.
SurfaceControl SwitchBox(const char* name, int left, int width, int height, QColor colour, const char* toolTip,
                         const char* spoken, const char* description, Box shows,
                         SurfaceHandler onClick) {
    return {.name = name, .design = {left, 855, width, height}, .loaded = QPoint(left, IndicatorRowTop),
            .kind = Kind::TextBox, .toolTip = toolTip, .colour = colour, .align = TextAlign::Centre,
            .accessibleName = spoken, .accessibleDescription = description,
            .presented = Presented::PressableStateBox, .focus = Qt::StrongFocus, .shows = shows,
            .onClick = onClick};
}

SurfaceControl Frame(const char* name, int top, int height, const char* caption) {
    return {.name = name, .design = {240, top, 6960, height}, .kind = Kind::Frame, .caption = caption,
            .font = SurfaceFont::Plain, .colour = Maroon};
}

}  // namespace

// In the order they are made: a later control covers an earlier one (the
// boxes cover the strips), and the frames are there before the keys they hold.
// The boxes a press does not change are no Tab stops; a click still lets the
// user type into any box.
const std::vector<SurfaceControl>& SurfaceControls() {
    static const std::vector<SurfaceControl> controls = {
        {.name = "Label1", .design = TitleStrip(420, 3060), .kind = Kind::TitleLine,
         .caption = "Kelvo's Calculator     About     Help", .font = SurfaceFont::TitleLine,
         .accessibleName = "About", .presented = Presented::PressableLabel,
         .onClick = [](W& w) { w.ShowAbout(); }},
        // Const is a Tab stop that does nothing; a listener is told so.
        {.name = "ConstsBtn", .design = TitleStrip(4380, 540), .kind = Kind::TitleButton, .caption = "Const",
         .font = SurfaceFont::Plain, .accessibleName = "Constants", .accessibleDescription = "Does nothing",
         .focus = Qt::StrongFocus},
        OnOffButton("TapeCmd", 4920, "Tape", "Tape", [](W& w) { w.ToggleTape(); }, &W::TapeOpen),
        OnOffButton("StatBtn", 5460, "Stats", "Statistics", [](W& w) { w.ToggleStatistics(); }, &W::StatisticsOpen),
        OnOffButton("SideBarBtn", 6000, "Stack", "Stack", [](W& w) { w.ToggleStack(); }, &W::SideBarOpen),
        TitleButton("MinBtn", 6765, 330, "-", "Minimise", [](W& w) { w.Minimise(); }),

        Strip("L2", 310),
        Strip("L3", 6960),

        {.name = "MsgWin1", .design = {225, 360, 1200, 495}, .kind = Kind::MessageBox,
         .font = SurfaceFont::Display, .colour = Black, .accessibleName = "Message",
         .presented = Presented::StateBox, .focus = Qt::ClickFocus, .shows = Box::Message},
        {.name = "DisplayWin", .design = {1410, 360, 5685, 500}, .kind = Kind::Display,
         .font = SurfaceFont::Display, .colour = Black, .align = TextAlign::Right, .accessibleName = "Display",
         .presented = Presented::StateBox, .focus = Qt::ClickFocus, .shows = Box::Display,
         .paste = BoxPaste::IntoX},
        {.name = "DPFix", .design = {225, 840, 375, 250}, .loaded = QPoint(225, IndicatorRowTop),
         .kind = Kind::TextBox, .toolTip = "Sets number of decimal places  0 to 15", .colour = Maroon,
         .align = TextAlign::Centre, .accessibleName = "Decimal places",
         .accessibleDescription = "Sets number of decimal places, 0 to 15", .presented = Presented::StateBox,
         .focus = Qt::ClickFocus, .shows = Box::DecimalPlaces, .paste = BoxPaste::AsTyped},
        {.name = "InvTxt", .design = {1710, 855, 435, 255}, .loaded = QPoint(1710, IndicatorRowTop),
         .kind = Kind::TextBox, .colour = Maroon, .align = TextAlign::Centre, .accessibleName = "Inverse",
         .presented = Presented::StateBox, .focus = Qt::ClickFocus, .shows = Box::Inverse},
        SwitchBox("AngMTxt", 2115, 855, 255, Maroon, "Degrees <> Radians", "Angle mode",
                  "Switches between degrees and radians", Box::AngleMode, [](W& w) { w.Drive(&C::ToggleAngleMode); }),
        SwitchBox("InCmTxt", 2970, 330, 250, Yellow, "Inches <> Centimeters", "Length unit",
                  "Converts between inches and centimetres", Box::LengthUnit, [](W& w) { w.Drive(&C::ConvertLength); }),
        SwitchBox("FCTxt", 3285, 330, 250, Yellow, "Fahrenheit <> Celsius", "Temperature unit",
                  "Converts between Fahrenheit and Celsius", Box::TemperatureUnit, [](W& w) { w.Drive(&C::ConvertTemperature); }),
        SwitchBox("MKTxt", 3600, 330, 250, Yellow, "Miles > Kilometers > Nautical Miles", "Distance unit",
                  "Converts miles to kilometres to nautical miles", Box::DistanceUnit,
                  [](W& w) { w.Drive(&C::ConvertDistance); }),
        {.name = "RegNameTxt", .design = {4185, 855, 2745, 250}, .kind = Kind::TextBox, .colour = Black,
         .accessibleName = "Register name", .presented = Presented::StateBox, .focus = Qt::ClickFocus,
         .shows = Box::RegisterName, .paste = BoxPaste::AsTyped},

        {.name = "DPScroll", .design = {240, 1080, 375, 135}, .loaded = QPoint(225, 1080),
         .kind = Kind::DecimalPlacesBar, .toolTip = "One decimal place more or fewer (Alt+Right, Alt+Left)",
         .accessibleName = "Set decimal places",
         .accessibleDescription = "Right or Up adds a decimal place, Left or Down takes one away",
         .focus = Qt::TabFocus},

        Frame("Frame1", 3465, 750, "Statistics"),
        Frame("Frame2", 4290, 795, "Named Constants"),
    };
    return controls;
}

}  // namespace kelvo
