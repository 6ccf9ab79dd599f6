// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the register list changes in the registers: a new name, a recall by
// number.
#include "engine/calculator.h"

#include "engine/codepage.h"

namespace kelvo {
namespace {

// Why a name (file bytes) cannot be stored, or nothing. The file keeps 20
// bytes a name, one line each; a name the reader would cut (at a comma, or
// after leading blanks) is written in quotes, so such a name cannot hold a
// quote itself.
const char* Unstorable(const std::string& bytes) {
    if (bytes.size() > RegisterNameLength) return "Too long: a name holds at most 20 characters";
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "Not stored: no control characters in a name";
    const bool quoted = bytes.find(',') != std::string::npos || bytes.starts_with(' ');
    if (quoted && bytes.find('"') != std::string::npos) return "Not stored: a name with a comma or a leading blank cannot hold a quote";
    return nullptr;
}

}  // namespace

std::string Calculator::RenameRegister(int number, const std::string& name) {
    const std::optional<std::string> bytes = Utf8ToCp1252(name);
    if (!bytes) return "Not stored: the register file has no place for a character of this name";
    if (const char* why = Unstorable(*bytes)) return why;
    std::string fixed = *bytes;
    fixed.resize(RegisterNameLength, ' ');
    std::string& kept = registerNames_[static_cast<std::size_t>(number)];
    if (kept == fixed) return {};
    kept = fixed;
    result_.registerChanges.push_back({.kind = RegisterOperation::Kind::SetName, .number = number, .name = fixed});
    return {};
}

void Calculator::RecallRegisterByNumber(int number) {
    EndPendingRegister();
    Recall();
    Digit(number / 10);
    Digit(number % 10);
}

}  // namespace kelvo
