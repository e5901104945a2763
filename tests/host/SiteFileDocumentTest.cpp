// docs/site-file.md and `zvhost help site` against the reader's own table of fields: every
// field the reader knows is documented, in its place, with the type and default it has, an
// example and what it does; none that the reader does not know.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ZvhostProcess.h"
#include "host/site/SiteFileFields.h"
#include "tests/support/FileBytes.h"

namespace {

struct DocumentedField {
  std::string name;
  std::string type;
  std::string fallback;
  std::string example;
  std::string summary;
};

struct DocumentedSection {
  std::string place;
  std::vector<DocumentedField> fields;
};

std::string Trimmed(const std::string& text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// A cell as it reads: without the backticks of code and with "\|" as "|".
std::string CellText(std::string cell) {
  cell = std::regex_replace(cell, std::regex("`"), "");
  cell = std::regex_replace(cell, std::regex(R"(\\\|)"), "|");
  return Trimmed(cell);
}

// The cells of a table row, split at every "|" that is not written "\|".
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (row[i] == '|' && row[i - 1] != '\\') {
      cells.push_back(CellText(cell));
      cell.clear();
    } else {
      cell += row[i];
    }
  }
  return cells;
}

// The sections "## In PLACE" of the document with the rows of their tables.
std::vector<DocumentedSection> DocumentedSections() {
  std::istringstream document(ReadBytes(std::string(ZV_DOCS_DIR) + "/site-file.md"));
  std::vector<DocumentedSection> sections;
  for (std::string line; std::getline(document, line);) {
    if (line.starts_with("## ")) {
      if (line.starts_with("## In ")) sections.push_back({line.substr(6), {}});
      else if (!sections.empty() && !sections.back().fields.empty()) sections.push_back({"", {}});
      continue;
    }
    if (!line.starts_with("| `") || sections.empty()) continue;
    std::vector<std::string> cells = Cells(line);
    EXPECT_EQ(cells.size(), 5u) << line;
    cells.resize(5);
    sections.back().fields.push_back({cells[0], cells[1], cells[2], cells[3], cells[4]});
  }
  std::erase_if(sections, [](const DocumentedSection& section) { return section.place.empty(); });
  return sections;
}

TEST(SiteFileDocumentTest, DocumentsEveryFieldTheReaderKnowsWithItsTypeDefaultAndAnExample) {
  const std::vector<DocumentedSection> documented = DocumentedSections();
  const std::span<const SiteFileSection> known = SiteFileSections();
  ASSERT_EQ(documented.size(), known.size());
  for (std::size_t i = 0; i < known.size(); ++i) {
    const SiteFileSection& section = known[i];
    SCOPED_TRACE(section.place);
    EXPECT_EQ(documented[i].place, section.place);
    std::vector<std::string> names;
    for (const DocumentedField& field : documented[i].fields) names.push_back(field.name);
    EXPECT_EQ(names, std::vector<std::string>(SiteFileFieldNames(section.object).begin(),
                                              SiteFileFieldNames(section.object).end()));
    for (std::size_t j = 0; j < std::min(section.fields.size(), documented[i].fields.size()); ++j) {
      const SiteFileField& field = section.fields[j];
      const DocumentedField& written = documented[i].fields[j];
      SCOPED_TRACE(field.name);
      EXPECT_EQ(written.type, field.type);
      EXPECT_EQ(written.fallback, CellText(std::string(field.fallback)));
      EXPECT_FALSE(written.example.empty());
      EXPECT_GT(written.summary.size(), field.summary.size() / 2);
    }
  }
}

TEST(SiteFileDocumentTest, HelpSitePrintsEveryFieldInItsPlace) {
  const ZvhostResult result = RunZvhostProcess({"help", "site"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::size_t at = 0;
  for (const SiteFileSection& section : SiteFileSections()) {
    at = result.out.find("\nIn " + std::string(section.place) + ":\n", at);
    ASSERT_NE(at, std::string::npos) << section.place;
    for (const SiteFileField& field : section.fields) {
      at = result.out.find("\n  " + std::string(field.name) + " ", at);
      ASSERT_NE(at, std::string::npos) << section.place << " " << field.name;
    }
  }
  EXPECT_NE(result.out.find("docs/site-file.md"), std::string::npos);
}

}  // namespace
