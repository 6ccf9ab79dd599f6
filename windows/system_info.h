// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and starting the operating system's system-information tool, for
// the standard About dialog's "System Info" button: reached only through that
// dialog, which the program never opens.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace kelvo {

// The tool's program path, if the platform has one.
using SystemInfoLocator = std::function<std::optional<QString>()>;

// This platform keeps no record of such a tool: it is never found.
std::optional<QString> LocateSystemInfoTool();

// Starts the located tool; when there is none or it cannot be started, tells
// the user "System Information Is Unavailable At This Time".
void StartSysInfo(const SystemInfoLocator& locate, QWidget* parent);

}  // namespace kelvo
