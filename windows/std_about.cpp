// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/std_about.h"

#include "windows/version_text.h"
#include "widgets/colours.h"
#include "widgets/design.h"
#include "widgets/labels.h"
#include "widgets/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace kelvo {
namespace {

// The dialog's labels wrap their text within their rectangle.
QLabel* AddTextLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect) {
    // Word wrap with top-left alignment lets a long text such as the description or disclaimer
    // fill its rectangle line by line from the top, instead of staying one line centred
    // vertically.
    QLabel* label = AddLabel(parent, name, text, rect);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A 32 x 32 picture of a white building with a purple door.
QPixmap BuildingIcon() {
    // The background is transparent, so only the drawn shapes show over the dialog. The roof is a
    // triangle from (3, 12) up to (16, 2) and down to (29, 12), and the body is the 22 x 18
    // rectangle under it.
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(3, 12), QPoint(16, 2), QPoint(29, 12)}));
    p.drawRect(5, 12, 22, 18);
    // The purple door sits in the middle of the body's bottom edge, and the two teal squares at x
    // 7 and x 21 are the windows.
    p.setBrush(QColor(128, 0, 128));
    p.drawRect(13, 19, 6, 11);
    p.setBrush(QColor(0, 128, 128));
    p.drawRect(7, 15, 4, 4);
    p.drawRect(21, 15, 4, 4);
    return icon;
}

// An etched separator: a grey line over a white one, one pixel lower. Its
// ends are points, not a rectangle's edges, so they go to the nearest pixel.
void AddEtchedLine(QWidget* parent, int leftTwips, int rightTwips, int yTwips) {
    // The three arrays are indexed together: entry 0 is the white line, 2 pixels high and 15 twips
    // lower and further right, and entry 1 is the grey line, 1 pixel high. The grey one is created
    // second, so it is stacked above the white one.
    const QColor colours[] = {Qt::white, QColor(128, 128, 128)};
    const int offsets[] = {15, 0};
    const int heights[] = {2, 1};
    for (int i = 0; i < 2; ++i) {
        auto* line = new QFrame(parent);
        line->setObjectName(QString("Line1%1").arg(i));
        const int left = RoundTwipsToPixels(leftTwips + offsets[i]);
        // The width is the rounded right end minus this line's own rounded left, so both lines end
        // on the same pixel column while the white one starts 15 twips further right.
        line->setGeometry(left, RoundTwipsToPixels(yTwips + offsets[i]), RoundTwipsToPixels(rightTwips) - left,
                          heights[i]);
        line->setAutoFillBackground(true);
        SetColours(*line, {{QPalette::Window, colours[i]}});
    }
}

}  // namespace

// The locator is kept so the System Info button uses whichever one the caller gave, by default the
// platform's.
StdAbout::StdAbout(QWidget* parent, SystemInfoLocator locate)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      locate_(std::move(locate)) {
    setObjectName("StdAbout");
    setWindowTitle(QString("About ") + ApplicationName);
    setFixedSize(TruncateTwipsToPixels(5730), TruncateTwipsToPixels(3555));
    setFont(DesignFont());

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    picIcon->setGeometry(TruncateTwipsToPixels(240, 240, 540, 540));
    picIcon->setPixmap(BuildingIcon());
    QLabel* title = AddTextLabel(this, "lblTitle", ApplicationName, TruncateTwipsToPixels(1050, 240, 3885, 480));
    QFont titleFont = title->font();
    // The title is one and a half times the dialog's design font: an 8 pt font becomes 12 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    title->setFont(titleFont);
    AddTextLabel(this, "lblVersion", VersionText(), TruncateTwipsToPixels(1050, 780, 3885, 225));
    AddTextLabel(this, "lblDescription", "App Description", TruncateTwipsToPixels(1050, 1125, 3885, 1170));
    AddEtchedLine(this, 90, 5654, 2445);
    AddTextLabel(this, "lblDisclaimer", "Warning: ...", TruncateTwipsToPixels(255, 2625, 3870, 825));

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setGeometry(TruncateTwipsToPixels(4245, 2625, 1260, 345));
    // As the default button, OK is also triggered by Enter, which accepts and closes the dialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* sysInfo = new QPushButton("&System Info...", this);
    sysInfo->setObjectName("cmdSysInfo");
    sysInfo->setGeometry(TruncateTwipsToPixels(4260, 3075, 1245, 345));
    // This dialog is passed as the parent, so any "unavailable" message box opens over it.
    connect(sysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(locate_, this); });
}

}  // namespace kelvo

#include "moc_std_about.cpp"
