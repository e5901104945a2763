#pragma once
// What publishing one page gave, as a publishing process hands it to the one that puts the
// site together: the resource files the page asked for, in the order asked, the local files
// its menus link to and the warnings about those that cannot be copied, the records of its
// objects to save, the files its content and menus name, and the failure that ended it, if
// one did.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/publish/LinkedFile.h"
#include "host/publish/LocalReference.h"
#include "host/publish/resources/WebFontFile.h"

struct ResourceRequest {
  enum class Kind : std::uint8_t { kJQuery, kFontAwesome, kMenuAccessScript, kSiteFile, kCaptionFont };
  Kind kind = Kind::kFontAwesome;
  std::string name;            // jQuery: the published name
  std::string version;         // jQuery: the build
  std::filesystem::path file;  // a site file or caption font
  WebFontFile published;       // a caption font: what it is published as
};

struct PendingRecord {
  std::vector<std::uint8_t> bytes;
  std::filesystem::path file;
};

struct PublishFailure {
  // A malformed record (CArchiveException with its cause), else any other failure.
  bool malformedRecord = false;
  int cause = 0;
  std::string message;

  // The failure that the exception being handled stands for; called inside a catch block.
  static PublishFailure OfCurrentException();
  // Throws it again as what it was: CArchiveException or CHostError, with its message.
  [[noreturn]] void Raise() const;
};

struct PageResult {
  int page = -1;
  std::vector<ResourceRequest> resources;
  // The characters the page shows that no page published before it by the same process
  // showed: what every result brings together is every character of the site.
  std::vector<char32_t> characters;
  std::vector<PendingRecord> records;
  std::vector<LinkedFile> linkedFiles;
  std::vector<std::string> warnings;
  std::vector<LocalReference> references;
  std::optional<PublishFailure> failure;
};

// The result as one message: its length in four bytes, then its fields.
std::string EncodePageResult(const PageResult& result);
// Takes one whole message from the front of bytes; answers the bytes it took, or 0 when the
// message is not complete yet. Throws CHostError on bytes that are no such message.
std::size_t DecodePageResult(std::string_view bytes, PageResult& result);
