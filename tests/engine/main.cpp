// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine suite's entry: the tests run in a fresh, empty working folder, so
// a register file where the suite was started can never leak into them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    ::testing::InitGoogleTest(&argc, argv);
    const fs::path started = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "kelvo-engine-tests-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return EXIT_FAILURE;
    const fs::path scratch = pattern;
    fs::current_path(scratch);
    const int result = RUN_ALL_TESTS();
    fs::current_path(started);
    fs::remove_all(scratch);
    return result;
}
