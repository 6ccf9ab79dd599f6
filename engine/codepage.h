// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Register names are kept as bytes of the register file's code page,
// Windows-1252; this turns them into text for the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

// UTF-8 text of Windows-1252 bytes. NUL bytes (a name never loaded) are
// dropped; bytes the code page leaves undefined become U+FFFD.
std::string Cp1252ToUtf8(std::string_view bytes);

// Windows-1252 bytes of a UTF-8 text; nothing when the text holds a character
// the code page has no byte for, or is no valid UTF-8.
std::optional<std::string> Utf8ToCp1252(std::string_view text);

// A register name as the name box shows it: decoded, without trailing blanks.
std::string RegisterNameForDisplay(std::string_view name);

}  // namespace kelvo
