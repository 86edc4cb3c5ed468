# SPDX-License-Identifier: GPL-3.0-or-later
# The font files built into a program that has no fontconfig (the browser
# and Windows editions), as web::EmbeddedFaces() lists them:
#  - web_fonts: each file cut down to the characters the programs' texts use
#    (the programs);
#  - web_fonts_full: the whole files (the test programs, which draw what the
#    native build's tests draw).
# The files are the ones fontconfig on the build machine finds for each
# family and style the programs ask for, so the glyphs are the native build's.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(DEMOS_FC_MATCH fc-match REQUIRED)

set(demos_font_script ${PROJECT_SOURCE_DIR}/web/fonts.py)
set(demos_font_dir ${CMAKE_BINARY_DIR}/embedded_fonts)

set(demos_faces)
foreach(family "DejaVu Sans" "DejaVu Sans Condensed" "Liberation Sans" "Liberation Serif")
  foreach(style "0;0" "1;0" "0;1" "1;1")
    list(GET style 0 bold)
    list(GET style 1 italic)
    set(pattern "${family}")
    if(bold)
      string(APPEND pattern ":bold")
    endif()
    if(italic)
      string(APPEND pattern ":italic")
    endif()
    execute_process(COMMAND ${DEMOS_FC_MATCH} -f "%{file}" "${pattern}"
                    OUTPUT_VARIABLE file RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT EXISTS "${file}")
      message(FATAL_ERROR "no font file for ${pattern}")
    endif()
    list(APPEND demos_faces "${family}|${bold}|${italic}|${file}")
  endforeach()
endforeach()

# The texts whose characters the cut fonts keep.
file(GLOB demos_font_texts CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/common/kit_texts*.cpp ${PROJECT_SOURCE_DIR}/common/numbers.cpp
  ${PROJECT_SOURCE_DIR}/circuit/app/*.cpp ${PROJECT_SOURCE_DIR}/circuit/labels.cpp
  ${PROJECT_SOURCE_DIR}/circuit/drawing.cpp ${PROJECT_SOURCE_DIR}/circuit/info/*.cpp
  ${PROJECT_SOURCE_DIR}/motion/app/*.cpp ${PROJECT_SOURCE_DIR}/motion/drawing.cpp
  ${PROJECT_SOURCE_DIR}/motion/info/*.cpp ${PROJECT_SOURCE_DIR}/infowin/*.cpp
  ${PROJECT_SOURCE_DIR}/po/*/*.po)

add_custom_command(
  OUTPUT ${demos_font_dir}/web_fonts.cpp
  COMMAND Python3::Interpreter ${demos_font_script}
          --out ${demos_font_dir}/web_fonts.cpp --subset ${demos_font_dir}/cut
          --texts ${demos_font_texts} -- ${demos_faces}
  DEPENDS ${demos_font_script} ${demos_font_texts}
  COMMENT "Cutting the font files down to the programs' characters"
  VERBATIM)
add_library(web_fonts STATIC ${demos_font_dir}/web_fonts.cpp)
target_link_libraries(web_fonts PUBLIC common)

if(DEMOS_BUILD_TESTS)
  add_custom_command(
    OUTPUT ${demos_font_dir}/web_fonts_full.cpp
    COMMAND Python3::Interpreter ${demos_font_script} --out ${demos_font_dir}/web_fonts_full.cpp
            -- ${demos_faces}
    DEPENDS ${demos_font_script}
    COMMENT "Building the whole font files into the test programs"
    VERBATIM)
  add_library(web_fonts_full STATIC ${demos_font_dir}/web_fonts_full.cpp)
  target_link_libraries(web_fonts_full PUBLIC common)
endif()
