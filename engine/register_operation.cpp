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
        for (RegisterEntry& entry : table) entry.Value = 0;
        return true;
    }
    if (operation.number < 0 || operation.number >= static_cast<int>(RegisterCount)) return true;
    RegisterEntry& entry = table[static_cast<std::size_t>(operation.number)];
    double result = entry.Value;
    switch (operation.kind) {
    case Kind::SetValue: result = operation.value; break;
    case Kind::Add: result = entry.Value + operation.value; break;
    case Kind::Subtract: result = entry.Value - operation.value; break;
    case Kind::Multiply: result = entry.Value * operation.value; break;
    case Kind::Divide: result = entry.Value / operation.value; break;
    case Kind::SetName: entry.Name = operation.name; return true;
    case Kind::PutBackValue:
        if (!SameStoredValue(entry.Value, operation.expectedValue)) return false;
        result = operation.value;
        break;
    case Kind::PutBackName:
        if (entry.Name != operation.expectedName) return false;
        entry.Name = operation.name;
        return true;
    case Kind::ClearValues: break;
    }
    if (std::isfinite(result)) entry.Value = result;
    return true;
}

}  // namespace kelvo
