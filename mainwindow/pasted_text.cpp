// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/pasted_text.h"

#include "engine/pasted_number.h"
#include "mainwindow/x_selection.h"

#include <QGuiApplication>

namespace kelvo {
namespace {

// A local owner answers in milliseconds; one that has not answered by
// now is hung, and the window must not wait for it.
constexpr std::chrono::milliseconds AnswerTime{500};

std::optional<std::string> WithinLimit(std::string text) {
    if (text.size() > PastedTextLimit) return std::nullopt;
    return text;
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
    return ReadXSelectionText(mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD", PastedTextLimit, AnswerTime);
}

}  // namespace kelvo
