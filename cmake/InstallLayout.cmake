# Where an installation puts zvhost's files (the GNU layout), and the same places seen from
# the program's folder, which is how zvhost finds them at run time: an installation that is
# moved works, and nothing of the source or build tree is named. The build tree lays the
# shared files out alike (cmake/SharedFiles.cmake), and keeps its plug-ins in bin/plugins.
include(GNUInstallDirs)
set(ZV_INSTALL_PLUGIN_DIR ${CMAKE_INSTALL_LIBDIR}/zelvora/plugins)
set(ZV_INSTALL_SHARED_DIR ${CMAKE_INSTALL_DATADIR}/zvhost)
# The libraries of zvhost's commands that draw and of serve, which zvhost opens only to run
# one of them.
set(ZV_INSTALL_DRAWING_DIR ${CMAKE_INSTALL_LIBDIR}/zvhost)
set(ZV_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/zvhost)
file(RELATIVE_PATH ZV_PLUGIN_DIR_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${ZV_INSTALL_PLUGIN_DIR})
file(RELATIVE_PATH ZV_SHARED_DIR_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${ZV_INSTALL_SHARED_DIR})
file(RELATIVE_PATH ZV_DRAWING_DIR_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${ZV_INSTALL_DRAWING_DIR})
cmake_path(SET ZV_DRAWING_LIBRARY_DIR NORMALIZE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${ZV_DRAWING_DIR_FROM_PROGRAM})
cmake_path(SET ZV_SHARED_FILES_DIR NORMALIZE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${ZV_SHARED_DIR_FROM_PROGRAM})
# The manual page and the bash completion that the build writes (tools/cli-docs).
set(ZV_MAN_PAGE_DIR ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_MANDIR}/man1)
set(ZV_MAN_PAGE ${ZV_MAN_PAGE_DIR}/zvhost.1)
set(ZV_BASH_COMPLETION_DIR ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
set(ZV_BASH_COMPLETION ${ZV_BASH_COMPLETION_DIR}/zvhost)
