// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register list's changes: names kept as the file stores them or
// refused with a word, and a recall by number.
#include "tests/support/recording_shell.h"

namespace kelvo::test {
namespace {

// Resizes to RegisterNameLength and pads with blanks, which also cuts a longer string, so
// Padded("") is an all-blank name; this is what an empty typed name is expected to store.
std::string Padded(std::string bytes) {
    bytes.resize(RegisterNameLength, ' ');
    return bytes;
}

// Names are typed as UTF-8 and stored as one byte per character in the file's code page. "Café €"
// becomes the bytes E9 and 80, and a name that exactly fills the field gets no padding. A refused
// name leaves the old name in place.
TEST_F(CalculatorTest, NamesAreKeptInTheFilesCodePageOrRefused) {
    struct Case {
        std::string name;       // as typed, UTF-8
        std::string stored;     // the file's bytes; empty: refused
        const char* refusal;    // the start of the word said
    };
    const Case cases[] = {
        {"Rent", Padded("Rent"), ""},
        {"Café €", Padded("Caf\xE9 \x80"), ""},
        {"12345678901234567890", "12345678901234567890", ""},
        {"", Padded(""), ""},
        {"6\" pipe", Padded("6\" pipe"), ""},
        {"a, b", Padded("a, b"), ""},
        {"123456789012345678901", "", "Too long"},
        {"Ærøskøbing ĳ", "", "Not stored"},
        {"日本", "", "Not stored"},
        {"tab\there", "", "Not stored"},
        {"a, \"b\"", "", "Not stored"},
        {" \"quoted\"", "", "Not stored"},
        {"\xFF", "", "Not stored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same name "old", and the first TakeResult is there so that the
        // later one sees only what RenameRegister reported.
        SetRegisterName(calc, 3, Padded("old"));
        TakeResult(calc);
        const std::string refusal = calc.RenameRegister(3, c.name);
        if (c.stored.empty()) {
            // Only the start of the refusal is compared, because the word said may go on with more
            // detail.
            EXPECT_TRUE(refusal.starts_with(c.refusal)) << refusal;
            EXPECT_EQ(calc.Registers()[3].name, Padded("old"));
            EXPECT_TRUE(TakeResult(calc).registerChanges.empty());
        } else {
            EXPECT_EQ(refusal, "");
            EXPECT_EQ(calc.Registers()[3].name, c.stored);
            // An accepted name sends exactly one SetName change, and that change carries the
            // stored code-page bytes, not the typed UTF-8.
            const std::vector<RegisterOperation> changes = TakeResult(calc).registerChanges;
            ASSERT_EQ(changes.size(), 1u);
            EXPECT_EQ(changes[0].number, 3);
            EXPECT_EQ(changes[0].kind, RegisterOperation::Kind::SetName);
            EXPECT_EQ(changes[0].name, c.stored);
        }
    }
}

// After Sto and one digit, the Sto is still waiting for a second digit. The recall by number ends
// it without storing into register 3. It then recalls as Rcl does: 950 replaces the typed 12, 12
// lifts into Y, and the name is shown without its blanks.
TEST_F(CalculatorTest, ARecallByNumberEndsAPendingStoAndRecallsAsRclDoes) {
    SetRegisterName(calc, 42, Padded("Rent"));
    Set(calc, [&](CalculatorState& s) { s.registers[42] = 950; });
    Keys({"1", "2", "Sto", "3"});
    calc.RecallRegisterByNumber(42);
    EXPECT_FALSE(calc.RegisterPending());
    EXPECT_EQ(X(), 950);
    EXPECT_EQ(Y(), 12);
    EXPECT_EQ(Display(), "950.00");
    EXPECT_EQ(calc.Text(Box::RegisterName), "Rent");
    EXPECT_EQ(calc.Registers()[3].value, 0) << "the pending Sto stored";
}

}  // namespace
}  // namespace kelvo::test
