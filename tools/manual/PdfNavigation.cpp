/*
 * Adds an outline, links, a language and a viewer preference to a finished PDF in memory by
 * appending an incremental update; the bytes already there stay as they are. Reading starts at the
 * end: startxref gives the cross-reference table, its trailer the catalog, the catalog the page
 * list, and each page its annotation array. The update then writes new objects from the first free
 * number on, and the catalog and changed annotation arrays again under their old numbers. A file
 * of another form is refused with a reason, before the string is touched.
 */
#include "tools/manual/PdfNavigation.h"

#include <charconv>
#include <cstddef>
#include <map>
#include <optional>
#include <regex>
#include <system_error>

namespace {

// What the update needs of the file as the writer left it.
struct CWrittenPdf {
  // The trailer's /Size, one above the highest object number, and so the first number free for a
  // new object.
  long size = 0;
  long root = 0;
  // 0 when the trailer has no /Info; object 0 is never in use in a PDF.
  long info = 0;
  long crossReference = 0;
  // Byte offsets from the start of the file, by object number, without the free entries.
  std::map<long, std::size_t> offsets;
  std::string catalog;
  // Object numbers of the pages in reading order. The index is the page number, from 0, that
  // destinations and links use, and the two vectors below run parallel to it.
  std::vector<long> pages;
  // For each page: its annotation array's object and what the array holds.
  std::vector<long> annotationArrays;
  // Without the square brackets, so that references can be appended.
  std::vector<std::string> annotations;
};

std::string Number(double value) {
  char text[32];
  // Locale-independent, unlike printf: the PDF wants a full stop whatever the user's language.
  const auto [end, failed] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  // Two decimals, so 595.276 becomes 595.28; a value too long for the buffer becomes 0.
  return failed == std::errc() ? std::string(text, end) : std::string("0");
}

std::string Reference(long object) { return std::to_string(object) + " 0 R"; }

// A text string of the PDF: UTF-16, big-endian, with its byte order mark, in hexadecimal.
std::string TextString(const std::u16string& text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex = "<FEFF";
  for (const char16_t unit : text) {
    // Four digits a unit, the highest first: the letter A gives <FEFF0041>. A character outside
    // the basic plane is two units already and needs no special case.
    for (int shift = 12; shift >= 0; shift -= 4) hex += kDigits[(unit >> shift) & 0xF];
  }
  return hex + ">";
}

// The number in the pattern's first group, at the first place it matches; the pattern must have a
// group of digits there.
std::optional<long> Match(const std::string& text, const std::regex& pattern) {
  std::smatch found;
  if (!std::regex_search(text, found, pattern)) return std::nullopt;
  return std::stol(found[1].str());
}

// The object a key of a dictionary refers to: "/Key N 0 R".
std::regex ReferenceTo(const char* key) { return std::regex(std::string("/") + key + R"(\s+(\d+)\s+0\s+R)"); }

// The cross-reference table at the offset: the offset of every object in use.
bool ReadCrossReference(const std::string& pdf, CWrittenPdf& file, std::string& error) {
  // The caller has checked that the offset lies inside the file; compare throws for a start beyond
  // the end.
  if (pdf.compare(static_cast<std::size_t>(file.crossReference), 4, "xref") != 0) {
    error = "no cross-reference table where the file says it is";
    return false;
  }
  std::size_t at = static_cast<std::size_t>(file.crossReference) + 4;
  const std::size_t end = pdf.find("trailer", at);
  if (end == std::string::npos) {
    error = "no trailer after the cross-reference table";
    return false;
  }
  const std::regex subsection(R"((\d+)\s+(\d+)\s*\r?\n)");
  const std::regex entry(R"((\d{10}) (\d{5}) ([nf]))");
  while (at < end) {
    at = pdf.find_first_not_of(" \r\n", at);
    if (at >= end) break;
    std::smatch header;
    const std::string rest = pdf.substr(at, end - at);
    // The match has to begin right at this position; otherwise digits further on could pass for a
    // subsection's header.
    if (!std::regex_search(rest, header, subsection, std::regex_constants::match_continuous)) {
      error = "a cross-reference table of another form";
      return false;
    }
    long object = std::stol(header[1].str());
    const long count = std::stol(header[2].str());
    at += static_cast<std::size_t>(header.length(0));
    // An entry takes 20 bytes, of which the last two are its line end and are not matched. After
    // the header "0 3" the rows belong to objects 0, 1 and 2.
    for (long index = 0; index < count; ++index, ++object, at += 20) {
      std::smatch row;
      const std::string line = pdf.substr(at, 18);
      if (!std::regex_match(line, row, entry)) {
        error = "a cross-reference entry of another form";
        return false;
      }
      // Free entries are left out, so that looking up such an object finds nothing.
      if (row[3].str() == "n") file.offsets[object] = static_cast<std::size_t>(std::stoul(row[1].str()));
    }
  }
  const std::size_t open = pdf.find("<<", end);
  // A search from npos finds nothing, so a missing "<<" also leaves this one npos.
  const std::size_t close = pdf.find(">>", open);
  if (open == std::string::npos || close == std::string::npos) {
    error = "no trailer dictionary";
    return false;
  }
  const std::string trailer = pdf.substr(open, close + 2 - open);
  const std::optional<long> size = Match(trailer, std::regex(R"(/Size\s+(\d+))"));
  const std::optional<long> root = Match(trailer, ReferenceTo("Root"));
  if (!size || !root) {
    error = "a trailer without /Size or /Root";
    return false;
  }
  file.size = *size;
  file.root = *root;
  file.info = Match(trailer, ReferenceTo("Info")).value_or(0);
  return true;
}

// The body of an object, between "N 0 obj" and "endobj".
std::optional<std::string> ObjectBody(const std::string& pdf, const CWrittenPdf& file, long object) {
  const auto found = file.offsets.find(object);
  if (found == file.offsets.end()) return std::nullopt;
  const std::string header = std::to_string(object) + " 0 obj";
  // The offset must lead to this very object, with generation 0; otherwise the table and the file
  // do not agree.
  if (pdf.compare(found->second, header.size(), header) != 0) return std::nullopt;
  const std::size_t start = found->second + header.size();
  const std::size_t end = pdf.find("endobj", start);
  if (end == std::string::npos) return std::nullopt;
  const std::string body = pdf.substr(start, end - start);
  const std::size_t first = body.find_first_not_of(" \r\n");
  const std::size_t last = body.find_last_not_of(" \r\n");
  // Blank space around the body is cut, so that callers can test its first and last characters. An
  // object with nothing in it gives an empty string, unlike one that is not found.
  return first == std::string::npos ? std::string() : body.substr(first, last + 1 - first);
}

bool ReadPages(const std::string& pdf, CWrittenPdf& file, std::string& error) {
  const std::optional<std::string> catalog = ObjectBody(pdf, file, file.root);
  // Both brackets are needed: AddPdfNavigation cuts off the last two characters and appends its
  // keys there.
  if (!catalog || catalog->size() < 4 || catalog->compare(0, 2, "<<") != 0 ||
      catalog->compare(catalog->size() - 2, 2, ">>") != 0) {
    error = "no catalog dictionary";
    return false;
  }
  file.catalog = *catalog;
  const std::optional<long> tree = Match(file.catalog, ReferenceTo("Pages"));
  // A catalog without /Pages ends in the same error as a page tree that cannot be read.
  const std::optional<std::string> pages = tree ? ObjectBody(pdf, file, *tree) : std::nullopt;
  std::smatch kids;
  if (!pages || !std::regex_search(*pages, kids, std::regex(R"(/Kids\s*\[([^\]]*)\])"))) {
    error = "no list of pages";
    return false;
  }
  const std::string list = kids[1].str();
  const std::regex reference(R"((\d+)\s+0\s+R)");
  // Every kid is taken for a page, so the tree has to be flat.
  for (auto it = std::sregex_iterator(list.begin(), list.end(), reference); it != std::sregex_iterator(); ++it) {
    const long page = std::stol((*it)[1].str());
    const std::optional<std::string> body = ObjectBody(pdf, file, page);
    const std::optional<long> annotations = body ? Match(*body, ReferenceTo("Annots")) : std::nullopt;
    const std::optional<std::string> array = annotations ? ObjectBody(pdf, file, *annotations) : std::nullopt;
    // The array must be an object by itself, because links are added by writing that object again
    // while the page stays as it is. An array written inside the page's dictionary does not match
    // the reference and is refused.
    if (!array || array->size() < 2 || array->front() != '[' || array->back() != ']') {
      error = "page " + std::to_string(file.pages.size() + 1) + " has no annotation array of its own";
      return false;
    }
    file.pages.push_back(page);
    file.annotationArrays.push_back(*annotations);
    file.annotations.push_back(array->substr(1, array->size() - 2));
  }
  return true;
}

bool ReadWrittenPdf(const std::string& pdf, CWrittenPdf& file, std::string& error) {
  // The last one counts: a file with earlier updates has several.
  const std::size_t marker = pdf.rfind("startxref");
  if (marker == std::string::npos) {
    error = "no startxref";
    return false;
  }
  const std::size_t digits = pdf.find_first_of("0123456789", marker);
  if (digits == std::string::npos) {
    error = "no offset after startxref";
    return false;
  }
  file.crossReference = std::stol(pdf.substr(digits, 20));
  if (file.crossReference < 0 || static_cast<std::size_t>(file.crossReference) >= pdf.size()) {
    error = "startxref points outside the file";
    return false;
  }
  // In this order, as finding the pages needs the offsets from the table.
  return ReadCrossReference(pdf, file, error) && ReadPages(pdf, file, error);
}

// The objects of the update, numbered from the file's size on, and the byte where each begins.
class CUpdate {
 public:
  // The update is appended directly to the file, so its offsets count from the file's size.
  CUpdate(const std::string& pdf, const CWrittenPdf& file) : base_(pdf.size()), next_(file.size) {}

