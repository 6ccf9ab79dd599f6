// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard keys of the key table: each presses its own row only, every
// row has one, and README's table and the manual page list them as the
// table says. A list out of date fails with the lines it should hold.
#include "engine/key_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace kelvo {
namespace {

std::vector<std::string> NamesOf(const KeyRow& row) {
    std::vector<std::string> names;
    std::string list = row.pressedBy ? row.pressedBy : "";
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find("; ", start), list.size());
        names.push_back(list.substr(start, end - start));
        start = end + 2;
    }
    return names;
}

// What a list says a key does: its name, and with Inv its other meaning.
std::string Does(const KeyRow& row) {
    std::string text = row.spoken;
    if (row.invSpoken) {
        std::string inverse = row.invSpoken;
        inverse[0] = char(std::tolower(static_cast<unsigned char>(inverse[0])));
        text += "; with Inv, " + inverse;
    }
    return text;
}

std::string FileText(const char* name) {
    std::ifstream file(std::string(KELVO_SOURCE_DIR) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The keys as README writes them: each in backticks, joined by "or".
std::string ReadmeKeys(const KeyRow& row) {
    std::string keys;
    std::string all = KeyboardKeys(row);
    for (std::size_t start = 0; start <= all.size();) {
        const std::size_t end = std::min(all.find(" or ", start), all.size());
        keys += (keys.empty() ? "`" : " or `") + all.substr(start, end - start) + "`";
        start = end + 4;
    }
    return keys;
}

std::string RoffEscaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    return escaped;
}

TEST(KeyLists, EveryRowHasKeysThatPressItAlone) {
    std::map<std::string, std::string> taken;
    for (const KeyRow& row : KeyTable()) {
        SCOPED_TRACE(row.control);
        EXPECT_FALSE(KeyboardKeys(row).empty()) << "no keyboard key";
        EXPECT_NE(row.spoken, nullptr) << "no word for the key lists";
        if (row.typed) {
            EXPECT_EQ(FindTypedKey(row.typed), &row);
        }
        for (const std::string& name : NamesOf(row)) {
            EXPECT_EQ(FindPressedKey(name), &row) << name;
            const auto [was, added] = taken.emplace(name, row.control);
            EXPECT_TRUE(added) << name << " presses " << was->second << " too";
            // Plain typing keeps its meaning: no key of the table is a bare character.
            EXPECT_FALSE(name.size() == 1) << name;
        }
    }
}

TEST(KeyLists, KeysReadAsPeopleWriteThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"NumberImg7", "7"},        {"NumberImg12", "Alt+Shift+C"}, {"EnterImg", "Enter"},
        {"CeImg", "Esc or Del"},    {"TrigImg0", "Alt+S"},          {"PMImg", "Alt+-"},
        {"RedoKey", "Ctrl+Shift+Z or Ctrl+Y"},                      {"Label1", "F1"},
    };
    for (const auto& [control, keys] : cases) EXPECT_EQ(KeyboardKeys(*FindKey(control)), keys) << control;
}

TEST(KeyLists, ReadmeAndTheManualPageListEveryKey) {
    const std::string readme = FileText("README.md");
    const std::string manual = FileText("packaging/kelvos-calculator.1");
    std::string readmeLines;
    std::string manualLines;
    bool readmeMissing = false;
    bool manualMissing = false;
    for (const KeyRow& row : KeyTable()) {
        const std::string readmeLine = "| " + ReadmeKeys(row) + " | " + Does(row) + " |\n";
        const std::string manualLine = ".TP\n.B " + RoffEscaped(KeyboardKeys(row)) + "\n" + RoffEscaped(Does(row)) + "\n";
        readmeMissing = readmeMissing || readme.find(readmeLine) == std::string::npos;
        manualMissing = manualMissing || manual.find(manualLine) == std::string::npos;
        readmeLines += readmeLine;
        manualLines += manualLine;
    }
    EXPECT_FALSE(readmeMissing) << "README's key table should hold:\n" << readmeLines;
    EXPECT_FALSE(manualMissing) << "the manual page's KEYS should hold:\n" << manualLines;
}

}  // namespace
}  // namespace kelvo
