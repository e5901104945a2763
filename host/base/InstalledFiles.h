#pragma once
// Where the files installed with zvhost are: found from the place of the running program, so
// that an installation works wherever its folder was moved, and the build tree, which lays its
// files out alike, works as it stands.

#include <filesystem>

// The folder of the running program; throws CHostError when it cannot be told.
std::filesystem::path ProgramFolder();
// The plug-ins and their manuals of an installation: lib/zelvora/plugins beside bin/.
std::filesystem::path InstalledPluginFolder();
// The files that published pages carry as they are (the jQuery builds): share/zvhost.
std::filesystem::path SharedFilesFolder();
// The library of the commands that draw (gui, edit, preview): lib/zvhost/zvhost-draw.so.
std::filesystem::path DrawingLibraryFile();
// The library that runs zvhost serve, beside the drawing library.
std::filesystem::path ServingLibraryFile();
