// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register file: its exact bytes, reading back what was written, what a
// damaged or odd file loads as, which files are register files, and the
// atomic replace.
#include "storage/register_file.h"
#include "tests/storage/register_session.h"
#include "tests/storage/scratch_folder.h"

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelvo::test {
namespace {

const std::string NeverLoaded(RegisterNameLength, '\0');

RegisterTable FourNamedRegisters() {
    RegisterTable table{};
    table[0] = {Padded("Rent"), 5};
    table[1] = {Padded("Tax"), -0.25};
    table[2] = {NeverLoaded, 1.0 / 3};
    table[3] = {NeverLoaded, -1e20};
    return table;
}

TEST(RegisterFile, BytesFollowTheFixedLayout) {
    std::string expected = "Rent" + std::string(16, ' ') + "\r\n" + " 5 ";
    expected += "Tax" + std::string(17, ' ') + "\r\n" + "-0.25 ";
    expected += std::string(20, '\0') + "\r\n" + " 0.333333333333333 ";
    expected += std::string(20, '\0') + "\r\n" + "-1E+20 ";
    for (int i = 4; i < 100; ++i) expected += std::string(20, '\0') + "\r\n" + " 0 ";

    ScratchFolder folder;
    ASSERT_EQ(ReplaceRegisterFile(RegisterFileName, RegisterFileText(FourNamedRegisters()), 0666), "");
    EXPECT_EQ(ReadBytes(folder.file()), expected);
    EXPECT_EQ(folder.names(), std::vector<std::string>{RegisterFileName});
}

TEST(RegisterFile, EveryRegisterReadsBackAsWritten) {
    RegisterTable written{};
    const double values[] = {0, 5, -0.25, 1.0 / 3, -1e20, 1e-5, 123456789012345, -2.5e-300, 1.7976931348623157e308};
    // The file keeps 15 significant digits. The largest double's text,
    // 1.79769313486232E+308, lies just past the range and reads as the largest.
    const double readBack[] = {0,     5,    -0.25, 0.333333333333333, -1e20, 1e-5, 123456789012345, -2.5e-300,
                               1.7976931348623157e308};
    for (std::size_t i = 0; i < written.size(); ++i) {
        std::string name = "Reg " + std::to_string(i) + (i % 3 == 0 ? " \xE9\xFF" : "");
        written[i] = {i % 7 == 6 ? NeverLoaded : Padded(name), values[i % std::size(values)] * (i % 2 ? -1 : 1)};
    }
    ScratchFolder folder;
    ASSERT_EQ(ReplaceRegisterFile(RegisterFileName, RegisterFileText(written), 0666), "");
    RegisterTable read{};
    for (auto& entry : read) entry = {"x", 99};
    const FileReading reading = ReadRegisterFile(RegisterFileName);
    EXPECT_EQ(reading.verdict, FileReading::Verdict::RegisterFile);
    ParseRegisterFileText(reading.bytes, read);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, written[i].name) << i;
        EXPECT_EQ(read[i].value, readBack[i % std::size(values)] * (i % 2 ? -1 : 1)) << i;
    }
}

struct ParseCase {
    const char* what;
    std::string bytes;
    std::vector<RegisterEntry> first;  // the registers the file starts with
};

TEST(RegisterFile, OddFilesLoadWhatTheyCan) {
    const ParseCase cases[] = {
        {"quoted names", "\"Rent, home\"\r\n 5 \" Tax\"\r\n-0.25 ", {{Padded("Rent, home"), 5}, {Padded(" Tax"), -0.25}}},
        // Only a line end ends a name: a comma is a character of it.
        {"comma in a name",
         "Re,nt" + std::string(15, ' ') + "\r\n 5 Tax" + std::string(17, ' ') + "\r\n-0.25 ",
         {{Padded("Re,nt"), 5}, {Padded("Tax"), -0.25}}},
        // Only the quotes the calculator writes are taken off a name.
        {"a name in quotes it needs none of", "\"Rent\"\r\n 5 ", {{Padded("\"Rent\""), 5}}},
        {"an over-long name", std::string(100000, 'N') + "\r\n 5 ", {{std::string(20, 'N'), 5}}},
        {"bare line feeds", "Rent\n 5 Tax\n-0.25", {{Padded("Rent"), 5}, {Padded("Tax"), -0.25}}},
        // A writer that pads every name to 20 characters writes an empty
        // one as 20 blanks: an empty name, not the end of the value before.
        {"a name of blanks",
         Padded("Rent") + "\r\n 5 " + Padded("") + "\r\n 7 " + Padded("Tax") + "\r\n 9 ",
         {{Padded("Rent"), 5}, {Padded(""), 7}, {Padded("Tax"), 9}}},
        // Name lines and value lines on lines of their own: the second name
        // stands where a value belongs, and the reading stops there.
        {"values on lines of their own", "Rent\r\n5\r\nTax \r\n 9 \r\nFee\r\n1", {{Padded("Rent"), 5}}},
    };
    for (const auto& c : cases) {
        RegisterTable table{};
        ParseRegisterFileText(c.bytes, table);
        for (std::size_t i = 0; i < c.first.size(); ++i) {
            EXPECT_EQ(table[i].name, c.first[i].name) << c.what << " " << i;
            EXPECT_EQ(table[i].value, c.first[i].value) << c.what << " " << i;
        }
        EXPECT_EQ(table[c.first.size()].name, NeverLoaded) << c.what;
    }
}

