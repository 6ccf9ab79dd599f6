// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one keeper of the register file: remembers what it read, writes this
// run's changes into the file as it is on disk at the time, and never
// replaces what it could not read or what is not a register file.
#pragma once

#include "engine/register_entry.h"
#include "storage/register_file.h"
#include "storage/register_file_place.h"

#include <array>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kelvo {

using WallClock = std::chrono::system_clock;

// A change and when the key made it: of two calculators' changes to one
// register, the one made later is kept.
struct StampedChange {
    RegisterChange change;
    WallClock::time_point madeAt;
};

// How long a write waits for another calculator's write of the same file
// before it goes ahead unguarded rather than lose its changes.
inline constexpr std::chrono::milliseconds RegisterLockPatience{5000};

struct WriteOutcome {
    bool written = false;  // the file holds the changes (or there was nothing to write)
    bool refused = false;  // the file is not one to replace: it was left alone
    std::string trouble;   // why it was not written, for the user
    std::string warning;   // written, but something the user should hear of
};

class RegisterKeeper {
public:
    explicit RegisterKeeper(RegisterFilePlace place, std::chrono::milliseconds lockPatience = RegisterLockPatience);

    const std::string& Path() const { return place_.path; }
    std::chrono::milliseconds lockPatience() const { return lockPatience_; }

    // Reads the file: the registers to start with (names of NULs and zeros
    // where it gives none). Once only, before anything else.
    RegisterTable Load();
    // Why the file read at the start will not be replaced; empty when it may be.
    const std::string& LoadRefusal() const { return loadRefusal_; }

    // What another calculator wrote since this keeper last read or wrote the
    // file: the file's registers now, or nothing when it is unchanged (or a
    // write of this keeper is under way, which reads it anyway). A stat when
    // nothing changed; never waits for the lock.
    std::optional<RegisterTable> TakeInNewerFile();

    // Writes the changes into the file as it is now, under its lock: values
    // set, storage arithmetic on the file's value, names renamed; everything
    // else stays as the file has it. A value set or a name given is not
    // written over another calculator's write of that register that carried
    // a newer change: the file's time is that of its newest change. Without changes, writes only
    // to make a missing file or to complete one cut short.
    WriteOutcome Write(const std::vector<StampedChange>& changes);

    // The registers the file held when last read or written, with changes
    // not yet written applied as Write would apply them.
    RegisterTable View(const std::vector<StampedChange>& unwritten);

private:
    // Takes in the file's registers, noting which another calculator changed.
    RegisterTable TakeIn(const FileReading& reading);
    void Apply(RegisterTable& table, const std::vector<StampedChange>& changes) const;

    const RegisterFilePlace place_;
    const std::chrono::milliseconds lockPatience_;
    std::string loadRefusal_;
    std::mutex mutex_;  // what follows: a write runs on a thread of its own
    RegisterTable known_{};
    FileIdentity knownIdentity_;
    // When another calculator's write last changed each register.
    std::array<WallClock::time_point, RegisterCount> changedElsewhereAt_{};
};

}  // namespace kelvo
