#pragma once
// The contents of a manual, on its first page below the title: a line for each section and
// subsection with the page it begins on. It also knows every heading of the manual, the title
// included, which the PDF's outline lists.

#include <QString>
#include <QTextBlock>
#include <vector>

class QTextDocument;

struct CManualHeading {
  int level = 0;
  QString title;
  QTextBlock block;
};

class CTableOfContents {
 public:
  // Puts the contents after the title, the manual's first heading, of level 1 (a text without
  // one gets none); the page numbers are blank until SetPageNumbers.
  CTableOfContents(QTextDocument& document, double textWidth);

  // Every heading in document order.
  const std::vector<CManualHeading>& Headings() const { return headings_; }
  // The text of the first heading of level 1, the manual's title; empty when there is none.
  QString Title() const;
  // The headings below the title, and the entries' lines that list them, in the same order.
  const std::vector<CManualHeading>& ListedHeadings() const { return listed_; }
  const std::vector<QTextBlock>& Entries() const { return entries_; }
  // The page each listed heading begins on, counted from 1.
  void SetPageNumbers(const std::vector<int>& pages);

 private:
  void Insert(QTextDocument& document, double textWidth);

  std::vector<CManualHeading> headings_;
  std::vector<CManualHeading> listed_;
  std::vector<QTextBlock> entries_;
};
