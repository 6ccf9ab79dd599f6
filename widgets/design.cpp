#include "widgets/design.h"

namespace kelvo {

QFont DesignFont(bool bold) {
    QFont font(DesignFontFamily);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

QFont DisplayFont() {
    QFont font(DesignFontFamily);
    font.setPointSizeF(18);
    font.setBold(true);
    return font;
}

}  // namespace kelvo
