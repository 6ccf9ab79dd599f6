// The installed faces that stand in for the design's Windows fonts, with the
// same metrics. Named directly, so no font lookup has to fall back.
#pragma once

#include <QString>

namespace kelvo {

inline const QString SansFace = QStringLiteral("Liberation Sans");    // "MS Sans Serif" and "Arial"
inline const QString SerifFace = QStringLiteral("Liberation Serif");  // "MS Serif"
inline const QString MonoFace = QStringLiteral("Liberation Mono");    // "Courier New"

}  // namespace kelvo
