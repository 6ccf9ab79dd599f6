// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One storage register: a fixed 20-character name and a value; and what a
// key does to the registers, as an operation on the register file.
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

// What a key did to the registers. Another calculator may share the register
// file, so an operation says what the key did rather than the table it left:
// applied in order to the file as it is when written, storage arithmetic
// works on the value the file holds then, and a name and a value are apart.
struct RegisterOperation {
    enum class Kind {
        SetValue,      // the value becomes `value`
        Add,           // storage arithmetic: the value and `value`
        Subtract,
        Multiply,
        Divide,
        ClearValues,   // ClrReg: every value becomes 0, names stay
        SetName,       // the name becomes `name`
        // Undo and redo: the field becomes `value` (`name`) only where it
        // still holds `expectedValue` (`expectedName`), what the step left.
        PutBackValue,
        PutBackName,
    };
    Kind kind = Kind::SetValue;
    int number = 0;  // the register; none for ClearValues
    double value = 0;
    std::string name{};
    double expectedValue = 0;
    std::string expectedName{};
};

// Two values the register file cannot tell apart: it keeps 15 digits.
bool SameStoredValue(double a, double b);

// Applies one operation to a table. False when it is a put-back whose field
// no longer holds what the step left: the field stays as it is. Storage
// arithmetic whose result is no finite number leaves the value too, as the
// key itself would have.
bool ApplyRegisterOperation(RegisterTable& table, const RegisterOperation& operation);

}  // namespace kelvo
