// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/tape_log.h"

#include <algorithm>
#include <limits>

namespace kelvo {
namespace {

QTextLayout::FormatRange Run(int start, int length, const QColor& colour, bool underlined) {
    QTextLayout::FormatRange run;
    run.start = start;
    run.length = length;
    run.format.setForeground(colour);
    run.format.setFontUnderline(underlined);
    return run;
}

}  // namespace

void TapeLog::Append(const QString& label, const QString& numberColumn, bool negative, bool underlined) {
    text_ += '\n';
    // The label length is clamped to 65535 so it fits in 16 bits; any further label text is
    // coloured like the number column.
    const auto labelLength = static_cast<quint16>(std::min<qsizetype>(label.size(), std::numeric_limits<quint16>::max()));
    // The start is the index just after the new '\n': on an empty log the first entry starts at 1.
    entries_.append(Entry{static_cast<quint32>(text_.size()), labelLength, negative, underlined});
    text_ += label;
    text_ += numberColumn;
}

void TapeLog::Clear() {
    // Assigning fresh, empty objects also lets the old buffers go.
    text_ = QString();
    entries_ = QList<Entry>();
}

int TapeLog::Start(int line) const { return line <= 0 ? 0 : static_cast<int>(entries_.at(line - 1).start); }

int TapeLog::End(int line) const {
    // The next line's start minus one leaves out its leading '\n'. In "\nAB\nCD", End(1) is 4 − 1
    // = 3, and Start(1) is 1.
    return line + 1 < Count() ? Start(line + 1) - 1 : static_cast<int>(text_.size());
}

// The count of entries starting at or before the position is its line: position 3 in "\nAB\nCD"
// gives 1, and position 0 gives 0.
int TapeLog::LineOf(int position) const {
    const auto after = std::upper_bound(entries_.cbegin(), entries_.cend(), position,
                                        [](int p, const Entry& entry) { return p < static_cast<int>(entry.start); });
    return static_cast<int>(after - entries_.cbegin());
}

TapeLog::Look TapeLog::LookOf(int line) const {
    const Entry& entry = entries_.at(line - 1);
    return Look{entry.labelLength, entry.negative, entry.underlined};
}

QList<QTextLayout::FormatRange> TapeLog::Runs(int line) const {
    if (line <= 0) return {};
    const Look look = LookOf(line);
    const int length = End(line) - Start(line);
    // Clamping keeps the label run inside the line.
    const int label = std::min(look.labelLength, length);
    QList<QTextLayout::FormatRange> runs;
    if (label > 0) runs.append(Run(0, label, QColor(0, 0, 0), look.underlined));
    // The number run starts where the label ends and is red only for negative entries.
    if (length > label)
        runs.append(Run(label, length - label, look.negative ? QColor(255, 0, 0) : QColor(0, 0, 0), look.underlined));
    return runs;
}

}  // namespace kelvo
