// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/about_form.h"

#include "widgets/colours.h"
#include "widgets/design.h"
#include "windows/about_picture.h"
#include "widgets/background_drag.h"
#include "widgets/image_button.h"
#include "widgets/labels.h"
#include "widgets/twips.h"
#include "widgets/window_keys.h"
#include "assets/key_faces.h"
#include "windows/version_text.h"

#include <QLabel>

namespace kelvo {

AboutForm::AboutForm(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("AboutForm");
    setWindowTitle(QString("About ") + ApplicationName);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TruncateTwipsToPixels(6030), TruncateTwipsToPixels(4305));
    setAutoFillBackground(true);
    SetColours(*this, {{QPalette::Window, QColor(128, 64, 64)}});

    QLabel* pictureLabel = AddLabel(this, "KelvoImg", QString(), TruncateTwipsToPixels(0, 0, 5115, 3675));
    // Drawn at the screen's device pixels, not enlarged from a smaller
    // picture, so it is as sharp as the text beside it at any scale.
    const qreal ratio = devicePixelRatioF();
    QPixmap picture = QPixmap::fromImage(DrawAboutPicture(pictureLabel->size() * ratio));
    picture.setDevicePixelRatio(ratio);
    pictureLabel->setPixmap(picture);
    // The background and the picture drag; the version text and OK do not.
    (new BackgroundDrag(*this))->addHandle(pictureLabel);

    auto* okay = new ImageButton(KeyFace("ok"), this);
    okay->setObjectName("OKayBtn");
    okay->setAccessibleName("OK");
    // The focus stays on OK, so a reader hears the version there.
    okay->setAccessibleDescription(VersionText());
    okay->move(TruncateTwipsToPixels(210), TruncateTwipsToPixels(1050));
    okay->setFocusPolicy(Qt::TabFocus);
    okay->setFocus();  // the one control: Enter or Escape closes the window
    connect(okay, &ImageButton::clicked, this, &QWidget::close);
    new WindowKeys(*this, [this] { close(); });

    QLabel* version = AddLabel(this, "lblVersion", VersionText(), TruncateTwipsToPixels(2835, 3150, 2115, 435));
    QFont font(SansFace);
    font.setPointSizeF(15.75);
    font.setItalic(true);
    version->setFont(font);
    SetColours(*version, {{QPalette::WindowText, QColor(255, 255, 0)}});

    setMask(ShapeAboutWindow());
}

QRegion AboutForm::ShapeAboutWindow() const {
    return RoundRectRegion({5, 0, 340, 240, 50});
}

}  // namespace kelvo

#include "moc_about_form.cpp"
