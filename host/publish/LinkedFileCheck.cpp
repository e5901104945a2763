/*
 * Sorts the file links of an object into files to publish and warnings, then enters the files
 * among those of the run. CheckLinkedFiles fills the list that ClaimLinkedFiles takes, so the
 * check comes first and a file that failed its probe is never claimed.
 */
#include "host/publish/LinkedFileCheck.h"

#include "framework/CLinkPublisher.h"
#include "framework/LinkPaths.h"
#include "host/base/MessageText.h"
#include "platform/FileSystem.h"

void CheckLinkedFiles(const CHostObject& object, const CStringArray& publishFolders, const std::string& objectName,
                      CLinkedFileProbes& probes, std::vector<LinkedFile>& files, std::vector<std::string>& warnings) {
  CStringArray rules = publishFolders;
  CLinkPublisher links(rules);
  const int count = object->GetURLCount();
  for (int number = 0; number < count; ++number) {
    const CString address = object->GetURL(number);
    if (!IsFileLink(address)) continue;
    const CString source = LocalPathOfLink(address);
    const std::string link = "link " + std::to_string(number) + " " + QuotedText(address.ToUtf8());
    if (const FileReadResult probe = probes.Probe(source); !probe) {
      // An unreadable file costs one warning and the loop goes on, so the object's other links are
      // still checked.
      warnings.push_back(objectName + ": " + link + " is not published: " + source.ToUtf8() + ": " +
                         DescribeFileReadError(probe, 0));
      continue;
    }
    // Absolute and without "." or ".." steps, so that the source no longer depends on the working
    // directory.
    const std::filesystem::path file = std::filesystem::absolute(ToPath(source)).lexically_normal();
    files.push_back({links.PublishedPathOf(source).ToUtf8(), file,
                     "the file " + file.string() + " of " + link + " of " + objectName});
  }
}

void ClaimLinkedFiles(const std::vector<LinkedFile>& files, CPublishedFiles& published) {
  for (const LinkedFile& file : files) published.Claim(file.path, {file.description, file.source, true});
}
