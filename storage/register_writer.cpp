// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/register_writer.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace kelvo {
namespace {

RegisterWriter* finishedAtExit = nullptr;

}  // namespace

RegisterWriter::RegisterWriter(RegisterFilePlace place, std::chrono::milliseconds lockPatience)
    : keeper_(std::move(place), lockPatience), thread_([this] { Run(); }) {}

RegisterWriter::~RegisterWriter() {
    if (finishedAtExit == this) finishedAtExit = nullptr;
    Finish();
}

void RegisterWriter::FinishAtExit() {
    [[maybe_unused]] static const int registered = std::atexit([] {
        if (finishedAtExit) finishedAtExit->Finish();
    });
    finishedAtExit = this;
}

RegisterTable RegisterWriter::Load() {
    const RegisterTable table = keeper_.Load();
    if (keeper_.LoadTrouble()) {
        const std::lock_guard lock(mutex_);
        const std::string text = TroubleText(keeper_.LoadTrouble(), Path(), false);
        told_.insert(text);
        Tell(text, false);
    }
    return table;
}

void RegisterWriter::SetListener(Listener listener) {
    const std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void RegisterWriter::Add(const std::vector<RegisterOperation>& operations) {
    if (operations.empty()) return;
    {
        const std::lock_guard lock(mutex_);
        if (finishing_) return;
        pending_.insert(pending_.end(), operations.begin(), operations.end());
    }
    wake_.notify_all();
}

std::optional<RegisterTable> RegisterWriter::TakeInOtherWrites() {
    if (!keeper_.TakeInNewerFile()) return std::nullopt;
    return View();
}

RegisterTable RegisterWriter::View() {
    const std::lock_guard lock(mutex_);
    return keeper_.View(pending_);
}

void RegisterWriter::Flush() {
    std::unique_lock lock(mutex_);
    nextWrite_ = {};
    failing_ = false;
    wake_.notify_all();
    // A write that hangs (a stalled disk) is not waited for past the lock's
    // patience and a second: the session is told, whatever the disk does.
    wake_.wait_for(lock, keeper_.lockPatience() + std::chrono::seconds(1),
                   [this] { return pending_.empty() || failing_ || finished_; });
}

void RegisterWriter::Finish() {
    {
        const std::lock_guard lock(mutex_);
        if (finishing_) return;
        finishing_ = true;
        // From here on, news goes to standard error: the windows are ending.
        listener_ = {};
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

// Called with the mutex held.
void RegisterWriter::Tell(const std::string& text, bool last) {
    if (!last && listener_.told)
        listener_.told(text);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

bool RegisterWriter::WriteOnce(std::unique_lock<std::mutex>& lock, bool last) {
    const std::vector<RegisterOperation> operations = pending_;
    inFlight_ = operations.size();
    lock.unlock();
    const WriteOutcome outcome = keeper_.Write(operations, last);
    lock.lock();
    if (outcome.trouble) {
        inFlight_ = 0;
        failing_ = true;
        // Each cause once; a last save that fails always says what it could
        // not save, a file left alone is not told of again.
        const bool news = told_.insert(TroubleText(outcome.trouble, Path(), false)).second;
        if (news || (last && !outcome.trouble.refusal())) Tell(TroubleText(outcome.trouble, Path(), last, pending_), last);
        return false;
    }
    // Only what this write carried: keys pressed while it ran are still to go.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(inFlight_));
    inFlight_ = 0;
    failing_ = false;
    told_.clear();
    for (const int number : outcome.keptByOther) Tell(KeptByOtherText(number), last);
    if (!last && listener_.written) listener_.written();
    return true;
}

void RegisterWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        while (!finishing_ && (pending_.empty() || std::chrono::steady_clock::now() < nextWrite_)) {
            if (pending_.empty())
                wake_.wait(lock);
            else
                wake_.wait_until(lock, nextWrite_);
        }
        if (finishing_) break;
        const bool written = WriteOnce(lock, false);
        nextWrite_ = std::chrono::steady_clock::now() + (written ? WriteInterval : RetryInterval);
        wake_.notify_all();
    }
    // The last save also makes a missing file, so the first run leaves one.
    WriteOnce(lock, true);
    finished_ = true;
    wake_.notify_all();
}

}  // namespace kelvo
