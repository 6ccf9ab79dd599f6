// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register file's keeper: it never replaces what it could not read or
// what is not a register file, says why once, writes only when it has
// something to write, keeps the file's names, and tries a failed write again
// by itself.
#include "tests/engine/register_session.h"
#include "tests/engine/scratch_folder.h"

#include <chrono>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelvo::test {
namespace {

std::string Padded(const std::string& name) { return name + std::string(RegisterNameLength - name.size(), ' '); }

// Waits up to 10 s for a condition; a write that is tried again comes
// within the longest retry.
bool Eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 200; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

RegisterTable OnDisk(const fs::path& file = RegisterFileName) {
    RegisterTable table{};
    ParseRegisterFileText(ReadBytes(file), table);
    return table;
}

struct FileState {
    std::string bytes;
    fs::file_type type;
    ino_t inode;
};

FileState StateOf(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    const fs::file_type type = fs::symlink_status(path).type();
    return {type == fs::file_type::regular ? ReadBytes(path) : "", type, info.st_ino};
}

struct RefusedCase {
    const char* what;
    std::function<void(const ScratchFolder&)> make;  // puts something in the register file's place
    const char* cause;                               // what the user is told
};

// Each of these is left exactly as it was by a run that stores into a
// register and closes, and the run says why, once.
TEST(RegisterKeeper, LeavesAloneWhatItMayNotReplace) {
    RegisterTable full{};
    for (auto& entry : full) entry = {Padded("Mine"), 1};
    const RefusedCase cases[] = {
        {"notes", [](const ScratchFolder& f) { WriteBytes(f.file(), "Shopping\nmilk, eggs\nbread\n"); },
         "it is not a register file"},
        {"a register file with a value that is no number",
         [](const ScratchFolder& f) { WriteBytes(f.file(), "Rent\r\n 5 Tax\r\n 12abc "); },
         "it is not a register file"},
        {"larger than the read limit",
         [&](const ScratchFolder& f) {
             WriteBytes(f.file(), RegisterFileText(full) + std::string(RegisterFileReadLimit, ' '));
         },
         "larger than any register file"},
        {"a FIFO", [](const ScratchFolder& f) { ::mkfifo(f.file().c_str(), 0600); }, "it is not a plain file"},
        {"a FIFO through the user's own link",
         [](const ScratchFolder& f) {
             ::mkfifo((f.path() / "pipe").c_str(), 0600);
             fs::create_symlink("pipe", f.file());
         },
         "it is not a plain file"},
        {"a folder",
         [](const ScratchFolder& f) {
             fs::create_directory(f.file());
             WriteBytes(f.file() / "inside", "kept");
         },
         "it is not a plain file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        c.make(folder);
        const FileState before = StateOf(folder.file());
        std::string ending;
        std::vector<std::string> told;
        {
            RegisterSession run;
            run.Store(7, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a write tried meanwhile
            ending = run.Close();
            told = run.Told();
        }
        const FileState after = StateOf(folder.file());
        EXPECT_EQ(after.type, before.type);
        EXPECT_EQ(after.bytes, before.bytes);
        EXPECT_EQ(after.inode, before.inode);
        ASSERT_EQ(told.size(), 1u) << ending;
        EXPECT_NE(told[0].find(c.cause), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("left as it is"), std::string::npos) << told[0];
        EXPECT_EQ(ending, "");  // told once, not again at the end
    }
}

// Run as a user the file's mode shuts out (root reads anything, so under
// root the run is a child that has become nobody, in a folder it owns).
TEST(RegisterKeeper, AnUnreadableFileLoadsAsZerosAndIsLeftAlone) {
    ScratchFolder folder;
    RegisterTable theirs{};
    theirs[1] = {Padded("Rent"), 5};
    WriteBytes(folder.file(), RegisterFileText(theirs));
    ::chmod(folder.file().c_str(), 0);
    const auto run = [] {
        RegisterSession session;
        const bool loadedZeros = session.calc.Registers()[1].value == 0;
        session.Store(7, 1);
        session.Close();
        const auto told = session.Told();
        return loadedZeros && told.size() == 1 && told[0].find("it cannot be read") != std::string::npos;
    };
    if (::geteuid() != 0) {
        EXPECT_TRUE(run());
    } else {
        constexpr uid_t nobody = 65534;
        ASSERT_EQ(::chown(folder.path().c_str(), nobody, nobody), 0);
        const pid_t child = ::fork();
        if (child == 0) ::_exit(::setgid(nobody) == 0 && ::setuid(nobody) == 0 ? (run() ? 0 : 1) : 2);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    ::chmod(folder.file().c_str(), 0600);
    EXPECT_EQ(ReadBytes(folder.file()), RegisterFileText(theirs));
}

// A run that changes no register leaves a whole register file exactly as it
// is, however it is laid out; the first run without a file makes one.
TEST(RegisterKeeper, WritesOnlyWhenItHasSomethingToWrite) {
    ScratchFolder folder;
    { RegisterSession().Close(); }
    EXPECT_EQ(ReadBytes(folder.file()), RegisterFileText(RegisterTable{}));

    RegisterTable full{};
    for (auto& entry : full) entry = {Padded("Kept"), 2};
    const std::string handEdited = RegisterFileText(full) + "\r\n";
    WriteBytes(folder.file(), handEdited);
    const ino_t inode = StateOf(folder.file()).inode;
    {
        RegisterSession run;
        run.Recall(1);
        run.Key([](Calculator& c) { c.MemoryAdd(); });
        EXPECT_EQ(run.Close(), "");
    }
    EXPECT_EQ(ReadBytes(folder.file()), handEdited);
    EXPECT_EQ(StateOf(folder.file()).inode, inode);
}

// Names belong to the file: a store writes the value and keeps the name
// that is there, edited while the calculator ran or not.
TEST(RegisterKeeper, AStoreKeepsTheNameTheFileHasNow) {
    ScratchFolder folder;
    RegisterTable table{};
    table[3] = {Padded("Rent"), 1};
    WriteBytes(folder.file(), RegisterFileText(table));
    RegisterSession run;
    table[3].name = Padded("Rates");
    WriteBytes(folder.file(), RegisterFileText(table));
    run.Store(5, 3);
    EXPECT_EQ(run.Close(), "");
    EXPECT_EQ(OnDisk()[3].name, Padded("Rates"));
    EXPECT_EQ(OnDisk()[3].value, 5);
}

// A write that fails is tried again by itself, with no key and no close:
// here the folder appears after the store.
TEST(RegisterKeeper, AFailedWriteIsTriedAgainByItself) {
    ScratchFolder folder;
    const fs::path later = folder.path() / "later";
    RegisterSession run({(later / RegisterFileName).string(), false});
    run.Store(7, 1);
    ASSERT_TRUE(Eventually([&] { return !run.Told().empty(); }));
    EXPECT_NE(run.Told()[0].find("could not be saved"), std::string::npos) << run.Told()[0];
    fs::create_directory(later);
    EXPECT_TRUE(Eventually([&] { return fs::exists(later / RegisterFileName); }));
    EXPECT_EQ(OnDisk(later / RegisterFileName)[1].value, 7);
    EXPECT_EQ(run.Told().size(), 1u);  // the same cause, told once
    EXPECT_EQ(run.Close(), "");
}

// The last save of a write that still fails says so on standard error.
TEST(RegisterKeeper, ALastSaveThatFailsSaysSoOnStandardError) {
    ScratchFolder folder;
    RegisterSession run({(folder.path() / "missing" / RegisterFileName).string(), false});
    run.Store(7, 1);
    const std::string ending = run.Close();
    EXPECT_NE(ending.find("could not be saved"), std::string::npos) << ending;
    EXPECT_NE(ending.find("left as it was"), std::string::npos) << ending;
}

}  // namespace
}  // namespace kelvo::test
