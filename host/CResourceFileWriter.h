#pragma once
// Writes the resource files into the output folder. Each file is read and written once per
// publish, however many pages ask for it; two different files can never take one name.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/CCharacterSet.h"
#include "host/CResourceFiles.h"
#include "host/CSiteDescription.h"

class CResourceFileWriter : public CResourceFiles {
 public:
  CResourceFileWriter(const SiteDescription& site, std::filesystem::path nodeModules, std::filesystem::path outputFolder);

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
  // Whether the name is new to the output; throws when another source has it already.
  bool ClaimOutputName(const std::string& name, const std::filesystem::path& source);
  void PublishFontAwesomeWoff2(const std::filesystem::path& font);
  void CopyIntoOutput(const std::filesystem::path& source, const std::string& name);
  void WriteIntoOutput(std::string_view content, const std::string& name, const std::filesystem::path& source);

  const SiteDescription& site_;
  std::filesystem::path nodeModules_;
  std::filesystem::path outputFolder_;
  // Output file name to the file it came from, so that two sources cannot claim one name.
  std::map<std::string, std::filesystem::path> written_;
  struct CaptionFont {
    std::filesystem::path source;
    WebFontFile file;
  };
  std::vector<CaptionFont> captionFonts_;
};
