# SPDX-License-Identifier: GPL-3.0-or-later
# Translation catalogs: po/<domain>/<lang>.po, gettext's text form, written
# by translators and kept in step with the sources by scripts/update-po.sh.
#
# The languages: po/LINGUAS, one code a line, read into DEMOS_LANGUAGES
# (Polish, the language of the sources, is not listed). demo_add_language_list
# puts "pl" and the list into a target as `std::span<const std::string_view>
# common::LanguageCodes()`.
#
# demo_add_catalogs(TARGET target DOMAIN domain NAMESPACE ns PREFIX Name)
# At build time, for each language of DEMOS_LANGUAGES, checks the catalog
# against the texts marked in the files po/<domain>/POTFILES names (one path
# from the project's root a line, as scripts/update-po.sh reads them)
# (cmake/check_catalog.cmake: a text the catalog lacks, a fuzzy or
# untranslated entry, or anything msgfmt --check finds fails the build) and
# compiles it with msgfmt; TARGET gets the table of them all as
# `std::span<const common::CompiledCatalog> ns::Names()` (KitCatalogs: the
# code and the bytes of each language's catalog, in the list's order). Only
# gettext's tools run, on the build machine, so cross and WebAssembly builds
# make the same bytes.
find_program(XGETTEXT_EXECUTABLE xgettext REQUIRED)
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
find_program(MSGCMP_EXECUTABLE msgcmp REQUIRED)

set(DEMOS_LINGUAS ${PROJECT_SOURCE_DIR}/po/LINGUAS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DEMOS_LINGUAS})
file(STRINGS ${DEMOS_LINGUAS} listed REGEX "^[^#]")
set(DEMOS_LANGUAGES)
foreach(line ${listed})
  string(STRIP "${line}" lang)
  if(lang STREQUAL "")
    continue()
  endif()
  if(NOT lang MATCHES "^[a-z][a-z][a-z]?$" OR lang STREQUAL "pl")
    message(FATAL_ERROR "po/LINGUAS: '${lang}' is not a language code of two or three lowercase "
                        "letters other than pl (the language of the sources)")
  endif()
  if(lang IN_LIST DEMOS_LANGUAGES)
    message(FATAL_ERROR "po/LINGUAS lists '${lang}' twice")
  endif()
  list(APPEND DEMOS_LANGUAGES ${lang})
endforeach()

function(demo_add_language_list target)
  set(codes "\"pl\"")
  foreach(lang ${DEMOS_LANGUAGES})
    string(APPEND codes ", \"${lang}\"")
  endforeach()
  set(cpp ${CMAKE_BINARY_DIR}/po/language_list.cpp)
  file(CONFIGURE OUTPUT ${cpp} CONTENT "// Generated from po/LINGUAS; do not edit.
#include <span>
#include <string_view>

namespace common {

// Polish, the language of the sources, then po/LINGUAS in its order.
std::span<const std::string_view> LanguageCodes() {
  static constexpr std::string_view kCodes[] = {${codes}};
  return kCodes;
}

}  // namespace common
")
  target_sources(${target} PRIVATE ${cpp})
endfunction()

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
  set(declarations)
  set(entries)
  foreach(lang ${DEMOS_LANGUAGES})
    if(NOT EXISTS ${po_dir}/${lang}.po)
      message(FATAL_ERROR "po/LINGUAS lists ${lang}, but po/${C_DOMAIN}/${lang}.po does not exist "
                          "(scripts/update-po.sh ${C_DOMAIN} starts it from the template)")
    endif()
    set(mo ${work}/${lang}.mo)
    set(function ${C_PREFIX}_${lang})
    set(cpp ${work}/${function}.cpp)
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
              -DFUNCTION=${function}
              -P ${PROJECT_SOURCE_DIR}/cmake/embed_file.cmake
      DEPENDS ${mo} ${PROJECT_SOURCE_DIR}/cmake/embed_file.cmake
      COMMENT "Embedding the ${C_DOMAIN} catalog (${lang})"
      VERBATIM)
    target_sources(${C_TARGET} PRIVATE ${cpp})
    string(APPEND declarations "std::span<const unsigned char> ${function}();\n")
    string(APPEND entries "      {\"${lang}\", ${function}()},\n")
  endforeach()
  if(entries STREQUAL "")
    set(body "  return {};")
  else()
    set(body "  static const common::CompiledCatalog kCatalogs[] = {\n${entries}  };\n  return kCatalogs;")
  endif()
  set(table ${work}/${C_PREFIX}s.cpp)
  file(CONFIGURE OUTPUT ${table} CONTENT "// Generated from po/LINGUAS; do not edit.
#include <span>

#include \"common/i18n/catalog.h\"

namespace ${C_NAMESPACE} {

${declarations}
// The ${C_DOMAIN} catalog of each language of po/LINGUAS, in its order.
std::span<const common::CompiledCatalog> ${C_PREFIX}s() {
${body}
}

}  // namespace ${C_NAMESPACE}
")
  target_sources(${C_TARGET} PRIVATE ${table})
endfunction()

# The check itself, on a complete catalog and three broken copies of it.
function(demo_add_catalog_check_test)
  add_test(NAME catalog_check
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DWORK=${CMAKE_BINARY_DIR}/po/check-test -DXGETTEXT=${XGETTEXT_EXECUTABLE}
            -DMSGFMT=${MSGFMT_EXECUTABLE} -DMSGCMP=${MSGCMP_EXECUTABLE}
            -P ${PROJECT_SOURCE_DIR}/po/tests/check_catalog_test.cmake)
endfunction()
