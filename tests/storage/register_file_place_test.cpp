// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the register file lives, and the owner-only folder and file that the
// data folder gets on its first save.
#include "tests/storage/register_session.h"
#include "storage/register_file_place.h"
#include "tests/storage/scratch_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvo::test {
namespace {

// Each case gives XDG_DATA_HOME, HOME and the password database's home. Per the table, an unset,
// empty or relative XDG_DATA_HOME falls back to the first absolute home's .local/share, a trailing
// slash is not doubled, and no absolute home anywhere gives nullopt; "/" gives
// "/kelvos-calculator/CalcRegs.CARE".
TEST(RegisterFilePlace, DataFolderFollowsXdgDataHome) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* accountHome;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {"/d", "/home/u", "/home/a", "/d/kelvos-calculator/CalcRegs.CARE"},
        {"/d/", "/home/u", nullptr, "/d/kelvos-calculator/CalcRegs.CARE"},
        {nullptr, "/home/u", "/home/a", "/home/u/.local/share/kelvos-calculator/CalcRegs.CARE"},
        {"", "/home/u/", nullptr, "/home/u/.local/share/kelvos-calculator/CalcRegs.CARE"},
        {"relative/data", "/home/u", nullptr, "/home/u/.local/share/kelvos-calculator/CalcRegs.CARE"},
        {"/", "/home/u", nullptr, "/kelvos-calculator/CalcRegs.CARE"},
        // Without a usable HOME the password database's home is the home.
        {nullptr, nullptr, "/home/a", "/home/a/.local/share/kelvos-calculator/CalcRegs.CARE"},
        {"", "", "/home/a/", "/home/a/.local/share/kelvos-calculator/CalcRegs.CARE"},
        {"", "relative", "/home/a", "/home/a/.local/share/kelvos-calculator/CalcRegs.CARE"},
        {nullptr, nullptr, nullptr, std::nullopt},
        {"", "relative", "", std::nullopt},
    };
    for (const Case& c : cases) {
        // The trace spells out unset pointers, so a failing case stays identifiable when two cases
        // differ only by null against empty.
        SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " " + (c.home ? c.home : "(unset)") +
                     " " + (c.accountHome ? c.accountHome : "(none)"));
        EXPECT_EQ(DataFolderRegisterPath(c.xdgDataHome, c.home, c.accountHome), c.path);
    }
}

TEST(RegisterFilePlace, AccountHomeIsThePasswordDatabases) {
    const passwd* entry = ::getpwuid(::getuid());
    // Skipping rather than failing keeps the test usable on accounts getpwuid cannot find.
    if (entry == nullptr) GTEST_SKIP() << "this account has no entry in the password database";
    EXPECT_EQ(AccountHome(), entry->pw_dir);
}

// Per the table, a named file wins even with inDataFolder set and is never owner-only; without a
// home the data folder falls back to the bare name in the current folder.
TEST(RegisterFilePlace, NamedFileThenDataFolderThenCurrentFolder) {
    struct Case {
        std::optional<std::string> named;
        bool inDataFolder;
        const char* home;
        std::string path;
        bool ownerOnly;
    };
    const Case cases[] = {
        {std::nullopt, false, "/home/u", "CalcRegs.CARE", false},
        {std::nullopt, true, "/home/u", "/home/u/.local/share/kelvos-calculator/CalcRegs.CARE", true},
        {"my.regs", false, "/home/u", "my.regs", false},
        {"/tmp/r", true, "/home/u", "/tmp/r", false},
        {std::nullopt, true, nullptr, "CalcRegs.CARE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Null XDG data home and account home leave the home argument as the only source, so its
        // null case has no home at all.
        const RegisterFilePlace place = ChooseRegisterFilePlace(c.named, c.inDataFolder, nullptr, c.home, nullptr);
        EXPECT_EQ(place.path, c.path);
        EXPECT_EQ(place.ownerOnly, c.ownerOnly);
    }
}

// Masking with 07777 drops the file-type bits so results compare with plain modes such as 0700; a
// failed stat records a failure and yields the zeroed mode.
mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

class DataFolderSave : public ::testing::Test {
protected:
    // A calculator that loaded from the data folder under root, stored x in
    // register 07 and quit.
    void RunOnce(double x) {
        // The data home is root/data, so everything the save creates lands inside the scratch
        // folder.
        RegisterSession run(ChooseRegisterFilePlace(std::nullopt, true, (root() / "data").c_str(), nullptr, nullptr));
        loaded = run.calc.Registers()[7].value;
        run.Store(x, 7);
        const std::string ending = run.Close();
        // said gathers what the session reported plus any text Close returned, so empty means the
        // run was silent.
        said = run.Told();
        if (!ending.empty()) said.push_back(ending);
    }

    const fs::path& root() const { return scratch.path(); }

    ScratchFolder scratch;
    std::vector<std::string> said;
    double loaded = 0;
};

TEST_F(DataFolderSave, FirstSaveMakesOwnerOnlyFolderAndFile) {
    // With umask 022 default modes would still grant group and others read access, so 0700 and
    // 0600 below show the save sets them itself; umask returning 022 afterwards shows it left the
    // process mask alone.
    const mode_t oldMask = ::umask(022);
    RunOnce(12);
    EXPECT_EQ(::umask(oldMask), 022u);  // the process keeps its own umask
    const fs::path folder = root() / "data" / "kelvos-calculator";
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(ModeOf(root() / "data"), 0700u);
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(folder / "CalcRegs.CARE"), 0600u);
    // Every other entry, such as a leftover temporary, must also have no group or other bits.
    for (const std::string& name : scratch.names("data/kelvos-calculator")) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ModeOf(folder / name) & 077, 0u);
    }
    // The second run loading 12 proves the first save was readable, and saving over it keeps 0600.
    RunOnce(13);
    EXPECT_EQ(loaded, 12);
    EXPECT_EQ(ModeOf(folder / "CalcRegs.CARE"), 0600u);
}

TEST_F(DataFolderSave, UnmakeableFolderIsReportedWithItsName) {
    // A plain file at root/data makes creating the folder beneath it fail; every message must name
    // the full folder path.
    WriteBytes(root() / "data", "a file where the folder should be");
    RunOnce(12);
    ASSERT_FALSE(said.empty());
    for (const std::string& text : said)
        EXPECT_NE(text.find((root() / "data" / "kelvos-calculator").string()), std::string::npos) << text;
}

}  // namespace
}  // namespace kelvo::test
