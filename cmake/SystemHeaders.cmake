# The compiler's own search path holds the headers of every package installed, Qt's and cctz's
# among them (/usr/include/x86_64-linux-gnu/qt6, /usr/include/cctz), so without more an
# include of them compiles in any library, whatever the library links: <cctz/time_zone.h> in
# dialogs/, or <qt6/QtCore/QString>. Here those folders are fenced off: every target of ours
# compiles with the compiler's own folders in their own order (-nostdinc, then -idirafter
# each), and a folder that holds a fenced one is replaced by a copy of it, in the build, made
# of links to everything in it but the fenced folder. A fenced package's headers are then
# found only through the include folders its own target gives to what links it: Qt's targets
# name Qt's folders, and meridex_fenced_package_headers gives a target a tree holding only
# its package's folder.
#
#   meridex_fence_system_headers(<folder>...)                 keeps folders out of the search path
#   meridex_fenced_package_headers(<target> <root> <folder>)   <root>/<folder> only through <target>
#
# The copies list the folders when CMake runs, and CMake runs again when a package adds to or
# takes from them. In the copies, paths are named by their true places (-ffile-prefix-map), so
# the debug information and __FILE__ say /usr/include/..., as without the fence.

set(MERIDEX_SYSTEM_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
set_property(GLOBAL PROPERTY MERIDEX_FENCED_HEADERS)

function(meridex_fence_system_headers)
  foreach(folder IN LISTS ARGN)
    file(REAL_PATH ${folder} real)
    set_property(GLOBAL APPEND PROPERTY MERIDEX_FENCED_HEADERS ${real})
  endforeach()
endfunction()

# The imported target `target` offers the headers of <root>/<folder> as <folder>/...,
# through a tree of their own, and the search path no longer holds them.
function(meridex_fenced_package_headers target root folder)
  meridex_fence_system_headers(${root}/${folder})
  string(MAKE_C_IDENTIFIER ${target} tree_name)
  file(REAL_PATH ${root}/${folder} real)
  set(tree ${MERIDEX_SYSTEM_HEADERS}/${tree_name})
  get_filename_component(parent ${tree}${real} DIRECTORY)
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${real} ${tree}${real} SYMBOLIC)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${parent})
  set_property(GLOBAL APPEND PROPERTY MERIDEX_SYSTEM_HEADER_TREES ${tree})
endfunction()

# The copy of `real` (a folder) at ${MERIDEX_SYSTEM_HEADERS}/fenced<real>: a link to each entry
# but the fenced folders, and a copy of its own for an entry that holds one.
function(meridex_copy_without_fenced real)
  set(copy ${MERIDEX_SYSTEM_HEADERS}/fenced${real})
  get_property(copied GLOBAL PROPERTY MERIDEX_COPIED_SYSTEM_FOLDERS)
  if(real IN_LIST copied)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY MERIDEX_COPIED_SYSTEM_FOLDERS ${real})
  get_property(fenced GLOBAL PROPERTY MERIDEX_FENCED_HEADERS)
  file(MAKE_DIRECTORY ${copy})
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${real}/*)
  foreach(entry IN LISTS entries)
    file(REAL_PATH ${entry} entry_real)
    get_filename_component(name ${entry} NAME)
    if(entry_real IN_LIST fenced)
      continue()
    endif()
    set(holds_fenced FALSE)
    foreach(folder IN LISTS fenced)
      string(FIND "${folder}/" "${entry_real}/" at)
      if(at EQUAL 0)
        set(holds_fenced TRUE)
      endif()
    endforeach()
    if(holds_fenced)
      # The entry's copy is made at its true place; an entry that links elsewhere links to it.
      meridex_copy_without_fenced(${entry_real})
      if(NOT entry_real STREQUAL "${real}/${name}")
        file(CREATE_LINK ${MERIDEX_SYSTEM_HEADERS}/fenced${entry_real} ${copy}/${name} SYMBOLIC)
      endif()
    else()
      file(CREATE_LINK ${entry} ${copy}/${name} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# Run once, after the last target is made: every target that compiles gets the fenced path.
function(meridex_apply_system_header_fence)
  get_property(fenced GLOBAL PROPERTY MERIDEX_FENCED_HEADERS)
  if(NOT fenced OR NOT CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    message(WARNING "The compiler's include folders are unknown: the system's headers are not fenced")
    return()
  endif()
  file(REMOVE_RECURSE ${MERIDEX_SYSTEM_HEADERS}/fenced)
  set_property(GLOBAL PROPERTY MERIDEX_COPIED_SYSTEM_FOLDERS)
  set(options -nostdinc)
  foreach(directory IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    file(REAL_PATH ${directory} real)
    set(holds_fenced FALSE)
    foreach(folder IN LISTS fenced)
      string(FIND "${folder}/" "${real}/" at)
      if(at EQUAL 0)
        set(holds_fenced TRUE)
      endif()
    endforeach()
    if(holds_fenced)
      meridex_copy_without_fenced(${real})
      list(APPEND options "SHELL:-idirafter ${MERIDEX_SYSTEM_HEADERS}/fenced${real}")
    else()
      list(APPEND options "SHELL:-idirafter ${directory}")
    endif()
  endforeach()
  get_property(trees GLOBAL PROPERTY MERIDEX_SYSTEM_HEADER_TREES)
  foreach(tree IN ITEMS ${MERIDEX_SYSTEM_HEADERS}/fenced ${trees})
    list(APPEND options -ffile-prefix-map=${tree}=)
  endforeach()

  set(directories ${CMAKE_SOURCE_DIR})
  while(directories)
    list(POP_FRONT directories directory)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${subdirectories})
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        target_compile_options(${target} PRIVATE ${options})
      endif()
    endforeach()
  endwhile()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL meridex_apply_system_header_fence)
