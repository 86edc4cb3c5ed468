# SPDX-License-Identifier: GPL-3.0-or-later
# Runs PROGRAM (named NAME, at VERSION) with no display and checks what its
# options print and return; LANGUAGES are the codes of po/LINGUAS, by commas:
#   cmake -DPROGRAM=... -DNAME=... -DVERSION=... -DLANGUAGES=... -P command_line.cmake
# A cross-built PROGRAM runs under EMULATOR (its words joined by "|").
cmake_policy(SET CMP0007 NEW)
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
if(EMULATOR)
  string(REPLACE "|" ";" emulator "${EMULATOR}")
  set(PROGRAM ${emulator} ${PROGRAM})
endif()
set(failures 0)

# The variables that choose the language; run() clears them and asks for
# English, run_in() sets the ones it is given.
set(language_variables LANGUAGE LC_ALL LC_MESSAGES LANG DEMOS_LANG)
set(unset_languages)
foreach(variable ${language_variables})
  list(APPEND unset_languages --unset=${variable})
endforeach()

# run(<args>...): the program in English with neither a display nor a Qt
# platform.
function(run)
  run_in("DEMOS_LANG=en" ${ARGN})
  set(code "${code}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# run_in(<NAME=VALUE;...> <args>...): the same with only the language
# variables given.
function(run_in settings)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=QT_QPA_PLATFORM ${unset_languages} ${settings} ${PROGRAM} ${ARGN}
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

# The language: --lang, then DEMOS_LANG, then the locale in gettext's order,
# Polish where none is one of the build's (xx is none). The first line of
# --help tells which.
# A case: variables (comma-separated) | arguments (comma-separated) | first word.
foreach(case
    "|--help|Użycie:"
    "LANG=en_GB.UTF-8|--help|Usage:"
    "LANG=uk_UA.UTF-8|--help|Використання:"
    "LANG=xx_XX.UTF-8|--help|Użycie:"
    "LANG=C.UTF-8,LANGUAGE=uk|--help|Użycie:"
    "LANG=xx_XX.UTF-8,LANGUAGE=fr:uk:en|--help|Використання:"
    "LANG=uk_UA.UTF-8,LANGUAGE=fr|--help|Użycie:"
    "LANG=uk_UA.UTF-8,LC_MESSAGES=en_US.UTF-8|--help|Usage:"
    "LC_MESSAGES=en_US.UTF-8,LC_ALL=pl_PL.UTF-8|--help|Użycie:"
    "LANG=uk_UA.UTF-8,DEMOS_LANG=en|--help|Usage:"
    "LANG=uk_UA.UTF-8,DEMOS_LANG=|--help|Використання:"
    "DEMOS_LANG=en|--lang=uk,--help|Використання:"
    "DEMOS_LANG=uk|--lang,pl,--help|Użycie:")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 settings)
  list(GET case 1 args)
  list(GET case 2 head)
  string(REPLACE "," ";" settings "${settings}")
  string(REPLACE "," ";" args "${args}")
  run_in("${settings}" ${args})
  expect("${settings} ${args} exit code" "${code}" 0)
  string(FIND "${out}" "${head} ${NAME} " at)
  expect("${settings} ${args} speaks the language of '${head}'" "${at}" 0)
endforeach()

