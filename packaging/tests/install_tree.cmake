# Installs the build tree BUILD_DIR into PREFIX and compares the files written
# with the list EXPECTED; the installed programs must answer --version.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}):\n${err}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
file(STRINGS "${EXPECTED}" expected)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
  list(JOIN missing "\n  " missing)
  list(JOIN unexpected "\n  " unexpected)
  message(FATAL_ERROR "installed files differ from ${EXPECTED}\n"
                      "missing:\n  ${missing}\nunexpected:\n  ${unexpected}")
endif()

foreach(program ohmwave kinetrak)
  execute_process(COMMAND "${PREFIX}/${BINDIR}/${program}" --version
                  RESULT_VARIABLE code OUTPUT_VARIABLE out)
  if(NOT code EQUAL 0 OR NOT out MATCHES "^${program} [0-9]")
    message(SEND_ERROR "installed ${program} --version: ${code} [${out}]")
  endif()
endforeach()
list(LENGTH installed count)
message(STATUS "${count} files installed as expected")
