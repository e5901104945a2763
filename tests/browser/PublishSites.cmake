# Makes the records of the multilingual sites from their recipes and publishes each site into
# a folder of its own under OUTPUT (OUTPUT/en, OUTPUT/ar, OUTPUT/ja), for the browser tests.
#   cmake -DZVRECORD=... -DZVHOST=... -DSOURCE=tests/fixtures/multilingual-sites
#         -DSCRATCH=... -DOUTPUT=... -P PublishSites.cmake
file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${SOURCE}/ DESTINATION ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/records)
foreach(name IN ITEMS en-row en-neighbour en-right en-left ar-row ar-menu ja-row ja-menu)
  execute_process(COMMAND ${ZVRECORD} ${SCRATCH}/recipes/${name}.json ${SCRATCH}/records/${name}.rec
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "zvrecord failed on recipes/${name}.json")
  endif()
endforeach()
foreach(site IN ITEMS en ar ja)
  execute_process(COMMAND ${ZVHOST} publish ${SCRATCH}/${site}/site.json ${OUTPUT}/${site} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "zvhost publish failed on the ${site} site")
  endif()
endforeach()