# A language the build does not have is refused as other bad values are, in
# the language the rest chooses, the hint to --help too; the line lists the
# codes of po/LINGUAS after pl, the last joined by the language's word ("pl,
# en or uk").
set(codes pl ${LANGUAGES})
list(POP_BACK codes last)
list(JOIN codes ", " others)
foreach(case
    "LANG=uk_UA.UTF-8|--lang=xx|${NAME}: параметр '--lang': має бути ${others} або ${last}|Спробуйте '${NAME} --help'."
    "|--lang,xx|${NAME}: opcja '--lang': musi być ${others} lub ${last}|Spróbuj '${NAME} --help'."
    "LANG=en_US.UTF-8,DEMOS_LANG=PL||${NAME}: variable DEMOS_LANG: must be ${others} or ${last}|Try '${NAME} --help'."
    "DEMOS_LANG=uk|--nope,--lang=en|${NAME}: unknown option '--nope'|Try '${NAME} --help'.")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 settings)
  list(GET case 1 args)
  list(GET case 2 line)
  list(GET case 3 hint)
  string(REPLACE "," ";" settings "${settings}")
  string(REPLACE "," ";" args "${args}")
  run_in("${settings}" ${args})
  expect("${settings} ${args} exit code" "${code}" 2)
  expect("${settings} ${args} stderr" "${err}" "${line}\n${hint}\n")
endforeach()

# --version: one line.
run(--version)
expect("--version exit code" "${code}" 0)
expect("--version output" "${out}" "${NAME} ${VERSION}\n")
expect("--version stderr" "${err}" "")

# A bad option or argument: one line naming it and one pointing to --help,
# never the whole usage, all on stderr, 2.
set(try "Try '${NAME} --help'.\n")
foreach(case "--bogus|unknown option '--bogus'" "-x|unknown option '-x'"
             "file.txt|unexpected argument 'file.txt'"
             "--version=2|option '--version' takes no value")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 arg)
  list(GET case 1 line)
  run(${arg})
  expect("${arg} exit code" "${code}" 2)
  expect("${arg} stdout" "${out}" "")
  expect("${arg} stderr" "${err}" "${NAME}: ${line}\n${try}")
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
  expect("${line} stderr" "${err}" "${NAME}: ${line}\n${try}")
endforeach()

# The first of --help and --version wins; nothing after it is read.
run(--version --bogus)
expect("--version --bogus exit code" "${code}" 0)
expect("--version --bogus output" "${out}" "${NAME} ${VERSION}\n")

# Options are read before Qt starts: an unusable Qt platform does not matter.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${unset_languages} DEMOS_LANG=en QT_QPA_PLATFORM=no-such-platform ${PROGRAM} --version
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
expect("--version with a broken Qt platform" "${code}:${out}" "0:${NAME} ${VERSION}\n")

# Help that cannot be written is a failure.
if(EXISTS /dev/full)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${unset_languages} DEMOS_LANG=en --unset=DISPLAY --unset=WAYLAND_DISPLAY ${PROGRAM} --help
    OUTPUT_FILE /dev/full RESULT_VARIABLE code ERROR_VARIABLE err)
  expect("--help into a full device exit code" "${code}" 1)
  expect("--help into a full device stderr" "${err}"
         "${NAME}: cannot write to the standard output: No space left on device\n")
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
  COMMAND ${CMAKE_COMMAND} -E env ${unset_languages} DEMOS_LANG=en --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          DEMOS_ZOOM= ${PROGRAM}
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
expect("DEMOS_ZOOM= exit code" "${code}:${err}" "1:${no_display}")

# WAYLAND_DISPLAY without DISPLAY: one line of ours, whatever Qt says.
run_in("DEMOS_LANG=en;WAYLAND_DISPLAY=wayland-test-0;XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR}")
if(NOT code EQUAL 1 OR NOT err MATCHES "^${NAME}: cannot open the Wayland display \"wayland-test-0\"[^\n]*\n$")
  message(SEND_ERROR "WAYLAND_DISPLAY without DISPLAY: ${code} [${err}]")
endif()

# Classroom mode from the environment: 1 and 0 are taken (the program then
# goes on to the display), another value is refused like a bad option.
foreach(value 1 0)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${unset_languages} DEMOS_LANG=en --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            DEMOS_CLASSROOM=${value} ${PROGRAM}
    RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
  expect("DEMOS_CLASSROOM=${value} exit code" "${code}:${err}" "1:${no_display}")
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${unset_languages} DEMOS_LANG=en --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          DEMOS_CLASSROOM=yes ${PROGRAM}
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
expect("DEMOS_CLASSROOM=yes" "${code}:${err}"
       "2:${NAME}: variable DEMOS_CLASSROOM: must be 1 (on) or 0 (off)\n${try}")
