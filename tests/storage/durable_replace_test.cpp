// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register file's replace survives a power cut: the new file's bytes are
// flushed before the rename puts them in place, and the folder after it, so
// that the rename itself is on the disk. A power cut cannot be had in a test,
// so this program stands in for fsync and rename and records what the
// replace asked of the system, in order.
#include "storage/register_file.h"
#include "tests/storage/scratch_folder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;

std::string PathOf(int fd) {
    char path[PATH_MAX] = {};
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : "?";
}

}  // namespace

extern "C" int fsync(int fd) {
    calls.push_back("fsync " + PathOf(fd));
    using Fsync = int (*)(int);
    return reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"))(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    calls.push_back(std::string("rename to ") + to);
    using Rename = int (*)(const char*, const char*);
    return reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"))(from, to);
}

namespace kelvo::test {
namespace {

TEST(DurableReplace, FlushesTheFileBeforeTheRenameAndTheFolderAfterIt) {
    ScratchFolder folder;
    const std::string file = (folder.path() / RegisterFileName).string();
    calls.clear();
    ASSERT_EQ(ReplaceRegisterFile(file, RegisterFileText(RegisterTable{}), 0666), "");
    ASSERT_EQ(calls.size(), 3u) << ::testing::PrintToString(calls);
    EXPECT_EQ(calls[0].rfind("fsync " + folder.path().string() + "/.CalcRegs.CARE.", 0), 0u) << calls[0];
    EXPECT_EQ(calls[1], "rename to " + file);
    EXPECT_EQ(calls[2], "fsync " + folder.path().string());
}

}  // namespace
}  // namespace kelvo::test