// Saved plain, these names would be cut at the comma or lose their blanks on
// the next start, and every later register would shift.
TEST(RegisterFile, NamesWithACommaOrLeadingBlanksSurviveASaveAndALoad) {
    RegisterTable written = FourNamedRegisters();
    written[0].name = Padded("Rent, home");
    written[1].name = Padded("  Tax");
    written[2].name = Padded("");  // all blank: bare, its line would end the value before it
    const std::string text = RegisterFileText(written);
    EXPECT_EQ(text.substr(0, 24), "\"" + Padded("Rent, home") + "\"\r\n");
    RegisterTable read{};
    ParseRegisterFileText(text, read);
    const double readBack[] = {5, -0.25, 0.333333333333333, -1e20};  // 15 digits of each
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, written[i].name) << i;
        EXPECT_EQ(read[i].value, i < std::size(readBack) ? readBack[i] : 0) << i;
    }
}

TEST(RegisterFile, BinaryJunkNeverLoadsANonFiniteValue) {
    std::uint32_t seed = 12345;
    for (int round = 0; round < 50; ++round) {
        std::string junk(4096, '\0');
        for (char& byte : junk) {
            seed = seed * 1664525 + 1013904223;
            const char pick = static_cast<char>(seed >> 24);
            // Bias towards the bytes the reader treats specially.
            const char special[] = {' ', ',', '"', '\r', '\n', '-', '.', 'E', '9', '1'};
            byte = (seed >> 8) % 3 ? special[(seed >> 12) % std::size(special)] : pick;
        }
        RegisterTable table{};
        ParseRegisterFileText(junk, table);
        for (const auto& entry : table) {
            EXPECT_TRUE(std::isfinite(entry.value)) << round;
            EXPECT_EQ(entry.name.size(), RegisterNameLength) << round;
        }
    }
}

TEST(RegisterFile, MissingFileReadsAsNothing) {
    ScratchFolder folder;
    const FileReading reading = ReadRegisterFile(RegisterFileName);
    EXPECT_EQ(reading.verdict, FileReading::Verdict::Missing);
    EXPECT_TRUE(reading.mayReplace());
    EXPECT_EQ(reading.bytes, "");
}

TEST(RegisterFile, FileBeyondTheReadLimitLoadsItsBeginning) {
    ScratchFolder folder;
    WriteBytes(folder.file(), "Rent\r\n 5 ");
    // Sparse, so the test does not write gigabytes; unread, so loading is quick.
    fs::resize_file(folder.file(), std::uintmax_t{4} << 30);
    const FileReading reading = ReadRegisterFile(RegisterFileName);
    EXPECT_EQ(reading.verdict, FileReading::Verdict::TooLarge);
    EXPECT_FALSE(reading.mayReplace());
    RegisterTable table{};
    ParseRegisterFileText(reading.bytes, table);
    EXPECT_EQ(table[0].name, Padded("Rent"));
    EXPECT_EQ(table[0].value, 5);
}

TEST(RegisterFile, FifoInTheFilesPlaceDoesNotHang) {
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo(folder.file().c_str(), 0600), 0);
    const FileReading reading = ReadRegisterFile(RegisterFileName);
    EXPECT_EQ(reading.verdict, FileReading::Verdict::NotPlainFile);
    EXPECT_EQ(reading.bytes, "");
}

