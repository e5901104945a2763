#include "host/publish/CSitePublisher.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/base/HostText.h"
#include "host/plugins/CHostObject.h"
#include "host/plugins/PluginFolder.h"
#include "host/publish/AssetFiles.h"
#include "host/publish/CObjectPublisher.h"
#include "host/publish/CPageLinkRewriter.h"
#include "host/publish/CPublishFolder.h"
#include "host/publish/CPublishStopped.h"
#include "host/publish/CPublishWorkers.h"
#include "host/publish/CPublishedFiles.h"
#include "host/publish/CResourceFileWriter.h"
#include "host/publish/CResourceLibrary.h"
#include "host/publish/CResourceRequestLog.h"
#include "host/publish/InputsInOutput.h"
#include "host/publish/LinkedFileCheck.h"
#include "host/publish/LocalReferences.h"
#include "host/publish/MenuLandmark.h"
#include "host/publish/PageHtml.h"
#include "host/publish/resources/CCharacterSet.h"
#include "host/site/ObjectRecord.h"
#include "host/site/SitePaths.h"
#include "host/site/SiteSettings.h"
#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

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
  for (const ObjectDescription& description : page.objects)
    names.push_back(description.name.value_or(kDefaultMenuName));
  const std::vector<CString> distinct = DistinctMenuNames(names);
  for (std::size_t i = 0; i < objects.size(); ++i) objects[i].name = distinct[i];
}

std::vector<std::string> MenuIds(const PageDescription& page) {
  std::vector<std::string> ids;
  for (const ObjectDescription& description : page.objects) ids.push_back(description.id);
  return ids;
}

// The folder as the plug-ins take it: ending with a separator.
CString PageFolderText(const fs::path& folder) {
  CString text = FromPath(folder);
  text += kPathSeparator;
  return text;
}

// The part of a page's result that a later run of the same site takes for a page it does not
// publish again: the files the page needs.
PageResult KeptPart(const PageResult& result) {
  PageResult kept;
  kept.page = result.page;
  kept.resources = result.resources;
  kept.linkedFiles = result.linkedFiles;
  return kept;
}

// Its linked files and resource files among the run's published files, in the order a single
// process publishes in: the files of the page's menus, then its resources.
void ClaimPageFiles(const PageResult& result, CResourceFiles& files, CPublishedFiles& published) {
  ClaimLinkedFiles(result.linkedFiles, published);
  for (const ResourceRequest& request : result.resources) CResourceRequestLog::Replay(request, files);
}

}  // namespace

// What one run publishes with: the site's links, the folder it builds in, the files it has
// published and the writers of resources and objects.
struct CSitePublisher::CRun {
  CRun(const SiteDescription& site, const PublishOptions& options, const fs::path& outputFolder)
      : links(site),
        folder(outputFolder),
        files(site, options.sharedFiles, folder.BuildFolder(), published, options.fontCache),
        objects(site, links, PageFolderText(folder.BuildFolder())) {}

  const CPageLinkRewriter links;
  CPublishFolder folder;
  CPublishedFiles published;
  CResourceFileWriter files;
  const CObjectPublisher objects;
};

CSitePublisher::CSitePublisher(CPluginSet& plugins, const SiteDescription& site, PublishOptions options,
                               std::ostream& warnings)
    : plugins_(plugins), warnings_(warnings), site_(site), options_(std::move(options)) {}

const CPluginLibrary& CSitePublisher::PluginFor(const ObjectDescription& object) {
  try {
    return plugins_.SitePlugin(object.plugin);
  } catch (const CHostError& error) {
    throw CHostError(site_.siteFile.string() + ": " + object.field + ".plugin: " + error.what());
  }
}

