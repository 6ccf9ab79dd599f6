// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Number entry: digits, the point, +/-, backspace, Ce, Enter, the decimal
// places, and the register-number prompt that a pending Sto or Rcl puts up.
#include "tests/support/recording_shell.h"

namespace kelvo::test {
namespace {

// Digits show as typed, without grouping. Enter formats them at two places with a separator and
// writes a ">" tape line. There are five digit sounds for six keys, so the point makes none.
TEST_F(CalculatorTest, KeyedTextShowsUngroupedThenEnterFormatsIt) {
    Keys({"1", "2", "3", "4", ".", "5"});
    EXPECT_EQ(Display(), "1234.5");
    EXPECT_EQ(X(), 1234.5);
    Keys({"Enter"});
    EXPECT_EQ(Display(), "1,234.50");
    EXPECT_EQ(Tape(), (std::vector<TapeRecord>{{"1,234.50", ">", false}}));
    EXPECT_EQ(shell.digitSounds, 5);
}

TEST_F(CalculatorTest, OneTwoEnterShowsTwelveWithYTwelve) {
    Keys({"1", "2", "Enter"});
    EXPECT_EQ(Display(), "12.00");
    EXPECT_EQ(X(), 12);
    EXPECT_EQ(Y(), 12);
}

// Enter rounds X to what the display shows: 1/3 is shown as 0.33, so X and the lifted Y both
// become 0.33. ClearEntry first zeroes the 1/3 left in X.
TEST_F(CalculatorTest, EnterTakesTheValueAsDisplayed) {
    Set(calc, [&](CalculatorState& s) { s.stack[0] = 1.0 / 3; });
    calc.ClearEntry();  // no error showing: X = 0
    Keys({"1", "Enter", "3", "/", "Enter"});
    EXPECT_EQ(X(), 0.33);
    EXPECT_EQ(Y(), 0.33);
}

// A hex key appends its decimal value, so 1 then A gives the text "110".
TEST_F(CalculatorTest, HexDigitsAppendTheirDecimalValue) {
    Keys({"1", "A"});
    EXPECT_EQ(Display(), "110");
    EXPECT_EQ(X(), 110);
}

TEST_F(CalculatorTest, SecondPointBeepsAndKeepsOnePoint) {
    Keys({"1", ".", "2", "."});
    EXPECT_EQ(Display(), "1.2");
    EXPECT_EQ(shell.beeps, 1);
}

TEST_F(CalculatorTest, PointOnAFinishedValueStartsANewNumber) {
    Keys({"7", "Enter", ".", "5"});
    EXPECT_EQ(X(), 0.5);
    EXPECT_EQ(Y(), 7);
    EXPECT_EQ(Display(), ".5");
}

// On a finished value, +/- negates X and keeps the entry finished, so 3 starts a new number and -5
// is lifted into Y.
TEST_F(CalculatorTest, ChangeSignDuringEntryAndOnAFinishedValue) {
    Keys({"1", "2", "+/-"});
    EXPECT_EQ(Display(), "-12");
    EXPECT_EQ(X(), -12);
    Keys({"+/-"});
    EXPECT_EQ(Display(), "12");
    Keys({"Enter", "5", "Enter", "+/-"});
    EXPECT_EQ(Display(), "-5.00");
    Keys({"3"});
    EXPECT_EQ(Display(), "3");
    EXPECT_EQ(Y(), -5);
}

struct BackspaceCase {
    const char* before;
    const char* after;
    double x;
};

// The entry text is normalised before its last character goes: "0012" becomes "12" and loses the
// 2, and "0.25" becomes ".25" and then ".2". "-5" leaves "-", which reads as 0.
TEST_F(CalculatorTest, BackspaceRemovesTheLastCharacterOfTheNormalisedText) {
    const BackspaceCase cases[] = {
        {"123", "12", 12}, {"0012", "1", 1}, {"5.", "", 0},     {"0.25", ".2", 0.2},
        {"-5", "-", 0},    {"-0.25", "-.2", -0.2}, {"1,234.56", "", 0},
        // Where the short text would take the exponent form, the last keyed
        // digit goes from the number written out in full.
        {"0.00001", ".0000", 0},
        {"-0.00001", "-.0000", 0},
        {"0.0000100", ".0000", 0},
        {"0.0000123456789012345678", ".000012345678901234567", 0.000012345678901234567},
        {"1234567890123456", "123456789012345", 123456789012345},
        {"0001234567890123456.000", "123456789012345", 123456789012345},
        {"12345678901234567890.5", "12345678901234567890.", 12345678901234567890.0},
        // A text with an exponent of its own (typed into the display) keeps
        // the short text's rule.
        {"1e20", "1E+2", 100},
    };
    for (const auto& c : cases) {
        Set(calc, [&](CalculatorState& s) {
            // Setting the text directly with an open entry makes Backspace treat it as keyed
            // input.
            s.entry = c.before;
            s.entryFinished = false;
        });
        calc.Backspace();
        EXPECT_EQ(Display(), c.after) << c.before;
        EXPECT_EQ(X(), c.x) << c.before;
        EXPECT_FALSE(calc.State().entryFinished);
    }
}

TEST_F(CalculatorTest, BackspaceOnAKeyedNumberTakesItsLastDigit) {
    // After 0.00001 and a backspace, ".0000" stays open, so the next 2 gives .00002 and not a
    // fresh number.
    Keys({"0", ".", "0", "0", "0", "0", "1", "<-"});
    EXPECT_EQ(Display(), ".0000");
    EXPECT_EQ(X(), 0);
    Keys({"2"});
    EXPECT_EQ(Display(), ".00002");
    EXPECT_EQ(X(), 0.00002);

    Keys({"Enter"});
    // These are sixteen digits, and the backspace drops the sixteenth, leaving fifteen.
    for (const char* digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2", "3", "4", "5", "6"})
        Keys({digit});
    Keys({"<-"});
    EXPECT_EQ(Display(), "123456789012345");
    EXPECT_EQ(X(), 123456789012345);
}

// Entries holding no digit read as zero on Enter and show as "0.00".
TEST_F(CalculatorTest, EnterOnAnEntryWithoutANumberReadsZero) {
    for (const char* text : {"", ".", "-", "-."}) {
        Set(calc, [&](CalculatorState& s) {
            s.entry = text;
            s.entryFinished = false;
        });
        calc.Enter();
        EXPECT_EQ(X(), 0) << text;
        EXPECT_EQ(Display(), "0.00") << text;
    }
}

// The first Ce clears only the error, and X=0 and Y=5 stay as the failed division left them. The
// second clears X and finishes the entry.
TEST_F(CalculatorTest, CeClearsTheErrorFirstThenX) {
    Set(calc, [&](CalculatorState& s) { s.liftEnabled = true; });
    Keys({"5", "Enter", "0", "/"});
    EXPECT_EQ(calc.Text(Box::Message), "Error");
    Keys({"Ce"});
    EXPECT_EQ(calc.Text(Box::Message), "");
    EXPECT_EQ(calc.State().error.value_or(""), "");
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 5);
    Keys({"Ce"});
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Display(), "0.00");
    EXPECT_TRUE(calc.State().entryFinished);
}

// A digit is refused once it would pass the largest double: 308 nines are kept, and each of the
// other 92 presses beeps.
TEST_F(CalculatorTest, OverlongEntryIsRefusedBeforeItLeavesTheRange) {
    for (int i = 0; i < 400; ++i) Keys({"9"});
    EXPECT_TRUE(std::isfinite(X()));
    EXPECT_EQ(Display().size(), 308u);  // 309 nines would pass the largest double
    EXPECT_EQ(shell.beeps, 92);
}

struct PlacesCase {
    const char* typed;
    const char* kept;
    const char* display;
};

// A whole number above 15 clamps to 15, and a negative or non-numeric text gives 0. Text with a
// fraction or trailing letters is kept as typed, and the places come from its leading number:
// "2.5" gives 2, "7xy" gives 7, and "0.4" shows no places but keeps the point.
TEST_F(CalculatorTest, DecimalPlacesBoxKeepsZeroToFifteen) {
    Set(calc, [&](CalculatorState& s) { s.stack[0] = 1234.5; });
    const PlacesCase cases[] = {
        {"16", "15", "1,234.500000000000000"}, {"-3", "0", "1,235"},  {"15", "15", "1,234.500000000000000"},
        {"20", "15", "1,234.500000000000000"}, {"abc", "0", "1,235"},
        {"2.5", "2.5", "1,234.50"},            {"7xy", "7xy", "1,234.5000000"}, {"0.4", "0.4", "1,235."},
    };
    for (const auto& c : cases) {
        calc.SetDecimalPlacesText(c.typed);
        EXPECT_EQ(calc.Text(Box::DecimalPlaces), c.kept) << c.typed;
        EXPECT_EQ(Display(), c.display) << c.typed;
    }
}

TEST_F(CalculatorTest, ScrollBarSetsThePlaces) {
    // A number from the scroll bar sets both the box text and the places in the display.
    calc.SetDecimalPlaces(5);
    EXPECT_EQ(calc.Text(Box::DecimalPlaces), "5");
    EXPECT_EQ(Display(), "0.00000");
}

// Sto puts up a two-place prompt "__" and the "Sto" message. Each digit fills one place, and the
// second digit completes register 42, ends the prompt and shows X again.
TEST_F(CalculatorTest, RegisterPromptFillsDigitByDigit) {
    Keys({"Sto"});
    EXPECT_EQ(Display(), "__");
    EXPECT_TRUE(calc.RegisterPending());
    EXPECT_EQ(calc.Text(Box::Message), "Sto");
    Keys({"4"});
    EXPECT_EQ(Display(), "4_");
    Keys({"2"});
    EXPECT_EQ(calc.State().registerNumber, 42);
    EXPECT_NE(calc.State().pending, PendingRegister::Store);
    EXPECT_FALSE(calc.RegisterPending());
    EXPECT_EQ(Display(), "0.00");
    EXPECT_EQ(calc.Text(Box::Message), "");
}

// A hex key fills the prompt with "10_", so only its first digit 1 counts, and the following 5
// makes register 15.
TEST_F(CalculatorTest, HexKeyFirstLeavesOnlyItsFirstDigit) {
    Keys({"Sto", "A"});
    EXPECT_EQ(Display(), "10_");
    Keys({"5"});
    EXPECT_EQ(calc.State().registerNumber, 15);
}

// 5 then A makes three register digits, which raises one message box and ends the prompt. The 7
// that follows is ordinary entry.
TEST_F(CalculatorTest, ThreeDigitRegisterNumberIsRefusedAndEndsThePrompt) {
    Keys({"Rcl", "5", "A"});
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_NE(calc.State().pending, PendingRegister::Recall);
    EXPECT_EQ(calc.Text(Box::Message), "");
    EXPECT_EQ(Display(), "0.00");
    Keys({"7"});
    EXPECT_EQ(X(), 7);
}

// Ce and backspace take a mistaken Sto or Rcl back; keys that would edit the
// prompt end the pending operation first and then act as usual.
TEST_F(CalculatorTest, CeAndBackspaceCancelAPendingOperation) {
    for (const char* cancel : {"Ce", "<-"}) {
        // Resetting X to 12 for each cancel key shows that the cancel leaves X as it was.
        Set(calc, [&](CalculatorState& s) { s.stack = {12, 0, 0, 0}; });
        Keys({"Sto", "4", cancel});
        EXPECT_NE(calc.State().pending, PendingRegister::Store) << cancel;
        EXPECT_EQ(calc.Text(Box::Message), "") << cancel;
        EXPECT_EQ(Display(), "12.00") << cancel;
        EXPECT_FALSE(calc.RegisterPending()) << cancel;
        EXPECT_EQ(X(), 12) << cancel;
    }
}

TEST_F(CalculatorTest, PromptEditingKeysEndThePendingOperationThenAct) {
    // +/- ends the pending Rcl and then negates 12 to -12. The later + ends another Rcl and adds
    // Y=5 to give -7.
    Keys({"5", "Enter", "1", "2", "Rcl", "+/-"});
    EXPECT_NE(calc.State().pending, PendingRegister::Recall);
    EXPECT_EQ(Display(), "-12.00");

    Keys({"Rcl", "+"});
    EXPECT_NE(calc.State().pending, PendingRegister::Recall);
    EXPECT_EQ(X(), -7);

    Keys({"Sto", "R"});
    EXPECT_NE(calc.State().pending, PendingRegister::Store);
    EXPECT_EQ(X(), 5);  // rolled down from Y
}

TEST_F(CalculatorTest, InvKeepsThePendingOperation) {
    // Inv sets the inverse box but leaves the prompt and the pending Sto in place.
    Keys({"Sto", "Inv"});
    EXPECT_EQ(calc.State().pending, PendingRegister::Store);
    EXPECT_EQ(Display(), "__");
    EXPECT_EQ(calc.Text(Box::Inverse), "Inv");
}

}  // namespace
}  // namespace kelvo::test
