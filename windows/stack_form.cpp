// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/stack_form.h"

#include "widgets/accessible_roles.h"
#include "widgets/colours.h"
#include "widgets/design.h"
#include "widgets/labels.h"
#include "widgets/shown_to_readers.h"
#include "widgets/twips.h"
#include "widgets/window_keys.h"

#include <QLabel>

namespace kelvo {
namespace {

// Every label of the window is one line high.
QLabel* AddLine(QWidget* parent, const char* name, const QString& caption, int leftTwips, int topTwips,
                int widthTwips) {
    return AddLabel(parent, name, caption, TruncateTwipsToPixels(leftTwips, topTwips, widthTwips, 225));
}

}  // namespace

StackForm::StackForm(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("StackForm");
    setWindowTitle("Stack");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TruncateTwipsToPixels(3315), TruncateTwipsToPixels(2190));
    setFont(DesignFont());
    setAutoFillBackground(true);
    SetColours(*this, {{QPalette::Window, QColor(255, 192, 128)}, {QPalette::WindowText, Qt::black}});

    const char* names[] = {"Label1", "Label2", "Label3", "Label4"};
    for (int i = 0; i < 4; ++i) {
        const int top = 105 + 420 * i;
        HideFromAssistiveTools(AddLine(this, names[i], Captions[i], 315, top, 225));
        stackValues_[static_cast<std::size_t>(i)] =
            AddLine(this, qPrintable(QString("STLbl%1").arg(i)), "T(0)", 735, top, 2430);
    }
    HideFromAssistiveTools(AddLine(this, "Label5", Captions[4], 105, 1785, 540));
    lastXValue_ = AddLine(this, "LastXLbl", "Label1", 735, 1785, 2430);
    // Named from the start, so a value written while the window is hidden
    // changes no name (a label without one is named by its text).
    for (std::size_t i = 0; i < 5; ++i) ValueLabel(i)->setAccessibleName(Captions[i]);
    // Tab reads the values one by one; Escape closes the window as its close box does.
    for (QLabel* value : {stackValues_[0], stackValues_[1], stackValues_[2], stackValues_[3], lastXValue_})
        value->setFocusPolicy(Qt::TabFocus);
    new WindowKeys(*this, [this] { close(); });
}

void StackForm::showEvent(QShowEvent* event) {
    NameValues();
    stackValues_[0]->setFocus();
    TellReadersShown(*this);
    QWidget::showEvent(event);
}

QLabel* StackForm::ValueLabel(std::size_t index) const { return index < 4 ? stackValues_[index] : lastXValue_; }

void StackForm::ShowValues(const QString& x, const QString& y, const QString& z, const QString& t,
                          const QString& lastX) {
    const QString values[] = {x, y, z, t, lastX};
    for (std::size_t i = 0; i < 5; ++i) ValueLabel(i)->setText(values[i]);
    if (isVisible()) NameValues();
}

// A screen reader reads each value with its register ("X 15"), so the
// captions beside the values are left out of its tree. Names change only
// while the window shows: a reader that hears of a control in a hidden
// window keeps it as not showing, and every key would send it five changes
// it has no use for.
void StackForm::NameValues() {
    for (std::size_t i = 0; i < 5; ++i) {
        QLabel* label = ValueLabel(i);
        const QString name = QString("%1 %2").arg(Captions[i], label->text());
        if (label->accessibleName() != name) label->setAccessibleName(name);
    }
}

}  // namespace kelvo

#include "moc_stack_form.cpp"
