// What each key does, in words, for screen readers and other assistive
// tools; the keys whose function changes with Inv say their Inv function then.
#pragma once

#include <QString>

namespace kelvo {

// The accessible name of a key control ("PlusImg" -> "Plus"); empty for a
// name that is not a key.
QString AccessibleKeyName(const QString& controlName, bool invMode);

}  // namespace kelvo
