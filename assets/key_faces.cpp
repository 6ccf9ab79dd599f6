#include "assets/key_faces.h"

#include <QGuiApplication>

// The resources live in a static library; naming their initialiser here keeps
// the linker from dropping them.
static void InitAssets() { Q_INIT_RESOURCE(assets); }

namespace kelvo {
namespace {

void EnsureAssets() {
    static const bool done = (InitAssets(), true);
    Q_UNUSED(done);
}

}  // namespace

QPixmap KeyFace(const QString& id) {
    EnsureAssets();
    // Faces are drawn at two device pixels per pixel too, so keys stay sharp
    // on scaled screens.
    const bool dense = qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
    QPixmap face(QStringLiteral(":/faces/%1%2.png").arg(id, dense ? QStringLiteral("@2x") : QString()));
    if (dense) face.setDevicePixelRatio(2.0);
    return face;
}

QIcon WindowIcon() {
    EnsureAssets();
    return QIcon(QStringLiteral(":/icon.png"));
}

QPixmap ArrowBitmap() {
    EnsureAssets();
    return QPixmap(QStringLiteral(":/arrow.png"));
}

}  // namespace kelvo
