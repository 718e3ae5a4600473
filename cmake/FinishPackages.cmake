# Runs after CPack has made the packages (CPACK_POST_BUILD_SCRIPTS) and makes each again with
# dpkg-deb, as Debian's own packages are made:
# - CPack gives its archive's members the modes of its scratch files, so the bytes of a
#   package would follow the builder's umask; dpkg-deb writes them the same way every time, and
#   every folder and file here gets 0755 or 0644 whatever the umask was when they were unpacked;
# - CPack 3.25 writes the debug package's md5sums with the paths of its staging directory
#   instead of the package's own, and gives it no documentation directory: its md5sums are
#   made again, its debug files are not executable, and usr/share/doc/<package> is a link to the
#   documentation of the package it belongs to (which it depends on at the same version).
# dpkg-deb takes its times from SOURCE_DATE_EPOCH (cmake/PackageEpoch.cmake), so the packages
# stay reproducible.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(directory ${package} DIRECTORY)
  set(tree ${directory}/package-tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  if(package MATCHES "\\.ddeb$")
    execute_process(COMMAND dpkg-deb --field ${package} Package
      OUTPUT_VARIABLE name OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "-dbgsym$" "" owner ${name})
    file(MAKE_DIRECTORY ${tree}/usr/share/doc)
    file(CREATE_LINK ${owner} ${tree}/usr/share/doc/${name} SYMBOLIC)
    file(GLOB_RECURSE debug_files ${tree}/usr/lib/debug/*.debug)
    if(debug_files)
      file(CHMOD ${debug_files} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
    execute_process(
      COMMAND sh -c "find usr -type f | LC_ALL=C sort | xargs md5sum > DEBIAN/md5sums"
      WORKING_DIRECTORY ${tree} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  # Group and others read (and enter and run what the owner may), never write.
  execute_process(COMMAND chmod -R u+rwX,go=rX ${tree} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${package})
  execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${package}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
