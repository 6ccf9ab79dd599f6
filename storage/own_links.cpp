// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Link resolution with lstat and readlink, one link at a time, so that each
// link's owner is checked before it is followed.
#include "storage/own_links.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvo {
namespace {

// Far more than a real chain needs, and within what the kernel follows itself.
constexpr int LinkLimit = 16;

}  // namespace

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

LinkTarget FollowOwnLinks(const std::string& path) {
    std::string current = path;
    for (int links = 0; links <= LinkLimit; ++links) {
        struct stat info {};
        // Anything but a link (a missing name included) is where the chain
        // ends; a name that cannot be looked at fails later, when it is used.
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return {current, {}};
        if (info.st_uid != ::geteuid() && info.st_uid != 0)
            return {{}, current + " is a symbolic link owned by another user, so the registers are not written "
                                  "through it"};
        std::string target(4096, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0) return {{}, "cannot read the symbolic link " + current + ": " + std::strerror(errno)};
        if (static_cast<std::size_t>(length) >= target.size()) return {{}, "the symbolic link " + current + " is too long"};
        target.resize(static_cast<std::size_t>(length));
        current = !target.empty() && target.front() == '/' ? target : DirectoryOf(current) + "/" + target;
    }
    return {{}, "too many symbolic links lead from " + path};
}

}  // namespace kelvo
