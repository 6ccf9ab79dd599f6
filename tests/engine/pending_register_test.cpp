// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every key does while a Sto or Rcl waits for its register number: one
// row per key and pending operation, and no key left unclassified.
#include "tests/support/recording_shell.h"

#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace kelvo::test {
namespace {

enum class WhilePending {
    Ignored,      // nothing at all changes
    Keeps,        // the key acts, and the prompt still waits
    Prompt,       // the key is a digit of the register number
    Cancels,      // the operation is taken back and X shows again
    EndsThenActs  // the operation ends, then the key does what it does without one
};

// The legend of each key, and what it does while a Sto and while a Rcl waits.
using Both = std::pair<WhilePending, WhilePending>;
const std::map<std::string, Both>& Classified() {
    using enum WhilePending;
    static const std::map<std::string, Both> table = {
        {"0", {Prompt, Prompt}},          {"1", {Prompt, Prompt}},
        {"2", {Prompt, Prompt}},          {"3", {Prompt, Prompt}},
        {"4", {Prompt, Prompt}},          {"5", {Prompt, Prompt}},
        {"6", {Prompt, Prompt}},          {"7", {Prompt, Prompt}},
        {"8", {Prompt, Prompt}},          {"9", {Prompt, Prompt}},
        {"A", {Prompt, Prompt}},          {"B", {Prompt, Prompt}},
        {"C", {Prompt, Prompt}},          {"D", {Prompt, Prompt}},
        {"E", {Prompt, Prompt}},          {"F", {Prompt, Prompt}},
        {".", {Ignored, Ignored}},        {"+/-", {EndsThenActs, EndsThenActs}},
        {"Ce", {Cancels, Cancels}},       {"<-", {Cancels, Cancels}},
        {"Enter", {Ignored, Ignored}},
        // During a Sto an operator chooses storage arithmetic (St+ ...).
        {"+", {Keeps, EndsThenActs}},     {"-", {Keeps, EndsThenActs}},
        {"*", {Keeps, EndsThenActs}},     {"/", {Keeps, EndsThenActs}},
        {"%", {Ignored, Ignored}},        {"Sqrt", {Ignored, Ignored}},
        {"1/x", {Ignored, Ignored}},      {"y^x", {Ignored, Ignored}},
        {"Log", {Ignored, Ignored}},      {"Ln", {Ignored, Ignored}},
        {"Pi", {Ignored, Ignored}},       {"Inv", {Keeps, Keeps}},
        {"Sin", {Ignored, Ignored}},      {"Cos", {Ignored, Ignored}},
        {"Tan", {Ignored, Ignored}},      {"Angle", {EndsThenActs, EndsThenActs}},
        {"Sto", {Ignored, Ignored}},      {"Rcl", {Ignored, Ignored}},
        {"ClrReg", {Keeps, Keeps}},       {"M+", {Ignored, Ignored}},
        {"MR", {Ignored, Ignored}},       {"MC", {Ignored, Ignored}},
        {"InCm", {EndsThenActs, EndsThenActs}},
        {"FC", {EndsThenActs, EndsThenActs}},
        {"MiKm", {EndsThenActs, EndsThenActs}},
        {"Sigma+", {Ignored, Ignored}},   {"Sigma-", {Ignored, Ignored}},
        {"R", {EndsThenActs, EndsThenActs}},
        {"CStk", {EndsThenActs, EndsThenActs}},
        {"Copy", {Keeps, Keeps}},
        {"Paste", {EndsThenActs, EndsThenActs}},
        // Nothing was pressed through the history here: nothing to undo or redo.
        {"Undo", {Ignored, Ignored}},     {"Redo", {Ignored, Ignored}},
    };
    return table;
}

// Everything a key could change, in one comparable value.
auto Snapshot(Calculator& c, RecordingShell& s) {
    const CalculatorState& v = c.State();
    return std::make_tuple(v.stack, v.lastX, v.memory, v.statistics, v.registers, v.pending, v.inverse,
                           v.liftEnabled, v.entryFinished, c.Text(Box::Display), c.RegisterPending(),
                           c.Text(Box::Message), c.Text(Box::Inverse), c.Text(Box::AngleMode),
                           c.Text(Box::LengthUnit), c.Text(Box::TemperatureUnit), c.Text(Box::DistanceUnit),
                           c.Text(Box::DecimalPlaces), Tape(c, s), s.boxes, s.clipboard, StatisticsLabels(c));
}

// A calculator showing X = 4 over Y = 8, with something in every store a key
// might clear, and a number on the clipboard for Paste.
struct Session {
    RecordingShell shell;
    Calculator calc{shell};

