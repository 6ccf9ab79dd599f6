// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/version_text.h"

namespace kelvo {

QString VersionText() {
    return QString("Version %1.%2.%3").arg(KELVO_VERSION_MAJOR).arg(KELVO_VERSION_MINOR).arg(KELVO_VERSION_PATCH);
}

}  // namespace kelvo
