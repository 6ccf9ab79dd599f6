// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the register operations the keys make, on a thread of its own, soon
// after each: a run that ends without its last save loses nothing older than
// about a second, no key waits for the disk or the lock, and a write that
// fails is tried again by itself until it succeeds or the run ends.
#pragma once

#include "storage/register_keeper.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace kelvo {

class RegisterWriter {
public:
    // No sooner than this after the write before it, so a burst of keys is
    // written about once a second; the first change after a quiet second is
    // written at once. A failed write is tried again after the longer pause.
    static constexpr std::chrono::milliseconds WriteInterval{1000};
    static constexpr std::chrono::milliseconds RetryInterval{2000};

    // Called on the writer's thread. `written` after each good write (View
    // then has what the file holds); `told` with a line for the user: a
    // trouble once for each cause until a write succeeds, and each register
    // an undo or redo left as another calculator changed it.
    struct Listener {
        std::function<void()> written;
        std::function<void(const std::string&)> told;
    };

    explicit RegisterWriter(RegisterFilePlace place, std::chrono::milliseconds lockPatience = RegisterLockPatience);
    // The last save, if Finish has not run.
    ~RegisterWriter();
    RegisterWriter(const RegisterWriter&) = delete;
    RegisterWriter& operator=(const RegisterWriter&) = delete;

    const std::string& Path() const { return keeper_.Path(); }

    // Reads the file once, at the start: the registers to begin with. A file
    // that will not be replaced is told to the listener set by then.
    RegisterTable Load();

    // Until Finish: where the writer's news goes. Without one (or after
    // Finish) it goes to standard error.
    void SetListener(Listener listener);

    // Operations a key made, to be written in the order made.
    void Add(const std::vector<RegisterOperation>& operations);

    // What another calculator wrote, with this run's unwritten operations on
    // top; nothing when the file is as last seen. Cheap enough for a key.
    std::optional<RegisterTable> TakeInOtherWrites();
    // The registers as the file held them when last read or written, with
    // this run's unwritten operations on top.
    RegisterTable View();

    // Writes what is unwritten now and waits for it (or for the write to
    // fail): for a session manager that asks before the session ends.
    void Flush();

    // The last save: writes what is unwritten (and makes a missing file),
    // then stops. Its news goes to standard error, naming what did not reach
    // the file. Runs once; safe from an exit handler, as it touches nothing
    // but the file and standard error.
    void Finish();
    // Has Finish run when the process ends by exit() from inside the event
    // loop, as Qt ends it when the X connection breaks: no destructor runs
    // then. The latest writer asked is the one finished.
    void FinishAtExit();

private:
    void Run();
    // Writes the pending operations once; true when the file holds them.
    bool WriteOnce(std::unique_lock<std::mutex>& lock, bool last);
    void Tell(const std::string& text, bool last);

    RegisterKeeper keeper_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<RegisterOperation> pending_;
    std::size_t inFlight_ = 0;  // how many of pending_ the write under way carries
    Listener listener_;
    std::set<std::string> told_;  // troubles told since the last good write
    std::chrono::steady_clock::time_point nextWrite_{};
    bool failing_ = false;
    bool finishing_ = false;
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace kelvo
