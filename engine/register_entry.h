// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One storage register: a fixed 20-character name and a value.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace kelvo {

inline constexpr std::size_t RegisterCount = 100;
inline constexpr std::size_t RegisterNameLength = 20;

struct RegisterEntry {
    // Exactly 20 bytes in the register file's single-byte code page
    // (Windows-1252). A name never loaded is 20 NUL bytes.
    std::string name = std::string(RegisterNameLength, '\0');
    double value = 0;
};

using RegisterTable = std::array<RegisterEntry, RegisterCount>;

// What a key did to one register. Another calculator may share the register
// file, so a change is kept as what it did rather than as the value it left:
// storage arithmetic applies to the register's value as it is in the file
// when the change is written.
struct RegisterChange {
    enum class Kind { Set, Add, Subtract, Multiply, Divide, Rename };
    int number = 0;
    Kind kind = Kind::Set;
    double operand = 0;  // the value set, or the operand of the arithmetic
    std::string name;    // the new name, for Rename
};

}  // namespace kelvo
