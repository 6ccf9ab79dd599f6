// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/system_info.h"

#include "widgets/design.h"

#include <QMessageBox>
#include <QProcess>

namespace kelvo {

// Always empty, so StartSysInfo always ends in the message box.
std::optional<QString> LocateSystemInfoTool() { return std::nullopt; }

void StartSysInfo(const SystemInfoLocator& locate, QWidget* parent) {
    const std::optional<QString> tool = locate();
    // The tool is started detached, with no arguments. A failed start falls through to the same
    // message as a missing tool.
    if (tool && QProcess::startDetached(*tool, {})) return;
    QMessageBox box(QMessageBox::NoIcon, ApplicationName, "System Information Is Unavailable At This Time",
                    QMessageBox::Ok, parent);
    // The box is modal and returns once OK is pressed.
    box.exec();
}

}  // namespace kelvo
