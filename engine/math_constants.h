// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pi and e as the calculator has always had them.
#pragma once

#include <bit>
#include <cstdint>

namespace kelvo {

// Not quite pi and e: the nearest doubles to their 15-digit decimal forms,
// which every angle conversion and the pi key depend on.
inline constexpr double PiValue = std::bit_cast<double>(std::uint64_t{0x400921FB54442D11});
inline constexpr double EValue = std::bit_cast<double>(std::uint64_t{0x4005BF0A8B145774});
inline constexpr double DegToRad = PiValue / 180;

}  // namespace kelvo
