# Installation: the program and its help file together in one program directory
# (PREFIX/lib/meridex), a link to the program in PREFIX/bin, the desktop entry, and the
# icon at 16, 32 and 48 pixels in the hicolor theme, so the desktop's menu lists Meridex.
# `make install` (DESTDIR and PREFIX honoured), `make uninstall`, and `cpack -G DEB`.

set(MERIDEX_PROGRAM_DIR lib/meridex)

# The icon theme wants PNGs; the pictures are kept as XPM text, so the build converts them.
add_executable(meridex-icon-export ${CMAKE_SOURCE_DIR}/tools/icon-export/xpm_to_png.cpp)
target_compile_options(meridex-icon-export PRIVATE ${MERIDEX_WARNINGS})
target_link_libraries(meridex-icon-export PRIVATE meridex_xpm_reader)

set(icon_outputs)
foreach(size_and_picture "16;MX_ICON_1_16" "32;MX_ICON_1" "48;MX_ICON_1_48")
  list(GET size_and_picture 0 size)
  list(GET size_and_picture 1 picture)
  set(output ${CMAKE_BINARY_DIR}/icons/${size}x${size}/meridex.png)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND meridex-icon-export ${CMAKE_SOURCE_DIR}/resources/pictures/${picture}.xpm ${output}
    DEPENDS meridex-icon-export ${CMAKE_SOURCE_DIR}/resources/pictures/${picture}.xpm
    COMMENT "Icon ${size}x${size}")
  list(APPEND icon_outputs ${output})
  install(FILES ${output} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(meridex_icons ALL DEPENDS ${icon_outputs})

if(TARGET meridex)
  install(TARGETS meridex RUNTIME DESTINATION ${MERIDEX_PROGRAM_DIR})
  # A relative link, so the installed tree can be moved (and DESTDIR staging works).
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/links)
  file(CREATE_LINK ../${MERIDEX_PROGRAM_DIR}/meridex ${CMAKE_BINARY_DIR}/links/meridex SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/links/meridex DESTINATION bin)
endif()
install(FILES ${CMAKE_BINARY_DIR}/MERDX21.HLP DESTINATION ${MERIDEX_PROGRAM_DIR})
if(TARGET meridex-texts)
  install(TARGETS meridex-texts RUNTIME DESTINATION bin)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/meridex.desktop DESTINATION share/applications)

# Removes what the last install put in place, by its manifest.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -P ${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})

set(CPACK_PACKAGE_NAME meridex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Small desktop world clock: the time at six places")
set(CPACK_PACKAGE_CONTACT "Meridex developers <dev@meridex.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The window and dialog texts are laid out for a sans-serif of Arial's widths.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-urw-base35 | fonts-liberation2")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_GENERATOR DEB)
include(CPack)
