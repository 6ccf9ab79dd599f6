// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard keys that press a key of the table without typing a character,
// and the typed characters that stay without a key.
#include "engine/key_table.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvo {
namespace {

TEST(PressedKeys, NamedKeysPressTheirRows) {
    struct Case {
        std::string keyName;
        const char* control;  // nullptr: presses nothing
    };
    const Case cases[] = {
        {"Backspace", "ClrImg"}, {"Esc", "CeImg"},          {"Del", "CeImg"},
        {"Ctrl+C", "CopyKey"},   {"Ctrl+Ins", "CopyKey"},   {"Copy", "CopyKey"},
        {"Ctrl+V", "PasteKey"},  {"Shift+Ins", "PasteKey"}, {"Paste", "PasteKey"},
        {"Alt+S", "TrigImg0"},   {"Alt+Shift+A", "NumberImg10"}, {"Alt+%", "PercentImg"},
        {"Alt+Del", "CStkImg"},  {"Alt+Shift+Del", "ClrRegImg"}, {"F1", "Label1"},
        {"Ctrl+Z", "UndoKey"},   {"Ctrl+Y", "RedoKey"},     {"Ctrl+Shift+Z", "RedoKey"},
        {"F2", nullptr},         {"Alt+Shift+S", nullptr},  {"Alt+5", nullptr},
        {"Ctrl+X", nullptr},     {"C", nullptr},            {"Ctrl+Del", nullptr},
        {"", nullptr},           {"Esc; Del", nullptr},     {"Ins", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyName);
        const KeyRow* row = FindPressedKey(c.keyName);
        EXPECT_STREQ(row ? row->control : nullptr, c.control);
    }
}

TEST(PressedKeys, TypedCharactersKeepTheirTable) {
    for (char typed : std::string("%aAcvC\b\x1b\x7f\x03\x16 ")) {
        SCOPED_TRACE(static_cast<int>(typed));
        EXPECT_EQ(FindTypedKey(typed), nullptr);
    }
    for (char typed : std::string("0123456789.+-*/\r")) {
        SCOPED_TRACE(typed);
        EXPECT_NE(FindTypedKey(typed), nullptr);
    }
}

}  // namespace
}  // namespace kelvo
