#include "tools/manual/ManualPagination.h"

#include <cstddef>

namespace {

// The header row a page that begins with the unit shows above it: its table's, when the header
// stands above the unit in the document.
std::optional<CDocumentSpan> HeaderAbove(const CManualUnit& unit) {
  if (unit.header && unit.header->bottom <= unit.span.top) return unit.header;
  return std::nullopt;
}

// The page being filled: its spans and how high its content already is.
class CPageBuilder {
 public:
  explicit CPageBuilder(double pageHeight) : pageHeight_(pageHeight) {}

  bool Empty() const { return page_.spans.empty(); }

  // Whether the page can show the document down to bottom, from where its last span began.
  bool Fits(double bottom) const {
    if (Empty()) return true;
    return finished_ + (bottom - page_.spans.back().top) <= pageHeight_;
  }

  // Begins the page with the unit: below the header row of its table, when it has one.
  void Begin(const CManualUnit& unit) {
    if (const std::optional<CDocumentSpan> header = HeaderAbove(unit)) {
      page_.spans.push_back(*header);
      finished_ = header->Height();
    }
    page_.spans.push_back(CDocumentSpan{unit.span.top, unit.span.top});
  }

  // Whether a page begun with this unit could show the document down to bottom.
  bool FitsOnNewPage(const CManualUnit& first, double bottom) const {
    const std::optional<CDocumentSpan> header = HeaderAbove(first);
    return (header ? header->Height() : 0) + (bottom - first.span.top) <= pageHeight_;
  }

  void ExtendTo(double bottom) { page_.spans.back().bottom = bottom; }

  CManualPage Finish() {
    finished_ = 0;
    CManualPage page;
    page.spans.swap(page_.spans);
    return page;
  }

 private:
  double pageHeight_;
  CManualPage page_;
  // The height of the spans before the last one.
  double finished_ = 0;
};

// The last unit of the run that begins at first and keeps together.
std::size_t EndOfRun(const std::vector<CManualUnit>& units, std::size_t first) {
  std::size_t last = first;
  while (last + 1 < units.size() && units[last].keepWithNext) ++last;
  return last;
}

}  // namespace

std::vector<CManualPage> Paginate(const std::vector<CManualUnit>& units, double pageHeight) {
  std::vector<CManualPage> pages;
  CPageBuilder page(pageHeight);
  std::size_t next = 0;
  while (next < units.size()) {
    const std::size_t last = EndOfRun(units, next);
    if (!page.Empty() && page.Fits(units[last].span.bottom)) {
      page.ExtendTo(units[last].span.bottom);
      next = last + 1;
      continue;
    }
    if (!page.Empty()) pages.push_back(page.Finish());
    page.Begin(units[next]);
    if (page.FitsOnNewPage(units[next], units[last].span.bottom)) {
      page.ExtendTo(units[last].span.bottom);
      next = last + 1;
      continue;
    }
    // The run is higher than a page: as much of it as fits, at least its first unit.
    std::size_t fitting = next + 1;
    while (fitting <= last && page.FitsOnNewPage(units[next], units[fitting].span.bottom)) ++fitting;
    page.ExtendTo(units[fitting - 1].span.bottom);
    pages.push_back(page.Finish());
    next = fitting;
  }
  if (!page.Empty() || pages.empty()) pages.push_back(page.Finish());
  return pages;
}

CPagePosition PositionOf(const std::vector<CManualPage>& pages, double documentY) {
  for (std::size_t number = 0; number < pages.size(); ++number) {
    double y = 0;
    for (const CDocumentSpan& span : pages[number].spans) {
      if (documentY < span.top) return CPagePosition{static_cast<int>(number), y};
      if (documentY < span.bottom) return CPagePosition{static_cast<int>(number), y + documentY - span.top};
      y += span.Height();
    }
  }
  if (pages.empty()) return {};
  double end = 0;
  for (const CDocumentSpan& span : pages.back().spans) end += span.Height();
  return CPagePosition{static_cast<int>(pages.size()) - 1, end};
}
