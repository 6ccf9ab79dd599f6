// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keying a number into X, the register-number prompt, and the display format.
#include "engine/calculator.h"

#include "engine/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {
namespace {

bool IsIgnoredBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The number at the start of a keyed text written out in full: its sign, its
// integer digits without leading zeros, and its fraction without trailing
// zeros (and without the 0 before the point: 0.0001 gives .0001). Blanks are
// skipped as LeadingValue skips them. No text for a number with an exponent
// of its own, which only typing into the display can give.
std::optional<std::string> KeyedNumberText(std::string_view text) {
    std::string sign, integer, fraction;
    bool afterPoint = false;
    std::size_t i = 0;
    auto next = [&] {
        while (i < text.size() && IsIgnoredBlank(text[i])) ++i;
        return i < text.size() ? text[i] : '\0';
    };
    if (next() == '-' || next() == '+') sign = text[i++] == '-' ? "-" : "";
    for (char c = next(); IsDigit(c) || (c == '.' && !afterPoint); ++i, c = next()) {
        if (c == '.')
            afterPoint = true;
        else
            (afterPoint ? fraction : integer).push_back(c);
    }
    const char mark = next();
    if (mark == 'E' || mark == 'e' || mark == 'D' || mark == 'd') return std::nullopt;
    integer.erase(0, integer.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return sign + integer + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace

void Calculator::Digit(int digit) {
    if (digit < 0 || digit > 15) return;
    const std::string keyedDigit = std::to_string(digit);

    if (RegisterPending()) {
        std::string& prompt = state_.prompt;
        if (!prompt.empty() && prompt.front() == '_') {
            prompt = keyedDigit + "_";
        } else if (!prompt.empty() && prompt.back() == '_') {
            prompt = prompt.substr(0, 1) + keyedDigit;
            const double number = std::nearbyint(LeadingValue(prompt));
            if (number < 0 || number >= static_cast<double>(RegisterCount)) {
                // A or later as the second key makes three digits: no such register.
                ShowMessageBox("Register Number Out Of Range: Use 00 To 99", "");
                CloseRegisterPrompt();
                return;
            }
            state_.registerNumber = static_cast<int>(number);
            if (state_.pending == PendingRegister::Store)
                CompleteStore();
            else
                CompleteRecall();
        }
        return;
    }

    if (state_.entryFinished) {
        StackLift();
        state_.entry.clear();
        state_.entryFinished = false;
    }
    const std::string keyed = state_.entry + keyedDigit;
    // The display may still show a converted value with its group separators
    // (In/Cm, F/C and the angle mode keep the entry open): X is the number
    // shown, not the digits before the first ",".
    std::string shown = keyed;
    std::erase(shown, ',');
    const double value = LeadingValue(shown);
    if (std::fabs(value) == std::numeric_limits<double>::max()) {
        // One more digit would leave the range of numbers: refuse it.
        shell_.Beep();
        return;
    }
    state_.entry = keyed;
    X() = value;
    shell_.DigitSoundRequest();
}

void Calculator::DecimalPoint() {
    if (RegisterPending()) return;
    if (state_.entryFinished) {
        StackLift();
        X() = XAsShown();
        state_.entry.clear();
        state_.entryFinished = false;
    }
    if (state_.entry.find('.') != std::string::npos) {
        shell_.Beep();
        return;
    }
    state_.entry += ".";
}

void Calculator::ChangeSign() {
    EndPendingRegister();
    X() = X() * -1;
    if (state_.entryFinished) {
        ShowX();
        return;
    }
    std::string& keyed = state_.entry;
    if (!keyed.empty() && keyed.front() == '-')
        keyed.erase(0, 1);
    else
        keyed.insert(0, "-");
}

void Calculator::ClearEntry() {
    if (RegisterPending()) {
        CloseRegisterPrompt();
        return;
    }
    if (state_.error) {
        state_.error.reset();
        state_.typed.message.reset();
        return;
    }
    X() = 0;
    ShowX();
    state_.entryFinished = true;
}

void Calculator::Backspace() {
    if (RegisterPending()) {
        CloseRegisterPrompt();
        return;
    }
    const double value = LeadingValue(state_.entry);
    // The short text drops the 0 before the point: 0.25 -> .25, -0.25 -> -.25.
    std::string shortText = GeneralText(value);
    if (value != 0 && std::fabs(value) < 1) {
        const auto zero = shortText.find("0.");
        if (zero != std::string::npos) shortText.erase(zero, 1);
    }
    // Below 1E-4 and from 1E+15 on the short text takes the exponent form,
    // whose last character is the exponent's (1E-05 would become 1E-0, that
    // is 1) and whose digits are rounded to 15: the digits as keyed, written
    // out in full, lose their last one instead.
    if (shortText.find('E') != std::string::npos) {
        if (const auto keyed = KeyedNumberText(state_.entry)) shortText = *keyed;
    }
    state_.entry = shortText.substr(0, shortText.size() - 1);
    state_.entryFinished = false;
    X() = LeadingValue(state_.entry);
}

void Calculator::Enter() {
    if (RegisterPending()) return;
    X() = XAsShown();
    StackLift();
    ShowX();
    state_.entryFinished = true;
    AddTapeEntry(state_.entry, ">", false);
}

void Calculator::SetDecimalPlacesText(const std::string& text) {
    if (text == state_.places) return;
    state_.places = text;
    ApplyDecimalPlaces();
}

void Calculator::TypeInto(Box box, const std::string& text) {
    CalculatorState& s = state_;
    switch (box) {
    case Box::Display: (RegisterPending() ? s.prompt : s.entry) = text; break;
    case Box::Message:
        if (s.pending == PendingRegister::Store) s.storeOperation = StoreOperationNamed(text);
        break;
    case Box::DecimalPlaces: SetDecimalPlacesText(text); break;
    case Box::Inverse: break;
    case Box::AngleMode: s.angle = AngleModeNamed(text); break;
    case Box::LengthUnit: s.length = LengthUnitNamed(text); break;
    case Box::TemperatureUnit: s.temperature = TemperatureUnitNamed(text); break;
    case Box::DistanceUnit: s.distance = DistanceUnitNamed(text); break;
    case Box::RegisterName: s.registerName = text; break;
    }
    // A typed text stands in its box only where it differs from the box's
    // own word, so that the same look is the same state.
    if (std::optional<std::string>* typed = s.typed.Of(box)) {
        typed->reset();
        if (TextOf(s, box) != text) *typed = text;
    }
}

void Calculator::ApplyDecimalPlaces() {
    // The refresh would overwrite the register prompt: end a pending Sto or
    // Rcl first, as the other keys that rewrite the display do.
    EndPendingRegister();
    if (LeadingValue(state_.places) > 15) SetDecimalPlacesText("15");
    if (!(LeadingValue(state_.places) > 0)) SetDecimalPlacesText("0");
    ShowX();
}

void Calculator::SetDecimalPlaces(int places) { SetDecimalPlacesText(std::to_string(places)); }

}  // namespace kelvo
