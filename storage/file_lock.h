// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An exclusive lock beside a file, held while two calculators might read,
// merge and replace the same register file at once.
#pragma once

#include <chrono>
#include <string>

namespace kelvo {

// flock on a lock file that exists only while the lock is held. The lock
// belongs to the open file, so it ends with this object or with the process:
// a lock file left by a calculator that died never blocks the next one.
class FileLock {
public:
    // Waits up to `patience` for a holder to finish. When the lock cannot be
    // had (no lock file can be made, or the holder keeps it longer) the object
    // holds nothing, and the caller goes on unguarded rather than lose its work.
    // A lock file made here has at most `permissions`, less the umask.
    FileLock(std::string lockPath, std::chrono::milliseconds patience, unsigned permissions = 0666);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False when the caller goes on unguarded.
    bool held() const { return held_; }

private:
    enum class Attempt { Held, Busy, Impossible };
    Attempt TryOnce();

    std::string path_;
    unsigned permissions_;
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace kelvo
