# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build tree BUILD_DIR into OUT with CPack
# and checks it with dpkg-deb: its files are those of the list EXPECTED under
# /usr, the programs are executable, and Depends holds the libraries the
# programs link, Qt's platform plugins and catalogs, and the fonts.
include(${CMAKE_CURRENT_LIST_DIR}/file_lists.cmake)

find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT DPKG_DEB OR NOT DPKG_SHLIBDEPS)
  message("SKIPPED: dpkg-deb or dpkg-shlibdeps (package dpkg-dev) is not installed")
  return()
endif()

file(REMOVE_RECURSE "${OUT}")
execute_process(
  COMMAND ${CMAKE_CPACK_COMMAND} --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUT}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs "${OUT}/*.deb")
list(LENGTH debs count)
if(NOT code EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack did not write one package (${code}):\n${out}")
endif()

execute_process(COMMAND ${DPKG_DEB} --field ${debs} Package Version Architecture Depends
                OUTPUT_VARIABLE fields RESULT_VARIABLE code)
message(STATUS "${fields}")
if(NOT fields MATCHES "Package: ${PACKAGE}\n" OR NOT fields MATCHES "Version: ${VERSION}\n")
  message(SEND_ERROR "wrong name or version:\n${fields}")
endif()
# The architecture the programs were built for: ARCHITECTURE in a cross
# build, the build machine's otherwise. The file name says it too.
if(NOT ARCHITECTURE)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE ARCHITECTURE
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
get_filename_component(deb_name "${debs}" NAME)
if(NOT fields MATCHES "Architecture: ${ARCHITECTURE}\n"
   OR NOT deb_name STREQUAL "${PACKAGE}_${VERSION}_${ARCHITECTURE}.deb")
  message(SEND_ERROR "not a package for ${ARCHITECTURE}: ${deb_name}\n${fields}")
endif()
string(REGEX MATCH "Depends: [^\n]*" depends "${fields}")
foreach(needed libc6 libstdc[+][+]6 libqt6core6 libqt6gui6 libqt6widgets6 libfreetype6
               libfontconfig1 libjpeg62-turbo zlib1g qt6-qpa-plugins qt6-translations-l10n
               fonts-dejavu-core fonts-dejavu-extra fonts-liberation)
  if(NOT depends MATCHES "(: |, )${needed}( |,|$)")
    message(SEND_ERROR "Depends lacks ${needed}: ${depends}")
  endif()
endforeach()
if(depends MATCHES "gtest|gmock|benchmark|-dev")
  message(SEND_ERROR "Depends names a build or test package: ${depends}")
endif()

# dpkg-deb --contents: "-rwxr-xr-x root/root  12345 2026-12-16 10:00 ./usr/bin/ohmwave".
execute_process(COMMAND ${DPKG_DEB} --contents ${debs} OUTPUT_VARIABLE listing)
string(REPLACE "\n" ";" lines "${listing}")
set(files)
foreach(line ${lines})
  if(line MATCHES "^([-d])([rwx-]+) ([^ ]+) +[0-9]+ [^ ]+ [^ ]+ \\./(.*)$")
    set(type "${CMAKE_MATCH_1}")
    set(mode "${CMAKE_MATCH_2}")
    set(owner "${CMAKE_MATCH_3}")
    set(path "${CMAKE_MATCH_4}")
    if(NOT owner STREQUAL "root/root")
      message(SEND_ERROR "${path} belongs to ${owner}")
    endif()
    if(type STREQUAL "-")
      string(REGEX REPLACE "^usr/" "" path "${path}")
      list(APPEND files "${path}")
      if(path MATCHES "^bin/" AND NOT mode STREQUAL "rwxr-xr-x")
        message(SEND_ERROR "${path} has mode ${mode}")
      elseif(NOT path MATCHES "^bin/" AND NOT mode STREQUAL "rw-r--r--")
        message(SEND_ERROR "${path} has mode ${mode}")
      endif()
    endif()
  elseif(line)
    message(SEND_ERROR "unexpected entry: ${line}")
  endif()
endforeach()
CompareFileLists("package files" "${EXPECTED}" ${files})
