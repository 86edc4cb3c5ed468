# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the desktop entries, AppStream metadata, icons and manual pages that
# install_tree wrote into PREFIX: each entry names an installed program and
# icon, each metadata file names its entry and program, and the validators
# (desktop-file-validate, appstreamcli, man) report no error or warning.
set(failures 0)
macro(fail message)
  message(SEND_ERROR "${message}")
  math(EXPR failures "${failures} + 1")
endmacro()

string(REPLACE "," ";" icon_sizes "${ICON_SIZES}")
set(apps "${PREFIX}/${DATADIR}/applications")
set(metainfo "${PREFIX}/${DATADIR}/metainfo")
file(GLOB entries "${apps}/*.desktop")
file(GLOB metadata "${metainfo}/*.metainfo.xml")
list(LENGTH entries entry_count)
list(LENGTH metadata metadata_count)
if(NOT entry_count EQUAL 2 OR NOT metadata_count EQUAL 2)
  message(FATAL_ERROR "expected 2 desktop entries and 2 metadata files in ${PREFIX}")
endif()

# The ties between the files, which no validator checks.
foreach(entry ${entries})
  get_filename_component(id "${entry}" NAME)
  string(REGEX REPLACE "\\.desktop$" "" id "${id}")
  # The entry's own Exec and its actions' (after "env NAME=VALUE" settings).
  file(STRINGS "${entry}" exec_lines REGEX "^Exec=")
  file(STRINGS "${entry}" icon REGEX "^Icon=")
  set(exec "")
  foreach(line ${exec_lines})
    string(REGEX REPLACE "^Exec=(env( [A-Z_]+=[^ ]+)+ )?([^ ]+).*" "\\3" program "${line}")
    if(exec STREQUAL "")
      set(exec "${program}")
    elseif(NOT program STREQUAL exec)
      fail("${id}.desktop runs both ${exec} and ${program}")
    endif()
    if(NOT EXISTS "${PREFIX}/${BINDIR}/${program}")
      fail("${id}.desktop runs ${program}, which is not installed")
    endif()
  endforeach()
  string(REGEX REPLACE "^Icon=" "" icon "${icon}")
  if(NOT icon STREQUAL id)
    fail("${id}.desktop shows icon ${icon}, not its own id")
  endif()
  foreach(size ${icon_sizes})
    if(NOT EXISTS "${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/${icon}.png")
      fail("no ${size}x${size} icon ${icon}")
    endif()
  endforeach()
  if(NOT EXISTS "${PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/${icon}.svg")
    fail("no scalable icon ${icon}")
  endif()
  file(READ "${metainfo}/${id}.metainfo.xml" xml)
  if(NOT xml MATCHES "<id>${id}</id>"
     OR NOT xml MATCHES "<launchable type=\"desktop-id\">${id}.desktop</launchable>"
     OR NOT xml MATCHES "<binary>${exec}</binary>")
    fail("${id}.metainfo.xml does not name ${id}, its entry and ${exec}")
  endif()
  if(NOT EXISTS "${PREFIX}/${MANDIR}/man1/${exec}.1.gz")
    fail("no manual page for ${exec}")
  endif()
endforeach()

# The validators, when they are installed (scripts/install-deps.sh brings
# them).
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
find_program(MAN man)
set(skipped)
if(DESKTOP_FILE_VALIDATE)
  foreach(entry ${entries})
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} "${entry}"
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
    # Errors and warnings fail; hints (such as two main categories, which
    # Education;Science are meant to be) are shown.
    if(NOT code EQUAL 0 OR out MATCHES ": (error|warning): ")
      fail("desktop-file-validate ${entry}:\n${out}")
    elseif(out)
      message(STATUS "desktop-file-validate: ${out}")
    endif()
  endforeach()
else()
  list(APPEND skipped desktop-file-validate)
endif()
if(APPSTREAMCLI)
  foreach(file ${metadata})
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --no-color "${file}"
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT code EQUAL 0 OR out MATCHES "(^|\n)[EW]: ")
      fail("appstreamcli validate ${file}:\n${out}")
    endif()
  endforeach()
else()
  list(APPEND skipped appstreamcli)
endif()
if(MAN)
  # As lintian runs it: every groff warning shows on stderr.
  file(GLOB pages "${PREFIX}/${MANDIR}/man1/*.1.gz")
  foreach(page ${pages})
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
              ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z "${page}"
      RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT code EQUAL 0 OR err)
      fail("man --warnings ${page}:\n${err}")
    endif()
  endforeach()
else()
  list(APPEND skipped man)
endif()
if(skipped AND failures EQUAL 0)
  message("SKIPPED: ${skipped} not installed; the other checks passed")
endif()