run(--classroom)
expect("--classroom without a display" "${code}:${err}" "1:${no_display}")

# Figures without a display: the file, or the standard output with "-".
if(NAME STREQUAL "ohmwave")
  set(good --set f=50.3 --set R=12)
  set(bad "--set~f=50.35|--set 'f=50.35': f in Hz: 30 to 110 in steps of 0.1"
          "--set~L=20|--set 'L=20': L in mH: 50 to 200 in steps of 1"
          "--set~U0=3|--set: unknown name 'U0' (known: f, R, L, C)")
  # The example of --set in --help, and a refusal under a comma locale.
  set(example "e.g. f=50.3 (repeatable)")
  set(comma_case "--set;f=50.35|--set 'f=50.35': f w Hz: od 30 do 110 co 0,1")
  # What its figure is written in.
  set(figure_face "\"DejaVu Sans Condensed\" not found (Debian package fonts-dejavu-extra)")
  # The drawing area, 600 x 520, twice as large.
  set(png_size "000004b000000410")
else()
  set(good --set v0=5 --set a=-2 --time 3.5)
  set(bad "--set~a=6|--set 'a=6': a in m/s²: -5 to 5 in steps of 1"
          "--set~v0=0.5|--set 'v0=0.5': v0 in m/s: -10 to 10 in steps of 1"
          "--set~v0=5~--time~20|--time '20': the run ends before that time (its last frame is at 14.0054 s)"
          "--set~v0=5~--time~1e300|--time '1e300': the run ends before that time (its last frame is at 14.0054 s)"
          "--time~1|--time: a run needs v0 or a other than 0")
  set(example "e.g. v0=5, a=-2 (repeatable)")
  set(comma_case "--set;v0=5;--time;20,5|--time '20,5': przejazd kończy się wcześniej (jego ostatnia klatka to 14,0054 s)")
  set(figure_face "\"Liberation Sans\" not found (Debian package fonts-liberation)")
  # The three drawing areas at their places, 796 x 466, twice as large.
  set(png_size "00000638000003a4")
endif()
set(dir "${CMAKE_CURRENT_BINARY_DIR}/${NAME}_figures")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}")
run(${good} --export "${dir}/figure.png" --scale 2)
expect("--export PNG exit code" "${code}:${out}:${err}" "0::")
file(READ "${dir}/figure.png" head LIMIT 24 HEX)
expect("--export PNG signature and size" "${head}" "89504e470d0a1a0a0000000d49484452${png_size}")
run(${good} --export "${dir}/figure.svg")
expect("--export SVG exit code" "${code}:${err}" "0:")
file(READ "${dir}/figure.svg" svg)
string(FIND "${svg}" "<svg" at)
if(at EQUAL -1)
  message(SEND_ERROR "--export figure.svg wrote no <svg")
endif()
run(${good} --export - --format svg)
expect("--export - SVG is the file's" "${code}:${out}" "0:${svg}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${unset_languages} DEMOS_LANG=en --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          ${PROGRAM} ${good} --export -
  OUTPUT_FILE "${dir}/stdout.png" RESULT_VARIABLE code TIMEOUT 60)
