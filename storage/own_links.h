// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a path finally leads when the symbolic links in its place are the
// user's own: the register file may live elsewhere, reached through a link.
#pragma once

#include <string>

namespace kelvo {

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string DirectoryOf(const std::string& path);

struct LinkTarget {
    std::string path;   // the file the links finally name; may not exist yet
    std::string error;  // why the links are not followed; empty when they are
};

// Follows a chain of symbolic links in the path's place, each owned by the
// running user or by root, to the name at its end (a missing one included).
// A link owned by anyone else, or a chain too long to be a real one, is not
// followed: a file written through it could be anyone's.
LinkTarget FollowOwnLinks(const std::string& path);

}  // namespace kelvo
