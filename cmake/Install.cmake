# Installation: the program and its help file together in one program directory
# (PREFIX/lib/meridex), a link to the program in PREFIX/bin, meridex-texts, the manual pages,
# the desktop entry, the AppStream metainfo and the icon in the hicolor theme, so the desktop's
# menu and software centres list Meridex; the licence and the changelog under share/doc.
# `make install` (DESTDIR and PREFIX honoured; scripts/install.sh), `make uninstall`
# (scripts/uninstall.sh, by the install's record: cmake/InstallRecord.cmake), and `cpack -G DEB`.

set(MERIDEX_PROGRAM_DIR lib/meridex)
# The folders an install makes get 0755 whatever the installer's umask (0775 under umask 002
# would reach the package and change its bytes); files get their modes from the rules below.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The icon theme wants PNGs. At 16, 32 and 48 pixels they are the program's own pixel art (XPM text,
# converted by the build through Qt's image writer); the other sizes are rendered from the scalable drawing of that picture,
# which is installed too.
add_executable(meridex-icon-export ${CMAKE_SOURCE_DIR}/tools/icon-export/xpm_to_png.cpp)
target_compile_options(meridex-icon-export PRIVATE ${MERIDEX_WARNINGS})
target_link_libraries(meridex-icon-export PRIVATE meridex_xpm_reader Qt6::Gui)
find_program(MERIDEX_RSVG_CONVERT rsvg-convert)
if(NOT MERIDEX_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert renders the icons: install librsvg2-bin (scripts/setup.sh does)")
endif()
set(icon_drawing ${CMAKE_SOURCE_DIR}/resources/desktop/meridex.svg)

set(icon_outputs)
foreach(size_and_picture "16;MX_ICON_1_16" "22;" "24;" "32;MX_ICON_1" "48;MX_ICON_1_48" "64;" "128;" "256;")
  list(GET size_and_picture 0 size)
  list(GET size_and_picture 1 picture)
  set(output ${CMAKE_BINARY_DIR}/icons/${size}x${size}/meridex.png)
  if(picture)
    set(source ${CMAKE_SOURCE_DIR}/resources/pictures/${picture}.xpm)
    set(render meridex-icon-export ${source} ${output})
  else()
    set(source ${icon_drawing})
    set(render ${MERIDEX_RSVG_CONVERT} --width ${size} --height ${size} --output ${output} ${source})
  endif()
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${render}
    DEPENDS ${source} $<$<BOOL:${picture}>:meridex-icon-export>
    COMMENT "Icon ${size}x${size}"
    VERBATIM)
  list(APPEND icon_outputs ${output})
  install(FILES ${output} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_drawing} DESTINATION share/icons/hicolor/scalable/apps)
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
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/invalid.meridex.Meridex.metainfo.xml DESTINATION share/metainfo)

# Manual pages and the changelog go compressed, as man and Debian's policy expect; -n keeps
# the name and time out of the archive, so the same sources give the same bytes.
set(compressed_outputs)
foreach(source_and_destination
    "docs/man/meridex-texts.1;share/man/man1"
    "packaging/debian/changelog;share/doc/meridex")
  list(GET source_and_destination 0 source)
  list(GET source_and_destination 1 destination)
  get_filename_component(name ${source} NAME)
  set(output ${CMAKE_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/compressed
    COMMAND sh -c "gzip -9n < \"$1\" > \"$2\"" sh ${CMAKE_SOURCE_DIR}/${source} ${output}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND compressed_outputs ${output})
  install(FILES ${output} DESTINATION ${destination})
endforeach()
add_custom_target(meridex_compressed_docs ALL DEPENDS ${compressed_outputs})
# meridex(1) names the program's directory, so it is made at install time for the prefix
# installed to (/usr in the package): the page in docs/man says /usr/lib/meridex. It is made in
# a temporary folder, so the install does not write into the build folder.
install(CODE "set(meridex_manual_source \"${CMAKE_SOURCE_DIR}/docs/man/meridex.1\")
  set(meridex_program_dir \"${MERIDEX_PROGRAM_DIR}\")")
install(CODE [[
  file(READ "${meridex_manual_source}" meridex_page)
  string(REPLACE "/usr/${meridex_program_dir}" "${CMAKE_INSTALL_PREFIX}/${meridex_program_dir}" meridex_page "${meridex_page}")
  execute_process(COMMAND mktemp -d OUTPUT_VARIABLE meridex_scratch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  file(WRITE "${meridex_scratch}/meridex.1" "${meridex_page}")
  execute_process(COMMAND gzip -9n "${meridex_scratch}/meridex.1" COMMAND_ERROR_IS_FATAL ANY)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/man/man1" TYPE FILE FILES "${meridex_scratch}/meridex.1.gz")
  file(REMOVE_RECURSE "${meridex_scratch}")
]])
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright DESTINATION share/doc/meridex)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/lintian-overrides DESTINATION share/lintian/overrides
  RENAME meridex)

# Removes what `make install` put in place under the configured prefix, by its record.
add_custom_target(uninstall
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/uninstall.sh ${CMAKE_INSTALL_PREFIX}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})

set(CPACK_PACKAGE_NAME meridex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Small desktop world clock: the time at six places")
set(CPACK_PACKAGE_DESCRIPTION
  "Meridex shows one small window with the time and weekday at six places of\n"
  "your choice, and the local time and date on a bottom line. A place is one of\n"
  "180 built-in cities, regions and time zones, each with its own summer-time\n"
  "rule, or one of the world's cities and every zone of the system's time-zone\n"
  "database. With Exact Time Zones every row follows the database. Plan a Time\n"
  "shows the six places at a moment you pick, and whether it is day or night\n"
  "there. meridex-texts prints what the window would show, without a display.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "Meridex developers <dev@meridex.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries come from the programs themselves (dpkg-shlibdeps); the list adds what is
# loaded at run time and so not linked, one package a line.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(MERIDEX_PACKAGE_DEPENDS
  qt6-wayland   # Qt's Wayland platform: without it a Wayland-only session cannot show the window
  fonts-liberation2   # Liberation Sans: the window and dialog texts are laid out for Arial's metrics
)
list(JOIN MERIDEX_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Chinese, Japanese and Korean characters, which Liberation Sans lacks: the window falls back
# to one of these for them alone (platform/ui/gdi/fallback_faces.h).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-wqy-microhei")
# The programs go stripped, their debug information into meridex-dbgsym (found by build id).
# CPack strips only what it finds unstripped, so CPACK_STRIP_FILES must stay off for this.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/FinishPackages.cmake)
# Reproducible packages: SOURCE_DATE_EPOCH from the last commit (cmake/PackageEpoch.cmake).
configure_file(${CMAKE_SOURCE_DIR}/cmake/PackageEpoch.cmake ${CMAKE_BINARY_DIR}/PackageEpoch.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/PackageEpoch.cmake)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_GENERATOR DEB)
include(CPack)