  long NewObject() { return next_++; }
  long Size() const { return next_; }

  void Write(long object, const std::string& body) {
    // Taken before the text grows, so that it points at the object's number. An object of the file
    // written again under its old number replaces the earlier one for readers, which look in the
    // newest section first.
    offsets_[object] = base_ + text_.size();
    text_ += std::to_string(object) + " 0 obj\n" + body + "\nendobj\n";
  }

  // The cross-reference section of the written objects and the trailer after it.
  void Finish(const CWrittenPdf& file) {
    const std::size_t crossReference = base_ + text_.size();
    text_ += "xref\n";
    // Each run of consecutive numbers gets a subsection: objects 1, 12 and 13 make "1 1" and "12
    // 2".
    for (auto run = offsets_.begin(); run != offsets_.end();) {
      auto end = run;
      long count = 0;
      while (end != offsets_.end() && end->first == run->first + count) {
        ++end;
        ++count;
      }
      text_ += std::to_string(run->first) + " " + std::to_string(count) + "\n";
      for (; run != end; ++run) {
        std::string offset = std::to_string(run->second);
        // Exactly 20 bytes with the space and line feed at the end, as readers find entries by
        // counting; the offset 4711 is written 0000004711.
        text_ += std::string(10 - offset.size(), '0') + offset + " 00000 n \n";
      }
    }
    text_ += "trailer\n<<\n/Size " + std::to_string(next_) + "\n/Root " + Reference(file.root) + "\n";
    if (file.info != 0) text_ += "/Info " + Reference(file.info) + "\n";
    // /Prev leads to the file's former table, where readers find the objects this update does not
    // write.
    text_ += "/Prev " + std::to_string(file.crossReference) + "\n>>\nstartxref\n" + std::to_string(crossReference) +
             "\n%%EOF\n";
  }

