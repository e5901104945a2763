/*
 * Works out where the manual of the loaded plug-in lies and hands that path to a replaceable
 * opener. OpenHelpFile takes this module's own file path, turns it into the manual's path and
 * passes it on as UTF-8. The opener lives in CurrentOpener, where SetHelpFileOpener swaps it.
 */
#include "extension/HelpFile.h"

#include <dlfcn.h>

#include <array>
#include <filesystem>
#include <utility>

#include "platform/FileSystem.h"

namespace {

// The order matters: with ".zvx" tried first, "menu.zvx64" would become "menu.pdf64" instead of
// "menu.pdf".
constexpr std::array<const char16_t*, 3> kModuleExtensions = {u".zvx64", u".zvx", u".uzvx"};
constexpr char16_t kManualExtension[] = u".pdf";

HelpFileOpener& CurrentOpener() {
  static HelpFileOpener opener = [](const std::string& path) { return OpenWithDesktop(path); };
  return opener;
}

}  // namespace

CString GetModuleFilePath() {
  Dl_info info{};
  // Passing the address of a function in this module makes dladdr name the file this code was
  // loaded from.
  if (dladdr(reinterpret_cast<const void*>(&GetModuleFilePath), &info) == 0 || info.dli_fname == nullptr) {
    return {};
  }
  std::error_code error;
  const std::filesystem::path file = std::filesystem::absolute(info.dli_fname, error);
  if (error) return CString::FromUtf8(info.dli_fname);
  return CString::FromUtf8(file.lexically_normal().string());
}

// Only the file name is changed, so that a folder whose name holds ".zvx" stays as it is.
CString HelpFilePathOf(const CString& moduleFile) {
  const int nameStart = moduleFile.ReverseFind(kPathSeparator) + 1;
  CString name = moduleFile.Mid(nameStart);
  for (const char16_t* extension : kModuleExtensions) {
    const int found = name.Find(extension);
    if (found < 0) continue;
    name = name.Left(found) + kManualExtension + name.Mid(found + CString(extension).GetLength());
  }
  return moduleFile.Left(nameStart) + name;
}

HelpFileOpener SetHelpFileOpener(HelpFileOpener opener) { return std::exchange(CurrentOpener(), std::move(opener)); }

DesktopOpenResult OpenHelpFile() {
  const HelpFileOpener& opener = CurrentOpener();
  if (!opener) return DesktopOpenResult::kNotStarted;
  return opener(HelpFilePathOf(GetModuleFilePath()).ToUtf8());
}