    Session() {
        StartWithEveryStoreFilled(calc);
        shell.clipboard = "2.5";
    }
};

void Check(const std::string& key, const char* pending, WhilePending expected,
           const std::function<void(Calculator&)>& press) {
    SCOPED_TRACE(std::string(pending) + " then " + key);
    Session session;
    Calculator& calc = session.calc;
    FindKeyWithLegend(pending)->handler(calc);
    const auto waiting = Snapshot(calc, session.shell);
    press(calc);
    const auto after = Snapshot(calc, session.shell);
    switch (expected) {
    case WhilePending::Ignored:
        EXPECT_TRUE(after == waiting);
        break;
    case WhilePending::Keeps:
        EXPECT_TRUE(calc.RegisterPending());
        EXPECT_EQ(calc.Text(Box::Display), "__");
        EXPECT_EQ(calc.State().stack, (std::array<double, 4>{4, 8, 0, 0}));
        EXPECT_FALSE(after == waiting) << "the key did nothing";
        break;
    case WhilePending::Prompt: {
        const int digit = std::stoi(key, nullptr, 16);
        EXPECT_TRUE(calc.RegisterPending());
        EXPECT_EQ(calc.Text(Box::Display), std::to_string(digit) + "_");
        break;
    }
    case WhilePending::Cancels:
        EXPECT_FALSE(calc.RegisterPending());
        EXPECT_EQ(calc.Text(Box::Message), "");
        EXPECT_EQ(calc.Text(Box::Display), "4.00");
        EXPECT_EQ(calc.State().stack, (std::array<double, 4>{4, 8, 0, 0}));
        EXPECT_TRUE(Tape(session.calc, session.shell).empty());
        break;
    case WhilePending::EndsThenActs: {
        EXPECT_FALSE(calc.RegisterPending());
        // The same key on the same calculator without the Sto or Rcl.
        Session direct;
        press(direct.calc);
        EXPECT_TRUE(after == Snapshot(direct.calc, direct.shell)) << "not what the key does alone";
        break;
    }
    }
}

TEST(PendingRegister, EveryKeyDoesWhatItsRowSays) {
    for (const KeyRow& row : KeyTable()) {
        // Off ends the program from the window; the engine has no handler for it.
        if (!row.handler) continue;
        const auto found = Classified().find(row.legend);
        if (found == Classified().end()) {
            ADD_FAILURE() << "nobody said what " << row.legend << " does while a Sto or Rcl waits";
            continue;
        }
        Check(row.legend, "Sto", found->second.first, row.handler);
        Check(row.legend, "Rcl", found->second.second, row.handler);
    }
}

// The decimal places are no key, but they rewrite the display just the same.
TEST(PendingRegister, ChangingTheDecimalPlacesEndsThePromptThenShowsX) {
    const std::pair<const char*, std::function<void(Calculator&)>> changes[] = {
        {"places typed", [](Calculator& c) { c.SetDecimalPlacesText("4"); }},
        {"places scrolled", [](Calculator& c) { c.SetDecimalPlaces(4); }},
    };
    for (const auto& [what, change] : changes) {
        Check(what, "Sto", WhilePending::EndsThenActs, change);
        Check(what, "Rcl", WhilePending::EndsThenActs, change);
    }
}

// A listener is told "stored in" or "cancelled" by what the last key
// completed: only a Sto whose register took the value, or a Rcl that read
// one, completes, and it names what it did and where.
TEST(PendingRegister, TheKeyThatCompletesAStoOrRclSaysSo) {
    const std::tuple<const char*, double, std::vector<std::string>, Completed, StoreOperation, int> cases[] = {
        {"Sto two digits", 4, {"Sto", "0", "1"}, Completed::Store, StoreOperation::Set, 1},
        {"Rcl two digits", 4, {"Rcl", "4", "2"}, Completed::Recall, StoreOperation::Set, 42},
        {"storage arithmetic", 4, {"Sto", "+", "9", "9"}, Completed::Store, StoreOperation::Add, 99},
        {"storage division", 4, {"Sto", "/", "0", "7"}, Completed::Store, StoreOperation::Divide, 7},
        {"Sto taken back by Ce", 4, {"Sto", "0", "Ce"}, Completed::Nothing, StoreOperation::Set, -1},
        {"Rcl taken back by backspace", 4, {"Rcl", "<-"}, Completed::Nothing, StoreOperation::Set, -1},
        {"Sto ended by +/-", 4, {"Sto", "+/-"}, Completed::Nothing, StoreOperation::Set, -1},
        {"storage division by zero", 0, {"Sto", "/", "0", "1"}, Completed::Nothing, StoreOperation::Set, -1},
    };
    for (const auto& [what, x, keys, completed, operation, reached] : cases) {
        SCOPED_TRACE(what);
        Session session;
        Set(session.calc, [&](CalculatorState& s) { s.stack[0] = x; });
        KeyResult last;
        for (const std::string& key : keys) last = session.calc.Press(FindKeyWithLegend(key)->handler);
        EXPECT_EQ(last.completed, completed);
        EXPECT_EQ(last.storeOperation, operation);
        EXPECT_EQ(last.registerNumber, reached);
    }
}

}  // namespace
}  // namespace kelvo::test
