# The files that published pages carry as they are, laid out in the build tree where the
# program finds them once installed (share/zvhost beside bin/): the jQuery builds of the npm
# packages that package.json names "jquery-VERSION", each under the name pages load it by.
file(READ ${PROJECT_SOURCE_DIR}/package.json ZV_PACKAGE_JSON)
string(JSON ZV_NPM_DEPENDENCY_COUNT LENGTH "${ZV_PACKAGE_JSON}" dependencies)
set(ZV_SHARED_FILES)
# Their licences go with them.
set(ZV_SHARED_FILE_LICENSES)
math(EXPR last "${ZV_NPM_DEPENDENCY_COUNT} - 1")
foreach(index RANGE ${last})
  string(JSON package MEMBER "${ZV_PACKAGE_JSON}" dependencies ${index})
  if(NOT package MATCHES "^jquery-[0-9.]+$")
    continue()
  endif()
  set(build ${PROJECT_SOURCE_DIR}/node_modules/${package}/dist/jquery.min.js)
  set(shared ${ZV_SHARED_FILES_DIR}/${package}.min.js)
  add_custom_command(OUTPUT ${shared}
    COMMAND ${CMAKE_COMMAND} -E copy ${build} ${shared}
    DEPENDS ${build}
    COMMENT "Taking ${package}.min.js into the shared files"
    VERBATIM)
  list(APPEND ZV_SHARED_FILES ${shared})
  # Named so in the newer packages and MIT-LICENSE.txt in the older.
  foreach(license IN ITEMS LICENSE.txt MIT-LICENSE.txt)
    if(EXISTS ${PROJECT_SOURCE_DIR}/node_modules/${package}/${license})
      list(APPEND ZV_SHARED_FILE_LICENSES ${PROJECT_SOURCE_DIR}/node_modules/${package}/${license})
      break()
    endif()
  endforeach()
endforeach()
if(NOT ZV_SHARED_FILES)
  message(FATAL_ERROR "package.json names no jQuery build (jquery-VERSION)")
endif()
add_custom_target(zvhost_shared_files ALL DEPENDS ${ZV_SHARED_FILES})
add_dependencies(zvhost zvhost_shared_files)
