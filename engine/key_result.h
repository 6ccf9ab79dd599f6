// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What one key did beyond the state it left: the window hands its tape
// entries to the tape, its register changes to the register file, and what
// it completed to a listener.
#pragma once

#include "engine/calculator_state.h"
#include "engine/register_entry.h"
#include "engine/tape_entry.h"

#include <vector>

namespace kelvo {

// What a key completed that its state after it cannot tell: a Sto that
// stored into the register a Rcl left in the state looks the same as one
// taken back, and an undo that found nothing looks like a key that did
// nothing.
enum class Completed { Nothing, Store, Recall, Undo, Redo, NothingToUndo, NothingToRedo };

struct KeyResult {
    // Printed by the key, oldest first.
    std::vector<TapeEntry> tape;
    // What the key did to the registers, oldest first, for the register file.
    std::vector<RegisterOperation> registerChanges;
    Completed completed = Completed::Nothing;
    // A completed Sto: what it did with the register.
    StoreOperation storeOperation = StoreOperation::Set;
    // The register a completed Sto or Rcl reached.
    int registerNumber = -1;
};

}  // namespace kelvo