  const std::string& Text() const { return text_; }

 private:
  std::size_t base_;
  long next_;
  std::map<long, std::size_t> offsets_;
  // Begins with a line break, so that the first object starts on a line of its own even if the
  // file does not end with one. The offsets include it.
  std::string text_ = "\n";
};

// The null values leave the viewer's horizontal position and zoom unchanged. The page is used as
// an index unchecked; NamesPages has to have passed.
std::string Destination(const CWrittenPdf& file, const CPdfDestination& destination) {
  return "[" + Reference(file.pages[static_cast<std::size_t>(destination.page)]) + " /XYZ null " +
         Number(destination.top) + " null]";
}

// The outline's tree: each entry's parent (-1 for the top) and children.
struct COutlineTree {
  // Entries are named here by their index in the outline, not by object number.
  std::vector<int> parent;
  std::vector<std::vector<int>> children;
  std::vector<int> top;
};

COutlineTree OutlineTree(const std::vector<CPdfOutlineEntry>& entries) {
  COutlineTree tree{std::vector<int>(entries.size(), -1), std::vector<std::vector<int>>(entries.size()), {}};
  std::vector<int> open;
  for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
    // The open entries are the path from the top to the last entry. Those of the same or a deeper
    // level are closed first, and what remains last is the parent: levels 1, 2, 3, 2 give the
    // parents -1, 0, 1, 0. A skipped level does no harm, as a 3 right after a 1 becomes its child.
    while (!open.empty() &&
           entries[static_cast<std::size_t>(open.back())].level >= entries[static_cast<std::size_t>(index)].level) {
      open.pop_back();
    }
    tree.parent[static_cast<std::size_t>(index)] = open.empty() ? -1 : open.back();
    (open.empty() ? tree.top : tree.children[static_cast<std::size_t>(open.back())]).push_back(index);
    open.push_back(index);
  }
  return tree;
}

