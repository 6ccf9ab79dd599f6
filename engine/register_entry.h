// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One storage register: a fixed 20-character name and a value.
#pragma once

#include <bitset>
#include <cstddef>
#include <string>

namespace kelvo {

inline constexpr std::size_t RegisterCount = 100;
inline constexpr std::size_t RegisterNameLength = 20;

struct RegisterEntry {
    // Exactly 20 bytes in the register file's single-byte code page
    // (Windows-1252). A name never loaded is 20 NUL bytes.
    std::string Name = std::string(RegisterNameLength, '\0');
    double Value = 0;
};

// One bit per register, such as the registers a run has changed.
using RegisterMask = std::bitset<RegisterCount>;

}  // namespace kelvo
