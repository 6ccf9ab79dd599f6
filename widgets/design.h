// The program's name and the design's fonts, defined once for every window.
#pragma once

#include <QFont>

namespace kelvo {

inline constexpr const char* ApplicationName = "Kelvo's Calculator";

// The design's Windows font; main() maps it onto an installed face.
inline constexpr const char* DesignFontFamily = "MS Sans Serif";

// The surfaces' font: 8.25 point, regular or bold.
QFont DesignFont(bool bold = false);

// The display's and the message box's font: 18 point bold.
QFont DisplayFont();

}  // namespace kelvo