// Counts all levels below the entry, as /Count wants for an open one: for levels 1, 2, 3, 2 the
// first entry has 3.
int Descendants(const COutlineTree& tree, int entry) {
  int count = 0;
  for (const int child : tree.children[static_cast<std::size_t>(entry)]) count += 1 + Descendants(tree, child);
  return count;
}

// Every entry open, so that the viewer shows the whole outline at once.
void WriteOutline(const CWrittenPdf& file, const std::vector<CPdfOutlineEntry>& entries, long root, CUpdate& update) {
  const COutlineTree tree = OutlineTree(entries);
  std::vector<long> objects;
  // All numbers are given out before anything is written, since an entry refers to siblings and
  // children that come after it.
  for (std::size_t index = 0; index < entries.size(); ++index) objects.push_back(update.NewObject());
  const auto object = [&](int entry) { return objects[static_cast<std::size_t>(entry)]; };
  const auto siblingsOf = [&](int entry) -> const std::vector<int>& {
    const int parent = tree.parent[static_cast<std::size_t>(entry)];
    return parent < 0 ? tree.top : tree.children[static_cast<std::size_t>(parent)];
  };
  for (int entry = 0; entry < static_cast<int>(entries.size()); ++entry) {
    const CPdfOutlineEntry& outline = entries[static_cast<std::size_t>(entry)];
    const int parent = tree.parent[static_cast<std::size_t>(entry)];
    std::string body =
        "<<\n/Title " + TextString(outline.title) + "\n/Parent " + Reference(parent < 0 ? root : object(parent)) + "\n";
    const std::vector<int>& siblings = siblingsOf(entry);
    for (std::size_t place = 0; place < siblings.size(); ++place) {
      if (siblings[place] != entry) continue;
      if (place > 0) body += "/Prev " + Reference(object(siblings[place - 1])) + "\n";
      if (place + 1 < siblings.size()) body += "/Next " + Reference(object(siblings[place + 1])) + "\n";
    }
    const std::vector<int>& children = tree.children[static_cast<std::size_t>(entry)];
    if (!children.empty()) {
      body += "/First " + Reference(object(children.front())) + "\n/Last " + Reference(object(children.back())) +
              "\n/Count " + std::to_string(Descendants(tree, entry)) + "\n";
    }
    body += "/Dest " + Destination(file, outline.destination) + "\n>>";
    update.Write(object(entry), body);
  }
  std::string body = "<<\n/Type /Outlines\n";
  if (!tree.top.empty()) {
    body += "/First " + Reference(object(tree.top.front())) + "\n/Last " + Reference(object(tree.top.back())) + "\n";
  }
  // With every entry open, the number of visible entries is the number of all entries.
  update.Write(root, body + "/Count " + std::to_string(entries.size()) + "\n>>");
}

