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

void Calculator::Digit(int Index) {
    if (Index < 0 || Index > 15) return;
    const std::string digit = std::to_string(Index);

    if (RegisterPending()) {
        std::string& prompt = DisplayWin.Text;
        if (!prompt.empty() && prompt.front() == '_') {
            prompt = digit + "_";
        } else if (!prompt.empty() && prompt.back() == '_') {
            prompt = prompt.substr(0, 1) + digit;
            const double number = std::nearbyint(LeadingValue(prompt));
            if (number < 0 || number >= static_cast<double>(RegisterCount)) {
                // A or later as the second key makes three digits: no such register.
                shell_.MessageBox("Register Number Out Of Range: Use 00 To 99", "");
                CancelPendingRegister();
                return;
            }
            RegNumber = static_cast<int>(number);
            if (StoMode)
                StoreRegister();
            else
                RecallRegister();
        }
        return;
    }

    if (NewEntry) {
        StackLift();
        DisplayWin.Text.clear();
        NewEntry = false;
    }
    const std::string keyed = DisplayWin.Text + digit;
    // The display may still show a converted value with its group separators
    // (In/Cm, F/C and the angle mode keep the entry open): X is the number
    // shown, not the digits before the first ",".
    std::string shown = keyed;
    shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());
    const double value = LeadingValue(shown);
    if (std::fabs(value) == std::numeric_limits<double>::max()) {
        // One more digit would leave the range of numbers: refuse it.
        shell_.Beep();
        return;
    }
    DisplayWin.Text = keyed;
    Stack[0] = value;
    shell_.DigitSoundRequest();
    ShowStack();
    NewEntry = false;
}

void Calculator::DecimalPoint() {
    if (RegisterPending()) return;
    if (NewEntry) {
        StackLift();
        Stack[0] = StrictValue(DisplayWin.Text).value_or(0);
        ShowStack();
        DisplayWin.Text.clear();
        NewEntry = false;
    }
    if (DisplayWin.Text.find('.') != std::string::npos) {
        shell_.Beep();
        return;
    }
    DisplayWin.Text += ".";
}

void Calculator::ChangeSign() {
    EndPendingRegister();
    Stack[0] = Stack[0] * -1;
    if (NewEntry) {
        RefreshDisplay();
        return;
    }
    std::string& keyed = DisplayWin.Text;
    if (!keyed.empty() && keyed.front() == '-')
        keyed.erase(0, 1);
    else
        keyed.insert(0, "-");
    ShowStack();
}

void Calculator::ClearEntry() {
    if (RegisterPending()) {
        CancelPendingRegister();
        return;
    }
    if (ErrorShown) {
        MsgWin1.Text = "";
        MsgWin1.ToolTipText = "";
        ErrorShown = false;
        return;
    }
    Stack[0] = 0;
    RefreshDisplay();
    NewEntry = true;
}

void Calculator::Backspace() {
    if (RegisterPending()) {
        CancelPendingRegister();
        return;
    }
    ClrValue = LeadingValue(DisplayWin.Text);
    // The short text drops the 0 before the point: 0.25 -> .25, -0.25 -> -.25.
    std::string shortText = GeneralText(ClrValue);
    if (ClrValue != 0 && std::fabs(ClrValue) < 1) {
        const auto zero = shortText.find("0.");
        if (zero != std::string::npos) shortText.erase(zero, 1);
    }
    // Below 1E-4 and from 1E+15 on the short text takes the exponent form,
    // whose last character is the exponent's (1E-05 would become 1E-0, that
    // is 1) and whose digits are rounded to 15: the digits as keyed, written
    // out in full, lose their last one instead.
    if (shortText.find('E') != std::string::npos) {
        if (const auto keyed = KeyedNumberText(DisplayWin.Text)) shortText = *keyed;
    }
    ClrText = shortText.substr(0, shortText.size() - 1);
    DisplayWin.Text = ClrText;
    NewEntry = false;
    Stack[0] = LeadingValue(DisplayWin.Text);
    ShowStack();
}

void Calculator::Enter() {
    if (RegisterPending()) return;
    // An entry left without a number (a lone "." or "-") counts as 0.
    Stack[0] = StrictValue(DisplayWin.Text).value_or(0);
    StackLift();
    RefreshDisplay();
    NewEntry = true;
    TapePrint(DisplayWin.Text, ">", false);
}

void Calculator::SetDecimalPlacesText(const std::string& text) {
    if (text == DPFix.Text) return;
    DPFix.Text = text;
    DPFix_Change();
}

void Calculator::TypeInto(TextBoxState& box, const std::string& text) {
    if (&box == &DPFix)
        SetDecimalPlacesText(text);
    else
        box.Text = text;
}

void Calculator::DPFix_Change() {
    // The refresh would overwrite the register prompt: end a pending Sto or
    // Rcl first, as the other keys that rewrite the display do.
    EndPendingRegister();
    if (LeadingValue(DPFix.Text) > 15) SetDecimalPlacesText("15");
    if (!(LeadingValue(DPFix.Text) > 0)) SetDecimalPlacesText("0");
    RefreshDisplay();
}

void Calculator::SetDecimalPlaces(int position) { SetDecimalPlacesText(std::to_string(position)); }

void Calculator::OutPutDisplay() { DisplayWin.Text = DisplayText(Stack[0], DPFix.Text); }

}  // namespace kelvo
