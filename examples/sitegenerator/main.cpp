// zvsitegen: writes a generated site of PAGES pages into FOLDER, for trying zvhost publish and
// the editor window on sites of any size.

#include <algorithm>
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "examples/sitegenerator/GeneratedSite.h"

namespace {

constexpr std::string_view kSharedRecordsOption = "--shared-records";

constexpr const char* kUsage =
    "Usage: zvsitegen [--shared-records] PAGES FOLDER\n"
    "Writes a site of PAGES pages (1 or more) into FOLDER, which must be new or empty:\n"
    "site.json, its site structure, the records of three menus per page and the PDF they\n"
    "link to. With --shared-records the menus of every page share three records, as the\n"
    "pages of a hand-made site share their menus. Publish it with\n"
    "zvhost publish FOLDER/site.json OUTDIR.\n";

// Returns 2, the exit status for a wrong command line, so that main can return the call itself; a
// failure while writing gives 1.
int UsageError(const std::string& message) {
  std::cerr << "zvsitegen: " << message << "\nTry 'zvsitegen --help'.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (std::any_of(arguments.begin(), arguments.end(), [](std::string_view a) { return a == "--help" || a == "-h"; })) {
    std::cout << kUsage;
    return 0;
  }
  GeneratedRecords records = GeneratedRecords::kPerPage;
  // The option counts only as the first argument. It is erased before the count is checked, so
  // PAGES and FOLDER are arguments 0 and 1 either way; given last, it leaves three arguments and
  // ends in the usage error.
  if (!arguments.empty() && arguments.front() == kSharedRecordsOption) {
    records = GeneratedRecords::kShared;
    arguments.erase(arguments.begin());
  }
  if (arguments.size() != 2) return UsageError("takes [--shared-records] PAGES FOLDER");
  int pages = 0;
  const std::string_view count = arguments[0];
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), pages);
  // std::from_chars stops without an error at the first character it cannot use, so "12x" is
  // caught by the test of end. A number too large for int is caught by error, and "0" or "-5" by
  // the last test.
  if (error != std::errc() || end != count.data() + count.size() || pages < 1)
    return UsageError("PAGES must be a whole number of 1 or more, not \"" + std::string(count) + "\"");
  try {
    std::cout << WriteGeneratedSite(std::string(arguments[1]), pages, records).string() << '\n';
  } catch (const std::exception& failure) {
    std::cerr << "zvsitegen: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
