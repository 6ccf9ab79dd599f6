// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The standard About dialog: icon, title, version, description, disclaimer,
// OK and a "System Info" button. Kept though the program never opens it (the
// title line opens the About window); only the tests do.
#pragma once

#include "windows/system_info.h"

#include <QDialog>

namespace kelvo {

class StdAbout : public QDialog {
    Q_OBJECT
public:
    explicit StdAbout(QWidget* parent = nullptr, SystemInfoLocator locate = LocateSystemInfoTool);

private:
    SystemInfoLocator locate_;
};

}  // namespace kelvo
