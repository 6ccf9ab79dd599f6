// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lock is polled rather than waited for in one blocking call, so that a
// holder that hangs cannot hang this process's exit with it.
#include "storage/file_lock.h"

#include <cerrno>
#include <thread>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvo {

FileLock::FileLock(std::string lockPath, std::chrono::milliseconds patience, unsigned permissions)
    : path_(std::move(lockPath)), permissions_(permissions) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (TryOnce() == Attempt::Busy && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

FileLock::Attempt FileLock::TryOnce() {
    // Read-only is enough for flock, so a lock file another user made in a
    // shared folder still serves; never through a link, never blocking.
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, permissions_);
    if (fd_ < 0) return Attempt::Impossible;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        // The holder before us removes the file it locked; the lock is only
        // ours if the file we locked is still the one under the name.
        struct stat locked {}, named {};
        if (::fstat(fd_, &locked) == 0 && ::lstat(path_.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
            locked.st_ino == named.st_ino) {
            held_ = true;
            return Attempt::Held;
        }
        errno = EWOULDBLOCK;
    }
    const bool busy = errno == EWOULDBLOCK || errno == EINTR;
    ::close(fd_);
    fd_ = -1;
    return busy ? Attempt::Busy : Attempt::Impossible;
}

FileLock::~FileLock() {
    // Removed while still held, so no one can lock the old file after us.
    if (held_) ::unlink(path_.c_str());
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace kelvo
