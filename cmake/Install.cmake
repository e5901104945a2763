# What `cmake --install` puts where (cmake/InstallLayout.cmake): the programs, the plug-ins with
# their manuals, the shared files, the manuals and licences as documentation, the desktop entry
# and icon of `zvhost gui`, the manual page and the bash completion. Tests and benchmarks are
# not installed. Release builds strip the plug-ins as they link them (extension/); any build
# is stripped on the way with `cmake --install --strip`, as the Debian package is.
install(TARGETS zvhost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS zvhost_draw zvhost_serving LIBRARY DESTINATION ${ZV_INSTALL_DRAWING_DIR})
# Tools for developers: the demo's records from their recipes, and generated sites of any size.
install(TARGETS zvrecord zvsitegen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS Orbalis Varneth LIBRARY DESTINATION ${ZV_INSTALL_PLUGIN_DIR})
install(FILES ${ZV_SHARED_FILES} DESTINATION ${ZV_INSTALL_SHARED_DIR})
foreach(license IN LISTS ZV_SHARED_FILE_LICENSES)
  cmake_path(GET license PARENT_PATH package)
  cmake_path(GET package FILENAME package)
  install(FILES ${license} DESTINATION ${ZV_INSTALL_DOC_DIR} RENAME ${package}.LICENSE.txt)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${ZV_INSTALL_DOC_DIR})
# The references a user reads, where the README's links find them.
install(FILES ${PROJECT_SOURCE_DIR}/docs/user-guide.md ${PROJECT_SOURCE_DIR}/docs/site-file.md
        ${PROJECT_SOURCE_DIR}/docs/live-preview.md ${PROJECT_SOURCE_DIR}/docs/performance.md
        DESTINATION ${ZV_INSTALL_DOC_DIR}/docs)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zvhost.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zvhost.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
if(ZV_BUILD_MANUALS)
  # Help opens the manual beside the plug-in file; the documentation has it too.
  set(ZV_MANUAL_FILES ${ZV_PLUGIN_DIR}/Orbalis.pdf ${ZV_PLUGIN_DIR}/Varneth.pdf)
  install(FILES ${ZV_MANUAL_FILES} DESTINATION ${ZV_INSTALL_PLUGIN_DIR})
  install(FILES ${ZV_MANUAL_FILES} DESTINATION ${ZV_INSTALL_DOC_DIR})
  install(FILES ${ZV_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${ZV_BASH_COMPLETION}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endif()