CString CSitePublisher::PageText(int index, const CObjectPublisher& publisher, CResourceLibrary& resources,
                                 PageResult& result) {
  const PageDescription& page = site_.pages[static_cast<std::size_t>(index)];
  PageParts parts;
  parts.language = CString::FromUtf8(site_.language);
  parts.title = page.title;
  parts.description = page.description.value_or(page.title);
  parts.iconAddress = CString::FromUtf8(resources.IncludeSiteIcon());
  CStringArray resourceNames;
  CStringArray fonts;
  const int pageWidth = CObjectPublisher::PageWidthOf(page);
  int number = 0;
  for (const ObjectDescription& description : page.objects) {
    const CHostObject object(PluginFor(description));
    LoadSiteObjectRecord(object, description, site_, page.file);
    // Kept as loaded: the link exchange of publishing must not reach the project's records.
    if (options_.saveRecords && description.record) {
      result.records.push_back({StoreRecord(object), *description.record});
    }
    object->SetID(++number);
    // No site structure: an object reads it only for the dialogs of its property sheet, which
    // publishing never opens, and the interface lends the text for the call alone, so every
    // object would copy all of it: publishing would grow with the square of the pages.
    const int known = resourceNames.GetSize();
    parts.objects.push_back(publisher.Publish(object, description, pageWidth, resourceNames, fonts));
    // The page's markup reads neither, so they move to the result.
    PublishedObject& published = parts.objects.back();
    result.linkedFiles.insert(result.linkedFiles.end(), std::make_move_iterator(published.linkedFiles.begin()),
                              std::make_move_iterator(published.linkedFiles.end()));
    result.warnings.insert(result.warnings.end(), std::make_move_iterator(published.warnings.begin()),
                           std::make_move_iterator(published.warnings.end()));
    result.references.insert(result.references.end(), std::make_move_iterator(published.references.begin()),
                             std::make_move_iterator(published.references.end()));
    CheckResources(site_, resourceNames, known, description);
  }
  NameMenus(page, parts.objects);
  parts.resources = resources.Include(resourceNames);
  if (!parts.objects.empty()) parts.resources.scripts += resources.IncludeMenuAccess(MenuIds(page));
  parts.fontFaces = resources.IncludeFonts(fonts);
  if (page.content) {
    parts.content = ReadUtf8File(*page.content);
    const std::string where = site_.siteFile.string() + ": pages[" + std::to_string(index) + "].content (" +
                              SitePathText(*page.content, site_.siteFile.parent_path()) + ")";
    AddContentReferences(parts.content, where, result.references);
  }
  return BuildPageHtml(parts);
}

PageResult CSitePublisher::PublishPage(int page, const CObjectPublisher& publisher, const CPublishedFiles& published,
                                       const fs::path& folder) {
  PageResult result;
  result.page = page;
  CResourceRequestLog requests;
  CResourceLibrary resources(site_, requests);
  try {
    const PageDescription& description = site_.pages[static_cast<std::size_t>(page)];
    const CString html = PageText(page, publisher, resources, result);
    DropResolvedReferences(result.references, published);
    // Only what the pages this process published before did not show.
    characters_.AddHtml(html.View(), &result.characters);
    WriteWholeFile(folder / description.file, html.ToUtf8());
  } catch (...) {
    result.failure = PublishFailure::OfCurrentException();
  }
  result.resources = requests.Take();
  return result;
}

void CSitePublisher::TakeResult(const PageResult& result, CResourceFiles& files, CPublishedFiles& published,
                                const fs::path& target, std::size_t pages, PublishSummary& summary) {
  for (const std::string& warning : result.warnings) Report(warning);
  references_.insert(references_.end(), result.references.begin(), result.references.end());
  ClaimPageFiles(result, files, published);
  pendingRecords_.insert(pendingRecords_.end(), result.records.begin(), result.records.end());
  if (result.failure) result.failure->Raise();
  for (const char32_t character : result.characters) characters_.Add(character);
  summary.pages.push_back(target / site_.pages[static_cast<std::size_t>(result.page)].file);
  if (summary.published) summary.published->results[static_cast<std::size_t>(result.page)] = KeptPart(result);
  if (options_.progress) options_.progress(summary.pages.size(), pages);
}

