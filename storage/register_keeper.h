// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one keeper of the register file: remembers what it read, applies this
// run's operations to the file as it is on disk at the time, under its lock,
// and never replaces what it could not read or what is not a register file.
#pragma once

#include "engine/register_entry.h"
#include "storage/register_file.h"
#include "storage/register_file_place.h"
#include "storage/register_trouble.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kelvo {

// How long a write waits for another calculator's write of the same file
// before it gives up for now; the file is never written without the lock.
inline constexpr std::chrono::milliseconds RegisterLockPatience{5000};

struct WriteOutcome {
    RegisterTrouble trouble;  // none: the file holds the operations
    // Registers where a put-back of undo or redo found another calculator's
    // change and left it, in order.
    std::vector<int> keptByOther;
};

class RegisterKeeper {
public:
    explicit RegisterKeeper(RegisterFilePlace place, std::chrono::milliseconds lockPatience = RegisterLockPatience);

    const std::string& Path() const { return place_.path; }
    std::chrono::milliseconds lockPatience() const { return lockPatience_; }

    // Reads the file: the registers to start with (names of NULs and zeros
    // where it gives none). Once only, before anything else.
    RegisterTable Load();
    // Why the file read at the start will not be replaced; none when it may be.
    const RegisterTrouble& LoadTrouble() const { return loadTrouble_; }

    // What another calculator wrote since this keeper last read or wrote the
    // file: the file's registers now, or nothing when it is unchanged (or a
    // write of this keeper is under way). A stat when nothing changed; never
    // waits for the lock.
    std::optional<RegisterTable> TakeInNewerFile();

    // Under the file's lock: reads the file as it is, applies the operations
    // in order and replaces the file when that changes its bytes, rewriting
    // only the fields that changed. Of two calculators, the one that writes
    // later has the last word on a field both changed. A missing file is
    // made when `makeMissing`, even without operations.
    WriteOutcome Write(const std::vector<RegisterOperation>& operations, bool makeMissing = false);

    // The registers the file held when last read or written, with the
    // operations not yet written applied as Write would apply them.
    RegisterTable View(const std::vector<RegisterOperation>& unwritten);

private:
    const RegisterFilePlace place_;
    const std::chrono::milliseconds lockPatience_;
    RegisterTrouble loadTrouble_;
    std::mutex mutex_;  // what follows: a write runs on a thread of its own
    RegisterTable known_{};
    FileIdentity knownIdentity_;
};

}  // namespace kelvo
