// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two calculators on one register file: each save writes only the registers
// its run changed over the file as it is then, under a lock.
#include "tests/support/recording_shell.h"
#include "tests/engine/scratch_folder.h"

#include <chrono>
#include <functional>
#include <thread>

#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

namespace kelvo::test {
namespace {

// One calculator started in the scratch folder, as the main window starts it.
class Session {
public:
    Session() {
        calc.Form_Load();
    }
    void Store(double x, int reg) {
        calc.Stack[0] = x;
        calc.StoImg_Click();
        calc.NumberImg_Click(reg / 10);
        calc.NumberImg_Click(reg % 10);
    }
    void Close() {
        calc.Form_Unload();
        EXPECT_TRUE(shell.boxes.empty());
    }

    RecordingShell shell;
    Calculator calc{shell};
};

std::string Padded(const std::string& name) { return name + std::string(RegisterNameLength - name.size(), ' '); }

// What another program left: two named registers that neither run touches.
RegisterTable Seeded() {
    RegisterTable table{};
    table[0] = {Padded("Rent"), 5};
    table[9] = {Padded("Tax"), 3};
    return table;
}

RegisterTable OnDisk() {
    RegisterTable table{};
    LoadRegisterFile(RegisterFileName, table);
    return table;
}

struct TwoRunCase {
    const char* what;
    std::function<void(Session&)> first;
    std::function<void(Session&)> second;
    bool firstClosesFirst;
    std::function<void(RegisterTable&)> expected;  // what becomes of the file's registers
};

// Two calculators started on one file, each doing its part and closing in
// the order given: the file keeps both runs' changes and what neither touched.
TEST(SharedRegisterFile, EachCloseKeepsTheOtherRunsChanges) {
    const auto store = [](double x, int reg) { return [=](Session& run) { run.Store(x, reg); }; };
    const auto clearAll = [](Session& run) { run.calc.ClrRegImg_Click(); };
    const auto zeroes = [](RegisterTable& t) {
        for (auto& entry : t) entry.Value = 0;
    };
    const TwoRunCase cases[] = {
        {"different registers, first closes first", store(11, 1), store(22, 2), true,
         [](RegisterTable& t) { t[1].Value = 11; t[2].Value = 22; }},
        {"different registers, first closes last", store(11, 1), store(22, 2), false,
         [](RegisterTable& t) { t[1].Value = 11; t[2].Value = 22; }},
        {"same register, first closes first", store(11, 9), store(22, 9), true,
         [](RegisterTable& t) { t[9].Value = 22; }},
        {"same register, first closes last", store(11, 9), store(22, 9), false,
         [](RegisterTable& t) { t[9].Value = 11; }},
        // ClrReg changes every register, names aside.
        {"ClrReg, then a store closes", clearAll, store(22, 2), true,
         [=](RegisterTable& t) { zeroes(t); t[2].Value = 22; }},
        {"a store, then ClrReg closes", clearAll, store(22, 2), false, zeroes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        WriteBytes(folder.file(), RegisterFileText(Seeded()));
        Session first;
        Session second;
        c.first(first);
        c.second(second);
        (c.firstClosesFirst ? first : second).Close();
        (c.firstClosesFirst ? second : first).Close();

        RegisterTable expected = Seeded();
        c.expected(expected);
        EXPECT_EQ(ReadBytes(folder.file()), RegisterFileText(expected));
        EXPECT_EQ(folder.names(), std::vector<std::string>{RegisterFileName});
    }
}

// A failed storage operation changes nothing, so the file's record stays.
TEST(SharedRegisterFile, FailedStorageArithmeticChangesNoRegister) {
    ScratchFolder folder;
    WriteBytes(folder.file(), RegisterFileText(Seeded()));
    Session reader;
    Session writer;
    reader.calc.Stack[0] = 0;
    reader.calc.StoImg_Click();
    reader.calc.DivideImg_Click();
    reader.calc.NumberImg_Click(0);
    reader.calc.NumberImg_Click(9);
    ASSERT_EQ(reader.shell.boxes.size(), 1u);  // St/ by zero
    reader.shell.boxes.clear();
    writer.Store(22, 9);
    writer.Close();
    reader.Close();
    EXPECT_EQ(OnDisk()[9].Value, 22);
}

TEST(SharedRegisterFile, FirstRunWithoutAFileWritesAllRegisters) {
    ScratchFolder folder;
    Session run;
    run.Store(11, 1);
    run.Close();
    RegisterTable expected{};
    expected[1].Value = 11;
    EXPECT_EQ(ReadBytes(folder.file()), RegisterFileText(expected));
}

// While another calculator holds the lock, a save waits and then merges what
// that one wrote; without the wait the other's register 3 would be lost.
TEST(SharedRegisterFile, SaveWaitsForTheLockAndReadsTheFileAfterIt) {
    ScratchFolder folder;
    WriteBytes(folder.file(), RegisterFileText(Seeded()));
    const std::string lockPath = std::string(RegisterFileName) + ".lock";
    const int held = ::open(lockPath.c_str(), O_RDONLY | O_CREAT, 0600);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    Session run;
    run.Store(11, 1);
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        RegisterTable theirs = Seeded();
        theirs[3].Value = 33;
        WriteBytes(folder.file(), RegisterFileText(theirs));
        ::unlink(lockPath.c_str());
        ::close(held);
    });
    run.Close();
    other.join();
    const RegisterTable disk = OnDisk();
    EXPECT_EQ(disk[1].Value, 11);
    EXPECT_EQ(disk[3].Value, 33);
    EXPECT_EQ(disk[9].Value, 3);
}

// A lock file left by a calculator that died holds no lock; one held by a
// calculator that hangs is waited for only so long. Neither stops the save.
TEST(SharedRegisterFile, LeftOrHungLockNeverStopsTheSave) {
    ScratchFolder folder;
    const std::string lockPath = std::string(RegisterFileName) + ".lock";
    WriteBytes(lockPath, "");
    RegisterTable table{};
    table[1].Value = 11;
    ASSERT_TRUE(SaveRegisterFile(RegisterFileName, table).ok);
    EXPECT_EQ(folder.names(), std::vector<std::string>{RegisterFileName});

    const int held = ::open(lockPath.c_str(), O_RDONLY | O_CREAT, 0600);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    table[1].Value = 12;
    EXPECT_TRUE(SaveRegisterFile(RegisterFileName, table, RegisterMask().set(), std::chrono::milliseconds(50)).ok);
    ::close(held);
    EXPECT_EQ(OnDisk()[1].Value, 12);
}

// Several processes close at the same moment, each having stored into its own
// register; the lock keeps every one of them.
TEST(SharedRegisterFile, ProcessesClosingTogetherKeepEveryRegister) {
    ScratchFolder folder;
    WriteBytes(folder.file(), RegisterFileText(Seeded()));
    constexpr int processes = 6;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < processes; ++i) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(start[1]);
            RecordingShell shell;
            Calculator calc(shell);
            calc.Form_Load();
            calc.Stack[0] = 100 + i;
            calc.StoImg_Click();
            calc.NumberImg_Click(2);
            calc.NumberImg_Click(i);
            char go = 0;
            [[maybe_unused]] const ssize_t n = ::read(start[0], &go, 1);  // returns when the parent closes its end
            ::_exit(calc.SaveRegisters() ? 0 : 1);
        }
        children.push_back(pid);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const RegisterTable disk = OnDisk();
    for (int i = 0; i < processes; ++i) EXPECT_EQ(disk[20 + i].Value, 100 + i) << i;
    EXPECT_EQ(disk[0].Value, 5);
    EXPECT_EQ(folder.names(), std::vector<std::string>{RegisterFileName});
}

}  // namespace
}  // namespace kelvo::test
