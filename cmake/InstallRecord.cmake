# `make uninstall` removes exactly what `make install` put in place: the files, and the
# directories the install made when they are left empty. Before the first file goes in, the
# install notes which of the program's destination directories (and their parents under the
# prefix) are missing; after the last file it adds those to the install manifest, which then
# lists the files followed by the directories the install created, deepest first.
#
# Included once before the install rules (meridex_install_record_begin) and once after them
# (meridex_install_record_end). Every destination of an install rule must be listed here:
# the install-layout test checks that an install into an empty staging folder leaves nothing
# behind after the uninstall.

set(MERIDEX_INSTALL_DESTINATIONS
  bin
  lib/meridex
  share/applications
  share/metainfo
  share/man/man1
  share/doc/meridex
  share/lintian/overrides
  share/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND MERIDEX_INSTALL_DESTINATIONS share/icons/hicolor/${size}x${size}/apps)
endforeach()

function(meridex_install_record_begin)
  install(CODE "set(meridex_install_destinations \"${MERIDEX_INSTALL_DESTINATIONS}\")")
  install(CODE [[
    set(meridex_created_directories)
    foreach(destination IN LISTS meridex_install_destinations)
      # The prefix itself and its parents count too when the install makes them.
      get_filename_component(directory "${CMAKE_INSTALL_PREFIX}/${destination}" ABSOLUTE)
      while(NOT directory STREQUAL "/" AND NOT EXISTS "$ENV{DESTDIR}${directory}")
        list(APPEND meridex_created_directories "${directory}")
        get_filename_component(directory "${directory}" DIRECTORY)
      endwhile()
    endforeach()
    list(REMOVE_DUPLICATES meridex_created_directories)
  ]])
endfunction()

function(meridex_install_record_end)
  install(CODE [[
    # Deepest first, so each directory is empty by the time the uninstall reaches it.
    list(SORT meridex_created_directories ORDER DESCENDING)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${meridex_created_directories})
  ]])
endfunction()
