#pragma once
// Writes the resource files into the output folder. Each file is read and written once per
// publish, however many pages ask for it; it takes its name among the run's published files,
// so that two different files can never take one name.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/publish/CPublishedFiles.h"
#include "host/publish/CResourceFiles.h"
#include "host/publish/resources/CCharacterSet.h"
#include "host/publish/resources/CWebFontCache.h"
#include "host/site/SiteDescription.h"

class CResourceFileWriter : public CResourceFiles {
 public:
  // The jQuery builds are read from sharedFiles, each under the name pages load it by. The web
  // fonts it makes are taken from fontCache when made before.
  CResourceFileWriter(const SiteDescription& site, std::filesystem::path sharedFiles,
                      std::filesystem::path outputFolder, CPublishedFiles& published,
                      CWebFontCache fontCache = CWebFontCache());

  // Each throws CHostError when a file cannot be found, read, recognised or written.
  void PublishJQuery(const std::string& name, const std::string& version) override;
  void PublishFontAwesome() override;
  void PublishMenuAccessScript() override;
  void PublishSiteFile(const std::filesystem::path& file) override;
  void PublishCaptionFont(const std::filesystem::path& font, const WebFontFile& published) override;

  // Writes the caption fonts, cut down to the characters of every page; called once all pages
  // are written.
  void WriteCaptionFonts(const CCharacterSet& characters);

 private:
  // Whether name was written from source already.
  bool IsWrittenFrom(const std::string& name, const std::filesystem::path& source) const;
  // Whether the name is new to the output; throws when another file has it already. The file is
  // made from source: copiedAsIs when its bytes are exactly those of source.
  bool ClaimOutputName(const std::string& name, const std::filesystem::path& source, bool copiedAsIs = false);
  void PublishFontAwesomeWoff2(const std::filesystem::path& font);
  void CopyIntoOutput(const std::filesystem::path& source, const std::string& name);
  // copiedAsIs when content is exactly the bytes of source.
  void WriteIntoOutput(std::string_view content, const std::string& name, const std::filesystem::path& source,
                       bool copiedAsIs);

  const SiteDescription& site_;
  std::filesystem::path sharedFiles_;
  std::filesystem::path outputFolder_;
  CPublishedFiles& published_;
  CWebFontCache fontCache_;
  struct CaptionFont {
    std::filesystem::path source;
    WebFontFile file;
  };
  std::vector<CaptionFont> captionFonts_;
};
