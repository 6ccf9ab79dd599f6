// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/register_keeper.h"

#include "storage/file_lock.h"
#include "storage/own_links.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelvo {
namespace {

WallClock::time_point TimeOf(const timespec& at) {
    return WallClock::time_point(std::chrono::duration_cast<WallClock::duration>(
        std::chrono::seconds(at.tv_sec) + std::chrono::nanoseconds(at.tv_nsec)));
}

timespec TimespecOf(WallClock::time_point at) {
    const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
    return {static_cast<time_t>(since / 1000000000), static_cast<long>(since % 1000000000)};
}

// The new value of storage arithmetic; nothing when it fails, and the
// register then keeps its value, as the key itself would have.
std::optional<double> Arithmetic(RegisterChange::Kind kind, double value, double operand) {
    using Kind = RegisterChange::Kind;
    double result = value;
    if (kind == Kind::Add) result = value + operand;
    if (kind == Kind::Subtract) result = value - operand;
    if (kind == Kind::Multiply) result = value * operand;
    if (kind == Kind::Divide) result = value / operand;
    if (!std::isfinite(result)) return std::nullopt;
    return result;
}

std::string Padded(std::string name) {
    name.resize(RegisterNameLength, ' ');
    return name;
}

}  // namespace

RegisterKeeper::RegisterKeeper(RegisterFilePlace place, std::chrono::milliseconds lockPatience)
    : place_(std::move(place)), lockPatience_(lockPatience) {}

RegisterTable RegisterKeeper::Load() {
    const std::lock_guard guard(mutex_);
    const LinkTarget target = FollowOwnLinks(place_.path);
    if (!target.error.empty()) {
        loadRefusal_ = target.error;
        return known_;
    }
    const FileReading reading = ReadRegisterFile(target.path);
    if (!reading.mayReplace()) loadRefusal_ = reading.cause;
    ParseRegisterFileText(reading.bytes, known_);
    knownIdentity_ = reading.identity;
    return known_;
}

RegisterTable RegisterKeeper::TakeIn(const FileReading& reading) {
    // Registers the file does not reach (a file cut short) stay as known.
    RegisterTable table = known_;
    ParseRegisterFileText(reading.bytes, table);
    const WallClock::time_point writtenAt = TimeOf(reading.identity.modified);
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].value != known_[i].value || table[i].name != known_[i].name) changedElsewhereAt_[i] = writtenAt;
    }
    known_ = table;
    knownIdentity_ = reading.identity;
    return table;
}

std::optional<RegisterTable> RegisterKeeper::TakeInNewerFile() {
    const std::unique_lock guard(mutex_, std::try_to_lock);
    if (!guard.owns_lock()) return std::nullopt;
    const LinkTarget target = FollowOwnLinks(place_.path);
    if (!target.error.empty() || IdentityOf(target.path) == knownIdentity_) return std::nullopt;
    const FileReading reading = ReadRegisterFile(target.path);
    if (reading.verdict != FileReading::Verdict::RegisterFile) return std::nullopt;
    return TakeIn(reading);
}

void RegisterKeeper::Apply(RegisterTable& table, const std::vector<StampedChange>& changes) const {
    using Kind = RegisterChange::Kind;
    for (const StampedChange& stamped : changes) {
        const RegisterChange& change = stamped.change;
        if (change.number < 0 || change.number >= static_cast<int>(RegisterCount)) continue;
        const auto number = static_cast<std::size_t>(change.number);
        RegisterEntry& entry = table[number];
        // Another calculator's later change to the register outranks a
        // setting made before it; arithmetic adds to whatever is there.
        const bool overtaken = changedElsewhereAt_[number] > stamped.madeAt;
        if (change.kind == Kind::Set) {
            if (!overtaken) entry.value = change.operand;
        } else if (change.kind == Kind::Rename) {
            if (!overtaken) entry.name = Padded(change.name);
        } else if (const auto value = Arithmetic(change.kind, entry.value, change.operand)) {
            entry.value = *value;
        }
    }
}

RegisterTable RegisterKeeper::View(const std::vector<StampedChange>& unwritten) {
    const std::lock_guard guard(mutex_);
    RegisterTable table = known_;
    Apply(table, unwritten);
    return table;
}

WriteOutcome RegisterKeeper::Write(const std::vector<StampedChange>& changes) {
    WriteOutcome outcome;
    const LinkTarget target = FollowOwnLinks(place_.path);
    if (!target.error.empty()) {
        outcome.refused = true;
        outcome.trouble = target.error;
        return outcome;
    }
    if (std::string folders = MakeOwnerOnlyFolders(place_); !folders.empty()) {
        outcome.trouble = std::move(folders);
        return outcome;
    }
    const unsigned newFilePermissions = place_.ownerOnly ? 0600 : 0666;
    const FileLock lock(target.path + ".lock", lockPatience_, newFilePermissions);
    const std::lock_guard guard(mutex_);

    const FileReading reading = ReadRegisterFile(target.path);
    if (!reading.mayReplace()) {
        outcome.refused = true;
        outcome.trouble = reading.cause;
        return outcome;
    }
    // Without changes there is only a missing file to make or a file cut
    // short to complete; a whole one is left exactly as it is.
    const bool missing = reading.verdict == FileReading::Verdict::Missing;
    RegisterTable whole{};
    if (changes.empty() && !missing && ParseRegisterFileText(reading.bytes, whole) == RegisterCount) {
        outcome.written = true;
        return outcome;
    }
    RegisterTable table = missing ? known_ : TakeIn(reading);
    Apply(table, changes);
    const std::string text = RegisterFileText(table);
    if (missing || text != reading.bytes) {
        // The file's time is when its newest change was made, not when it
        // was written: what another calculator compares its own changes with.
        std::optional<timespec> newest;
        if (!changes.empty()) {
            WallClock::time_point latest = changes.front().madeAt;
            for (const StampedChange& change : changes) latest = std::max(latest, change.madeAt);
            newest = TimespecOf(latest);
        }
        outcome.trouble = ReplaceRegisterFile(target.path, text, newFilePermissions, newest ? &*newest : nullptr);
        if (!outcome.trouble.empty()) return outcome;
    }
    known_ = table;
    knownIdentity_ = IdentityOf(target.path);
    outcome.written = true;
    if (!lock.held())
        outcome.warning = "another program held " + target.path + ".lock too long, so they were saved without it";
    return outcome;
}

}  // namespace kelvo
