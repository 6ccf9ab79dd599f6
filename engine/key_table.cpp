// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/key_table.h"

#include "engine/calculator.h"

#include <algorithm>

namespace kelvo {
namespace {

using C = Calculator;
using K = Key;

// Rows in the order the key fuzzer numbers them: its seeds depend on it.
constexpr KeyRow Rows[] = {
    // key                control        legend    face          invFace     typed spoken                 invSpoken               handler
    {K::Digit0,          "NumberImg0",    "0",      "0",          nullptr,    '0',  "Digit 0",             nullptr,                [](C& c) { c.Digit(0); }},
    {K::Digit1,          "NumberImg1",    "1",      "1",          nullptr,    '1',  "Digit 1",             nullptr,                [](C& c) { c.Digit(1); }},
    {K::Digit2,          "NumberImg2",    "2",      "2",          nullptr,    '2',  "Digit 2",             nullptr,                [](C& c) { c.Digit(2); }},
    {K::Digit3,          "NumberImg3",    "3",      "3",          nullptr,    '3',  "Digit 3",             nullptr,                [](C& c) { c.Digit(3); }},
    {K::Digit4,          "NumberImg4",    "4",      "4",          nullptr,    '4',  "Digit 4",             nullptr,                [](C& c) { c.Digit(4); }},
    {K::Digit5,          "NumberImg5",    "5",      "5",          nullptr,    '5',  "Digit 5",             nullptr,                [](C& c) { c.Digit(5); }},
    {K::Digit6,          "NumberImg6",    "6",      "6",          nullptr,    '6',  "Digit 6",             nullptr,                [](C& c) { c.Digit(6); }},
    {K::Digit7,          "NumberImg7",    "7",      "7",          nullptr,    '7',  "Digit 7",             nullptr,                [](C& c) { c.Digit(7); }},
    {K::Digit8,          "NumberImg8",    "8",      "8",          nullptr,    '8',  "Digit 8",             nullptr,                [](C& c) { c.Digit(8); }},
    {K::Digit9,          "NumberImg9",    "9",      "9",          nullptr,    '9',  "Digit 9",             nullptr,                [](C& c) { c.Digit(9); }},
    {K::DigitA,          "NumberImg10",   "A",      "A",          nullptr,    0,    "Digit A",             nullptr,                [](C& c) { c.Digit(10); }, "Alt+Shift+A"},
    {K::DigitB,          "NumberImg11",   "B",      "B",          nullptr,    0,    "Digit B",             nullptr,                [](C& c) { c.Digit(11); }, "Alt+Shift+B"},
    {K::DigitC,          "NumberImg12",   "C",      "C",          nullptr,    0,    "Digit C",             nullptr,                [](C& c) { c.Digit(12); }, "Alt+Shift+C"},
    {K::DigitD,          "NumberImg13",   "D",      "D",          nullptr,    0,    "Digit D",             nullptr,                [](C& c) { c.Digit(13); }, "Alt+Shift+D"},
    {K::DigitE,          "NumberImg14",   "E",      "E",          nullptr,    0,    "Digit E",             nullptr,                [](C& c) { c.Digit(14); }, "Alt+Shift+E"},
    {K::DigitF,          "NumberImg15",   "F",      "F",          nullptr,    0,    "Digit F",             nullptr,                [](C& c) { c.Digit(15); }, "Alt+Shift+F"},
    {K::DecimalPoint,    "DPImg",         ".",      "point",      nullptr,    '.',  "Decimal point",       nullptr,                [](C& c) { c.DecimalPoint(); }},
    {K::ChangeSign,      "PMImg",         "+/-",    "plusminus",  nullptr,    0,    "Change sign",         nullptr,                [](C& c) { c.ChangeSign(); }, "Alt+-", "plusminus_pressed"},
    {K::ClearEntry,      "CeImg",         "Ce",     "ce",         nullptr,    0,    "Clear entry",         nullptr,                [](C& c) { c.ClearEntry(); }, "Esc; Del"},
    {K::Backspace,       "ClrImg",        "<-",     "backspace",  nullptr,    0,    "Backspace",           nullptr,                [](C& c) { c.Backspace(); }, "Backspace"},
    {K::Enter,           "EnterImg",      "Enter",  "enter",      nullptr,    '\r', "Enter",               nullptr,                [](C& c) { c.Enter(); }},
    {K::Plus,            "PlusImg",       "+",      "plus",       nullptr,    '+',  "Plus",                nullptr,                [](C& c) { c.Add(); }},
    {K::Minus,           "MinusImg",      "-",      "minus",      nullptr,    '-',  "Minus",               nullptr,                [](C& c) { c.Subtract(); }},
    {K::Multiply,        "MultiplyImg",   "*",      "multiply",   nullptr,    '*',  "Multiply",            nullptr,                [](C& c) { c.Multiply(); }},
    {K::Divide,          "DivideImg",     "/",      "divide",     nullptr,    '/',  "Divide",              nullptr,                [](C& c) { c.Divide(); }},
    {K::Percent,         "PercentImg",    "%",      "percent",    nullptr,    0,    "Percent",             nullptr,                [](C& c) { c.Percent(); }, "Alt+%"},
    {K::SquareRoot,      "SqrImg",        "Sqrt",   "sqrt",       "square",   0,    "Square root",         "Square",               [](C& c) { c.SquareRoot(); }, "Alt+Q"},
    {K::Reciprocal,      "Xup2Img",       "1/x",    "reciprocal", "exchange", 0,    "Reciprocal",          "Exchange X and Y",     [](C& c) { c.Reciprocal(); }, "Alt+X"},
    {K::Power,           "XupYImg",       "y^x",    "power",      nullptr,    0,    "Y to the power of X", nullptr,                [](C& c) { c.Power(); }, "Alt+Y"},
    {K::Log,             "LogImg",        "Log",    "log",        "tenpower", 0,    "Common logarithm",    "10 to the power of X", [](C& c) { c.CommonLog(); }, "Alt+L"},
    {K::Ln,              "LnImg",         "Ln",     "ln",         "exp",      0,    "Natural logarithm",   "E to the power of X",  [](C& c) { c.NaturalLog(); }, "Alt+N"},
    {K::Pi,              "PiImg",         "Pi",     "pi",         "e",        0,    "Pi",                  "E",                    [](C& c) { c.Pi(); }, "Alt+P"},
    {K::Inverse,         "InvImg",        "Inv",    "inv",        nullptr,    0,    "Inverse",             nullptr,                [](C& c) { c.ToggleInverse(); }, "Alt+I"},
    {K::Sine,            "TrigImg0",      "Sin",    "sin",        nullptr,    0,    "Sine",                "Arc sine",             [](C& c) { c.Trig(TrigFunction::Sine); }, "Alt+S"},
    {K::Cosine,          "TrigImg1",      "Cos",    "cos",        nullptr,    0,    "Cosine",              "Arc cosine",           [](C& c) { c.Trig(TrigFunction::Cosine); }, "Alt+C"},
    {K::Tangent,         "TrigImg2",      "Tan",    "tan",        nullptr,    0,    "Tangent",             "Arc tangent",          [](C& c) { c.Trig(TrigFunction::Tangent); }, "Alt+T"},
    {K::AngleMode,       "AngMTxt",       "Angle",  nullptr,      nullptr,    0,    "Angle mode: degrees or radians", nullptr, [](C& c) { c.ToggleAngleMode(); }, "Alt+D"},
    {K::Store,           "StoImg",        "Sto",    "sto",        nullptr,    0,    "Store",               nullptr,                [](C& c) { c.Store(); }, "Alt+O"},
    {K::Recall,          "RclImg",        "Rcl",    "rcl",        nullptr,    0,    "Recall",              nullptr,                [](C& c) { c.Recall(); }, "Alt+R"},
    {K::ClearRegisters,  "ClrRegImg",     "ClrReg", "clrreg",     nullptr,    0,    "Clear registers",     nullptr,                [](C& c) { c.ClearRegisters(); }, "Alt+Shift+Del"},
    {K::MemoryPlus,      "MPlusImg",      "M+",     "mplus",      nullptr,    0,    "Memory plus",         nullptr,                [](C& c) { c.MemoryAdd(); }, "Alt+M"},
    {K::MemoryRecall,    "MRImg",         "MR",     "mr",         nullptr,    0,    "Memory recall",       nullptr,                [](C& c) { c.MemoryRecall(); }, "Alt+E"},
    {K::MemoryClear,     "MClrImg",       "MC",     "mc",         nullptr,    0,    "Memory clear",        nullptr,                [](C& c) { c.MemoryClear(); }, "Alt+Z"},
    {K::LengthUnit,      "InCmTxt",       "InCm",   nullptr,      nullptr,    0,    "Length unit: inches or centimetres", nullptr, [](C& c) { c.ConvertLength(); }, "Alt+H"},
    {K::TemperatureUnit, "FCTxt",         "FC",     nullptr,      nullptr,    0,    "Temperature unit: Fahrenheit or Celsius", nullptr, [](C& c) { c.ConvertTemperature(); }, "Alt+F"},
    {K::DistanceUnit,    "MKTxt",         "MiKm",   nullptr,      nullptr,    0,    "Distance unit: miles, kilometres, nautical miles", nullptr, [](C& c) { c.ConvertDistance(); }, "Alt+K"},
    {K::StatisticsPlus,  "SumPlusImg",    "Sigma+", "sigmaplus",  nullptr,    0,    "Statistics plus",     nullptr,                [](C& c) { c.AddToStatistics(); }, "Alt+A"},
    {K::StatisticsMinus, "SigmaMinusImg", "Sigma-", "sigmaminus", nullptr,    0,    "Statistics minus",    nullptr,                [](C& c) { c.RemoveFromStatistics(); }, "Alt+W"},
    {K::RollDown,        "RDImg",         "R",      "rolldown",   nullptr,    0,    "Roll stack down",     nullptr,                [](C& c) { c.RollDown(); }, "Alt+Down"},
    {K::ClearStack,      "CStkImg",       "CStk",   "cstk",       nullptr,    0,    "Clear stack",         nullptr,                [](C& c) { c.ClearStack(); }, "Alt+Del"},
    {K::Off,             "OffImg",        "Off",    "off",        nullptr,    0,    "Off",                 nullptr,                nullptr, "Ctrl+Q"},
    // Keys of the keyboard alone, with no control on the window.
    {K::Copy,            "CopyKey",       "Copy",   nullptr,      nullptr,    0,    "Copy X",               nullptr,                [](C& c) { c.CopyX(); }, "Ctrl+C; Ctrl+Ins; Copy"},
    {K::Paste,           "PasteKey",      "Paste",  nullptr,      nullptr,    0,    "Paste into X",               nullptr,                [](C& c) { c.PasteX(); }, "Ctrl+V; Shift+Ins; Paste"},
    {K::Undo,            "UndoKey",       "Undo",   nullptr,      nullptr,    0,    "Undo",                nullptr,                [](C& c) { c.Undo(); }, "Ctrl+Z"},
    {K::Redo,            "RedoKey",       "Redo",   nullptr,      nullptr,    0,    "Redo",                nullptr,                [](C& c) { c.Redo(); }, "Ctrl+Shift+Z; Ctrl+Y"},
    // Controls of the window around the engine, pressed by the window itself.
    {K::About,           "Label1",        "About",  nullptr,      nullptr,    0,    "About",               nullptr,                nullptr, "F1"},
    {K::Tape,            "TapeCmd",       "Tape",   nullptr,      nullptr,    0,    "Tape",                nullptr,                nullptr, "F3"},
    {K::Statistics,      "StatBtn",       "Stats",  nullptr,      nullptr,    0,    "Statistics",          nullptr,                nullptr, "F4"},
    {K::Stack,           "SideBarBtn",    "Stack",  nullptr,      nullptr,    0,    "Stack",               nullptr,                nullptr, "F5"},
    {K::RegisterList,    "RegisterList",  "Registers", nullptr,   nullptr,    0,    "Register list",       nullptr,                nullptr, "F6"},
    {K::Minimise,        "MinBtn",        "Minimise", nullptr,    nullptr,    0,    "Minimise",            nullptr,                nullptr, "Ctrl+M"},
    {K::MorePlaces,      "MorePlaces",    "Places+", nullptr,     nullptr,    0,    "One decimal place more", nullptr,             nullptr, "Alt+Right"},
    {K::FewerPlaces,     "FewerPlaces",   "Places-", nullptr,     nullptr,    0,    "One decimal place fewer", nullptr,            nullptr, "Alt+Left"},
};

constexpr bool RowsFollowKeyOrder() {
    for (std::size_t i = 0; i < std::size(Rows); ++i)
        if (Rows[i].key != Key(i)) return false;
    return std::size(Rows) == std::size_t(Key::FewerPlaces) + 1;
}
static_assert(RowsFollowKeyOrder(), "one row per key, in the order of enum class Key");

}  // namespace

std::span<const KeyRow> KeyTable() { return Rows; }

const KeyRow& RowOf(Key key) { return Rows[std::size_t(key)]; }

namespace {

template <class Match>
const KeyRow* FindRow(Match match) {
    const auto found = std::ranges::find_if(Rows, match);
    return found != std::end(Rows) ? found : nullptr;
}

}  // namespace

const KeyRow* FindKey(std::string_view control) {
    return FindRow([&](const KeyRow& row) { return row.control == control; });
}

const KeyRow* FindKeyWithLegend(std::string_view legend) {
    return FindRow([&](const KeyRow& row) { return row.legend == legend; });
}

namespace {

// Calls visit with each name of a pressedBy list ("Esc; Del") until it returns true.
template <class Visit>
bool AnyPressedBy(const KeyRow& row, Visit visit) {
    for (std::string_view names = row.pressedBy ? row.pressedBy : ""; !names.empty();) {
        const auto end = names.find("; ");
        if (visit(names.substr(0, end))) return true;
        names = end == std::string_view::npos ? std::string_view() : names.substr(end + 2);
    }
    return false;
}

}  // namespace

const KeyRow* FindPressedKey(std::string_view keyName) {
    return FindRow([&](const KeyRow& row) {
        return AnyPressedBy(row, [&](std::string_view name) { return name == keyName; });
    });
}

std::string KeyboardKeys(const KeyRow& row) {
    std::string text;
    if (row.typed == '\r')
        text = "Enter";
    else if (row.typed)
        text = row.typed;
    AnyPressedBy(row, [&](std::string_view name) {
        text += (text.empty() ? "" : " or ") + std::string(name);
        return false;
    });
    return text;
}

const KeyRow* FindTypedKey(int code) {
    if (code <= 0) return nullptr;
    return FindRow([&](const KeyRow& row) { return row.typed == code; });
}

}  // namespace kelvo
