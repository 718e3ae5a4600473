# The symbol check (tests/structure/check_symbols.py) as a step of the build: once every static
# library is made, it reads them against the layers, and a library that uses a symbol of one its
# layer may not use fails the build. It reads build/link-manifest.txt, written once every target
# is made: each static library of the project with its file and its sources (by their paths from
# the source root; generated ones left out), and each imported library of the top folder (Qt's,
# xcb's) with its file.
#
#   meridex_check_symbols_in_build(<python>)   called where Python is found (tests/)

function(meridex_check_symbols_in_build python)
  set_property(GLOBAL PROPERTY MERIDEX_SYMBOL_CHECK_PYTHON ${python})
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL meridex_add_symbol_check)
endfunction()

function(meridex_add_symbol_check)
  set(lines)
  set(libraries)
  meridex_every_target(targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(own_sources)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<")
        continue()
      endif()
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${source_dir})
      string(FIND "${source}" "${CMAKE_BINARY_DIR}/" in_build)
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
      if(NOT in_build EQUAL 0 AND NOT relative MATCHES "^\\.\\./")
        list(APPEND own_sources ${relative})
      endif()
    endforeach()
    list(JOIN own_sources "\t" own_sources)
    list(APPEND lines "library\t${target}\t$<TARGET_FILE:${target}>\t${own_sources}")
    list(APPEND libraries ${target})
  endforeach()
  get_property(imported DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY IMPORTED_TARGETS)
  foreach(target IN LISTS imported)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(SHARED|STATIC|UNKNOWN)_LIBRARY$")
      list(APPEND lines "package\t${target}\t$<TARGET_FILE:${target}>")
    endif()
  endforeach()
  list(JOIN lines "\n" content)
  set(manifest ${CMAKE_BINARY_DIR}/link-manifest.txt)
  file(GENERATE OUTPUT ${manifest} CONTENT "${content}\n")

  get_property(python GLOBAL PROPERTY MERIDEX_SYMBOL_CHECK_PYTHON)
  set(checks ${CMAKE_SOURCE_DIR}/tests/structure)
  set(stamp ${CMAKE_BINARY_DIR}/symbol-layers.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${python} ${checks}/check_symbols.py ${manifest} --nm ${CMAKE_NM}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${libraries} ${manifest} ${checks}/check_symbols.py ${checks}/layers.py
    COMMENT "Checking the libraries' symbols against the layers"
    VERBATIM)
  add_custom_target(meridex_symbol_layers ALL DEPENDS ${stamp})
endfunction()
