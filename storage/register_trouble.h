// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What went wrong with the register file, as one value, and the one place
// where it becomes words for the user.
#pragma once

#include "engine/register_entry.h"

#include <string>
#include <vector>

namespace kelvo {

struct RegisterTrouble {
    enum class Kind {
        None,
        // The file is left as it is, however often it is tried:
        LinkNotFollowed,  // detail: why the links in its place are not followed
        Unreadable,       // error: why it could not be read
        NotPlainFile,     // a folder, a FIFO, a device
        TooLarge,
        NotRegisterFile,
        // Tried again, as the cause may pass:
        NoFolder,         // detail: the folder that could not be made; error
        LockBusy,         // another program held the lock past the patience
        LockUnusable,     // error: no lock file could be opened in its place
        NotReplaced,      // detail: the step of the replace that failed
    };
    Kind kind = Kind::None;
    int error = 0;
    std::string detail;

    explicit operator bool() const { return kind != Kind::None; }
    // The file is not one to replace: trying again changes nothing.
    bool refusal() const { return kind >= Kind::LinkNotFollowed && kind <= Kind::NotRegisterFile; }
};

// The line for the note below the window, or standard error at the end
// (`last`), about the file at `path`. `unsaved`, at the end: what did not
// reach the file.
std::string TroubleText(const RegisterTrouble& trouble, const std::string& path, bool last,
                        const std::vector<RegisterOperation>& unsaved = {});

// A register an undo or redo left as another calculator changed it.
std::string KeptByOtherText(int number);

}  // namespace kelvo
