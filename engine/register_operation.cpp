// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one meaning of a register operation, shared by the engine's undo and
// the register file's keeper, so both judge a put-back alike.
#include "engine/register_entry.h"

#include "engine/number_text.h"

#include <cmath>

namespace kelvo {

bool SameStoredValue(double a, double b) { return GeneralText(a) == GeneralText(b); }

bool ApplyRegisterOperation(RegisterTable& table, const RegisterOperation& operation) {
    using Kind = RegisterOperation::Kind;
    if (operation.kind == Kind::ClearValues) {
        for (RegisterEntry& entry : table) entry.value = 0;
        return true;
    }
    if (operation.number < 0 || operation.number >= static_cast<int>(RegisterCount)) return true;
    RegisterEntry& entry = table[static_cast<std::size_t>(operation.number)];
    double result = entry.value;
    switch (operation.kind) {
    case Kind::SetValue: result = operation.value; break;
    case Kind::Add: result = entry.value + operation.value; break;
    case Kind::Subtract: result = entry.value - operation.value; break;
    case Kind::Multiply: result = entry.value * operation.value; break;
    case Kind::Divide: result = entry.value / operation.value; break;
    case Kind::SetName: entry.name = operation.name; return true;
    case Kind::PutBackValue:
        if (!SameStoredValue(entry.value, operation.expectedValue)) return false;
        result = operation.value;
        break;
    case Kind::PutBackName:
        if (entry.name != operation.expectedName) return false;
        entry.name = operation.name;
        return true;
    case Kind::ClearValues: break;
    }
    if (std::isfinite(result)) entry.value = result;
    return true;
}

}  // namespace kelvo