file(READ "${dir}/stdout.png" head LIMIT 8 HEX)
expect("--export - PNG" "${code}:${head}" "0:89504e470d0a1a0a")
# A refused figure: one line, 2, no file. The bad settings are given with
# --export; the last two cases stand as they are.
string(REPLACE ";" "~" good_args "${good}")
foreach(case ${bad} "--set~f|--set 'f': must be NAME=VALUE"
        "--scale~2~--format~svg|--scale applies to PNG only, not to SVG"
        "${good_args}|--set, --time, --format and --scale need --export"
        "--export~figure.gif|cannot tell the format of 'figure.gif': name it .png or .svg, or give --format")
  # "~" separates the arguments, "|" the error line.
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} args)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 line)
  string(REPLACE "~" ";" case "${args}")
  if(line MATCHES "^cannot tell|need --export")
    run(${case})
  else()
    run(${case} --export "${dir}/refused.png")
  endif()
  expect("${line} exit code" "${code}:${out}" "2:")
  expect("${line} stderr" "${err}" "${NAME}: ${line}\n${try}")
endforeach()
# An option's value is never the option after it, and a window's options do
# not mix with a figure's. Each is refused with its two lines and no file.
foreach(case "--set~--export~${dir}/refused.png|option '--set' needs a value (NAME=VALUE)"
        "--export=|option '--export': must be a file's name, or - for the standard output"
        "--scale~3~--export~${dir}/refused.svg|--scale applies to PNG only, not to SVG"
        "--export~--set~f=50|option '--export' needs a value (FILE)"
        "--zoom~2~--export~${dir}/refused.png|option '--zoom' cannot be used with '--export'"
        "--export~${dir}/refused.png~--classroom|option '--classroom' cannot be used with '--export'")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 args)
  list(GET case 1 line)
  string(REPLACE "~" ";" args "${args}")
  run(${args})
  expect("${args} exit code" "${code}:${out}" "2:")
  expect("${args} stderr" "${err}" "${NAME}: ${line}\n${try}")
endforeach()
# The zoom and classroom variables belong to the window: a figure ignores
# them, even when they hold junk.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${unset_languages} DEMOS_LANG=en --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          DEMOS_ZOOM=bogus DEMOS_CLASSROOM=yes ${PROGRAM} ${good} --export "${dir}/variables.png"
  RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
expect("DEMOS_ZOOM=bogus with --export" "${code}:${err}" "0:")
# --help gives the program's own example of --set.
string(FIND "${usage}" "${example}" at)
if(at EQUAL -1)
  message(SEND_ERROR "--help does not show the example '${example}':\n${usage}")
endif()
# Under a Polish locale the line is Polish and its numbers have a comma.
string(REPLACE "|" ";" comma_case "${comma_case}")
list(POP_BACK comma_case line)
run_in("LC_ALL=pl_PL.UTF-8" ${comma_case} --export "${dir}/refused.png")
expect("a refusal under pl_PL" "${code}:${err}" "2:${NAME}: ${line}\nSpróbuj '${NAME} --help'.\n")
# A PNG is never written onto a terminal; an SVG, which is text, is.
find_program(SCRIPT_COMMAND script)
if(SCRIPT_COMMAND)
  # The program's words (an emulator's among them) quoted for script's shell.
  set(shell_program "")
  foreach(word ${PROGRAM})
    string(APPEND shell_program " '${word}'")
  endforeach()
  foreach(case "png|2|the standard output is a terminal" "svg|0|<svg")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 format)
    list(GET case 1 expected_code)
    list(GET case 2 expected_text)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env ${unset_languages} DEMOS_LANG=en --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
              ${SCRIPT_COMMAND} -qec "${shell_program} --export - --format ${format}" /dev/null
      RESULT_VARIABLE code OUTPUT_VARIABLE out TIMEOUT 60)
    string(FIND "${out}" "${expected_text}" at)
    if(NOT code EQUAL expected_code OR at EQUAL -1)
      message(SEND_ERROR "--export - --format ${format} onto a terminal: ${code} [${out}]")
    endif()
  endforeach()
endif()
if(EXISTS "${dir}/refused.png")
  message(SEND_ERROR "a refused figure was written")
