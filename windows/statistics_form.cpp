// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/statistics_form.h"

#include "widgets/accessible_roles.h"
#include "widgets/colours.h"
#include "widgets/design.h"
#include "widgets/background_drag.h"
#include "widgets/image_button.h"
#include "widgets/labels.h"
#include "widgets/shown_to_readers.h"
#include "widgets/twips.h"
#include "widgets/window_keys.h"
#include "assets/key_faces.h"
#include "engine/key_table.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

namespace kelvo {
namespace {

const char* const CaptionProperty = "kelvoCaption";

// The name a screen reader reads a value field by: its caption and value
// together ("Total 5"). Names change only while the window shows: a reader
// that hears of a control in a hidden window keeps it as not showing.
void NameValue(QLabel* label) {
    const QString name = QString("%1 %2").arg(label->property(CaptionProperty).toString(), label->text());
    if (label->accessibleName() != name) label->setAccessibleName(name);
}

// A value field: opaque, in the platform's own control colours.
QLabel* AddValueLabel(QWidget* parent, const char* name, const char* caption, int topTwips) {
    QLabel* label = AddLabel(parent, name, "0", TruncateTwipsToPixels(945, topTwips, 2640, 225));
    label->setProperty(CaptionProperty, QString(caption));
    NameValue(label);
    const QPalette system = QGuiApplication::palette();
    SetColours(*label, {{QPalette::Window, system.color(QPalette::Button)},
                        {QPalette::WindowText, system.color(QPalette::ButtonText)}});
    label->setAutoFillBackground(true);
    label->setFocusPolicy(Qt::TabFocus);  // Tab reads the values one by one
    return label;
}

}  // namespace

StatisticsForm::StatisticsForm(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("StatisticsForm");
    setWindowTitle("Statistics Results");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TruncateTwipsToPixels(5265), TruncateTwipsToPixels(3840));
    // Only the bare background drags; a press on a label is the label's own.
    new BackgroundDrag(*this);
    setFont(DesignFont());
    setAutoFillBackground(true);
    SetColours(*this, {{QPalette::Window, QColor(128, 64, 64)}});

    QLabel* title = AddLabel(this, "Label5", "Statistics", TruncateTwipsToPixels(945, 105, 1275, 330));
    QFont titleFont(SerifFace);
    titleFont.setPointSizeF(13.5);
    titleFont.setBold(true);
    title->setFont(titleFont);
    SetColours(*title, {{QPalette::WindowText, QColor(255, 192, 128)}});
    const char* names[] = {"Label1", "Label2", "Label3", "Label4"};
    const char* captions[] = {"Total:", "Count:", "Average:", "Std Dev:"};
    const int widths[] = {540, 540, 645, 750};
    for (int i = 0; i < 4; ++i) {
        QLabel* label =
            AddLabel(this, names[i], captions[i], TruncateTwipsToPixels(105, 525 + 315 * i, widths[i], 225));
        SetColours(*label, {{QPalette::WindowText, Qt::white}});
        HideFromAssistiveTools(label);  // the value fields carry their captions
    }

    totalValue_ = AddValueLabel(this, "STotalLbl", "Total", 525);
    countValue_ = AddValueLabel(this, "SItemsLbl", "Count", 840);
    averageValue_ = AddValueLabel(this, "SAvgLbl", "Average", 1155);
    AddValueLabel(this, "SSDevLbl", "Standard deviation", 1470);  // there is no deviation to show: it keeps "0"

    auto* okay = new ImageButton(KeyFace("ok"), this);
    okay->setObjectName("OKayBtn");
    okay->setAccessibleName("OK");
    okay->move(TruncateTwipsToPixels(105), TruncateTwipsToPixels(1785));
    okay->setFocusPolicy(Qt::TabFocus);
    connect(okay, &ImageButton::clicked, this, &QWidget::close);
    new WindowKeys(*this, [this] { close(); });

    setMask(ShapeStatisticsWindow());
}

void StatisticsForm::showEvent(QShowEvent* event) {
    for (QLabel* value : {totalValue_, countValue_, averageValue_}) NameValue(value);
    totalValue_->setFocus();
    TellReadersShown(*this);
    QWidget::showEvent(event);
}

void StatisticsForm::keyPressEvent(QKeyEvent* event) {
    const QString named = QKeySequence(event->keyCombination()).toString(QKeySequence::PortableText);
    const KeyRow* key = FindPressedKey(named.toStdString());
    if (key && key->key == Key::Statistics) {
        emit statisticsKeyPressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StatisticsForm::ShowValues(const QString& total, const QString& count, const QString& average) {
    totalValue_->setText(total);
    countValue_->setText(count);
    averageValue_->setText(average);
    if (isVisible())
        for (QLabel* value : {totalValue_, countValue_, averageValue_}) NameValue(value);
}

QRegion StatisticsForm::ShapeStatisticsWindow() const {
    return RoundRectRegion({5, 0, 258, 153, 15});
}

}  // namespace kelvo

#include "moc_statistics_form.cpp"
