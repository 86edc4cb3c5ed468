# SPDX-License-Identifier: GPL-3.0-or-later
# The build's catalog check (cmake/check_catalog.cmake) passes a complete
# catalog and refuses one that lacks a text, holds a fuzzy entry or leaves
# one untranslated:
#   cmake -DSOURCE_DIR=<project> -DWORK=<dir> -DXGETTEXT= -DMSGFMT= -DMSGCMP= -P check_catalog_test.cmake
cmake_minimum_required(VERSION 3.25)
set(po ${SOURCE_DIR}/po/infowin/uk.po)
file(READ ${po} complete)
file(MAKE_DIRECTORY ${WORK})
string(REGEX REPLACE "\nmsgid \"Seria: {0}\"\nmsgstr \"[^\"]*\"\n" "\n" missing "${complete}")
string(REPLACE "\nmsgid \"Seria: {0}\"" "\n#, fuzzy\nmsgid \"Seria: {0}\"" fuzzy "${complete}")
string(REGEX REPLACE "(\nmsgid \"Seria: {0}\"\nmsgstr )\"[^\"]*\"" "\\1\"\"" untranslated
       "${complete}")
set(failures 0)
foreach(case complete missing fuzzy untranslated)
  if(case STREQUAL "complete")
    set(expected 0)
  else()
    set(expected 1)
    if("${${case}}" STREQUAL "${complete}")
      message(SEND_ERROR "the ${case} catalog is no different from the complete one")
    endif()
  endif()
  file(WRITE ${WORK}/${case}.po "${${case}}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DPO=${WORK}/${case}.po -DMO=${WORK}/${case}.mo -DWORK=${WORK}
            -DDOMAIN=infowin -DSOURCES=${SOURCE_DIR}/infowin/info_texts.cpp
            -DXGETTEXT=${XGETTEXT} -DMSGFMT=${MSGFMT} -DMSGCMP=${MSGCMP}
            -P ${SOURCE_DIR}/cmake/check_catalog.cmake
    RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
  if(code EQUAL 0)
    set(refused 0)
  else()
    set(refused 1)
  endif()
  if(NOT refused EQUAL expected)
    message(SEND_ERROR "the ${case} catalog: check exit ${code}, refusal expected: ${expected}\n${err}")
  endif()
endforeach()