// What counts as a register file, and so may be replaced: the calculator's
// own files and hand-edited ones in their layout, whole or cut short.
TEST(RegisterFile, RegisterFilesAreToldFromOtherFiles) {
    RegisterTable full{};
    for (std::size_t i = 0; i < full.size(); ++i) full[i] = {Padded("R" + std::to_string(i)), i * 1.5};
    const std::string own = RegisterFileText(full);
    const struct {
        const char* what;
        std::string bytes;
        bool registerFile;
    } cases[] = {
        {"the calculator's own file", own, true},
        {"a file never loaded", RegisterFileText(RegisterTable{}), true},
        {"an empty file", "", true},
        {"blank lines only", " \r\n\r\n", true},
        {"cut short after a value", own.substr(0, own.find("1.5 ") + 4), true},
        {"cut short in a name", own.substr(0, own.find("R2") + 1), true},
        {"hand edited: padded gaps, line feeds, a trailing line end", "Rent\n 5              Tax\n-0.25\n", true},
        {"hand edited: quoted names, a blank name", "\"Rent, home\"\r\n 5 " + Padded("") + "\r\n 7 ", true},
        {"one record on two lines", "Total\n12\n", true},
        {"a trailing line end after the last record", own + "\r\n", true},
        {"a one-line note", "hello", false},
        {"a one-line note with its line end", "hello\n", false},
        {"notes", "Shopping\nmilk, eggs\nbread\n", false},
        {"a value that is no number", "Rent\r\n 5 Tax\r\n 12abc ", false},
        {"a value with a group separator", "Rent\r\n 1,234.5 Tax\r\n 7 ", false},
        {"name and value on one line", "Alice,30\n", false},
        {"values that do not fit a double", "A\r\n 1E999 ", false},
        {"values that are not finite", "A\r\n nan ", false},
        {"a record past the hundredth", own + "Extra\r\n 1 ", false},
        {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsRegisterFileText(c.bytes), c.registerFile) << c.what;
}

// Each way of failing leaves the old file as it was and no stray temporary.
TEST(RegisterFile, FailedSaveKeepsTheOldFile) {
    ScratchFolder folder;
    const std::string old = RegisterFileText(RegisterTable{});
    WriteBytes(folder.file(), old);
    const RegisterTable table = FourNamedRegisters();

    const std::string text = RegisterFileText(table);
    EXPECT_NE(ReplaceRegisterFile((folder.path() / "missing" / RegisterFileName).string(), text, 0666), "");

    // A file-size limit makes the write itself fail, even for root.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const std::string tooBig = ReplaceRegisterFile(RegisterFileName, text, 0666);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_NE(tooBig, "");
    EXPECT_EQ(ReadBytes(folder.file()), old);
    EXPECT_EQ(folder.names(), std::vector<std::string>{RegisterFileName});
}

// Whether a save into the working folder succeeds for a user to whom the
// folder's mode applies. Root writes into any folder, so under root the save
// runs in a child that has become nobody and owns the folder and its files.
bool SavesAsAnOrdinaryUser(const fs::path& folder, const RegisterTable& table) {
    const std::string text = RegisterFileText(table);
    if (::geteuid() != 0) return ReplaceRegisterFile(RegisterFileName, text, 0666).empty();
    constexpr uid_t nobody = 65534;
    bool given = ::chown(folder.c_str(), nobody, nobody) == 0;
    for (const auto& entry : fs::directory_iterator(folder))
        given = given && ::chown(entry.path().c_str(), nobody, nobody) == 0;
    if (!given) {
        ADD_FAILURE() << "cannot give the folder to nobody";
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const bool becameNobody = ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
        ::_exit(!becameNobody ? 2 : ReplaceRegisterFile(RegisterFileName, text, 0666).empty() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "the child could not become nobody";
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(RegisterFile, ReadOnlyFolderRefusesTheSaveAndKeepsTheOldFile) {
    ScratchFolder folder;
    const std::string old = RegisterFileText(RegisterTable{});
    WriteBytes(folder.file(), old);
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(SavesAsAnOrdinaryUser(folder.path(), FourNamedRegisters()));
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(folder.file()), old);
    EXPECT_EQ(folder.names(), std::vector<std::string>{RegisterFileName});
}

// A file cut short loads what it has; a run that changes a register completes
// it, and one that changes none leaves it as it is.
TEST(RegisterFile, CalculatorLoadsATruncatedFileAndCompletesItOnAChange) {
    ScratchFolder folder;
    RegisterTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = {Padded("R" + std::to_string(i)), i + 0.5};
    const std::string whole = RegisterFileText(table);
    const std::string afterRegister49 = "49.5 ";
    const std::string cut = whole.substr(0, whole.find(afterRegister49) + afterRegister49.size());
    WriteBytes(folder.file(), cut);
    {
        RegisterSession run;
        EXPECT_EQ(run.calc.Registers()[49].name, Padded("R49"));
        EXPECT_EQ(run.calc.Registers()[49].value, 49.5);
        EXPECT_EQ(run.calc.Registers()[50].name, NeverLoaded);
        EXPECT_EQ(run.calc.Registers()[50].value, 0);
        EXPECT_EQ(run.Close(), "");
        EXPECT_TRUE(run.Told().empty());
    }
    EXPECT_EQ(ReadBytes(folder.file()), cut);

    {
        RegisterSession run;
        run.Store(7, 10);
        EXPECT_EQ(run.Close(), "");
    }
    RegisterTable saved = table;
    for (std::size_t i = 50; i < saved.size(); ++i) saved[i] = {};
    saved[10].value = 7;
    EXPECT_EQ(ReadBytes(folder.file()), RegisterFileText(saved));
}

}  // namespace
}  // namespace kelvo::test
