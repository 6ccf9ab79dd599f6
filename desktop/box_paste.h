// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text pasted, middle-clicked or dropped into the main window's text boxes:
// the rules of the calculator instead of a line editor's raw insertion.
#pragma once

#include <QClipboard>
#include <QHash>
#include <QObject>

#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QPoint;

namespace kelvo {

// What a text box makes of a text pasted, middle-clicked or dropped into it:
// a number for X, a text taken as if typed, or nothing at all.
enum class BoxPaste { IntoX, AsTyped, Refused };

// Watches the boxes' paste keys, middle clicks, context menus and drops. A
// text for X goes to `pasteIntoX`, which beeps on a text that is no number
// and says whether X took it; a text a box takes as typed is inserted as
// typing would; a box that refuses pasted text beeps and keeps its own.
class BoxPasteFilter : public QObject {
public:
    BoxPasteFilter(std::function<bool(const std::string&)> pasteIntoX, QObject* parent);

    void Watch(QLineEdit* box, BoxPaste rule);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hands a text that arrived for a box on by the box's rule; no text at
    // all (none, too long, or its owner silent) is refused. True when taken.
    bool Take(QLineEdit& box, BoxPaste rule, const std::optional<std::string>& text);
    void PasteFrom(QLineEdit& box, BoxPaste rule, QClipboard::Mode mode);
    void ShowMenu(QLineEdit& box, BoxPaste rule, const QPoint& globalPos);

    std::function<bool(const std::string&)> pasteIntoX_;
    QHash<const QObject*, BoxPaste> rules_;
};

}  // namespace kelvo
