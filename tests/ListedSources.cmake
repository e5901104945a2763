# Holds every C++ source of the folders this build configures to a target that builds it, and
# every test script to the CMake file that runs it (CTest's SourcesListed), now that the CMake
# files list their sources by name: a source left out of its list would otherwise go unbuilt
# or unrun without a word. Included at the end of the top CMakeLists.txt, once every folder
# has made its targets.

# The sources of the targets of directory and the folders below it, as absolute paths.
function(zv_collect_built_sources directory sources_variable folders_variable)
  set(sources ${${sources_variable}})
  set(folders ${${folders_variable}} ${directory})
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(target_sources ${target} INTERFACE_SOURCES)
    else()
      get_target_property(target_sources ${target} SOURCES)
    endif()
    if(NOT target_sources)
      continue()
    endif()
    get_target_property(target_directory ${target} SOURCE_DIR)
    foreach(source IN LISTS target_sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${target_directory} NORMALIZE)
      list(APPEND sources ${source})
    endforeach()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    zv_collect_built_sources(${subdirectory} sources folders)
  endforeach()
  set(${sources_variable} ${sources} PARENT_SCOPE)
  set(${folders_variable} ${folders} PARENT_SCOPE)
endfunction()

set(ZV_BUILT_SOURCES)
set(ZV_CONFIGURED_FOLDERS)
zv_collect_built_sources(${PROJECT_SOURCE_DIR} ZV_BUILT_SOURCES ZV_CONFIGURED_FOLDERS)
list(REMOVE_DUPLICATES ZV_BUILT_SOURCES)
list(JOIN ZV_BUILT_SOURCES "\n" ZV_BUILT_SOURCES_TEXT)
list(JOIN ZV_CONFIGURED_FOLDERS "\n" ZV_CONFIGURED_FOLDERS_TEXT)
file(WRITE ${CMAKE_BINARY_DIR}/built-sources.txt "${ZV_BUILT_SOURCES_TEXT}\n")
file(WRITE ${CMAKE_BINARY_DIR}/configured-folders.txt "${ZV_CONFIGURED_FOLDERS_TEXT}\n")

find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME SourcesListed
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/test_sources_listed.py ${PROJECT_SOURCE_DIR}
            ${CMAKE_BINARY_DIR}/built-sources.txt ${CMAKE_BINARY_DIR}/configured-folders.txt)
  set_tests_properties(SourcesListed PROPERTIES SKIP_RETURN_CODE 77)
endif()
