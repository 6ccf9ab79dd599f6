// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A busy lock is waited for in the kernel: inotify wakes the wait when the
// holder closes or removes the lock file, and poll's timeout ends it at the
// patience, so a holder that hangs cannot hang this process with it.
#include "storage/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvo {
namespace {

// The lock is only ours if the file we locked is still the one under the
// name: the holder before us removes the file it locked.
bool StillNamed(int fd, const std::string& path) {
    struct stat locked {}, named {};
    return ::fstat(fd, &locked) == 0 && ::lstat(path.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
           locked.st_ino == named.st_ino;
}

// Without inotify (a full watch table) the wait wakes this often instead.
constexpr int UnwatchedWakeMilliseconds = 100;

}  // namespace

FileLock::FileLock(std::string lockPath, std::chrono::milliseconds patience, unsigned permissions)
    : path_(std::move(lockPath)) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + patience;
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    for (;;) {
        if (fd_ < 0) {
            // Read-only is enough for flock, so a lock file another user made
            // in a shared folder still serves; never through a link.
            fd_ = ::open(path_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, permissions);
            if (fd_ < 0) {
                error_ = errno;
                break;
            }
            if (watch >= 0) ::inotify_add_watch(watch, path_.c_str(), IN_CLOSE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF);
        }
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            if (StillNamed(fd_, path_)) {
                held_ = true;
                break;
            }
            ::close(fd_);
            fd_ = -1;
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_ = errno;
            break;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd wake{watch, POLLIN, 0};
        const long long timeout = watch >= 0 ? left : std::min<long long>(left, UnwatchedWakeMilliseconds);
        ::poll(&wake, watch >= 0 ? 1 : 0, static_cast<int>(timeout));
        char events[4096];
        while (watch >= 0 && ::read(watch, events, sizeof events) > 0) {
        }
    }
    if (watch >= 0) ::close(watch);
    if (!held_ && fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

FileLock::~FileLock() {
    // Removed while still held, so no one can lock the old file after us.
    if (held_) ::unlink(path_.c_str());
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace kelvo