void WriteLinks(const CWrittenPdf& file, const std::vector<CPdfLink>& links, CUpdate& update) {
  // A copy to add to; the comparison with the original below tells which pages got links.
  std::vector<std::string> annotations = file.annotations;
  for (const CPdfLink& link : links) {
    const long object = update.NewObject();
    // The rectangle is in points from the page's bottom left corner, and the zero border keeps
    // viewers from drawing a frame around the link.
    update.Write(object, "<<\n/Type /Annot\n/Subtype /Link\n/F 4\n/Rect [" + Number(link.left) + " " +
                             Number(link.bottom) + " " + Number(link.right) + " " + Number(link.top) +
                             "]\n/Border [0 0 0]\n/Contents " + TextString(link.description) + "\n/Dest " +
                             Destination(file, link.destination) + "\n>>");
    annotations[static_cast<std::size_t>(link.page)] += " " + Reference(object);
  }
  for (std::size_t page = 0; page < file.pages.size(); ++page) {
    if (annotations[page] != file.annotations[page]) {
      // Written under the array's old number, so the page's reference leads to the longer array;
      // pages without new links keep theirs.
      update.Write(file.annotationArrays[page], "[" + annotations[page] + " ]");
    }
  }
}

// The answer is read from the error text, which therefore must be empty on entry. With several
// wrong pages the last one found is reported.
bool NamesPages(const CWrittenPdf& file, const CPdfNavigation& navigation, std::string& error) {
  const auto onAPage = [&](int page) { return page >= 0 && static_cast<std::size_t>(page) < file.pages.size(); };
  for (const CPdfOutlineEntry& entry : navigation.outline) {
    if (!onAPage(entry.destination.page)) error = "an outline entry leads to no page of the file";
  }
  for (const CPdfLink& link : navigation.links) {
    if (!onAPage(link.page) || !onAPage(link.destination.page)) error = "a link lies or leads to no page of the file";
  }
  return error.empty();
}

}  // namespace

bool AddPdfNavigation(std::string& pdf, const CPdfNavigation& navigation, std::string& error) {
  CWrittenPdf file;
  // Everything that can be refused is checked here, so on false the PDF is unchanged.
  if (!ReadWrittenPdf(pdf, file, error) || !NamesPages(file, navigation, error)) return false;
  CUpdate update(pdf, file);
  // The closing brackets come off so that keys can be appended; they are put back with the last
  // key.
  std::string catalog = file.catalog.substr(0, file.catalog.size() - 2);
  if (!navigation.outline.empty()) {
    const long outline = update.NewObject();
    WriteOutline(file, navigation.outline, outline, update);
    catalog += "/Outlines " + Reference(outline) + "\n/PageMode /UseOutlines\n";
  }
  if (!navigation.language.empty()) catalog += "/Lang (" + navigation.language + ")\n";
  catalog += "/ViewerPreferences << /DisplayDocTitle true >>\n>>";
  WriteLinks(file, navigation.links, update);
  // Under its old number, which the new trailer's /Root still names.
  update.Write(file.root, catalog);
  // Only after the last object is written, as the table and /Size cover just what exists by then.
  update.Finish(file);
  pdf += update.Text();
  return true;
}
