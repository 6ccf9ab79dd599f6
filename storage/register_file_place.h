// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the register file lives: the current folder by default, the user's
// data folder when the desktop entry asks for it, or any file named.
#pragma once

#include "storage/register_file.h"

#include <optional>
#include <string>

namespace kelvo {

struct RegisterFilePlace {
    std::string path = RegisterFileName;
    // In the data folder the folder is made on the first save, and the folder
    // and the file are readable and writable by their owner only.
    bool ownerOnly = false;
};

// The data folder's register file, $XDG_DATA_HOME/kelvos-calculator/CalcRegs.CARE,
// with ~/.local/share for a data home that is unset, empty or relative. The
// home is $HOME, or the account's home when HOME is unset, empty or relative.
// Nothing when none of them gives an absolute folder.
std::optional<std::string> DataFolderRegisterPath(const char* xdgDataHome, const char* home,
                                                  const char* accountHome);

// The home folder of the account running the program, from the password
// database; empty when the account has none.
std::string AccountHome();

// Makes the missing folders on the way to an owner-only place's file, each
// readable and writable by the owner alone. Empty, or why one could not be made.
std::string MakeOwnerOnlyFolders(const RegisterFilePlace& place);

// The place for the command line's choice: a named file, the data folder, or
// the current folder when neither is asked for (or no data folder is known).
RegisterFilePlace ChooseRegisterFilePlace(const std::optional<std::string>& namedFile, bool inDataFolder,
                                          const char* xdgDataHome, const char* home, const char* accountHome);

}  // namespace kelvo
