# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt headers the windows' sources share, compiled once (by kelvo_widgets)
# and reused by the window libraries: parsing them anew in every source was
# most of a first build's time. The kit and the secondary windows also build
# as unity sources (a few large files): every small source repeated the same
# Qt templates and their debug information. A helper in an unnamed namespace
# must therefore have a name of its own within its library.
set(KELVO_QT_HEADERS
  <QAccessible>
  <QApplication>
  <QKeyEvent>
  <QLabel>
  <QList>
  <QMessageBox>
  <QPainter>
  <QScrollBar>
  <QString>
  <QTextLayout>
  <QWidget>
  <algorithm>
  <functional>
  <memory>
  <optional>
  <string>
  <vector>
)

# ccache caches a source compiled with a precompiled header only when told
# that the header's macros and time stamps may be trusted; without this every
# window source would miss the cache.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
