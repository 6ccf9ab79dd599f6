// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The states before the last steps, for undo, and the states undone, for
// redo, together never more than Depth: the history's memory is bounded by
// Depth copies of the state, however long the calculator runs.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace kelvo {

template <class State>
class UndoHistory {
public:
    static constexpr std::size_t Depth = 50;

    // A step left `before` behind: it can be undone, and what was undone
    // before it can no longer be redone.
    void Record(State before) {
        redo_.clear();
        undo_.push_back(std::move(before));
        if (undo_.size() > Depth) undo_.pop_front();
    }

    // The state to go back to, with `current` kept for a redo; nothing when
    // there is no step to undo.
    std::optional<State> Undo(State current) { return Move(undo_, redo_, std::move(current)); }
    std::optional<State> Redo(State current) { return Move(redo_, undo_, std::move(current)); }

    void Clear() {
        undo_.clear();
        redo_.clear();
    }

    // The step Undo (Redo) would go back over, or none; it stays in place.
    const State* NextUndo() const { return undo_.empty() ? nullptr : &undo_.back(); }
    const State* NextRedo() const { return redo_.empty() ? nullptr : &redo_.back(); }

private:
    static std::optional<State> Move(std::deque<State>& from, std::deque<State>& to, State current) {
        if (from.empty()) return std::nullopt;
        State back = std::move(from.back());
        from.pop_back();
        to.push_back(std::move(current));
        return back;
    }

    std::deque<State> undo_;
    std::deque<State> redo_;
};

}  // namespace kelvo
