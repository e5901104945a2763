# Makes the record of each recipe of the site DEMO named in RECORDS (comma-separated) afresh and
# compares it byte for byte with the committed one.
string(REPLACE "," ";" names "${RECORDS}")
file(MAKE_DIRECTORY ${SCRATCH})
foreach(name IN LISTS names)
  set(recipe ${DEMO}/recipes/${name}.json)
  execute_process(COMMAND ${ZVRECORD} ${recipe} ${SCRATCH}/${name}.rec RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "zvrecord failed on ${recipe}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${name}.rec ${DEMO}/records/${name}.rec
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${DEMO}/records/${name}.rec is not what recipes/${name}.json makes; run "
                        "examples/demo/make-records.sh BUILD_DIR ${DEMO}")
  endif()
endforeach()
