# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPO=<lang.po> -DMO=<lang.mo> -DWORK=<dir> -DDOMAIN=<domain>
#       -DSOURCES=<file|file...> -DXGETTEXT= -DMSGFMT= -DMSGCMP= -P check_catalog.cmake
# Fails when the catalog lacks a text the sources mark (N_ in C++, the
# translatable keys of desktop entries and AppStream files), holds a fuzzy or
# untranslated entry, or does not pass msgfmt --check; otherwise writes the
# compiled catalog to MO.
string(REPLACE "|" ";" sources "${SOURCES}")
# The texts are UTF-8, whatever the locale of the build.
set(ENV{LC_ALL} C.UTF-8)
file(MAKE_DIRECTORY ${WORK})
get_filename_component(lang ${PO} NAME_WE)
set(template ${WORK}/${DOMAIN}-${lang}-check.pot)
execute_process(
  COMMAND ${XGETTEXT} --from-code=UTF-8 --keyword=N_ --add-comments=TRANSLATORS:
          --package-name=physics-demos -o ${template} ${sources}
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "xgettext failed on the ${DOMAIN} sources:\n${errors}")
endif()
execute_process(
  COMMAND ${MSGCMP} ${PO} ${template}
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PO} lacks, or has no final translation of, texts of the sources "
                      "(run scripts/update-po.sh and translate them):\n${errors}")
endif()
execute_process(
  COMMAND ${MSGFMT} --check --statistics -o ${MO}.tmp ${PO}
  RESULT_VARIABLE result
  ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "msgfmt --check refuses ${PO}:\n${report}")
endif()
if(report MATCHES "fuzzy|untranslated")
  message(FATAL_ERROR "${PO} is not complete: ${report}")
endif()
file(RENAME ${MO}.tmp ${MO})
file(REMOVE ${template})
