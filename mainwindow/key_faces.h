// The key faces by id: each a pill-shaped picture with its legend, in the
// colours of its family.
#pragma once

#include <QPixmap>
#include <QString>

namespace kelvo {

QPixmap KeyFace(const QString& id);

}  // namespace kelvo
