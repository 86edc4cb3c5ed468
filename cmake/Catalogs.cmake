# SPDX-License-Identifier: GPL-3.0-or-later
# Translation catalogs: po/<domain>/<lang>.po, gettext's text form, written
# by translators and kept in step with the sources by scripts/update-po.sh.
#
# demo_add_catalogs(TARGET target DOMAIN domain NAMESPACE ns PREFIX Name)
# At build time, for each language of DEMOS_LANGUAGES, checks the catalog
# against the texts marked in the files po/<domain>/POTFILES names (one path
# from the project's root a line, as scripts/update-po.sh reads them) (cmake/check_catalog.cmake: a text the
# catalog lacks, a fuzzy or untranslated entry, or anything msgfmt --check
# finds fails the build), compiles it with msgfmt and puts its bytes into
# TARGET as `std::span<const unsigned char> ns::Name<Lang>()` (NameEn,
# NameUk). Only gettext's tools run, on the build machine, so cross and
# WebAssembly builds make the same bytes.
set(DEMOS_LANGUAGES en uk)
find_program(XGETTEXT_EXECUTABLE xgettext REQUIRED)
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
find_program(MSGCMP_EXECUTABLE msgcmp REQUIRED)

function(demo_add_catalogs)
  cmake_parse_arguments(C "" "TARGET;DOMAIN;NAMESPACE;PREFIX" "" ${ARGN})
  set(po_dir ${PROJECT_SOURCE_DIR}/po/${C_DOMAIN})
  set(work ${CMAKE_BINARY_DIR}/po/${C_DOMAIN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${po_dir}/POTFILES)
  file(STRINGS ${po_dir}/POTFILES listed REGEX "^[^#]")
  set(sources)
  foreach(source ${listed})
    list(APPEND sources ${PROJECT_SOURCE_DIR}/${source})
  endforeach()
  string(REPLACE ";" "|" source_list "${sources}")
  foreach(lang ${DEMOS_LANGUAGES})
    string(SUBSTRING ${lang} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${lang} 1 -1 rest)
    set(mo ${work}/${lang}.mo)
    set(cpp ${work}/${C_PREFIX}${first}${rest}.cpp)
    add_custom_command(
      OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -DPO=${po_dir}/${lang}.po -DMO=${mo} -DWORK=${work}
              -DDOMAIN=${C_DOMAIN} "-DSOURCES=${source_list}"
              -DXGETTEXT=${XGETTEXT_EXECUTABLE} -DMSGFMT=${MSGFMT_EXECUTABLE}
              -DMSGCMP=${MSGCMP_EXECUTABLE}
              -P ${PROJECT_SOURCE_DIR}/cmake/check_catalog.cmake
      DEPENDS ${po_dir}/${lang}.po ${sources} ${PROJECT_SOURCE_DIR}/cmake/check_catalog.cmake
      COMMENT "Checking and compiling the ${C_DOMAIN} catalog (${lang})"
      VERBATIM)
    add_custom_command(
      OUTPUT ${cpp}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${mo} -DOUTPUT=${cpp} -DNAMESPACE=${C_NAMESPACE}
              -DFUNCTION=${C_PREFIX}${first}${rest}
              -P ${PROJECT_SOURCE_DIR}/cmake/embed_file.cmake
      DEPENDS ${mo} ${PROJECT_SOURCE_DIR}/cmake/embed_file.cmake
      COMMENT "Embedding the ${C_DOMAIN} catalog (${lang})"
      VERBATIM)
    target_sources(${C_TARGET} PRIVATE ${cpp})
  endforeach()
endfunction()

# The check itself, on a complete catalog and three broken copies of it.
function(demo_add_catalog_check_test)
  add_test(NAME catalog_check
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DWORK=${CMAKE_BINARY_DIR}/po/check-test -DXGETTEXT=${XGETTEXT_EXECUTABLE}
            -DMSGFMT=${MSGFMT_EXECUTABLE} -DMSGCMP=${MSGCMP_EXECUTABLE}
            -P ${PROJECT_SOURCE_DIR}/po/tests/check_catalog_test.cmake)
endfunction()
