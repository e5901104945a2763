#pragma once
// Files that zvhost reads for a plug-in and writes for a site, whole.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

// The largest inputs zvhost reads, far beyond any real site: a site file (or a record recipe)
// becomes a document many times its size, a site structure a tree several times its size;
// records, page content, fonts and scripts are read as they are. A site file of 200,000 pages
// with three menus each is 181 MB as the editor writes it (two-space indents), 91 MB compact.
constexpr std::size_t kLargestSiteFile = std::size_t{256} << 20;
constexpr std::size_t kLargestSiteStructure = std::size_t{64} << 20;
constexpr std::size_t kLargestInputFile = kLargestFileRead;

// The bytes of a regular file of at most `limit` bytes; throws CHostError naming the file and
// the reason otherwise (missing, a folder, a device or pipe, too large, unreadable).
std::string ReadWholeFile(const std::filesystem::path& file, std::size_t limit = kLargestInputFile);
// Writes the bytes as the whole file, replacing it; throws CHostError when it cannot be written.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

// Whether a write may take the place of a file that is there already.
enum class ExistingFile { kReplace, kKeep };
// Writes the bytes as the whole file through a temporary file that is then renamed to the
// file, so that a failed write or a crash on the way leaves the old file as it was. A file
// that is a symbolic link is written through: the temporary file stands beside the file the
// links end at and is renamed over that one, so that every name of a shared file sees the
// change. The new file takes the mode, owner and group of the one it replaces, as far as this
// process may give them. A file already there is replaced, or with kKeep kept as it is (the
// rename itself checks, so that a file made meanwhile is kept too); one that this user may
// not write is refused, as the shell refuses it, with nothing written. Answers whether the
// bytes were written; throws CHostError when they cannot be.
bool WriteThroughTemporary(const std::filesystem::path& file, std::string_view bytes, ExistingFile existing);
// The same, replacing the file.
void ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes);
// Throws the CHostError that WriteThroughTemporary would throw when it may not replace the
// file: the file may not be written, or its folder takes no new file. Checked before work
// that would be lost if the file could not be written afterwards.
void CheckWritable(const std::filesystem::path& file);

// Why `folder` cannot be read as a folder, "no such folder" or "not a folder"; empty when it can.
std::string FolderProblem(const std::filesystem::path& folder);