void CSitePublisher::ClaimPages(CPublishedFiles& published) const {
  published.Claim(CPublishFolder::kMarkerFile, {"the mark of a folder zvhost publish made", {}, false});
  for (std::size_t i = 0; i < site_.pages.size(); ++i) {
    published.Claim(site_.pages[i].file, {"the page of pages[" + std::to_string(i) + "]", {}, false});
  }
}

void CSitePublisher::StopIfRequested() const {
  if (StopRequested()) throw CPublishStopped();
}

void CSitePublisher::CheckPluginFiles() const {
  const fs::path folder = plugins_.Folder();
  // Every object of a site names one of a few plug-ins: each is looked for once.
  std::set<std::string> found;
  for (const PageDescription& page : site_.pages) {
    for (const ObjectDescription& object : page.objects) {
      if (found.contains(object.plugin)) continue;
      const fs::path file = ResolveSitePlugin(object.plugin, folder);
      std::error_code error;
      if (!fs::is_regular_file(file, error)) {
        throw CHostError(site_.siteFile.string() + ": " + object.field +
                         ".plugin: plug-in file not found: " + file.string());
      }
      found.insert(object.plugin);
    }
  }
}

void CSitePublisher::CheckRecordsWritable() const {
  std::set<fs::path> checked;
  for (const PageDescription& page : site_.pages) {
    for (const ObjectDescription& object : page.objects) {
      if (object.record && checked.insert(*object.record).second) CheckWritable(*object.record);
    }
  }
}

void CSitePublisher::PublishAssets(const fs::path& target, const fs::path& folder, CPublishedFiles& published) {
  for (const fs::path& assets : site_.assetFolders) {
    if (PathInside(target, assets)) {
      throw CHostError(target.string() + " lies inside the asset folder " + assets.string() +
                       ", which is published into it; publish into a folder outside it");
    }
  }
  std::vector<std::string> warnings;
  const std::vector<AssetFile> files = ListAssetFiles(site_, warnings);
  for (const std::string& warning : warnings) Warn(warning);
  PublishAssetFiles(files, folder, published);
}

void CSitePublisher::Warn(const std::string& warning) {
  warnings_ << WarningLine(warning);
  ++warningCount_;
}

void CSitePublisher::Report(const std::string& problem) {
  if (options_.strict) {
    problems_.push_back(problem);
  } else {
    Warn(problem);
  }
}

void CSitePublisher::CheckReferences(const CPublishedFiles& published) {
  for (const LocalReference& reference : references_) {
    if (const std::optional<std::string> broken = BrokenReference(reference, published)) {
      Report(reference.description + " " + *broken);
    }
  }
  if (problems_.empty()) return;
  for (const std::string& problem : problems_) warnings_ << ErrorLine(problem);
  const std::size_t count = problems_.size();
  throw CHostError(std::to_string(count) +
                   (count == 1 ? " broken reference or linked file" : " broken references or linked files") +
                   " (--strict): nothing was published");
}

void CSitePublisher::StartRun(CRun& run) {
  references_.clear();
  problems_.clear();
  pendingRecords_.clear();
  warningCount_ = 0;
  ClaimPages(run.published);
  PublishAssets(run.folder.Target(), run.folder.BuildFolder(), run.published);
}

void CSitePublisher::PrepareForWorkers() {
  std::set<std::string> prepared;
  for (const PageDescription& page : site_.pages) {
    for (const ObjectDescription& description : page.objects) {
      if (!prepared.insert(description.plugin).second) continue;
      const CHostObject object(PluginFor(description));
      HandOverSiteSettings(site_, object, description);
    }
  }
}

