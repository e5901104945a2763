// zvsitegen: writes a generated site of PAGES pages into FOLDER, for trying zvhost publish on
// sites of any size.

#include <charconv>
#include <iostream>
#include <string_view>

#include "examples/sitegenerator/GeneratedSite.h"

int main(int argc, char** argv) {
  int pages = 0;
  const std::string_view count = argc == 3 ? argv[1] : "";
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), pages);
  if (argc != 3 || error != std::errc() || end != count.data() + count.size() || pages < 1) {
    std::cerr << "Usage: zvsitegen PAGES FOLDER\n"
                 "Writes a site of PAGES pages (1 or more) into FOLDER: site.json, its site structure, the\n"
                 "records of three menus per page and the PDF they link to. Publish it with\n"
                 "zvhost publish FOLDER/site.json OUTDIR.\n";
    return 2;
  }
  try {
    std::cout << WriteGeneratedSite(argv[2], pages).string() << '\n';
  } catch (const std::exception& failure) {
    std::cerr << "zvsitegen: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
