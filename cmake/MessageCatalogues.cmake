# The program's texts in other languages: po/<language>.po for each language po/LINGUAS lists,
# checked and compiled by msgfmt (GNU gettext) and compiled into meridex_platform_core, so that
# the program and meridex-texts carry them wherever they are run from. po/meridex.pot, the
# template translators start from, is made from the marked sources by `make pot`.
find_program(MSGFMT msgfmt REQUIRED)
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS MERIDEX_LANGUAGES REGEX "^[A-Za-z_]+$")
set(MERIDEX_CATALOGUE_FOLDER ${CMAKE_BINARY_DIR}/locale)
set(compiled_catalogues)
foreach(language IN LISTS MERIDEX_LANGUAGES)
  set(po ${CMAKE_SOURCE_DIR}/po/${language}.po)
  set(mo ${MERIDEX_CATALOGUE_FOLDER}/${language}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MERIDEX_CATALOGUE_FOLDER}
    COMMAND ${MSGFMT} --check --output-file=${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${language} message catalogue")
  list(APPEND compiled_catalogues ${mo})
endforeach()
set(MERIDEX_CATALOGUE_SOURCE ${CMAKE_BINARY_DIR}/generated/message_catalogues.cpp)
string(REPLACE ";" "$<SEMICOLON>" languages_argument "${MERIDEX_LANGUAGES}")
add_custom_command(OUTPUT ${MERIDEX_CATALOGUE_SOURCE}
  COMMAND ${CMAKE_COMMAND} "-DLANGUAGES=${languages_argument}" -DFOLDER=${MERIDEX_CATALOGUE_FOLDER}
    -DOUTPUT=${MERIDEX_CATALOGUE_SOURCE} -P ${CMAKE_SOURCE_DIR}/cmake/embed_catalogues.cmake
  DEPENDS ${compiled_catalogues} ${CMAKE_SOURCE_DIR}/cmake/embed_catalogues.cmake ${CMAKE_SOURCE_DIR}/po/LINGUAS
  COMMENT "Compiling in the message catalogues"
  VERBATIM)
target_sources(meridex_platform_core PRIVATE ${MERIDEX_CATALOGUE_SOURCE})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
