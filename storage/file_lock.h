// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An exclusive lock beside a file, held while two calculators might read,
// change and replace the same register file at once.
#pragma once

#include <chrono>
#include <string>

namespace kelvo {

// flock on a lock file that exists only while the lock is held. The lock
// belongs to the open file, so it ends with this object or with the process:
// a lock file left by a calculator that died never blocks the next one.
class FileLock {
public:
    // Waits up to `patience` for a holder to finish, asleep until the lock
    // file is closed or removed. When the lock cannot be had (no lock file
    // can be opened in its place, or the holder keeps it longer) the object
    // holds nothing and says why. A lock file made here has at most
    // `permissions`, less the umask.
    FileLock(std::string lockPath, std::chrono::milliseconds patience, unsigned permissions = 0666);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return held_; }
    // Why it is not held: 0 when another holder kept it past the patience,
    // otherwise the error that kept a lock file from being opened.
    int error() const { return error_; }

private:
    std::string path_;
    int fd_ = -1;
    bool held_ = false;
    int error_ = 0;
};

}  // namespace kelvo
