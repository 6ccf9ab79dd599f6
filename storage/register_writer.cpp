// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/register_writer.h"

#include <algorithm>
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
    if (!keeper_.LoadRefusal().empty()) {
        std::unique_lock lock(mutex_);
        Tell(lock, "The storage registers are not saved to " + Path() + ": " + keeper_.LoadRefusal() +
                       ". The file is left as it is.",
             false);
    }
    return table;
}

void RegisterWriter::SetListener(Listener listener) {
    const std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

void RegisterWriter::Add(const std::vector<RegisterChange>& changes) {
    if (changes.empty()) return;
    const WallClock::time_point now = WallClock::now();
    {
        const std::lock_guard lock(mutex_);
        if (finishing_) return;
        for (const RegisterChange& change : changes) pending_.push_back({change, now});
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
    // A write that keeps failing is not waited for: its trouble is told.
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

void RegisterWriter::Tell(std::unique_lock<std::mutex>&, const std::string& text, bool last) {
    if (!told_.insert(text).second) return;
    if (!last && listener_.trouble)
        listener_.trouble(text);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

bool RegisterWriter::WriteOnce(std::unique_lock<std::mutex>& lock, bool last) {
    const std::vector<StampedChange> changes = pending_;
    inFlight_ = changes.size();
    lock.unlock();
    const WriteOutcome outcome = keeper_.Write(changes);
    lock.lock();
    if (!outcome.written) {
        inFlight_ = 0;
        failing_ = true;
        if (outcome.refused)
            Tell(lock, "The storage registers are not saved to " + Path() + ": " + outcome.trouble +
                           ". The file is left as it is.",
                 last);
        else if (last)
            Tell(lock, "The storage registers could not be saved to " + Path() + ": " + outcome.trouble +
                           ". The register file was left as it was.",
                 last);
        else
            Tell(lock, "The storage registers could not be saved to " + Path() + ": " + outcome.trouble +
                           ". They are kept, and saved again in a moment and when the calculator closes.",
                 last);
        return false;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(inFlight_));
    inFlight_ = 0;
    failing_ = false;
    told_.clear();
    if (!outcome.warning.empty())
        Tell(lock, "The storage registers were saved to " + Path() + ", but " + outcome.warning + ".", last);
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
        if (WriteOnce(lock, false)) {
            nextWrite_ = std::chrono::steady_clock::now() + WriteInterval;
            retry_ = FirstRetry;
        } else {
            nextWrite_ = std::chrono::steady_clock::now() + retry_;
            retry_ = std::min(retry_ * 2, LongestRetry);
        }
        wake_.notify_all();
    }
    // The last save also makes a missing file, so the first run leaves one.
    WriteOnce(lock, true);
    finished_ = true;
    wake_.notify_all();
}

}  // namespace kelvo
