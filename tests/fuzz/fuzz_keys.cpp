// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: each input byte presses one key of the calculator or
// types into one of its boxes, and after every step the state must stay sound.
#include "engine/calculator.h"
#include "tests/fuzz/display_text_check.h"
#include "engine/key_table.h"
#include "tests/support/quiet_shell.h"
#include "engine/number_text.h"
#include "tests/fuzz/pasted_number_check.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using kelvo::Calculator;
using kelvo::Box;
using kelvo::CalculatorState;

kelvo::fuzz::QuietShell shell;

// The calculator as the main window leaves it after loading, without a
// register file. Every input starts from a copy of it.
Calculator* loaded = nullptr;

// Reads the input a byte at a time; an exhausted input reads as zeros.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return pos_ < size_; }
    std::uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::string text(std::size_t length) {
        std::string out;
        while (out.size() < length && more()) out.push_back(static_cast<char>(next()));
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Every key of the key table that the engine handles: the keypad, the side
// bar and the boxes under the display. Filled once, before the first input.
std::vector<const kelvo::KeyRow*> Keys;

// What a byte past the keys does.
enum Action : std::uint8_t { TypeDPFix, MoveDPScroll, TypeIntoBox, Paste, ActionCount };

const char* const DPFixTexts[] = {"0", "2", "15", "2.5", "abc", "-3", "20", "0.4", "7x", ""};

// Texts a user might leave in a box: numbers at and beyond the double range,
// the program's own words in the wrong box, prompts, blanks, nothing.
const char* const TypedTexts[] = {
    "",      "abc",    "-",       ".",          "-.",      "1e999",  "-1E+400", "99999999999999999999999",
    "1,234.5", "_",    "__",      "5_",         "9_",      "_5",     "Sto",     "Rcl",
    "St+",   "St/",    "Error",   "Degrees",    "Radians", "In",     "Cm",      "F",
    "C",     "Mi",     "Km",      "Nm",         "NaN",     "inf",    " 12 ",    "1D308",
    "\t-.5e-3", "1.79769313486232E+308", "4.9E-324", "0x10", "--5",  "1..2",    "E5",      "12E",
    "1,2345", "12,3456.5", "1,234,56", "1,234.5e2\r\n", "+.5E-2", "9,999\n",
};

// The boxes the main window copies typed text into.
Box TypedBox(std::uint8_t which) {
    const Box boxes[] = {Box::Display,         Box::Message,         Box::Inverse,      Box::AngleMode,
                         Box::LengthUnit,      Box::TemperatureUnit, Box::DistanceUnit, Box::RegisterName};
    return boxes[which % std::size(boxes)];
}

[[noreturn]] void Fail(const Calculator& c, const char* what) {
    const CalculatorState& s = c.State();
    std::fprintf(stderr,
                 "invariant broken: %s\n  display \"%s\" msg \"%s\" places \"%s\" entry finished %d pending %d "
                 "register %d\n  X %.17g Y %.17g Z %.17g T %.17g LastX %.17g memory %.17g\n",
                 what, c.Text(Box::Display).c_str(), c.Text(Box::Message).c_str(), s.places.c_str(),
                 s.entryFinished, static_cast<int>(s.pending), s.registerNumber, s.stack[0], s.stack[1], s.stack[2],
                 s.stack[3], s.lastX, s.memory);
    std::abort();
}

void CheckFinite(const Calculator& c) {
    const CalculatorState& s = c.State();
    for (double v : s.stack)
        if (!std::isfinite(v)) Fail(c, "stack not finite");
    if (!std::isfinite(s.lastX)) Fail(c, "LastX not finite");
    if (!std::isfinite(s.memory)) Fail(c, "memory not finite");
    if (!std::isfinite(s.storeOperand)) Fail(c, "Sto operand not finite");
    for (double v : {s.statistics.total, s.statistics.count, s.statistics.mean})
        if (!std::isfinite(v)) Fail(c, "statistics not finite");
    for (double v : s.registers)
        if (!std::isfinite(v)) Fail(c, "register not finite");
}

// displayTyped: the display holds text the user typed, not text a key wrote,
// so its shape says nothing about the engine.
void CheckInvariants(const Calculator& c, bool displayTyped) {
    CheckFinite(c);
    const CalculatorState& s = c.State();
    if (s.registerNumber < 0 || s.registerNumber > 99) Fail(c, "register number out of range");
    const double places = kelvo::LeadingValue(s.places);
    if (!(places >= 0 && places <= 15)) Fail(c, "decimal places out of range");

    if (c.RegisterPending()) {
        // A pending Sto or Rcl always ends: Ce abandons it, and unless typing
        // has garbled the prompt, two digits complete it.
        Calculator abandoned = c;
        abandoned.ClearEntry();
        if (abandoned.RegisterPending()) Fail(c, "Ce does not end a pending Sto or Rcl");
        Calculator completed = c;
        completed.Digit(0);
        if (completed.RegisterPending()) completed.Digit(1);
        if (!displayTyped && completed.RegisterPending()) Fail(c, "digits do not complete a pending Sto or Rcl");
    }
    if (displayTyped) return;

    const std::string shown = c.Text(Box::Display);
    if (c.RegisterPending()) {
        if (!kelvo::fuzz::IsRegisterPrompt(shown)) Fail(c, "pending Sto or Rcl without its prompt");
    } else if (s.entryFinished) {
        if (!kelvo::fuzz::IsDisplayFormat(shown)) Fail(c, "finished value not in the display format");
        if (shown != kelvo::DisplayText(s.stack[0], s.places)) Fail(c, "finished value is not X");
    } else if (!kelvo::fuzz::IsEntryText(shown)) {
        Fail(c, "entry text malformed");
    }
}

// The number an entry text shows, group separators included.
double ShownValue(std::string text) {
    std::erase(text, ',');
    return kelvo::LeadingValue(text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Loading reads the register file from the working folder: make that an
    // empty temporary folder so no real file is read, and nothing is written.
    const auto home = std::filesystem::current_path();
    char folder[] = "/tmp/kelvo-fuzz-keys-XXXXXX";
    if (!::mkdtemp(folder)) std::abort();
    std::filesystem::current_path(folder);
    loaded = new Calculator(shell);
    loaded->Start();
    for (const kelvo::KeyRow& key : kelvo::KeyTable())
        if (key.handler) Keys.push_back(&key);
    std::filesystem::current_path(home);
    std::filesystem::remove(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes input(data, size);
    Calculator c = *loaded;
    bool displayTyped = false;
    while (input.more()) {
        const std::string before = c.Text(Box::Display);
        const std::size_t choice = input.next() % (Keys.size() + ActionCount);
        const std::size_t action = choice - Keys.size();
        if (choice < Keys.size()) {
            const kelvo::KeyRow& key = *Keys[choice];
            const bool keying = !c.RegisterPending();
            const double x = c.State().stack[0];
            const int beeps = shell.beeps;
            key.handler(c);
            // While keying, X is the number the display shows. A digit that
            // would leave the range of numbers is refused and changes nothing:
            // the display may then still show a converted X rounded.
            if (std::string_view(key.control).starts_with("NumberImg") && keying && !displayTyped) {
                if (shell.beeps != beeps) {
                    if (c.State().stack[0] != x || c.Text(Box::Display) != before)
                        Fail(c, "a refused digit changed the entry");
                } else if (c.State().stack[0] != ShownValue(c.Text(Box::Display))) {
                    Fail(c, "X is not the number keyed");
                }
            }
        } else if (action == TypeDPFix) {
            c.SetDecimalPlacesText(DPFixTexts[input.next() % std::size(DPFixTexts)]);
        } else if (action == MoveDPScroll) {
            c.SetDecimalPlaces(input.next() % 16);
        } else if (action == Paste) {
            // X copied and pasted back, or a text from elsewhere on the clipboard.
            const std::uint8_t pick = input.next();
            if (pick == 0)
                c.CopyX();
            else
                shell.clipboard = pick < std::size(TypedTexts) ? std::string(TypedTexts[pick]) : input.text(pick % 24);
            const auto stack = c.State().stack;
            const std::string shown = c.Text(Box::Display);
            const int beeps = shell.beeps;
            c.PasteX();
            // A paste that is taken ends any pending Sto or Rcl; a refused one beeps.
            const bool taken = shell.beeps == beeps;
            if (taken && c.RegisterPending()) Fail(c, "a paste left the register prompt waiting");
            if (!taken && (c.State().stack != stack || c.Text(Box::Display) != shown))
                Fail(c, "a refused paste changed the calculator");
            const kelvo::fuzz::PasteExpectation expected = kelvo::fuzz::ExpectedPaste(shell.clipboard);
            switch (expected.kind) {
            case kelvo::fuzz::PasteExpectation::Refused:
                if (taken) Fail(c, "a paste outside the grammar was taken");
                break;
            case kelvo::fuzz::PasteExpectation::Accepted:
                if (!taken || c.State().stack[0] != expected.value) Fail(c, "a paste did not enter its number");
                break;
            case kelvo::fuzz::PasteExpectation::AcceptedTiny:
                if (!taken || !(std::abs(c.State().stack[0]) < DBL_MIN)) Fail(c, "a tiny paste was not taken as tiny");
                break;
            case kelvo::fuzz::PasteExpectation::Either:
                break;
            }
        } else {
            const Box box = TypedBox(input.next());
            const std::uint8_t pick = input.next();
            c.TypeInto(box, pick < std::size(TypedTexts) ? std::string(TypedTexts[pick]) : input.text(pick % 24));
            if (box == Box::Display) displayTyped = true;
            continue;
        }
        // A key that rewrote the display as a whole gives it back to the engine.
        if (c.Text(Box::Display) != before && (c.RegisterPending() || c.State().entryFinished)) displayTyped = false;
        CheckInvariants(c, displayTyped);
    }
    return 0;
}