PublishSummary CSitePublisher::Publish(const fs::path& outputFolder) {
  CheckPluginFiles();
  if (options_.saveRecords) CheckRecordsWritable();
  RefuseInputsInside(site_, outputFolder);
  CRun run(site_, options_, outputFolder);
  StartRun(run);
  const fs::path& build = run.folder.BuildFolder();

  PublishSummary summary;
  if (options_.keepPages) summary.published.emplace().results.resize(site_.pages.size());
  characters_ = CCharacterSet();
  const int pages = static_cast<int>(site_.pages.size());
  int processes = std::min(options_.jobs, pages);
  // The workers start with the plug-ins loaded here, and with what they link (Qt) and read.
  if (processes > 1) PrepareForWorkers();
  if (!CPublishWorkers::IsSingleThreaded()) processes = 1;
  if (processes <= 1) {
    for (int page = 0; page < pages; ++page) {
      StopIfRequested();
      TakeResult(PublishPage(page, run.objects, run.published, build), run.files, run.published, run.folder.Target(),
                 site_.pages.size(), summary);
    }
  } else {
    // Declared after the folder: the workers have stopped before a failed build is removed.
    CPublishWorkers workers(
        processes, pages, [&](int page) { return PublishPage(page, run.objects, run.published, build); },
        [this] { return StopRequested(); });
    for (int page = 0; page < pages; ++page) {
      PageResult result;
      try {
        result = workers.ResultOf(page);
      } catch (const CHostError& error) {
        // A worker that the same interruption ended is part of the stop, not a failure.
        StopIfRequested();
        throw CHostError(site_.siteFile.string() + ": " + site_.pages[static_cast<std::size_t>(page)].file + ": " +
                         error.what());
      }
      TakeResult(result, run.files, run.published, run.folder.Target(), site_.pages.size(), summary);
    }
    workers.Finish();
  }
  run.files.WriteCaptionFonts(characters_);
  StopIfRequested();
  // Once every file of the run is known: a page may name a file that a later page's menu links to.
  CheckReferences(run.published);
  summary.warnings = warningCount_;
  run.folder.Commit();
  if (summary.published) summary.published->characters = characters_;

  std::set<fs::path> written;
  for (const PendingRecord& record : pendingRecords_) {
    // A record shared by several objects is written once, as the first of them had it.
    if (!written.insert(record.file).second) continue;
    WriteRecordFile(record.bytes, record.file);
    summary.savedRecords.push_back(record.file);
  }
  return summary;
}

PublishSummary CSitePublisher::Republish(const fs::path& outputFolder, const PublishedPages& earlier,
                                         const std::vector<int>& pages) {
  if (earlier.results.size() != site_.pages.size()) {
    throw CHostError("cannot publish pages again: the site has " + std::to_string(site_.pages.size()) +
                     " pages, the earlier run published " + std::to_string(earlier.results.size()));
  }
  std::vector<bool> again(site_.pages.size(), false);
  for (const int page : pages) again.at(static_cast<std::size_t>(page)) = true;
  CheckPluginFiles();
  RefuseInputsInside(site_, outputFolder);
  CRun run(site_, options_, outputFolder);
  StartRun(run);

  PublishSummary summary;
  summary.published = earlier;
  characters_ = earlier.characters;
  bool newCharacters = false;
  for (std::size_t page = 0; page < site_.pages.size(); ++page) {
    const PageResult& before = earlier.results[page];
    if (!again[page]) {
      ClaimPageFiles(before, run.files, run.published);
      continue;
    }
    StopIfRequested();
    PageResult result = PublishPage(static_cast<int>(page), run.objects, run.published, run.folder.BuildFolder());
    if (result.failure) {
      // What the plug-ins copied before the failure goes into the folder too: it must not
      // take another file's name.
      ClaimLinkedFiles(result.linkedFiles, run.published);
      ClaimPageFiles(before, run.files, run.published);
      summary.failures.push_back({static_cast<int>(page), *result.failure});
      continue;
    }
    newCharacters = newCharacters || !result.characters.empty();
    TakeResult(result, run.files, run.published, run.folder.Target(), pages.size(), summary);
  }
  // The folder's fonts hold every character already unless a page showed a new one.
  if (newCharacters) run.files.WriteCaptionFonts(characters_);
  StopIfRequested();
  // The pages published again, against every file of the folder.
  CheckReferences(run.published);
  summary.warnings = warningCount_;
  run.folder.Merge();
  summary.published->characters = characters_;
  return summary;
}
