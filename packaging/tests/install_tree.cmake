# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree BUILD_DIR into PREFIX and compares the files written
# with the list EXPECTED; the installed programs must answer --version (a
# cross build's under EMULATOR, its words joined by "|").
include(${CMAKE_CURRENT_LIST_DIR}/file_lists.cmake)
string(REPLACE "|" ";" emulator "${EMULATOR}")

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}):\n${err}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
CompareFileLists("installed files" "${EXPECTED}" ${installed})

foreach(program ohmwave kinetrak)
  execute_process(COMMAND ${emulator} "${PREFIX}/${BINDIR}/${program}" --version
                  RESULT_VARIABLE code OUTPUT_VARIABLE out)
  if(NOT code EQUAL 0 OR NOT out MATCHES "^${program} [0-9]")
    message(SEND_ERROR "installed ${program} --version: ${code} [${out}]")
  endif()
endforeach()
list(LENGTH installed count)
message(STATUS "${count} files installed as expected")
