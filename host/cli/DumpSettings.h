#pragma once
// What the host hands an object before it asks for its output: the stored record, the
// object's number, the site structure, the publish rules, the icon font folders, the
// breakpoint and the box; then the addresses the host gives back in the link exchange.

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "host/cli/CParsedArguments.h"
#include "host/cli/OptionDefinition.h"
#include "host/plugins/CHostObject.h"

struct DumpSettings {
  std::optional<std::filesystem::path> recordFile;
  std::optional<int> id;
  std::optional<std::filesystem::path> siteStructureFile;
  std::optional<CStringArray> publishFolders;
  std::optional<CString> fontLibraryFolder;
  std::optional<CString> fontAwesomeFolder;
  std::optional<int> breakpoint;
  std::optional<RECT> rect;
  // Link number and its new address, in command-line order.
  std::vector<std::pair<int, CString>> newAddresses;
};

// The options that give the settings.
std::vector<OptionDefinition> DumpSettingOptions();
// Throws CUsageError on a malformed value.
DumpSettings ParseDumpSettings(const CParsedArguments& arguments);
// Loads the record, then makes the calls of the settings given, in the order the host
// makes them while publishing.
void ApplyDumpSettings(const DumpSettings& settings, const CHostObject& object);
