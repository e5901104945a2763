// Opening the Select Page dialog on sites of 100 to 100,000 pages, shown and painted, with the
// last page preselected (the longest search), against parsing the same site structure, which
// the host does before every opening anyway. The time per page stays flat as the site grows.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "GrowthTable.h"
#include "RatioTable.h"
#include "WidgetApplication.h"
#include "framework/CXmlDocument.h"
#include "framework/ui/CSelectPageDlg.h"

namespace {

constexpr int kPagesPerFolder = 10;

// Folders of ten pages each, every folder inside a section of ten folders.
CString SiteOfPages(int pages) {
  std::string xml = "<website>";
  for (int page = 0; page < pages; ++page) {
    const int folder = page / kPagesPerFolder;
    if (page % (kPagesPerFolder * kPagesPerFolder) == 0)
      xml += "<folder name=\"Section " + std::to_string(folder) + "\">";
    if (page % kPagesPerFolder == 0) xml += "<folder name=\"Folder " + std::to_string(folder) + "\">";
    xml += "<page name=\"Page " + std::to_string(page) + "\" url=\"./page-" + std::to_string(page) + ".html\"/>";
    if (page % kPagesPerFolder == kPagesPerFolder - 1 || page == pages - 1) xml += "</folder>";
    if (page % (kPagesPerFolder * kPagesPerFolder) == kPagesPerFolder * kPagesPerFolder - 1 || page == pages - 1) {
      xml += "</folder>";
    }
  }
  xml += "</website>";
  return CString::FromUtf8(xml);
}

void BM_SelectPageOpen(benchmark::State& state) {
  EnsureApplication();
  const int pages = static_cast<int>(state.range(0));
  CXmlDocument site;
  site.Parse(SiteOfPages(pages));
  const CString last = CString::FromUtf8("Page " + std::to_string(pages - 1));
  for (auto _ : state) {
    CSelectPageDlg dialog(CTreeIconSizing::kByScreenDensity);
    dialog.m_pSiteStructure = &site;
    dialog.m_strPageName = last;
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.Tree());
  }
  CountPerItem(state);
}

void BM_SelectPageSiteParse(benchmark::State& state) {
  const CString text = SiteOfPages(static_cast<int>(state.range(0)));
  CXmlDocument site;
  for (auto _ : state) {
    site.Parse(text);
    benchmark::DoNotOptimize(site.root.children.data());
  }
  CountPerItem(state);
}

}  // namespace

BENCHMARK(BM_SelectPageOpen)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectPageSiteParse)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

const RatioRegistration kSelectPageOpen("BM_SelectPageOpen", "BM_SelectPageSiteParse");
const GrowthRegistration kSelectPageOpenGrowth("BM_SelectPageOpen");
