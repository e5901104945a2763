/*
 * Carries out a whole publish run. Publish sets up the build folder and the helpers the pages
 * share, then has PublishPage load each object from its plug-in, publish it and assemble the HTML.
 * Each page is written to the build folder as soon as it is done, and its characters are collected
 * for the caption fonts, which can be cut down only after the last page. Commit then swaps the
 * folder in, and the pending records are saved after it, so a run that fails earlier saves none.
 */
#include "host/CSitePublisher.h"

#include <algorithm>

#include "host/CCharacterSet.h"
#include "host/CHostObject.h"
#include "host/CObjectPublisher.h"
#include "host/CPageLinkRewriter.h"
#include "host/CPublishFolder.h"
#include "host/CResourceFileWriter.h"
#include "host/CResourceLibrary.h"
#include "host/CSiteStructure.h"
#include "host/HostError.h"
#include "host/HostFiles.h"
#include "host/HostText.h"
#include "host/MenuLandmark.h"
#include "host/PageHtml.h"
#include "host/PluginFolder.h"
#include "host/PublishRecords.h"
#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

// The objects of a page share one list of names, so only those from index from onwards belong to
// this object. If earlier objects left 2 names, checking starts at index 2 and the error blames
// the right field.
void CheckResources(const SiteDescription& site, const CStringArray& resources, int from,
                    const ObjectDescription& description) {
  for (int i = from; i < resources.GetSize(); ++i) {
    if (CResourceLibrary::IsKnownResource(resources[i])) continue;
    throw CHostError(site.siteFile.string() + ": " + description.field + ": the object asks for the resource file \"" +
                     resources[i].ToUtf8() + "\", which zvhost cannot provide");
  }
}

void NameMenus(const PageDescription& page, std::vector<PublishedObject>& objects) {
  std::vector<CString> names;
  for (const ObjectDescription& description : page.objects) names.push_back(description.name.value_or(kDefaultMenuName));
  const std::vector<CString> distinct = DistinctMenuNames(names);
  // PublishPage adds one object per description in the same order, so an index pairs each object
  // with its name.
  for (std::size_t i = 0; i < objects.size(); ++i) objects[i].name = distinct[i];
}

std::vector<std::string> MenuIds(const PageDescription& page) {
  std::vector<std::string> ids;
  for (const ObjectDescription& description : page.objects) ids.push_back(description.id);
  return ids;
}

}  // namespace

CSitePublisher::CSitePublisher(CCommandContext& context, const SiteDescription& site, PublishOptions options)
    : context_(context), site_(site), options_(std::move(options)) {}

const CPluginLibrary& CSitePublisher::PluginFor(const ObjectDescription& object) {
  try {
    return context_.SharedPlugin(ResolveSitePlugin(object.plugin, site_.siteFile, context_.PluginFolder()));
  } catch (const CHostError& error) {
    // Thrown anew with the site file and field in front, so that the faulty entry can be found.
    throw CHostError(site_.siteFile.string() + ": " + object.field + ".plugin: " + error.what());
  }
}

CString CSitePublisher::PublishPage(const PageDescription& page, const CObjectPublisher& publisher,
                                    CResourceLibrary& resources) {
  PageParts parts;
  parts.language = CString::FromUtf8(site_.language);
  parts.title = page.title;
  parts.description = page.description.value_or(page.title);
  parts.iconAddress = CString::FromUtf8(resources.IncludeSiteIcon());
  CStringArray resourceNames;
  CStringArray fonts;
  int number = 0;
  for (const ObjectDescription& description : page.objects) {
    // The object is deleted at the end of each turn, so whatever is needed later must be taken
    // from it inside the loop.
    const CHostObject object(PluginFor(description));
    LoadObjectRecord(object, description, page.file);
    // Kept as loaded: the link exchange of publishing must not reach the project's records.
    if (options_.saveRecords && description.record) {
      pendingRecords_.push_back({StoreObjectRecord(object), *description.record});
    }
    // Numbers start at 1 on every page.
    object->SetID(++number);
    object->SetSiteStructure(site_.siteStructureXml);
    const int known = resourceNames.GetSize();
    parts.objects.push_back(publisher.Publish(object, description, resourceNames, fonts));
    CheckResources(site_, resourceNames, known, description);
  }
  NameMenus(page, parts.objects);
  parts.resources = resources.Include(resourceNames);
  // Added after the resource scripts, so it runs after a jQuery build: deferred scripts keep their
  // document order.
  if (!parts.objects.empty()) parts.resources.scripts += resources.IncludeMenuAccess(MenuIds(page));
  parts.fontFaces = resources.IncludeFonts(fonts);
  if (page.content) parts.content = ReadUtf8File(*page.content);
  return BuildPageHtml(parts);
}

PublishSummary CSitePublisher::Publish(const fs::path& outputFolder) {
  const CSiteStructure structure(site_.siteStructureXml);
  const CPageLinkRewriter links(site_, structure);
  // An unusable target throws here, before any page is built. If a later step throws before Commit
  // succeeds, the destructor removes the build folder.
  CPublishFolder folder(outputFolder);
  CResourceFileWriter files(site_, options_.nodeModules, folder.BuildFolder());
  CResourceLibrary resources(site_, files);
  CString pageFolder = FromPath(folder.BuildFolder());
  pageFolder += kPathSeparator;
  const CObjectPublisher objectPublisher(site_, links, pageFolder);

  PublishSummary summary;
  CCharacterSet characters;
  for (const PageDescription& page : site_.pages) {
    const CString html = PublishPage(page, objectPublisher, resources);
    characters.AddHtml(html.View());
    WriteWholeFile(folder.BuildFolder() / page.file, html.ToUtf8());
    // The page is written in the build folder but reported under the target, where Commit will
    // have put it.
    summary.pages.push_back(folder.Target() / page.file);
    if (options_.progress) options_.progress(summary.pages.size(), site_.pages.size());
  }
  files.WriteCaptionFonts(characters);
  folder.Commit();

  for (const PendingRecord& record : pendingRecords_) {
    // A record shared by several objects is written once, as the first of them had it.
    if (std::find(summary.savedRecords.begin(), summary.savedRecords.end(), record.file) != summary.savedRecords.end()) {
      continue;
    }
    // A failure here comes when the pages are already in place and does not undo them.
    SaveRecordFile(record.bytes, record.file);
    summary.savedRecords.push_back(record.file);
  }
  return summary;
}
