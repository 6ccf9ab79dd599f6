// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A register file reached through symbolic links: the user's own links are
// followed both ways and stay links; a link of anyone else is not written through.
#include "tests/storage/register_session.h"
#include "tests/storage/scratch_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace kelvo::test {
namespace {

// A calculator started in the scratch folder that stores 7 into register 01
// and is closed, with what it said while it ran and as it ended.
std::vector<std::string> RunStoringSevenInRegisterOne(RegisterTable* loaded = nullptr) {
    RegisterSession run;
    if (loaded) *loaded = run.calc.Registers();
    run.Store(7, 1);
    const std::string ending = run.Close();
    std::vector<std::string> said = run.Told();
    if (!ending.empty()) said.push_back(ending);
    return said;
}

RegisterTable WithRegisterOne(double value) {
    RegisterTable table{};
    table[0] = {"Rent" + std::string(16, ' '), 5};
    table[1].value = value;
    return table;
}

std::string LinkText(const fs::path& link) { return fs::read_symlink(link).string(); }

struct LinkCase {
    const char* what;
    std::function<void(const ScratchFolder&)> make;  // makes the links in the scratch folder
    const char* target;                              // where the registers end up, relative to it
    std::vector<std::string> synced;                 // what the target's folder holds afterwards
};

TEST(RegisterLinks, OwnLinksAreFollowedAndStay) {
    const LinkCase cases[] = {
        {"relative link",
         [](const ScratchFolder& f) { fs::create_symlink("synced/regs.txt", f.file()); }, "synced/regs.txt",
         {"regs.txt"}},
        {"absolute link",
         [](const ScratchFolder& f) { fs::create_symlink(f.path() / "synced/regs.txt", f.file()); }, "synced/regs.txt",
         {"regs.txt"}},
        {"chain of two links",
         [](const ScratchFolder& f) {
             fs::create_symlink("regs.txt", f.path() / "synced/hop");
             fs::create_symlink("synced/hop", f.file());
         },
         "synced/regs.txt", {"hop", "regs.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        fs::create_directory(folder.path() / "synced");
        const fs::path target = folder.path() / c.target;
        WriteBytes(target, RegisterFileText(WithRegisterOne(0)));
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        c.make(folder);
        const std::string link = LinkText(folder.file());
        // A reader that has the old file open keeps reading the old file:
        // the target is replaced by a rename, not rewritten in place.
        const int before = ::open(target.c_str(), O_RDONLY);

        RegisterTable loaded{};
        EXPECT_TRUE(RunStoringSevenInRegisterOne(&loaded).empty());
        EXPECT_EQ(loaded[0].value, 5);
        EXPECT_EQ(ReadBytes(target), RegisterFileText(WithRegisterOne(7)));
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_TRUE(fs::is_symlink(folder.file()));
        EXPECT_EQ(LinkText(folder.file()), link);
        EXPECT_EQ(ReadBytes("/proc/self/fd/" + std::to_string(before)), RegisterFileText(WithRegisterOne(0)));
        ::close(before);
        // Nothing left behind: no temporary file, no lock file.
        EXPECT_EQ(folder.names("synced"), c.synced);
        EXPECT_EQ(folder.names(), (std::vector<std::string>{RegisterFileName, "synced"}));
    }
}

TEST(RegisterLinks, DanglingOwnLinkCreatesItsTarget) {
    ScratchFolder folder;
    fs::create_directory(folder.path() / "synced");
    fs::create_symlink("synced/regs.txt", folder.file());
    EXPECT_TRUE(RunStoringSevenInRegisterOne().empty());
    EXPECT_EQ(ReadBytes(folder.path() / "synced/regs.txt"), RegisterFileText([] {
                  RegisterTable table{};
                  table[1].value = 7;
                  return table;
              }()));
    EXPECT_TRUE(fs::is_symlink(folder.file()));
}

struct RefusedLinkCase {
    const char* what;
    std::function<void(const ScratchFolder&)> make;
    const char* why;  // part of the message
};

// Each is told, and changes neither link nor target.
TEST(RegisterLinks, LinksThatLeadNowhereWritableAreReported) {
    const RefusedLinkCase cases[] = {
        {"dangling link into a missing folder",
         [](const ScratchFolder& f) { fs::create_symlink("gone/regs.txt", f.file()); }, "No such file or directory"},
        {"link to a folder",
         [](const ScratchFolder& f) {
             fs::create_directory(f.path() / "folder");
             WriteBytes(f.path() / "folder/inside", "kept");
             fs::create_symlink("folder", f.file());
         },
         "it is not a plain file"},
        {"links in a loop",
         [](const ScratchFolder& f) {
             fs::create_symlink(RegisterFileName, f.path() / "loop");
             fs::create_symlink("loop", f.file());
         },
         "too many symbolic links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        c.make(folder);
        const std::vector<std::string> names = folder.names();
        const std::string link = LinkText(folder.file());
        const std::vector<std::string> said = RunStoringSevenInRegisterOne();
        EXPECT_FALSE(said.empty());
        for (const std::string& text : said) {
            EXPECT_NE(text.find("The storage registers"), std::string::npos) << text;
            EXPECT_NE(text.find(c.why), std::string::npos) << text;
        }
        EXPECT_EQ(LinkText(folder.file()), link);
        EXPECT_EQ(folder.names(), names);
    }
}

// A link someone else owns, in a shared folder say, could lead to any file of
// the user's: nothing is written through it. Only root can give a link away.
TEST(RegisterLinks, LinkOwnedByAnotherUserIsNotWrittenThrough) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    constexpr uid_t someoneElse = 65534;
    const RefusedLinkCase cases[] = {
        {"the link itself",
         [](const ScratchFolder& f) {
             fs::create_symlink("regs.txt", f.file());
             ASSERT_EQ(::lchown(f.file().c_str(), someoneElse, someoneElse), 0);
         },
         "owned by another user"},
        {"the second link of a chain",
         [](const ScratchFolder& f) {
             fs::create_symlink("regs.txt", f.path() / "hop");
             ASSERT_EQ(::lchown((f.path() / "hop").c_str(), someoneElse, someoneElse), 0);
             fs::create_symlink("hop", f.file());
         },
         "owned by another user"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        WriteBytes(folder.path() / "regs.txt", RegisterFileText(WithRegisterOne(0)));
        c.make(folder);
        const std::vector<std::string> names = folder.names();
        const std::vector<std::string> said = RunStoringSevenInRegisterOne();
        EXPECT_FALSE(said.empty());
        for (const std::string& text : said) {
            EXPECT_NE(text.find("The storage registers"), std::string::npos) << text;
            EXPECT_NE(text.find(c.why), std::string::npos) << text;
        }
        EXPECT_EQ(ReadBytes(folder.path() / "regs.txt"), RegisterFileText(WithRegisterOne(0)));
        EXPECT_TRUE(fs::is_symlink(folder.file()));
        EXPECT_EQ(folder.names(), names);
    }
}

}  // namespace
}  // namespace kelvo::test
