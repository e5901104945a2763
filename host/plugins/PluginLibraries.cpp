/*
 * Reads the list of needed libraries out of an ELF file and loads those libraries ahead of the
 * plug-in. The path runs from the file header to the program headers, on to the dynamic section,
 * and from there to the string table that holds the names. A file that does not fit yields an
 * empty list, so a caller cannot tell it from one that needs nothing.
 */
#include "host/plugins/PluginLibraries.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/CFileDescriptor.h"

namespace {

// Far beyond any real library's: a damaged file cannot make the reader take much.
constexpr std::size_t kMostEntries = 4096;
constexpr std::size_t kLargestStringTable = std::size_t{1} << 20;

// Loops because pread may return fewer bytes than asked for. End of file or an error gives false
// with items already resized, so callers must not use them then.
template <typename T>
bool ReadAt(int file, std::uint64_t offset, std::vector<T>& items, std::size_t count) {
  items.resize(count);
  const std::size_t size = count * sizeof(T);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got =
        pread(file, reinterpret_cast<char*>(items.data()) + done, size - done, static_cast<off_t>(offset + done));
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

// Where the bytes of a virtual address lie in the file, by the segment that loads them.
std::optional<std::uint64_t> FileOffsetOf(std::uint64_t address, const std::vector<Elf64_Phdr>& segments) {
  for (const Elf64_Phdr& segment : segments) {
    // Subtracting only after the lower bound has been checked keeps the unsigned difference from
    // wrapping. With p_vaddr 0x2000, p_offset 0x1000 and p_filesz 0x500, address 0x2100 lies at
    // 0x1100 in the file, while 0x2500 is outside.
    if (segment.p_type == PT_LOAD && address >= segment.p_vaddr && address - segment.p_vaddr < segment.p_filesz) {
      return segment.p_offset + (address - segment.p_vaddr);
    }
  }
  return std::nullopt;
}

bool IsElfOfThisMachine(const Elf64_Ehdr& header) {
  const unsigned char byteOrder = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
  return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == ELFCLASS64 &&
         header.e_ident[EI_DATA] == byteOrder && header.e_phentsize == sizeof(Elf64_Phdr) &&
         header.e_phnum <= kMostEntries;
}

}  // namespace

std::vector<std::string> NeededLibrariesOf(const std::filesystem::path& file) {
  // O_NONBLOCK keeps the open from waiting for a writer when the path is a pipe.
  const CFileDescriptor opened(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  const int descriptor = opened.Get();
  if (descriptor < 0) return {};
  std::vector<Elf64_Ehdr> header;
  if (!ReadAt(descriptor, 0, header, 1) || !IsElfOfThisMachine(header[0])) return {};
  std::vector<Elf64_Phdr> segments;
  if (!ReadAt(descriptor, header[0].e_phoff, segments, header[0].e_phnum)) return {};
  std::vector<Elf64_Dyn> dynamic;
  for (const Elf64_Phdr& segment : segments) {
    if (segment.p_type != PT_DYNAMIC) continue;
    const std::size_t count = std::min<std::size_t>(segment.p_filesz / sizeof(Elf64_Dyn), kMostEntries);
    if (!ReadAt(descriptor, segment.p_offset, dynamic, count)) return {};
  }
  std::uint64_t stringTable = 0;
  std::uint64_t stringTableSize = 0;
  // Offsets are only collected at first, because the string table's entry may come after the names
  // that refer to it.
  std::vector<std::uint64_t> needed;
  for (const Elf64_Dyn& entry : dynamic) {
    if (entry.d_tag == DT_NULL) break;
    if (entry.d_tag == DT_RPATH || entry.d_tag == DT_RUNPATH) return {};
    if (entry.d_tag == DT_STRTAB) stringTable = entry.d_un.d_ptr;
    if (entry.d_tag == DT_STRSZ) stringTableSize = entry.d_un.d_val;
    if (entry.d_tag == DT_NEEDED) needed.push_back(entry.d_un.d_val);
  }
  const std::optional<std::uint64_t> stringsAt = FileOffsetOf(stringTable, segments);
  std::vector<char> strings;
  // The size comes from the file, so it is tested before ReadAt allocates that much.
  if (!stringsAt || stringTableSize > kLargestStringTable ||
      !ReadAt(descriptor, *stringsAt, strings, static_cast<std::size_t>(stringTableSize))) {
    return {};
  }
  std::vector<std::string> names;
  for (const std::uint64_t at : needed) {
    if (at >= strings.size()) return {};
    const char* name = strings.data() + at;
    const std::size_t length = strnlen(name, strings.size() - at);
    // The name has no terminator inside the table: with 10 bytes, offset 6 and length 4 reach the
    // end, and the whole list is given up.
    if (at + length == strings.size()) return {};
    names.emplace_back(name, length);
  }
  return names;
}

void LoadNeededLibrariesOf(const std::filesystem::path& file) {
  for (const std::string& name : NeededLibrariesOf(file)) {
    // A bare name only, found as the loader finds the plug-in's own: never a path of the file's.
    if (name.find('/') != std::string::npos) continue;
    // The handle is not kept, as RTLD_NODELETE holds the library anyway. RTLD_NOW resolves its
    // symbols here, once, rather than in each process forked later.
    dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  }
}
