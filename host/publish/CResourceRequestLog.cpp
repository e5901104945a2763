/*
 * Turns each resource call into a stored ResourceRequest and later back into the same call on
 * another CResourceFiles. The Publish methods only append, so repeated calls stay separate entries
 * in call order. Take hands the list over, and Replay reads just the fields that the request's
 * kind fills.
 */
#include "host/publish/CResourceRequestLog.h"

#include <utility>

#include "host/base/HostError.h"

void CResourceRequestLog::PublishJQuery(const std::string& name, const std::string& version) {
  requests_.push_back({ResourceRequest::Kind::kJQuery, name, version, {}, {}});
}

void CResourceRequestLog::PublishFontAwesome() {
  requests_.push_back({ResourceRequest::Kind::kFontAwesome, {}, {}, {}, {}});
}

void CResourceRequestLog::PublishMenuAccessScript() {
  requests_.push_back({ResourceRequest::Kind::kMenuAccessScript, {}, {}, {}, {}});
}

void CResourceRequestLog::PublishSiteFile(const std::filesystem::path& file) {
  requests_.push_back({ResourceRequest::Kind::kSiteFile, {}, {}, file, {}});
}

void CResourceRequestLog::PublishCaptionFont(const std::filesystem::path& font, const WebFontFile& published) {
  requests_.push_back({ResourceRequest::Kind::kCaptionFont, {}, {}, font, published});
}

// The exchange leaves requests_ empty, so a second call with nothing noted in between returns an
// empty vector.
std::vector<ResourceRequest> CResourceRequestLog::Take() { return std::exchange(requests_, {}); }

void CResourceRequestLog::Replay(const ResourceRequest& request, CResourceFiles& files) {
  switch (request.kind) {
    case ResourceRequest::Kind::kJQuery: return files.PublishJQuery(request.name, request.version);
    case ResourceRequest::Kind::kFontAwesome: return files.PublishFontAwesome();
    case ResourceRequest::Kind::kMenuAccessScript: return files.PublishMenuAccessScript();
    case ResourceRequest::Kind::kSiteFile: return files.PublishSiteFile(request.file);
    case ResourceRequest::Kind::kCaptionFont: return files.PublishCaptionFont(request.file, request.published);
  }
  // Each case returns, so this is reached only when kind holds none of the values above.
  throw CHostError("a publishing process asked for a resource of an unknown kind");
}
