#pragma once
// What Qt's PDF writer cannot give a PDF file, added to one it wrote: the outline (the
// bookmarks a viewer lists beside the pages), links to places in the document, the language of
// its text and the wish to be opened with the outline shown and the title in the window. They
// are appended as an incremental update, so that everything the writer wrote stays as it is.
// The file must be of the writer's making: a cross-reference table, and each page listing its
// annotations in an array object of its own.

#include <string>
#include <vector>

// A place on a page: the page (from 0) and a height in points from the page's bottom.
struct CPdfDestination {
  int page = 0;
  double top = 0;
};

struct CPdfOutlineEntry {
  std::u16string title;
  // 1 for the top level; an entry belongs to the nearest entry before it of a lower level.
  int level = 1;
  CPdfDestination destination;
};

// A rectangle of a page, in points from the page's bottom left corner, that leads elsewhere.
struct CPdfLink {
  int page = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;
  CPdfDestination destination;
  // What the link leads to, for screen readers.
  std::u16string description;
};

struct CPdfNavigation {
  std::vector<CPdfOutlineEntry> outline;
  std::vector<CPdfLink> links;
  // The language of the text, as a language tag ("en").
  std::string language;
};

// Appends the navigation to the PDF file's bytes. False, with the reason, when the file is not
// of the form described above or a destination names no page of it; the bytes are then as they
// were.
bool AddPdfNavigation(std::string& pdf, const CPdfNavigation& navigation, std::string& error);
