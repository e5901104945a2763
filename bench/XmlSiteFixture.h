#pragma once
// A site structure of a given size as the host writes it: a declaration, indented lines ending
// with CR LF, folders nested three deep holding pages with bookmarks and escaped names.

#include <string>

inline std::string MakeSiteStructureXml(std::size_t targetBytes) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<website>\r\n";
  xml.reserve(targetBytes + 4096);
  int page = 0;
  for (int folder = 0; xml.size() < targetBytes; ++folder) {
    const std::string name = std::to_string(folder);
    xml += "  <folder name=\"Section " + name + "\">\r\n";
    for (int sub = 0; sub < 4; ++sub) {
      xml += "    <folder name=\"Part " + name + "." + std::to_string(sub) + "\">\r\n";
      for (int leaf = 0; leaf < 8; ++leaf, ++page) {
        const std::string number = std::to_string(page);
        xml += "      <page name=\"Page " + number + " &amp; notes\" url=\"./section-" + name + "/page-" + number +
               ".html\" current_page=\"" + (page == 3 ? "true" : "false") + "\">\r\n";
        xml += "        <bookmark name=\"top\"/>\r\n        <bookmark name=\"contact-" + number + "\"/>\r\n";
        xml += "      </page>\r\n";
      }
      xml += "    </folder>\r\n";
    }
    xml += "  </folder>\r\n";
  }
  xml += "</website>\r\n";
  return xml;
}
