// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/register_keeper.h"

#include "storage/file_lock.h"
#include "storage/own_links.h"

#include <algorithm>
#include <utility>

namespace kelvo {
namespace {

// A missing file may be made and a register file may be replaced, so neither is a trouble. Only an
// unreadable file carries an error number.
RegisterTrouble TroubleOf(const FileReading& reading) {
    using Verdict = FileReading::Verdict;
    using Kind = RegisterTrouble::Kind;
    switch (reading.verdict) {
    case Verdict::Missing:
    case Verdict::RegisterFile: return {};
    case Verdict::Unreadable: return {Kind::Unreadable, reading.error, {}};
    case Verdict::NotPlainFile: return {Kind::NotPlainFile, 0, {}};
    case Verdict::TooLarge: return {Kind::TooLarge, 0, {}};
    case Verdict::NotRegisterFile: return {Kind::NotRegisterFile, 0, {}};
    }
    // Reached only by a value outside the enumeration, which counts as no trouble.
    return {};
}

}  // namespace

RegisterKeeper::RegisterKeeper(RegisterFilePlace place, std::chrono::milliseconds lockPatience)
    : place_(std::move(place)), lockPatience_(lockPatience) {}

RegisterTable RegisterKeeper::Load() {
    const std::lock_guard guard(mutex_);
    // When the links cannot be followed, known_ stays as it is, the zero table at the start, and
    // only the trouble is recorded.
    const LinkTarget target = FollowOwnLinks(place_.path);
    if (!target.error.empty()) {
        loadTrouble_ = {RegisterTrouble::Kind::LinkNotFollowed, 0, target.error};
        return known_;
    }
    const FileReading reading = ReadRegisterFile(target.path);
    loadTrouble_ = TroubleOf(reading);
    // What a file that is no register file holds before its first damaged
    // record still shows; the file itself is never replaced.
    known_ = ParseRegisterFile(reading.bytes).table;
    // The identity remembered here lets TakeInNewerFile tell an unchanged file by a stat alone.
    knownIdentity_ = reading.identity;
    return known_;
}

std::optional<RegisterTable> RegisterKeeper::TakeInNewerFile() {
    // While Write holds the mutex, which it does only after it has the file's lock, this returns
    // at once instead of making a key wait.
    const std::unique_lock guard(mutex_, std::try_to_lock);
    if (!guard.owns_lock()) return std::nullopt;
    const LinkTarget target = FollowOwnLinks(place_.path);
    if (!target.error.empty() || IdentityOf(target.path) == knownIdentity_) return std::nullopt;
    const FileReading reading = ReadRegisterFile(target.path);
    // A file that cannot be read, or that is no register file, leaves known_ as it was, without a
    // word.
    if (reading.verdict != FileReading::Verdict::RegisterFile) return std::nullopt;
    known_ = ParseRegisterFile(reading.bytes).table;
    knownIdentity_ = reading.identity;
    return known_;
}

RegisterTable RegisterKeeper::View(const std::vector<RegisterOperation>& unwritten) {
    const std::lock_guard guard(mutex_);
    // The operations are applied to a copy, so known_ keeps what the file held.
    RegisterTable table = known_;
    for (const RegisterOperation& operation : unwritten) ApplyRegisterOperation(table, operation);
    return table;
}

WriteOutcome RegisterKeeper::Write(const std::vector<RegisterOperation>& operations, bool makeMissing) {
    using Kind = RegisterTrouble::Kind;
    WriteOutcome outcome;
    // The links are followed again on every write, so a link changed since Load is noticed.
    const LinkTarget target = FollowOwnLinks(place_.path);
    if (!target.error.empty()) {
        outcome.trouble = {Kind::LinkNotFollowed, 0, target.error};
        return outcome;
    }
    if (std::string folders = MakeOwnerOnlyFolders(place_); !folders.empty()) {
        outcome.trouble = {Kind::NoFolder, 0, std::move(folders)};
        return outcome;
    }
    // Used both for the lock file and for a register file made new.
    const unsigned newFilePermissions = place_.ownerOnly ? 0600 : 0666;
    const FileLock lock(target.path + ".lock", lockPatience_, newFilePermissions);
    if (!lock.held()) {
        // An error number means the lock file could not be opened; no error means another holder
        // kept it past lockPatience_.
        outcome.trouble = {lock.error() ? Kind::LockUnusable : Kind::LockBusy, lock.error(), {}};
        return outcome;
    }
    // The mutex is taken only after the file's lock, so View and TakeInNewerFile are not held up
    // for the whole patience.
    const std::lock_guard guard(mutex_);
    // The file is read again under the lock, so another calculator's write since the last read is
    // kept under these operations.
    const FileReading reading = ReadRegisterFile(target.path);
    if ((outcome.trouble = TroubleOf(reading))) return outcome;
    const bool missing = reading.verdict == FileReading::Verdict::Missing;
    const ParsedRegisterFile read = ParseRegisterFile(reading.bytes);
    RegisterTable table = read.table;
    for (const RegisterOperation& operation : operations) {
        // An operation that ApplyRegisterOperation turns down records its register once, in the
        // order first met.
        if (!ApplyRegisterOperation(table, operation) &&
            std::find(outcome.keptByOther.begin(), outcome.keptByOther.end(), operation.number) ==
                outcome.keptByOther.end())
            outcome.keptByOther.push_back(operation.number);
    }
    // A missing file is made when there is something to put in it or the
    // last save asks for it; any other is replaced only when its bytes change.
    const bool write = missing ? makeMissing || !operations.empty() : true;
    const std::string text = !write ? std::string()
                             : missing ? RegisterFileText(table)
                                       : PatchedRegisterFileText(reading.bytes, read, table);
    // When nothing changed the bytes, for example when every put-back was left to another
    // calculator, the file is not replaced.
    if (write && (missing || text != reading.bytes)) {
        if (std::string failed = ReplaceRegisterFile(target.path, text, newFilePermissions); !failed.empty()) {
            outcome.trouble = {Kind::NotReplaced, 0, std::move(failed)};
            // Nothing reached the file, so no register is reported as kept by another.
            outcome.keptByOther.clear();
            return outcome;
        }
    }
    known_ = table;
    // The identity is read after the replace, so this keeper's own write does not look newer to
    // TakeInNewerFile.
    knownIdentity_ = IdentityOf(target.path);
    return outcome;
}

}  // namespace kelvo
