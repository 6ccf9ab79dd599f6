// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder that is the working directory while a test runs, as the
// calculator finds its register file by bare name, and byte-exact file helpers.
#pragma once

#include "storage/register_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kelvo::test {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A name as the file holds it: padded with blanks to its full length.
inline std::string Padded(const std::string& name) { return name + std::string(RegisterNameLength - name.size(), ' '); }

// The registers a file holds now, read as the calculator reads them.
inline RegisterTable OnDisk(const fs::path& file = RegisterFileName) {
    RegisterTable table{};
    ParseRegisterFileText(ReadBytes(file), table);
    return table;
}

class ScratchFolder {
public:
    ScratchFolder() : previous_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "kelvo-regs-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        fs::current_path(path_);
    }
    ~ScratchFolder() {
        fs::current_path(previous_);
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }
    fs::path file() const { return path_ / RegisterFileName; }
    // The names in a folder of the scratch folder ("" for itself), sorted.
    std::vector<std::string> names(const std::string& sub = "") const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(path_ / sub)) found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    fs::path previous_;
    fs::path path_;
};

}  // namespace kelvo::test
