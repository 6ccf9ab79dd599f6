#include "mainwindow/accessible_names.h"

#include "engine/key_table.h"

namespace kelvo {

QString AccessibleKeyName(const QString& controlName, bool invMode) {
    const KeyRow* key = FindKey(controlName.toStdString());
    if (!key || !key->spoken) return {};
    return QString::fromLatin1(invMode && key->invSpoken ? key->invSpoken : key->spoken);
}

}  // namespace kelvo
