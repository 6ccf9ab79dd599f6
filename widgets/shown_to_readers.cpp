#include "widgets/shown_to_readers.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

namespace kelvo {
namespace {

void TellShown(QAccessibleInterface& parent) {
    for (int i = 0; i < parent.childCount(); ++i) {
        QAccessibleInterface* child = parent.child(i);
        if (!child || !child->object()) continue;
        QAccessibleEvent shown(child, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
        QAccessibleEvent named(child, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        TellShown(*child);
    }
}

}  // namespace

// A reader keeps what it was told about each control. Names set while the
// window was hidden reached it, if at all, as changes of controls that were
// not showing, and Qt tells it only that the window itself appeared.
void TellReadersShown(QWidget& window) {
    if (!QAccessible::isActive()) return;
    if (QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(&window)) TellShown(*shown);
}

}  // namespace kelvo
