// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's text kept compactly for a log of many thousand entries: one
// string for all of it and a few bytes of look for each entry, from which
// the log hands out each line's coloured and underlined runs.
#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

namespace kelvo {

// The text reads as the tape shows it: an empty first line, then one line
// per entry, lines separated by '\n'. Positions count characters of that
// text, so a line's start, a selection and a character all share one measure.
class TapeLog {
public:
    struct Look {
        int labelLength;  // the label prints in black, the rest in the number's colour
        bool negative;    // the number prints in red
        bool underlined;  // the whole entry is underlined
    };

    void Append(const QString& label, const QString& numberColumn, bool negative, bool underlined);
    void Clear();

    const QString& Text() const { return text_; }
    // Lines, counting the empty first one: never fewer than one.
    int Count() const { return static_cast<int>(entries_.size()) + 1; }
    int Start(int line) const;
    int End(int line) const;  // the position of the line's '\n', or the text's end
    QString LineText(int line) const { return text_.mid(Start(line), End(line) - Start(line)); }
    // The line holding position (a line's '\n' belongs to it).
    int LineOf(int position) const;
    // The look of the entry on line (from 1).
    Look LookOf(int line) const;
    // The line's runs of one look, from the line's start: the label in black,
    // the number column red when negative, both underlined if the entry is.
    // The screen, the printout, the PDF and a screen reader all read these.
    QList<QTextLayout::FormatRange> Runs(int line) const;

private:
    struct Entry {
        quint32 start;
        quint16 labelLength;
        bool negative;
        bool underlined;
    };
    QString text_;
    QList<Entry> entries_;
};

}  // namespace kelvo
