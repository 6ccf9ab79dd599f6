// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/key_faces.h"

#include "face_pixels.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>

#include <cstring>

namespace kelvo {
namespace {

const StoredPicture* Find(const QString& id, int scale) {
    const QByteArray name = id.toLatin1();
    for (std::size_t i = 0; i < StoredPictureCount; ++i) {
        const StoredPicture& p = StoredPictures[i];
        if (p.scale == scale && std::strcmp(p.id, name.constData()) == 0) return &p;
    }
    return nullptr;
}

// The pixels stay where they are in the program: the pixmap only points at
// them, and no page of them is read until the picture is drawn (the format
// says whether there is transparency, so nothing scans for it). Qt copies
// pixels it holds as read-only on any change, the device pixel ratio too, so
// the image is made over them as writable: nothing ever paints on a face,
// and setting the ratio before the pixmap is made copies nothing.
QPixmap Wrap(const PixelBlock& block, int scale) {
    QImage image(const_cast<uchar*>(kelvo_face_pixels + block.offset), block.width, block.height, block.width * 4,
                 QImage::Format(block.format));
    image.setDevicePixelRatio(scale);
    return QPixmap::fromImage(image, Qt::NoOpaqueDetection);
}

// The ready-stretched face of each face handed out, by the face's cache key.
QHash<qint64, QPixmap>& Stretched() {
    static QHash<qint64, QPixmap> stretched;
    return stretched;
}

}  // namespace

QPixmap KeyFace(const QString& id) {
    // Faces are drawn at two device pixels per pixel too, so keys stay sharp
    // on scaled screens.
    return KeyFace(id, qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1);
}

QPixmap KeyFace(const QString& id, int scale) {
    const StoredPicture* picture = Find(id, scale);
    if (!picture) return {};
    QPixmap face = Wrap(picture->art, scale);
    if (picture->stretched.width) Stretched().insert(face.cacheKey(), Wrap(picture->stretched, scale));
    return face;
}

QPixmap StretchedFace(const QPixmap& face, const QSize& deviceSize, qreal ratio) {
    const QPixmap ready = Stretched().value(face.cacheKey());
    if (ready.size() == deviceSize && ready.devicePixelRatio() == ratio) return ready;
    QPixmap stretched =
        QPixmap::fromImage(face.toImage().scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    stretched.setDevicePixelRatio(ratio);
    return stretched;
}

QIcon WindowIcon() { return QIcon(KeyFace("icon", 1)); }


}  // namespace kelvo
