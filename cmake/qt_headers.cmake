# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt headers the windows' sources share, compiled once and reused by every
# window library and the program: parsing them anew in every source was most
# of a first build's time. They are compiled by a target of their own that
# needs nothing of ours, so they are ready by the time the face packer has
# run, which the window libraries wait for.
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

add_library(kelvo_qt_headers OBJECT ${CMAKE_CURRENT_LIST_DIR}/qt_headers.cpp)
target_link_libraries(kelvo_qt_headers PRIVATE Qt6::Widgets Qt6::DBus)
target_precompile_headers(kelvo_qt_headers PRIVATE ${KELVO_QT_HEADERS})
set_target_properties(kelvo_qt_headers PROPERTIES AUTOMOC OFF)

# kelvo_use_qt_headers(TARGET): TARGET's sources built on the shared headers,
# as unity sources (a few large files: every small source repeated the same Qt
# templates and their debug information). A helper in an unnamed namespace
# therefore needs a name of its own within its library. Each class's moc
# output is compiled with its class's source (the `#include "moc_*.cpp"` at
# its end), so the sources moc writes itself are empty and need no headers.
function(kelvo_use_qt_headers target)
  target_precompile_headers(${target} REUSE_FROM kelvo_qt_headers)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                              TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
