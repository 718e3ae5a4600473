# Read by cpack before it makes the packages (CPACK_PROJECT_CONFIG_FILE). The packages are
# reproducible: every time in them (the files' times, the archives' members) is
# SOURCE_DATE_EPOCH, so the same sources make the same bytes. Unless the caller set it, it is
# the time of the project's last commit, or outside a git checkout the date of the newest
# entry in packaging/debian/changelog, as Debian's own package builds take it.
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  return()
endif()
set(meridex_source_dir "@CMAKE_SOURCE_DIR@")
set(meridex_epoch "")
find_program(meridex_git git)
if(meridex_git AND EXISTS "${meridex_source_dir}/.git")
  execute_process(COMMAND ${meridex_git} -c safe.directory=* -C "${meridex_source_dir}" log -1 --format=%ct
    OUTPUT_VARIABLE meridex_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE meridex_git_status)
  if(NOT meridex_git_status EQUAL 0)
    set(meridex_epoch "")
  endif()
endif()
if(NOT meridex_epoch MATCHES "^[0-9]+$")
  execute_process(COMMAND dpkg-parsechangelog -l "${meridex_source_dir}/packaging/debian/changelog" -S Timestamp
    OUTPUT_VARIABLE meridex_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(meridex_epoch MATCHES "^[0-9]+$")
  set(ENV{SOURCE_DATE_EPOCH} "${meridex_epoch}")
else()
  message(WARNING "No time for SOURCE_DATE_EPOCH (neither git nor dpkg-parsechangelog gave one): the packages carry the times of this build")
endif()