endif()
# A file that cannot be written: one line with the reason, in the user's
# language, 1.
run(--export "${dir}/nowhere/figure.png")
expect("--export into a missing folder exit code" "${code}" 1)
if(NOT err MATCHES "^${NAME}: cannot write '[^\n]*'(\\.\\.\\.)?: No such file or directory\n$")
  message(SEND_ERROR "--export into a missing folder: [${err}]")
endif()
if(EXISTS /dev/full)
  run(--export /dev/full --format png)
  expect("--export /dev/full" "${code}:${err}"
         "1:${NAME}: cannot write '/dev/full': No space left on device\n")
  run_in("" --export /dev/full --format png)
  expect("--export /dev/full in Polish" "${code}:${err}"
         "1:${NAME}: nie można zapisać '/dev/full': Brak miejsca na urządzeniu\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${unset_languages} DEMOS_LANG=uk --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${PROGRAM} --export - --format svg
    OUTPUT_FILE /dev/full RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
  expect("--export - into a full device" "${code}:${err}"
         "1:${NAME}: не вдається писати в стандартний вивід: На пристрої не лишилося вільного місця\n")
endif()
# Without the face the figure is written in (fontconfig shown DejaVu Sans
# only) the figure is not written: one line naming the face and its package,
# 1, and the old file stays.
find_program(FC_MATCH_COMMAND fc-match)
if(FC_MATCH_COMMAND)
  execute_process(COMMAND ${FC_MATCH_COMMAND} -f "%{file}" "DejaVu Sans" OUTPUT_VARIABLE face_file)
  file(REMOVE_RECURSE "${dir}/fonts")
  file(MAKE_DIRECTORY "${dir}/fonts")
  file(COPY "${face_file}" DESTINATION "${dir}/fonts")
  file(WRITE "${dir}/fonts/fonts.conf"
       "<?xml version=\"1.0\"?><fontconfig><dir>${dir}/fonts</dir><cachedir>${dir}/fonts/cache</cachedir></fontconfig>\n")
  file(WRITE "${dir}/fonts/figure.png" "the old figure")
  foreach(format png svg)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env ${unset_languages} DEMOS_LANG=en --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
              FONTCONFIG_FILE=${dir}/fonts/fonts.conf ${PROGRAM} ${good} --export "${dir}/fonts/figure.png" --format ${format}
      RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
    # The text engine's warnings come first; the error is the last line.
    string(REGEX MATCH "[^\n]*\n$" last "${err}")
    expect("--export ${format} without its face" "${code}:${last}" "1:${NAME}: font ${figure_face}\n")
  endforeach()
  file(READ "${dir}/fonts/figure.png" old)
  expect("--export without its face keeps the old file" "${old}" "the old figure")
endif()
# The disk fills up half-way through the file (a file size limit makes the
# write fail as a full disk does, SIGXFSZ being ignored across exec): the old
# file stays whole and nothing is left beside it.
find_program(PRLIMIT_COMMAND prlimit)
if(PRLIMIT_COMMAND)
  file(REMOVE_RECURSE "${dir}/full")
  file(MAKE_DIRECTORY "${dir}/full")
  file(WRITE "${dir}/full/figure.png" "the old figure")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${unset_languages} DEMOS_LANG=en --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            sh -c "trap '' XFSZ; exec '${PRLIMIT_COMMAND}' --fsize=1000 \"$@\"" sh
            ${PROGRAM} ${good} --export figure.png --scale 3
    WORKING_DIRECTORY "${dir}/full"
    RESULT_VARIABLE code ERROR_VARIABLE err TIMEOUT 60)
  expect("--export onto a full disk" "${code}:${err}"
         "1:${NAME}: cannot write 'figure.png': File too large\n")
  file(READ "${dir}/full/figure.png" old)
  expect("--export onto a full disk keeps the old file" "${old}" "the old figure")
  file(GLOB left RELATIVE "${dir}/full" "${dir}/full/*" "${dir}/full/.*")
  expect("--export onto a full disk leaves nothing beside it" "${left}" "figure.png")
endif()
