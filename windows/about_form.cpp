// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/about_form.h"

#include "widgets/design.h"
#include "windows/about_picture.h"
#include "widgets/background_drag.h"
#include "widgets/image_button.h"
#include "widgets/window_keys.h"
#include "assets/key_faces.h"
#include "windows/version_text.h"

#include <QLabel>

namespace kelvo {

AboutForm::AboutForm(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("AboutForm");
    setWindowTitle(QString("About ") + ApplicationName);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(402, 287);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(128, 64, 64));
    setPalette(palette);

    KelvoImg = new QLabel(this);
    KelvoImg->setObjectName("KelvoImg");
    KelvoImg->setGeometry(0, 0, 341, 245);
    // Drawn at the screen's device pixels, not enlarged from a smaller
    // picture, so it is as sharp as the text beside it at any scale.
    const qreal ratio = devicePixelRatioF();
    QPixmap picture = QPixmap::fromImage(DrawAboutPicture(KelvoImg->size() * ratio));
    picture.setDevicePixelRatio(ratio);
    KelvoImg->setPixmap(picture);
    // The background and the picture drag; the version text and OK do not.
    (new BackgroundDrag(*this))->addHandle(KelvoImg);

    auto* okay = new ImageButton(KeyFace("ok"), this);
    okay->setObjectName("OKayBtn");
    okay->setAccessibleName("OK");
    okay->move(14, 70);
    okay->setFocusPolicy(Qt::TabFocus);
    okay->setFocus();  // the one control: Enter or Escape closes the window
    connect(okay, &ImageButton::clicked, this, &QWidget::close);
    new WindowKeys(*this, [this] { close(); });

    auto* version = new QLabel(VersionText(), this);
    version->setObjectName("lblVersion");
    version->setGeometry(189, 210, 141, 29);
    QFont font(SansFace);
    font.setPointSizeF(15.75);
    font.setItalic(true);
    version->setFont(font);
    QPalette versionPalette = version->palette();
    versionPalette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    version->setPalette(versionPalette);

    setMask(ShapeAboutWindow(1.0, 1.0, 0, 0));
}

QRegion AboutForm::ShapeAboutWindow(double ScaleX, double ScaleY, int OffsetX, int OffsetY) const {
    return RoundRectRegion({5, 0, 340, 240, 50}, ScaleX, ScaleY, OffsetX, OffsetY);
}

}  // namespace kelvo
