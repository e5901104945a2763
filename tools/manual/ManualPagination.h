#pragma once
// How a manual's laid-out text falls on its pages. The document is laid out once, as one long
// page; it is then cut only between units (a line of text, a picture, a table row), never
// through one, and never after a unit that keeps with the next one (a heading, a table's header
// row, the first and the second-last line of a paragraph). A page that begins with a table row
// shows the table's header row above it again.

#include <optional>
#include <vector>

// A stretch of the laid-out document, in its pixels from the top.
struct CDocumentSpan {
  double top = 0;
  double bottom = 0;

  double Height() const { return bottom - top; }
  friend bool operator==(const CDocumentSpan&, const CDocumentSpan&) = default;
};

// What a page may end after.
struct CManualUnit {
  CDocumentSpan span;
  // No page ends between this unit and the next.
  bool keepWithNext = false;
  // For a row of a table: the table's header row, shown again at the top of a page the row begins.
  std::optional<CDocumentSpan> header;
};

// A page shows its spans of the document one below the other, from its top.
struct CManualPage {
  std::vector<CDocumentSpan> spans;
};

// Where a point of the document shows: its page (from 0) and its height on the page.
struct CPagePosition {
  int page = 0;
  double y = 0;
  friend bool operator==(const CPagePosition&, const CPagePosition&) = default;
};

// The pages of units in document order, each page at most pageHeight high. Units that keep
// together and do not fit on a whole page are cut wherever they must; a unit higher than a page
// stands alone on one.
std::vector<CManualPage> Paginate(const std::vector<CManualUnit>& units, double pageHeight);

// The first place the point shows; a point in the space left out at the end of a page goes to
// the top of what follows on the next page.
CPagePosition PositionOf(const std::vector<CManualPage>& pages, double documentY);
