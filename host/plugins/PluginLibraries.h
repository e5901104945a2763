#pragma once
// The shared libraries a plug-in file links (Qt, FreeType, ...), read from the file itself
// without loading it, and loaded ahead into a process that will start others: each process
// started afterwards finds them loaded and relocated, where it would otherwise load them anew
// with the plug-in (8 ms of each publishing process for the two plug-ins and their Qt).

#include <filesystem>
#include <string>
#include <vector>

// The names the file's dynamic section lists as needed, in its order; none for a file that is
// no 64-bit ELF file of this machine's byte order, that cannot be read, or that names folders
// of its own to search (its run path), where a name alone might find another file.
std::vector<std::string> NeededLibrariesOf(const std::filesystem::path& file);

// Loads the libraries the file needs and keeps them loaded; one that cannot be loaded is left
// for the plug-in's own loading to report.
void LoadNeededLibrariesOf(const std::filesystem::path& file);
