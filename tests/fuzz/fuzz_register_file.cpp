// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the register-file reader on arbitrary bytes. It must not
// crash or hang, what it reads must survive a save and a second load, and
// the text saved must count as a register file.
#include "storage/register_file.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using kelvo::RegisterTable;

[[noreturn]] void Fail(std::size_t index, const char* what, const RegisterTable& a, const RegisterTable& b) {
    std::fprintf(stderr, "register %zu: %s\n  first  \"%.20s\" %.17g\n  second \"%.20s\" %.17g\n", index, what,
                 a[index].name.c_str(), a[index].value, b[index].name.c_str(), b[index].value);
    std::abort();
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A name the file cannot carry. Names with a comma, a line break or leading
// blanks are written in quotes, as older readers cut them; the format has no
// way to write a quote inside quotes, so a name that needs them and holds a
// quote itself does not come back as it was.
bool NameRoundTrips(const std::string& name) {
    const bool needsQuotes = name.find_first_of(",\r\n") != std::string::npos || name.front() == ' ' ||
                             name.front() == '\t';
    return !needsQuotes || name.find('"') == std::string::npos;
}

RegisterTable Parse(std::string_view bytes) {
    RegisterTable table{};
    kelvo::ParseRegisterFileText(bytes, table);
    return table;
}

// What the format promises: saving a table and loading it gives the table
// back, names exactly and values to the 15 significant digits it writes (or
// bit for bit, for a table that was itself loaded from a saved file), up to
// the first name the file cannot carry.
void CheckRoundTrip(const RegisterTable& table, bool exact) {
    const RegisterTable loaded = Parse(kelvo::RegisterFileText(table));
    for (std::size_t i = 0; i < table.size() && NameRoundTrips(table[i].name); ++i) {
        if (loaded[i].name != table[i].name) Fail(i, "name changed by a save and load", table, loaded);
        const bool same = exact ? SameBits(loaded[i].value, table[i].value)
                                : std::fabs(loaded[i].value - table[i].value) <= std::fabs(table[i].value) * 1e-14;
        if (!same) Fail(i, "value changed by a save and load", table, loaded);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const RegisterTable first = Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (!std::isfinite(first[i].value)) Fail(i, "value read is not finite", first, first);
        if (first[i].name.size() != kelvo::RegisterNameLength) Fail(i, "name is not 20 bytes", first, first);
    }
    // Whatever the calculator writes, it must know again as its own file,
    // or it would refuse to replace it.
    if (!kelvo::IsRegisterFileText(kelvo::RegisterFileText(first))) Fail(0, "own text not a register file", first, first);
    CheckRoundTrip(first, false);
    CheckRoundTrip(Parse(kelvo::RegisterFileText(first)), true);
    return 0;
}
