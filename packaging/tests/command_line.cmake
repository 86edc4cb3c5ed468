# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM (named NAME, at VERSION) with no display and checks what its
# options print and return: cmake -DPROGRAM=... -DNAME=... -DVERSION=... -P command_line.cmake
set(failures 0)

# run(<args>...): the program with neither a display nor a Qt platform.
function(run)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=QT_QPA_PLATFORM ${PROGRAM} ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(code "${code}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(SEND_ERROR "${what}:\n  expected [${expected}]\n  got      [${actual}]")
  endif()
endfunction()

# --help and -h: the usage on stdout, nothing on stderr, 0.
run(--help)
expect("--help exit code" "${code}" 0)
expect("--help stderr" "${err}" "")
string(FIND "${out}" "Usage: ${NAME} [OPTION]...\n" at)
expect("--help starts with the usage line" "${at}" 0)
foreach(option "-h, --help" "--version" "${NAME}(1)")
  string(FIND "${out}" "${option}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "--help does not mention ${option}:\n${out}")
  endif()
endforeach()
set(usage "${out}")
run(-h)
expect("-h exit code" "${code}" 0)
expect("-h prints what --help prints" "${out}" "${usage}")

# --version: one line.
run(--version)
expect("--version exit code" "${code}" 0)
expect("--version output" "${out}" "${NAME} ${VERSION}\n")
expect("--version stderr" "${err}" "")

# A bad option or argument: one line naming it, the usage, all on stderr, 2.
foreach(case "--bogus|unknown option '--bogus'" "-x|unknown option '-x'"
             "file.txt|unexpected argument 'file.txt'"
             "--version=2|option '--version' takes no value")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 arg)
  list(GET case 1 line)
  run(${arg})
  expect("${arg} exit code" "${code}" 2)
  expect("${arg} stdout" "${out}" "")
  expect("${arg} stderr" "${err}" "${NAME}: ${line}\n${usage}")
endforeach()

# An argument in an error line is quoted with its control characters escaped
# and cut after 64 characters, however long it is.
string(ASCII 27 escape)
string(REPEAT "a" 100000 long)
string(REPEAT "a" 62 shown)
foreach(case "--${escape}c|unknown option '--\\x1Bc'"
             "--${long}|unknown option '--${shown}'..."
             "--;--version|unexpected argument '--version'")
  string(REPLACE "|" ";" case "${case}")
  list(POP_BACK case line)
  run(${case})
  expect("${line} exit code" "${code}" 2)
  expect("${line} stderr" "${err}" "${NAME}: ${line}\n${usage}")
endforeach()

# The first of --help and --version wins; nothing after it is read.
run(--version --bogus)
expect("--version --bogus exit code" "${code}" 0)
expect("--version --bogus output" "${out}" "${NAME} ${VERSION}\n")

# Options are read before Qt starts: an unusable Qt platform does not matter.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=no-such-platform ${PROGRAM} --version
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
expect("--version with a broken Qt platform" "${code}:${out}" "0:${NAME} ${VERSION}\n")

# Help that cannot be written is a failure.
if(EXISTS /dev/full)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${PROGRAM} --help
    OUTPUT_FILE /dev/full RESULT_VARIABLE code ERROR_VARIABLE err)
  expect("--help into a full device exit code" "${code}" 1)
  expect("--help into a full device stderr" "${err}"
         "${NAME}: cannot write to the standard output\n")
endif()

# Without options and without a display: one line, 1. "--" ends the options,
# and DEMOS_ZOOM set but empty counts as unset: the program goes on to the
# display in both.
set(no_display "${NAME}: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set\n")
run()
expect("no display exit code" "${code}" 1)
expect("no display message" "${err}" "${no_display}")
run(--)
expect("-- exit code" "${code}:${err}" "1:${no_display}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          DEMOS_ZOOM= ${PROGRAM}
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
expect("DEMOS_ZOOM= exit code" "${code}:${err}" "1:${no_display}")
