// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/register_trouble.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace kelvo {
namespace {

// Pads to two digits, so 7 becomes "07"; snprintf cuts a longer number to fit the eight bytes.
std::string TwoDigits(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

// Troubles with a detail pass it on unchanged; those with an error number add strerror's words. No
// trouble gives no words.
std::string Cause(const RegisterTrouble& trouble, const std::string& path) {
    using Kind = RegisterTrouble::Kind;
    switch (trouble.kind) {
    case Kind::None: break;
    case Kind::LinkNotFollowed:
    case Kind::NoFolder:
    case Kind::NotReplaced: return trouble.detail;
    case Kind::Unreadable: return std::string("it cannot be read: ") + std::strerror(trouble.error);
    case Kind::NotPlainFile: return "it is not a plain file";
    case Kind::TooLarge: return "it is larger than any register file (over 1 MiB)";
    case Kind::NotRegisterFile: return "it is not a register file";
    case Kind::LockBusy: return "another program held its lock " + path + ".lock too long";
    case Kind::LockUnusable:
        return "its lock " + path + ".lock cannot be opened: " + std::strerror(trouble.error);
    }
    return {};
}

// How an operation that did not reach the file is named to the user.
std::string OperationWords(const RegisterOperation& operation) {
    using Kind = RegisterOperation::Kind;
    const std::string number = TwoDigits(operation.number);
    switch (operation.kind) {
    case Kind::SetValue: return "Sto " + number;
    case Kind::Add: return "St+ " + number;
    case Kind::Subtract: return "St- " + number;
    case Kind::Multiply: return "St* " + number;
    case Kind::Divide: return "St/ " + number;
    case Kind::ClearValues: return "ClrReg";
    case Kind::SetName: return "the name of " + number;
    case Kind::PutBackValue: return "the value put back in " + number;
    case Kind::PutBackName: return "the name put back in " + number;
    }
    return {};
}

}  // namespace

// There are three shapes: a refusal, whether or not it is the last save; a trouble that will be
// tried again; and the last save, which lists what did not reach the file.
std::string TroubleText(const RegisterTrouble& trouble, const std::string& path, bool last,
                        const std::vector<RegisterOperation>& unsaved) {
    const std::string cause = Cause(trouble, path);
    if (trouble.refusal()) return "The storage registers are not saved to " + path + ": " + cause + ". The file is left as it is.";
    std::string text = "The storage registers could not be saved to " + path + ": " + cause + ".";
    // Not the last save: the writer's thread tries again after its retry pause and at the end.
    if (!last) return text + " They are kept, and saved again in a moment and when the calculator closes.";
    text += " The register file was left as it was.";
    std::vector<std::string> named;
    // Words already named are skipped, so two Sto 03 and one St+ 03 give "Not saved: Sto 03, St+
    // 03."
    for (const RegisterOperation& operation : unsaved) {
        std::string words = OperationWords(operation);
        if (std::find(named.begin(), named.end(), words) == named.end()) named.push_back(std::move(words));
    }
    for (std::size_t i = 0; i < named.size(); ++i) text += (i == 0 ? " Not saved: " : ", ") + named[i];
    if (!named.empty()) text += ".";
    return text;
}

// KeptByOtherText(5), for example, gives "Register 05 was changed by another calculator; left as
// it is".
std::string KeptByOtherText(int number) {
    return "Register " + TwoDigits(number) + " was changed by another calculator; left as it is";
}

}  // namespace kelvo
