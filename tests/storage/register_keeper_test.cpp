// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register file's keeper: it never replaces what it could not read or
// what is not a register file, says why once, writes only what this run
// changed, into the file as it is, under its lock, reads every record where
// it is, and tries a failed write again by itself.
#include "engine/number_text.h"
#include "tests/storage/register_session.h"
#include "tests/storage/scratch_folder.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelvo::test {
namespace {

std::string NeverLoadedName() { return std::string(RegisterNameLength, '\0'); }

// Waits up to 10 s for a condition; a write that is tried again comes
// within the longest retry.
bool Eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 200; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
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

using Kind = RegisterOperation::Kind;

RegisterOperation Value(Kind kind, int number, double value) { return {.kind = kind, .number = number, .value = value}; }
RegisterOperation PutBack(int number, double left, double back) {
    return {.kind = Kind::PutBackValue, .number = number, .value = back, .expectedValue = left};
}

// Operations applied to a file another calculator wrote after this run read
// it: each field takes this run's operations in order on top of what the file
// holds then, and a put-back of undo or redo only where the field still holds
// what its step left.
TEST(RegisterKeeper, AppliesTheOperationsToTheFileAsItIs) {
    const struct {
        const char* what;
        std::function<void(RegisterTable&)> other;  // the other calculator's write
        std::vector<RegisterOperation> operations;
        std::function<void(RegisterTable&)> expected;
        std::vector<int> keptByOther;
    } rows[] = {
        {"an undo of a store, the other having stored into another register",
         [](RegisterTable& t) { t[2].value = 42; },
         {Value(Kind::SetValue, 1, 1), Value(Kind::SetValue, 3, 3), PutBack(3, 3, 0)},
         [](RegisterTable& t) { t[1].value = 1; t[2].value = 42; t[3].value = 0; }, {}},
        {"an undo of St+ after the other's St+", [](RegisterTable& t) { t[4].value = 115; }, {PutBack(4, 105, 100)},
         [](RegisterTable& t) { t[4].value = 115; }, {4}},
        {"a redo of St+ after the other's St+", [](RegisterTable& t) { t[4].value = 115; }, {PutBack(4, 100, 105)},
         [](RegisterTable& t) { t[4].value = 115; }, {4}},
        {"an undo nobody got in the way of", [](RegisterTable& t) { t[4].value = 105; }, {PutBack(4, 105, 100)},
         [](RegisterTable& t) { t[4].value = 100; }, {}},
        {"a store against the other's rename", [](RegisterTable& t) { t[5].name = Padded("Rent"); },
         {Value(Kind::SetValue, 5, 500)}, [](RegisterTable& t) { t[5] = {Padded("Rent"), 500}; }, {}},
        {"a rename against the other's store", [](RegisterTable& t) { t[5].value = 500; },
         {{.kind = Kind::SetName, .number = 5, .name = Padded("Rent")}},
         [](RegisterTable& t) { t[5] = {Padded("Rent"), 500}; }, {}},
        {"two stores into one register in one write, in the order made", [](RegisterTable&) {},
         {Value(Kind::SetValue, 4, 1), Value(Kind::SetValue, 6, 3), Value(Kind::SetValue, 4, 2)},
         [](RegisterTable& t) { t[4].value = 2; t[6].value = 3; }, {}},
        {"the later write keeps a register both stored into", [](RegisterTable& t) { t[3].value = 7; },
         {Value(Kind::SetValue, 3, 9)}, [](RegisterTable& t) { t[3].value = 9; }, {}},
        {"St+ adds to the other's value", [](RegisterTable& t) { t[8].value = 100; }, {Value(Kind::Add, 8, 5)},
         [](RegisterTable& t) { t[8].value = 105; }, {}},
        {"ClrReg clears values and keeps the other's names", [](RegisterTable& t) { t[7] = {Padded("Tax"), 9}; },
         {{.kind = Kind::ClearValues}},
         [](RegisterTable& t) {
             for (auto& entry : t) entry.value = 0;
             t[7].name = Padded("Tax");
         },
         {}},
        {"an undone rename the other renamed again", [](RegisterTable& t) { t[9].name = Padded("Theirs"); },
         {{.kind = Kind::PutBackName, .number = 9, .name = Padded("Tax"), .expectedName = Padded("Mine")}},
         [](RegisterTable& t) { t[9].name = Padded("Theirs"); }, {9}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScratchFolder folder;
        RegisterTable file{};
        file[0] = {Padded("Rent"), 5};
        file[4].value = 100;
        WriteBytes(folder.file(), RegisterFileText(file));
        RegisterKeeper keeper({});
        keeper.Load();
        row.other(file);
        WriteBytes(folder.file(), RegisterFileText(file));
        const WriteOutcome outcome = keeper.Write(row.operations);
        EXPECT_FALSE(outcome.trouble);
        EXPECT_EQ(outcome.keptByOther, row.keptByOther);
        row.expected(file);
        EXPECT_EQ(ReadBytes(folder.file()), RegisterFileText(file));
        EXPECT_EQ(RegisterFileText(keeper.View({})), RegisterFileText(file));
    }
}

// A calculator's file as older writers left it: names padded with blanks to
// 20 characters and not quoted, so an empty name is a run of blanks.
std::string PaddedLayoutText(const RegisterTable& table) {
    std::string text;
    for (const RegisterEntry& entry : table)
        text += entry.name + "\r\n" + (entry.value < 0 ? "" : " ") + GeneralText(entry.value) + " ";
    return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Blanks that end a line, or the file, gone as an editor that trims them leaves it.
std::string Trimmed(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ') {
            const auto next = text.find_first_not_of(' ', i);
            if (next == std::string::npos || text[next] == '\r' || text[next] == '\n') {
                i = (next == std::string::npos ? text.size() : next) - 1;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// However a file's blanks, NULs and line ends were changed by hand or by an
// editor, every record is read where it is: nothing shifts, a run without a
// change leaves the bytes, and a store elsewhere keeps every record in place.
TEST(RegisterKeeper, ReadsEveryRecordWhereItIs) {
    RegisterTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = {Padded("R" + std::to_string(i)), 11.0 * i};
    table[2].name = Padded("");
    table[5].name = Padded("");
    RegisterTable nulNames = table;
    for (std::size_t i = 3; i < table.size(); ++i) nulNames[i].name = NeverLoadedName();
    RegisterTable unnamed = nulNames;
    for (RegisterEntry& entry : unnamed) entry.name = NeverLoadedName();
    const std::string padded = PaddedLayoutText(table);
    const struct {
        const char* what;
        std::string bytes;
    } rows[] = {
        {"the calculator's own file", RegisterFileText(table)},
        {"blank names padded to 20", padded},
        {"a blank name cut to 5 blanks", Replaced(padded, " 11 " + Padded(""), " 11      ")},
        {"trailing blanks trimmed", Trimmed(padded)},
        {"trailing blanks trimmed, line feeds", Replaced(Trimmed(padded), "\r\n", "\n")},
        {"line feeds after a blank name", Replaced(padded, "\r\n", "\n")},
        {"carriage returns alone", Replaced(padded, "\r\n", "\r")},
        {"NULs stripped", Replaced(RegisterFileText(nulNames), std::string(1, '\0'), "")},
        {"NULs stripped from a file never named", Replaced(RegisterFileText(unnamed), std::string(1, '\0'), "")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScratchFolder folder;
        WriteBytes(folder.file(), row.bytes);
        {
            RegisterSession run;
            for (const int reg : {1, 2, 3, 6, 99}) EXPECT_EQ(run.Recall(reg), 11.0 * reg) << reg;
            EXPECT_EQ(run.Close(), "");
            EXPECT_TRUE(run.Told().empty());
        }
        EXPECT_EQ(ReadBytes(folder.file()), row.bytes);
        {
            RegisterSession run;
            run.Store(7, 50);
            EXPECT_EQ(run.Close(), "");
        }
        RegisterSession again;
        for (const int reg : {1, 2, 3, 6, 99}) EXPECT_EQ(again.Recall(reg), 11.0 * reg) << reg;
        EXPECT_EQ(again.Recall(50), 7);
    }
}

// A run that changes no register writes nothing, whatever the file holds;
// one with a value that is no number is not a register file, so a store
// leaves it too.
TEST(RegisterKeeper, ARunThatChangesNothingWritesNothing) {
    RegisterTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = {Padded("R" + std::to_string(i)), 1.5 * i};
    const std::string own = RegisterFileText(table);
    std::string twentyNumbers;
    for (int i = 1; i <= 20; ++i) twentyNumbers += std::to_string(i) + "\n";
    const struct {
        const char* what;
        std::string bytes;
        bool registerFile;
    } rows[] = {
        {"99 records", own.substr(0, own.find("R99")), true},
        {"an empty file", "", true},
        {"twenty numbers, one a line", twentyNumbers, true},
        {"a name and a value on one line", "Alice,30\n", false},
        {"a name line and a value line", "Total\n12\n", true},
        {"values with a trailing zero", "Rent\r\n 3.50 Tax\r\n 12.0 ", true},
        {"a value with a group separator", Replaced(own, "\r\n 3 ", "\r\n 1,234.5 "), false},
        {"a name longer than 20 characters", "A name of twenty-six chars\r\n 5 ", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScratchFolder folder;
        WriteBytes(folder.file(), row.bytes);
        const ino_t inode = StateOf(folder.file()).inode;
        {
            RegisterSession run;
            run.Recall(1);
            run.Key([](Calculator& c) { c.MemoryAdd(); });
            EXPECT_EQ(run.Close(), "");
            EXPECT_EQ(run.Told().size(), row.registerFile ? 0u : 1u);
        }
        EXPECT_EQ(ReadBytes(folder.file()), row.bytes);
        EXPECT_EQ(StateOf(folder.file()).inode, inode);
        if (row.registerFile) continue;
        RegisterSession run;
        run.Store(7, 1);
        run.Close();
        ASSERT_EQ(run.Told().size(), 1u);
        EXPECT_NE(run.Told()[0].find("it is not a register file"), std::string::npos) << run.Told()[0];
        EXPECT_EQ(ReadBytes(folder.file()), row.bytes);
    }
}

// A name longer than 20 characters stays byte for byte while this run
// changes other registers, or that register's value; a rename replaces it.
TEST(RegisterKeeper, ALongNameStaysUntilThisRunRenamesIt) {
    const std::string longName = "A name of twenty-six chars";
    // The calculator's file for a table, with register 07's name made long.
    const auto withLongName = [&](const RegisterTable& table) {
        std::string text = RegisterFileText(table);
        const std::string unnamed(RegisterNameLength, '\0');
        std::size_t at = 0;
        for (int i = 0; i < 7; ++i) at = text.find(unnamed, at) + unnamed.size();
        return text.replace(text.find(unnamed, at), unnamed.size(), longName);
    };
    ScratchFolder folder;
    WriteBytes(folder.file(), withLongName(RegisterTable{}));
    {
        RegisterSession run;
        run.Store(5, 3);
        run.Store(6, 7);
        EXPECT_EQ(run.Close(), "");
    }
    RegisterTable stored{};
    stored[3].value = 5;
    stored[7].value = 6;
    EXPECT_EQ(ReadBytes(folder.file()), withLongName(stored));
    {
        RegisterSession run;
        run.Key([](Calculator& c) { c.RenameRegister(7, "Short"); });
        EXPECT_EQ(run.Close(), "");
    }
    EXPECT_EQ(ReadBytes(folder.file()).find(longName), std::string::npos);
    EXPECT_EQ(OnDisk()[7].name, Padded("Short"));
    EXPECT_EQ(OnDisk()[7].value, 6);
}

// Whatever keeps the lock from being had, the file is never written: the
// changes stay, the trouble is told once, and the last save says on standard
// error which changes it could not save.
TEST(RegisterKeeper, NeverWritesWithoutTheLock) {
    const std::string lockPath = std::string(RegisterFileName) + ".lock";
    const struct {
        const char* what;
        std::function<int()> block;  // a descriptor to close when done, or -1
        const char* cause;
    } rows[] = {
        {"held by a calculator that stopped",
         [&] {
             const int held = ::open(lockPath.c_str(), O_RDONLY | O_CREAT, 0600);
             ::flock(held, LOCK_EX);
             return held;
         },
         "held its lock"},
        {"a folder in the lock's place",
         [&] {
             fs::create_directory(lockPath);
             return -1;
         },
         "cannot be opened"},
        {"a link in the lock's place",
         [&] {
             WriteBytes("elsewhere", "");
             fs::create_symlink("elsewhere", lockPath);
             return -1;
         },
         "cannot be opened"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScratchFolder folder;
        const std::string before = RegisterFileText(RegisterTable{});
        WriteBytes(folder.file(), before);
        const int held = row.block();
        RegisterSession run({}, std::chrono::milliseconds(200));
        run.Store(7, 1);
        ASSERT_TRUE(Eventually([&] { return !run.Told().empty(); }));
        run.Store(8, 2);
        run.Key([](Calculator& c) { c.RenameRegister(3, "Rent"); });
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // a retry meanwhile
        const std::string ending = run.Close();
        if (held >= 0) ::close(held);
        ASSERT_EQ(run.Told().size(), 1u);
        EXPECT_NE(run.Told()[0].find(row.cause), std::string::npos) << run.Told()[0];
        EXPECT_NE(ending.find("left as it was. Not saved: Sto 01, Sto 02, the name of 03."), std::string::npos)
            << ending;
        EXPECT_EQ(ReadBytes(folder.file()), before);
    }
}

// Keys pressed while a write waits for the lock go with the next write; a
// writer that forgot them once its write was done would lose them for good.
TEST(RegisterKeeper, KeysPressedWhileAWriteWaitsAreWrittenToo) {
    ScratchFolder folder;
    const std::string lockPath = std::string(RegisterFileName) + ".lock";
    const int held = ::open(lockPath.c_str(), O_RDONLY | O_CREAT, 0600);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    RegisterSession run;
    run.Store(11, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the write is waiting
    run.Store(22, 2);
    ::unlink(lockPath.c_str());
    ::close(held);
    EXPECT_TRUE(Eventually([] { return OnDisk()[1].value == 11 && OnDisk()[2].value == 22; }));
    EXPECT_EQ(run.Close(), "");
}

// Undo and redo against another calculator's St+ on the same register leave
// its sum, and say so in one line.
TEST(RegisterKeeper, AnUndoLeavesAnotherCalculatorsChangeAndSaysSo) {
    ScratchFolder folder;
    RegisterSession run;
    run.Store(100, 4);
    run.Store(5, 4, &Calculator::Add);
    run.writer.Flush();
    RegisterKeeper other({});
    other.Load();
    ASSERT_FALSE(other.Write({Value(Kind::Add, 4, 10)}).trouble);
    run.Key([](Calculator& c) { c.Undo(); });
    EXPECT_EQ(run.calc.Registers()[4].value, 115);
    run.writer.Flush();
    run.Key([](Calculator& c) { c.Redo(); });
    EXPECT_EQ(run.calc.Registers()[4].value, 115);
    run.writer.Flush();
    EXPECT_EQ(run.Close(), "");
    EXPECT_EQ(OnDisk()[4].value, 115);
    EXPECT_EQ(run.Told(), std::vector<std::string>(2, "Register 04 was changed by another calculator; left as it is"));
}

}  // namespace
}  // namespace kelvo::test
