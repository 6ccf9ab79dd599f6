# SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt Test suites of the Qt layers, each in the tests/ folder named after
# its layer, all run on the offscreen platform.

# A Qt Test skip exits 0 like a pass: a run that skipped a function and failed
# none is reported as skipped, so the skip shows; any failure still fails.
set(KELVO_QT_SKIPPED "Totals: [0-9]+ passed, 0 failed, [1-9][0-9]* skipped")

# kelvo_gui_test(NAME [LIBRARIES ...] [DEFINITIONS ...] [WRAPPER command]):
# NAME.cpp as a test, run through WRAPPER when given; it sees the shared
# fixture of tests/support/ and its own folder.
function(kelvo_gui_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES;DEFINITIONS;WRAPPER")
  add_executable(${name} ${name}.cpp)
  target_compile_definitions(${name} PRIVATE ${arg_DEFINITIONS})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} kelvo_gui_fixture Qt6::Test)
  kelvo_own_headers(${name})
  add_test(NAME ${name} COMMAND ${arg_WRAPPER} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120
                       SKIP_REGULAR_EXPRESSION "${KELVO_QT_SKIPPED}" SKIP_RETURN_CODE 77)
endfunction()

# kelvo_scaled_test(SUITE FUNCTION): one function of SUITE once more at twice the scale.
function(kelvo_scaled_test suite function)
  add_test(NAME ${suite}_scaled COMMAND ${suite} ${function})
  set_tests_properties(${suite}_scaled PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2"
                       TIMEOUT 60 SKIP_REGULAR_EXPRESSION "${KELVO_QT_SKIPPED}")
endfunction()
