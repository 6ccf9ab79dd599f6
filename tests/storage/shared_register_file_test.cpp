// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two calculators on one register file: each write carries only what its run
// did to the registers, applied to the file as it is then, under a lock; of
// two writes to one field the later one is kept, and each run takes in the
// other's writes.
#include "storage/register_keeper.h"
#include "tests/storage/register_session.h"
#include "tests/storage/scratch_folder.h"

#include <chrono>
#include <functional>
#include <thread>

#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

namespace kelvo::test {
namespace {

using Session = RegisterSession;


// What another program left: two named registers that neither run touches.
RegisterTable Seeded() {
    RegisterTable table{};
    table[0] = {Padded("Rent"), 5};
    table[9] = {Padded("Tax"), 3};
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
    const auto clearAll = [](Session& run) { run.Key([](Calculator& c) { c.ClearRegisters(); }); };
    const auto zeroes = [](RegisterTable& t) {
        for (auto& entry : t) entry.value = 0;
    };
    const TwoRunCase cases[] = {
        {"different registers, first closes first", store(11, 1), store(22, 2), true,
         [](RegisterTable& t) { t[1].value = 11; t[2].value = 22; }},
        {"different registers, first closes last", store(11, 1), store(22, 2), false,
         [](RegisterTable& t) { t[1].value = 11; t[2].value = 22; }},
        // The later write is kept, whichever run closes last.
        {"same register, first closes first", store(11, 9), store(22, 9), true,
         [](RegisterTable& t) { t[9].value = 22; }},
        {"same register, first closes last", store(11, 9), store(22, 9), false,
         [](RegisterTable& t) { t[9].value = 22; }},
        // ClrReg changes every register, names aside.
        {"ClrReg, then a store, ClrReg closes first", clearAll, store(22, 2), true,
         [=](RegisterTable& t) { zeroes(t); t[2].value = 22; }},
        {"ClrReg, then a store, ClrReg closes last", clearAll, store(22, 2), false,
         [=](RegisterTable& t) { zeroes(t); t[2].value = 22; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        WriteBytes(folder.file(), RegisterFileText(Seeded()));
        Session first;
        Session second;
        // Each part written before the next begins: the later write is the
        // second run's, whichever closes last.
        c.first(first);
        first.writer.Flush();
        c.second(second);
        second.writer.Flush();
        EXPECT_EQ((c.firstClosesFirst ? first : second).Close(), "");
        EXPECT_EQ((c.firstClosesFirst ? second : first).Close(), "");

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
    reader.Store(0, 9, &Calculator::Divide);
    ASSERT_EQ(reader.shell.boxes.size(), 1u);  // St/ by zero
    reader.shell.boxes.clear();
    writer.Store(22, 9);
    writer.Close();
    reader.Close();
    EXPECT_EQ(OnDisk()[9].value, 22);
}

TEST(SharedRegisterFile, FirstRunWithoutAFileWritesAllRegisters) {
    ScratchFolder folder;
    Session run;
    run.Store(11, 1);
    run.Close();
    RegisterTable expected{};
    expected[1].value = 11;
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
        theirs[3].value = 33;
        WriteBytes(folder.file(), RegisterFileText(theirs));
        ::unlink(lockPath.c_str());
        ::close(held);
    });
    run.Close();
    other.join();
    const RegisterTable disk = OnDisk();
    EXPECT_EQ(disk[1].value, 11);
    EXPECT_EQ(disk[3].value, 33);
    EXPECT_EQ(disk[9].value, 3);
}

// A lock file left by a calculator that died holds no lock; one held by a
// calculator that hangs is waited for only so long, and the file is then not
// written at all.
TEST(SharedRegisterFile, ALeftLockFileIsNoLockAndAHeldOneIsNeverWrittenPast) {
    using Kind = RegisterOperation::Kind;
    ScratchFolder folder;
    const std::string lockPath = std::string(RegisterFileName) + ".lock";
    WriteBytes(lockPath, "");
    RegisterKeeper hurried({}, std::chrono::milliseconds(50));
    hurried.Load();
    EXPECT_FALSE(hurried.Write({{.kind = Kind::SetValue, .number = 1, .value = 11}}).trouble);
    EXPECT_EQ(OnDisk()[1].value, 11);
    EXPECT_EQ(folder.names(), std::vector<std::string>{RegisterFileName});

    const int held = ::open(lockPath.c_str(), O_RDONLY | O_CREAT, 0600);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const WriteOutcome unguarded = hurried.Write({{.kind = Kind::SetValue, .number = 1, .value = 12}});
    ::close(held);
    EXPECT_EQ(unguarded.trouble.kind, RegisterTrouble::Kind::LockBusy);
    EXPECT_EQ(OnDisk()[1].value, 11);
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
            RegisterKeeper keeper({});
            keeper.Load();
            char go = 0;
            [[maybe_unused]] const ssize_t n = ::read(start[0], &go, 1);  // returns when the parent closes its end
            const RegisterOperation store{.kind = RegisterOperation::Kind::SetValue, .number = 20 + i, .value = 100.0 + i};
            ::_exit(keeper.Write({store}).trouble ? 1 : 0);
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
    for (int i = 0; i < processes; ++i) EXPECT_EQ(disk[20 + i].value, 100 + i) << i;
    EXPECT_EQ(disk[0].value, 5);
    EXPECT_EQ(folder.names(), std::vector<std::string>{RegisterFileName});
}

// Waits up to 5 s for the file to hold a register's value.
bool FileHolds(int reg, double value) {
    for (int i = 0; i < 100 && OnDisk()[static_cast<std::size_t>(reg)].value != value; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return OnDisk()[static_cast<std::size_t>(reg)].value == value;
}

// B started before A stored; storage arithmetic in B works on the value A
// wrote, and a recall in B gives it.
TEST(SharedRegisterFile, EachRunWorksOnTheOthersLatestValue) {
    ScratchFolder folder;
    WriteBytes(folder.file(), RegisterFileText(Seeded()));
    Session b;
    Session a;
    a.Store(100, 3);
    ASSERT_TRUE(FileHolds(3, 100));
    EXPECT_EQ(b.Recall(3), 100);
    b.Store(5, 3, &Calculator::Add);
    EXPECT_TRUE(FileHolds(3, 105));
    EXPECT_EQ(b.Close(), "");
    EXPECT_EQ(a.Recall(3), 105);
    EXPECT_EQ(a.Close(), "");
    EXPECT_EQ(OnDisk()[3].value, 105);
    EXPECT_EQ(OnDisk()[0].value, 5);
}

}  // namespace
}  // namespace kelvo::test
