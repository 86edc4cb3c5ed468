# SPDX-License-Identifier: GPL-3.0-or-later
# demo_add_test(NAME name SOURCES ... LIBS ... [GUI] [LAUNCHER script])
# One GoogleTest binary registered as one CTest test. GUI suites take their
# main() from qt/kit/testing (Qt's offscreen platform, so no display is
# needed); the others GoogleTest's. A LAUNCHER script runs the binary (the
# Windows window tests: under wine with a display). A suite that hangs
# fails after 5 minutes.
function(demo_add_test)
  cmake_parse_arguments(T "GUI" "NAME;LAUNCHER" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/common/testing/log_to_stderr.cpp)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(T_GUI)
    target_link_libraries(${T_NAME} PRIVATE qt_kit_test_main)
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  set(environment "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  if(NOT DEMOS_WITH_FONTCONFIG)
    # With the whole font files built in and registered before main.
    target_sources(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/common/text/test_fonts.cpp)
    target_link_libraries(${T_NAME} PRIVATE common_text_faces_full)
  endif()
  if(EMSCRIPTEN)
    # Under node (the emulator), with the in-memory file system (GoogleTest
    # captures stderr there).
    target_link_options(${T_NAME} PRIVATE -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node)
    list(APPEND environment "NODE_OPTIONS=--no-experimental-fetch")
  endif()
  if(T_LAUNCHER)
    # A script that runs the test program (no emulator is put before it).
    add_test(NAME ${T_NAME} COMMAND ${T_LAUNCHER} $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "${environment}"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    TIMEOUT 300)
endfunction()
