// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop click on a control that is not a button (the indicator boxes, the
// title line), read from the events an event filter sees.
#pragma once

class QEvent;
class QObject;

namespace kelvo {

// A click is the left button pressed over a control and released over the
// same control. It acts once: the second press of a double click adds
// nothing, a press released elsewhere or made with another button is no click.
class LeftClick {
public:
    // Takes one event of a watched control; true when it completes a click on it.
    bool Completes(QObject* watched, const QEvent* event);

private:
    const QObject* pressed_ = nullptr;  // the control the left button went down on
};

}  // namespace kelvo
