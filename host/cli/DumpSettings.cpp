/*
 * Turns the options of dump into settings and hands them to an object, in two steps.
 * ParseDumpSettings checks the values and stores them without needing an object, so mistakes
 * surface before a plug-in is loaded. ApplyDumpSettings then makes the calls in a fixed order,
 * whatever the order on the command line. A setting that was not given stays empty and its call is
 * left out, so the object keeps what it has.
 */
#include "host/cli/DumpSettings.h"

#include "host/base/HostError.h"
#include "host/base/HostFiles.h"
#include "host/base/HostText.h"
#include "host/base/MessageText.h"
#include "host/base/NumberParsing.h"
#include "host/cli/ObjectOptions.h"
#include "host/site/ObjectRecord.h"
#include "host/site/SiteFileReader.h"
#include "platform/FileSystem.h"

namespace {

// Each constant serves the option's definition, its lookup and its error messages, so the three
// cannot drift apart.
const std::string kIdOption = "--id";
const std::string kBreakpointOption = "--breakpoint";
const std::string kPublishFolderOption = "--publish-folder";
const std::string kFontLibraryOption = "--font-library";
const std::string kFontAwesomeOption = "--font-awesome";
const std::string kSiteStructureOption = "--site-structure";
const std::string kSetUrlOption = "--set-url";

// No value and the value 0 are different results: "--id 0" leads to SetID(0), while leaving --id
// out leads to no call.
std::optional<int> ParseIntOption(const CParsedArguments& arguments, const std::string& name) {
  const std::string* value = arguments.Value(name);
  if (value == nullptr) return std::nullopt;
  return ParseInt(*value, name);
}

std::optional<std::filesystem::path> PathOption(const CParsedArguments& arguments, const std::string& name) {
  const std::string* value = arguments.Value(name);
  if (value == nullptr) return std::nullopt;
  return std::filesystem::path(*value);
}

std::optional<CString> TextOption(const CParsedArguments& arguments, const std::string& name) {
  const std::string* value = arguments.Value(name);
  if (value == nullptr) return std::nullopt;
  return ArgumentToText(*value, name);
}

// An empty folder stays empty: it tells the plug-in that there is none. A folder that is not
// there was handed over as if it held no fonts.
std::optional<CString> FolderOption(const CParsedArguments& arguments, const std::string& name) {
  // Three results are possible: nothing when the option is absent, an empty text when it was given
  // empty, and otherwise an existing folder with its closing separator.
  std::optional<CString> folder = TextOption(arguments, name);
  if (!folder || folder->IsEmpty()) return folder;
  // The value is there, as TextOption has just read it. The raw argument is used for the check and
  // the message, before the separator is added.
  const std::string& path = *arguments.Value(name);
  if (const std::string problem = FolderProblem(path); !problem.empty())
    throw CHostError(name + " " + path + ": " + problem);
  AddClosingSeparator(*folder);
  return folder;
}

std::optional<CStringArray> PublishFolders(const CParsedArguments& arguments) {
  // Nothing means that SetPublishFolders is not called at all, which differs from calling it with
  // an empty list.
  if (!arguments.Has(kPublishFolderOption)) return std::nullopt;
  CStringArray rules;
  // The rules publish takes from a site file, so that no file is copied outside the folder.
  for (const std::string& rule : arguments.Values(kPublishFolderOption)) {
    if (!IsPublishFolderRule(rule)) {
      throw CUsageError(kPublishFolderOption + " " + QuotedText(rule) + " is not " + kPublishFolderRuleForm);
    }
    rules.Add(ArgumentToText(rule, kPublishFolderOption));
  }
  return rules;
}

// "N=ADDRESS": the link number, then everything after the first "=" as the address.
std::pair<int, CString> NewAddress(const std::string& setting) {
  // Only the first "=" separates, so an address may contain more: "2=page.html?a=1" gives link 2
  // the address "page.html?a=1".
  const std::size_t equals = setting.find('=');
  if (equals == std::string::npos) {
    throw CUsageError(kSetUrlOption + " must be N=ADDRESS, not " + QuotedText(setting));
  }
  // The number is parsed under a name of its own, so that a bad one is reported as the link number
  // of --set-url and not as a bad address.
  return {ParseInt(std::string_view(setting).substr(0, equals), "the link number of " + kSetUrlOption),
          ArgumentToText(setting.substr(equals + 1), kSetUrlOption)};
}

// One call sets both folders, so when only one option was given the other folder goes over as an
// empty text.
void SetFontFolders(const DumpSettings& settings, const CHostObject& object) {
  CExtensionInterface11& object11 =
      object.RequireInterface11("icon font folders (" + kFontLibraryOption + ", " + kFontAwesomeOption + ")");
  object11.SetFontLibraryFolder(settings.fontLibraryFolder.value_or(CString()),
                                settings.fontAwesomeFolder.value_or(CString()));
}

}  // namespace

