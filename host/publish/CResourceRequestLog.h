#pragma once
// Resource files asked for but not touched: a publishing process notes what each page needs,
// and the process that puts the site together publishes it, in page order, through the one
// CResourceFileWriter of the run, so that each file is read and written once and every
// failure comes where one process publishing every page would meet it.

#include <vector>

#include "host/publish/CResourceFiles.h"
#include "host/publish/PageResult.h"

class CResourceRequestLog : public CResourceFiles {
 public:
  void PublishJQuery(const std::string& name, const std::string& version) override;
  void PublishFontAwesome() override;
  void PublishMenuAccessScript() override;
  void PublishSiteFile(const std::filesystem::path& file) override;
  void PublishCaptionFont(const std::filesystem::path& font, const WebFontFile& published) override;

  // The requests noted since the last call, in order.
  std::vector<ResourceRequest> Take();

  // Makes the request of files.
  static void Replay(const ResourceRequest& request, CResourceFiles& files);

 private:
  std::vector<ResourceRequest> requests_;
};
