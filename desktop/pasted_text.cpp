// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/pasted_text.h"

#include "engine/pasted_number.h"
#include "desktop/x_selection.h"

#include <QGuiApplication>

#include <cstdint>
#include <utility>

namespace kelvo {
namespace {

// A local owner answers in milliseconds; one that has not answered by
// now is hung, and the window must not wait for it.
constexpr std::chrono::milliseconds AnswerTime{500};

std::optional<std::string> WithinLimit(std::string text) {
    if (text.size() > PastedTextLimit) return std::nullopt;
    return text;
}

// The owner of the clipboard or of the selection that last let the answer
// time pass, until the clipboard changes hands (Qt hears of every new owner,
// the same program's again too): a held Ctrl+V against a hung owner would
// otherwise wait half a second per press.
std::uint32_t& SilentOwner(QClipboard::Mode mode) {
    static std::uint32_t owners[2] = {};
    static const QMetaObject::Connection forgetting =
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, [](QClipboard::Mode changed) {
            if (changed == QClipboard::Clipboard || changed == QClipboard::Selection) owners[changed] = 0;
        });
    return owners[mode == QClipboard::Selection ? 1 : 0];
}

}  // namespace

std::optional<std::string> ReadPastedText(QClipboard::Mode mode) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // A text this program put there is at hand; asking over the wire for it
    // would wait on this very thread to answer.
    const bool ours = mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    // Elsewhere than on X the platform's own reader is all there is.
    if (ours || QGuiApplication::platformName() != QLatin1String("xcb"))
        return WithinLimit(clipboard->text(mode).toStdString());
    // The program's X connection is Qt's, opened on $DISPLAY: no other
    // display is ever passed to it.
    std::uint32_t& silentOwner = SilentOwner(mode);
    XSelectionRead read = ReadXSelectionText(mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD",
                                             PastedTextLimit, AnswerTime, silentOwner);
    silentOwner = read.ownerSilent ? read.owner : 0;
    return std::move(read.text);
}

}  // namespace kelvo
