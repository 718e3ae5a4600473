# `make uninstall` removes exactly what `make install` put in place: the files, and the
# directories the installs made when they are left empty. Before the first file goes in, the
# install notes which of the program's destination directories (and their parents under the
# prefix) are missing; after the last file it writes its record, which lists the files followed
# by the directories the install created, deepest first.
#
# The record lives in the installed tree, PREFIX/lib/meridex/install_manifest.txt (under
# DESTDIR), so an uninstall (scripts/uninstall.sh) finds it only with the DESTDIR and PREFIX of the install it undoes,
# and nothing else writes it: only `make install` asks for it (-DMERIDEX_INSTALL_RECORD=ON).
# A package build (CPack) and a plain `cmake --install` install the same files without it. A
# second install into the same place adds its entries to the first one's record, so the
# directories the first install made are still removed by the uninstall.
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
# Where the record goes, under the prefix; scripts/uninstall.sh reads it from there.
set(MERIDEX_INSTALL_RECORD_PATH lib/meridex/install_manifest.txt)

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
  install(CODE "set(meridex_install_record_path \"${MERIDEX_INSTALL_RECORD_PATH}\")")
  install(CODE [[
    # Deepest first, so each directory is empty by the time the uninstall reaches it.
    list(SORT meridex_created_directories ORDER DESCENDING)
    if(MERIDEX_INSTALL_RECORD)
      get_filename_component(meridex_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
      set(meridex_record "$ENV{DESTDIR}${meridex_prefix}/${meridex_install_record_path}")
      set(meridex_files ${CMAKE_INSTALL_MANIFEST_FILES})
      # What an earlier install here recorded stays recorded: its files (as files) and the
      # directories it made.
      if(EXISTS "${meridex_record}")
        file(STRINGS "${meridex_record}" meridex_earlier)
        foreach(entry IN LISTS meridex_earlier)
          if(IS_DIRECTORY "$ENV{DESTDIR}${entry}" AND NOT IS_SYMLINK "$ENV{DESTDIR}${entry}")
            list(APPEND meridex_created_directories "${entry}")
          else()
            list(APPEND meridex_files "${entry}")
          endif()
        endforeach()
        list(REMOVE_DUPLICATES meridex_created_directories)
        list(SORT meridex_created_directories ORDER DESCENDING)
      endif()
      list(REMOVE_DUPLICATES meridex_files)
      list(REMOVE_ITEM meridex_files "${meridex_prefix}/${meridex_install_record_path}")
      string(REPLACE ";" "\n" meridex_record_text "${meridex_files};${meridex_created_directories}")
      file(WRITE "${meridex_record}" "${meridex_record_text}\n")
      message(STATUS "Install record: ${meridex_record}")
      # The record is the install's own: the build folder's install_manifest.txt is not written,
      # so an install (also as root) only reads the build folder.
      return()
    endif()
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${meridex_created_directories})
  ]])
endfunction()
