# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Includes are written from the project root ("engine/calculator.h"), so each
# one shows the layer it reaches into; yet no target sees the whole root. A
# folder's headers are reached through a directory in the build tree that
# holds one link, named after the folder and pointing at it, and only a
# target given that directory sees them: a source includes another layer's
# headers only when its target links that layer.

# kelvo_own_headers(TARGET): TARGET's source folder reachable from TARGET's
# sources and, for a library others link, from whatever links it.
function(kelvo_own_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "-" root ${folder})
  set(root ${PROJECT_BINARY_DIR}/headers/${root})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  elseif(type MATCHES "EXECUTABLE|MODULE_LIBRARY")
    set(scope PRIVATE)
  else()
    set(scope PUBLIC)
  endif()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${root}>)
endfunction()
