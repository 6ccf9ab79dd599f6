// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/key_table.h"

#include "engine/calculator.h"

#include <algorithm>

namespace kelvo {
namespace {

using C = Calculator;

// Rows in the order the key fuzzer numbers them: its seeds depend on it.
constexpr KeyRow Rows[] = {
    // control        legend    face          invFace     typed spoken                 invSpoken               handler
    {"NumberImg0",    "0",      "0",          nullptr,    '0',  "Digit 0",             nullptr,                [](C& c) { c.NumberImg_Click(0); }},
    {"NumberImg1",    "1",      "1",          nullptr,    '1',  "Digit 1",             nullptr,                [](C& c) { c.NumberImg_Click(1); }},
    {"NumberImg2",    "2",      "2",          nullptr,    '2',  "Digit 2",             nullptr,                [](C& c) { c.NumberImg_Click(2); }},
    {"NumberImg3",    "3",      "3",          nullptr,    '3',  "Digit 3",             nullptr,                [](C& c) { c.NumberImg_Click(3); }},
    {"NumberImg4",    "4",      "4",          nullptr,    '4',  "Digit 4",             nullptr,                [](C& c) { c.NumberImg_Click(4); }},
    {"NumberImg5",    "5",      "5",          nullptr,    '5',  "Digit 5",             nullptr,                [](C& c) { c.NumberImg_Click(5); }},
    {"NumberImg6",    "6",      "6",          nullptr,    '6',  "Digit 6",             nullptr,                [](C& c) { c.NumberImg_Click(6); }},
    {"NumberImg7",    "7",      "7",          nullptr,    '7',  "Digit 7",             nullptr,                [](C& c) { c.NumberImg_Click(7); }},
    {"NumberImg8",    "8",      "8",          nullptr,    '8',  "Digit 8",             nullptr,                [](C& c) { c.NumberImg_Click(8); }},
    {"NumberImg9",    "9",      "9",          nullptr,    '9',  "Digit 9",             nullptr,                [](C& c) { c.NumberImg_Click(9); }},
    {"NumberImg10",   "A",      "A",          nullptr,    0,    "Digit A",             nullptr,                [](C& c) { c.NumberImg_Click(10); }},
    {"NumberImg11",   "B",      "B",          nullptr,    0,    "Digit B",             nullptr,                [](C& c) { c.NumberImg_Click(11); }},
    {"NumberImg12",   "C",      "C",          nullptr,    0,    "Digit C",             nullptr,                [](C& c) { c.NumberImg_Click(12); }},
    {"NumberImg13",   "D",      "D",          nullptr,    0,    "Digit D",             nullptr,                [](C& c) { c.NumberImg_Click(13); }},
    {"NumberImg14",   "E",      "E",          nullptr,    0,    "Digit E",             nullptr,                [](C& c) { c.NumberImg_Click(14); }},
    {"NumberImg15",   "F",      "F",          nullptr,    0,    "Digit F",             nullptr,                [](C& c) { c.NumberImg_Click(15); }},
    {"DPImg",         ".",      "point",      nullptr,    '.',  "Decimal point",       nullptr,                [](C& c) { c.DPImg_Click(); }},
    {"PMImg",         "+/-",    "plusminus",  nullptr,    0,    "Change sign",         nullptr,                [](C& c) { c.PMImg_Click(); }},
    {"CeImg",         "Ce",     "ce",         nullptr,    0,    "Clear entry",         nullptr,                [](C& c) { c.CeImg_Click(); }, "Esc; Del"},
    {"ClrImg",        "<-",     "backspace",  nullptr,    0,    "Backspace",           nullptr,                [](C& c) { c.ClrImg_Click(); }, "Backspace"},
    {"EnterImg",      "Enter",  "enter",      nullptr,    '\r', "Enter",               nullptr,                [](C& c) { c.EnterImg_Click(); }},
    {"PlusImg",       "+",      "plus",       nullptr,    '+',  "Plus",                nullptr,                [](C& c) { c.PlusImg_Click(); }},
    {"MinusImg",      "-",      "minus",      nullptr,    '-',  "Minus",               nullptr,                [](C& c) { c.MinusImg_Click(); }},
    {"MultiplyImg",   "*",      "multiply",   nullptr,    '*',  "Multiply",            nullptr,                [](C& c) { c.MultiplyImg_Click(); }},
    {"DivideImg",     "/",      "divide",     nullptr,    '/',  "Divide",              nullptr,                [](C& c) { c.DivideImg_Click(); }},
    {"PercentImg",    "%",      "percent",    nullptr,    0,    "Percent",             nullptr,                [](C& c) { c.PercentImg_Click(); }},
    {"SqrImg",        "Sqrt",   "sqrt",       "square",   0,    "Square root",         "Square",               [](C& c) { c.SqrImg_Click(); }},
    {"Xup2Img",       "1/x",    "reciprocal", "exchange", 0,    "Reciprocal",          "Exchange X and Y",     [](C& c) { c.Xup2Img_Click(); }},
    {"XupYImg",       "y^x",    "power",      nullptr,    0,    "Y to the power of X", nullptr,                [](C& c) { c.XupYImg_Click(); }},
    {"LogImg",        "Log",    "log",        "tenpower", 0,    "Common logarithm",    "10 to the power of X", [](C& c) { c.LogImg_Click(); }},
    {"LnImg",         "Ln",     "ln",         "exp",      0,    "Natural logarithm",   "E to the power of X",  [](C& c) { c.LnImg_Click(); }},
    {"PiImg",         "Pi",     "pi",         "e",        0,    "Pi",                  "E",                    [](C& c) { c.PiImg_Click(); }},
    {"InvImg",        "Inv",    "inv",        nullptr,    0,    "Inverse",             nullptr,                [](C& c) { c.InvImg_Click(); }},
    {"TrigImg0",      "Sin",    "sin",        nullptr,    0,    "Sine",                "Arc sine",             [](C& c) { c.TrigImg_Click(0); }},
    {"TrigImg1",      "Cos",    "cos",        nullptr,    0,    "Cosine",              "Arc cosine",           [](C& c) { c.TrigImg_Click(1); }},
    {"TrigImg2",      "Tan",    "tan",        nullptr,    0,    "Tangent",             "Arc tangent",          [](C& c) { c.TrigImg_Click(2); }},
    {"AngMTxt",       "Angle",  nullptr,      nullptr,    0,    nullptr,               nullptr,                [](C& c) { c.AngMTxt_Click(); }},
    {"StoImg",        "Sto",    "sto",        nullptr,    0,    "Store",               nullptr,                [](C& c) { c.StoImg_Click(); }},
    {"RclImg",        "Rcl",    "rcl",        nullptr,    0,    "Recall",              nullptr,                [](C& c) { c.RclImg_Click(); }},
    {"ClrRegImg",     "ClrReg", "clrreg",     nullptr,    0,    "Clear registers",     nullptr,                [](C& c) { c.ClrRegImg_Click(); }},
    {"MPlusImg",      "M+",     "mplus",      nullptr,    0,    "Memory plus",         nullptr,                [](C& c) { c.MPlusImg_Click(); }},
    {"MRImg",         "MR",     "mr",         nullptr,    0,    "Memory recall",       nullptr,                [](C& c) { c.MRImg_Click(); }},
    {"MClrImg",       "MC",     "mc",         nullptr,    0,    "Memory clear",        nullptr,                [](C& c) { c.MClrImg_Click(); }},
    {"InCmTxt",       "InCm",   nullptr,      nullptr,    0,    nullptr,               nullptr,                [](C& c) { c.InCmTxt_Click(); }},
    {"FCTxt",         "FC",     nullptr,      nullptr,    0,    nullptr,               nullptr,                [](C& c) { c.FCTxt_Click(); }},
    {"MKTxt",         "MiKm",   nullptr,      nullptr,    0,    nullptr,               nullptr,                [](C& c) { c.MKTxt_Click(); }},
    {"SumPlusImg",    "Sigma+", "sigmaplus",  nullptr,    0,    "Statistics plus",     nullptr,                [](C& c) { c.SumPlusImg_Click(); }},
    {"SigmaMinusImg", "Sigma-", "sigmaminus", nullptr,    0,    "Statistics minus",    nullptr,                [](C& c) { c.SigmaMinusImg_Click(); }},
    {"RDImg",         "R",      "rolldown",   nullptr,    0,    "Roll stack down",     nullptr,                [](C& c) { c.RDImg_Click(); }},
    {"CStkImg",       "CStk",   "cstk",       nullptr,    0,    "Clear stack",         nullptr,                [](C& c) { c.CStkImg_Click(); }},
    {"OffImg",        "Off",    "off",        nullptr,    0,    "Off",                 nullptr,                nullptr},
    // Keys of the keyboard alone, with no control on the window.
    {"CopyKey",       "Copy",   nullptr,      nullptr,    0,    nullptr,               nullptr,                [](C& c) { c.CopyX(); }, "Ctrl+C; Ctrl+Ins; Copy"},
    {"PasteKey",      "Paste",  nullptr,      nullptr,    0,    nullptr,               nullptr,                [](C& c) { c.PasteX(); }, "Ctrl+V; Shift+Ins; Paste"},
};

}  // namespace

std::span<const KeyRow> KeyTable() { return Rows; }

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

const KeyRow* FindPressedKey(std::string_view keyName) {
    return FindRow([&](const KeyRow& row) {
        for (std::string_view names = row.pressedBy ? row.pressedBy : ""; !names.empty();) {
            const auto end = names.find("; ");
            if (names.substr(0, end) == keyName) return true;
            names = end == std::string_view::npos ? std::string_view() : names.substr(end + 2);
        }
        return false;
    });
}

const KeyRow* FindTypedKey(int code) {
    if (code <= 0) return nullptr;
    return FindRow([&](const KeyRow& row) { return row.typed == code; });
}

}  // namespace kelvo