// The third field tells whether an option may be repeated. It is true for --publish-folder and
// --set-url; giving one of the others twice is refused while the command line is parsed.
std::vector<OptionDefinition> DumpSettingOptions() {
  return {
      {kRecordOption, "FILE", false, "load the object from a record file (as written by new)"},
      {kIdOption, "N", false, "the object's number (SetID)"},
      {kSiteStructureOption, "FILE", false, "the site-structure XML, a UTF-8 file (SetSiteStructure)"},
      {kPublishFolderOption, "RULE", true, "a publish rule EXT|FOLDER; repeat for more (SetPublishFolders)"},
      {kFontLibraryOption, "DIR", false, "the icon font library folder (SetFontLibraryFolder, version 11)"},
      {kFontAwesomeOption, "DIR", false, "the Font Awesome folder (SetFontLibraryFolder, version 11)"},
      {kBreakpointOption, "N", false, "the breakpoint to use (LoadBreakpointData)"},
      {kRectOption, "L,T,R,B", false, "the object's box on the page (Move)"},
      {kSetUrlOption, "N=ADDRESS", true, "give link N a new address (SetURL); repeat for more"},
  };
}

// The two font folders are already looked up on disk here, but the record and the site structure
// are only kept as paths; their files are opened in ApplyDumpSettings.
DumpSettings ParseDumpSettings(const CParsedArguments& arguments) {
  DumpSettings settings;
  settings.recordFile = PathOption(arguments, kRecordOption);
  settings.id = ParseIntOption(arguments, kIdOption);
  settings.siteStructureFile = PathOption(arguments, kSiteStructureOption);
  settings.publishFolders = PublishFolders(arguments);
  settings.fontLibraryFolder = FolderOption(arguments, kFontLibraryOption);
  settings.fontAwesomeFolder = FolderOption(arguments, kFontAwesomeOption);
  settings.breakpoint = ParseIntOption(arguments, kBreakpointOption);
  if (const std::string* rect = arguments.Value(kRectOption)) settings.rect = ParseRect(*rect, kRectOption);
  if (arguments.Has(kSetUrlOption)) {
    for (const std::string& setting : arguments.Values(kSetUrlOption))
      settings.newAddresses.push_back(NewAddress(setting));
  }
  return settings;
}

// The order of these calls must stay as the help of dump describes it. The record is loaded first,
// so that the other settings reach the object with its record in place and are not applied to one
// about to be loaded.
void ApplyDumpSettings(const DumpSettings& settings, const CHostObject& object) {
  if (settings.recordFile) LoadRecordFile(object, *settings.recordFile);
  if (settings.id) object->SetID(*settings.id);
  if (settings.siteStructureFile) {
    object->SetSiteStructure(ReadUtf8File(*settings.siteStructureFile, kLargestSiteStructure));
  }
  if (settings.publishFolders) {
    // A copy of its own for the plug-in, since the settings themselves are const here.
    CStringArray rules = *settings.publishFolders;
    object->SetPublishFolders(rules);
  }
  // One of the two options is enough to require the version 11 interface; with neither, older
  // plug-ins work too.
  if (settings.fontLibraryFolder || settings.fontAwesomeFolder) SetFontFolders(settings, object);
  if (settings.breakpoint) object->LoadBreakpointData(*settings.breakpoint, 0);
  // The pointer leads into the settings, so it is good only as long as they live.
  if (settings.rect) object->Move(&*settings.rect);
  // Comes last and follows the command line: with "--set-url 1=a --set-url 1=b" link 1 is set to a
  // and then to b.
  for (const auto& [number, address] : settings.newAddresses) object->SetURL(number, address);
}
