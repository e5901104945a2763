// A site file as a careless or hostile person writes it: read, and checked, or refused with
// the host's own error, never anything else. What is read keeps every rule the reader
// promises, so that publishing starts only with a site it can carry out.

#include <algorithm>
#include <set>

#include "FuzzInput.h"
#include "host/base/HostError.h"
#include "host/plugins/PluginFolder.h"
#include "host/site/SiteFileReader.h"
#include "platform/FileSystem.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

bool HoldsControlCharacter(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F; });
}

void CheckSite(const SiteDescription& site) {
  Require(!site.pages.empty(), "a site without pages");
  Require(!site.siteStructureFile || fs::is_regular_file(*site.siteStructureFile),
          "a site structure that is not a file");
  for (const fs::path& folder : site.assetFolders)
    Require(fs::is_directory(folder), "an asset folder that is no folder");
  for (const CString& rule : site.publishFolders)
    Require(IsPublishFolderRule(rule.ToUtf8()), "a rule outside the page's folder");
  std::set<std::string> files;
  for (const PageDescription& page : site.pages) {
    Require(files.insert(page.file).second, "two pages of one name");
    Require(
        page.file.find('/') == std::string::npos && !page.file.starts_with(".") && !HoldsControlCharacter(page.file),
        "a page file name that is no plain name");
    Require(page.file.ends_with(".html") || page.file.ends_with(".htm"), "a page file that is no HTML file");
    std::set<std::string> ids;
    for (const ObjectDescription& object : page.objects) {
      Require(IsObjectIdentifier(object.id) && ids.insert(object.id).second,
              "an object identifier that is no identifier");
      Require(IsSitePluginReference(object.plugin), "a plug-in outside the plug-in folder");
      Require(object.rect.left >= 0 && object.rect.top >= 0 && object.rect.right > object.rect.left &&
                  object.rect.bottom > object.rect.top,
              "a box that is no box");
      // A record is looked for when its page opens it, not when the site file is read.
      if (object.record) Require(object.record->is_absolute(), "a record path that is not resolved");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One folder for the whole run, removed when the process ends.
  static const TemporaryFolder scratch("zv-fuzz");
  static const bool prepared = [&] {
    scratch.Write("site/site.xml", "<site><page name=\"Home\" url=\"./index.html\"/></site>");
    scratch.Write("site/menu.rec", "rec");
    scratch.Write("site/content.html", "<p>");
    // The icon font folder the seeds name: a folder a site file names must be there.
    scratch.AddFolder("site/fonts");
    return true;
  }();
  (void)prepared;
  scratch.Write("site/site.json", BytesOfInput(data, size));
  try {
    CheckSite(ReadSiteDescription(ToPath(scratch.Folder("site")) / "site.json"));
  } catch (const CHostError&) {
    // Refused with one line naming the file: what the reader is for.
  }
  return 0;
}
