#pragma once
// Writes the resource files into the output folder. Each file is read and written once per
// publish, however many pages ask for it; two different files can never take one name.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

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

 private:
  // Whether name was written from source already.
  bool IsWrittenFrom(const std::string& name, const std::filesystem::path& source) const;
  void CopyIntoOutput(const std::filesystem::path& source, const std::string& name);
  void WriteIntoOutput(std::string_view content, const std::string& name, const std::filesystem::path& source);

  const SiteDescription& site_;
  std::filesystem::path nodeModules_;
  std::filesystem::path outputFolder_;
  // Output file name to the file it came from, so that two sources cannot claim one name.
  std::map<std::string, std::filesystem::path> written_;
};
