/*
 * Collects a manual's headings, writes a contents list below its title and later fills in the page
 * numbers. The numbers come in a second step because the list itself takes up room and moves the
 * text after it. The entries' blocks are kept from the first step, so that SetPageNumbers can find
 * their lines again.
 */
#include "tools/manual/CTableOfContents.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace {

constexpr int kTitleLevel = 1;
// A subsection's entry stands in from its section's.
constexpr double kIndentPerLevel = 18;
constexpr double kEntryGap = 2;
constexpr double kCaptionGap = 8;
constexpr double kCaptionPoints = 12;
constexpr double kTabRoom = 2;

QTextCharFormat EntryText(const QTextDocument& document) {
  QTextCharFormat format;
  format.setFont(document.defaultFont());
  return format;
}

}  // namespace

CTableOfContents::CTableOfContents(QTextDocument& document, double textWidth) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    // Level 0 is ordinary text.
    if (level == 0) continue;
    headings_.push_back(CManualHeading{level, block.text(), block});
    if (level > kTitleLevel) listed_.push_back(headings_.back());
  }
  // Inserting only after the walk keeps the new lines out of the headings.
  Insert(document, textWidth);
}

QString CTableOfContents::Title() const {
  for (const CManualHeading& heading : headings_) {
    if (heading.level == kTitleLevel) return heading.title;
  }
  return QString();
}

void CTableOfContents::Insert(QTextDocument& document, double textWidth) {
  // The title must come first: a level 1 heading further down is still found by Title, but no
  // contents are made and SetPageNumbers then has nothing to fill.
  if (headings_.empty() || headings_.front().level != kTitleLevel) return;
  QTextCursor cursor(headings_.front().block);
  cursor.movePosition(QTextCursor::EndOfBlock);
  QTextBlockFormat caption;
  caption.setTopMargin(kCaptionGap);
  caption.setBottomMargin(kCaptionGap / 2);
  QTextCharFormat captionText = EntryText(document);
  QFont captionFont = document.defaultFont();
  captionFont.setBold(true);
  captionFont.setPointSizeF(kCaptionPoints);
  captionText.setFont(captionFont);
  cursor.insertBlock(caption, captionText);
  cursor.insertText(QStringLiteral("Contents"), captionText);

  for (std::size_t index = 0; index < listed_.size(); ++index) {
    const CManualHeading& heading = listed_[index];
    QTextBlockFormat entry;
    entry.setBottomMargin(index + 1 == listed_.size() ? kCaptionGap : kEntryGap);
    // Level 2 stands at 0, level 3 at 18.
    const double indent = kIndentPerLevel * (heading.level - kTitleLevel - 1);
    entry.setLeftMargin(indent);
    // The numbers end at the right edge of the text, where a line would break before them;
    // a stop is measured from the entry's own left edge.
    const double right = textWidth - 2 * document.documentMargin() - indent - kTabRoom;
    // With a text width of 600 and a margin of 4, a level 3 entry has its stop at 600 - 8 - 18 - 2
    // = 572.
    entry.setTabPositions({QTextOption::Tab(right, QTextOption::RightTab)});
    cursor.insertBlock(entry, EntryText(document));
    cursor.insertText(heading.title + QLatin1Char('\t'), EntryText(document));
    entries_.push_back(cursor.block());
  }
}

void CTableOfContents::SetPageNumbers(const std::vector<int>& pages) {
  // The shorter list sets the end, so entries without a page stay as they are.
  for (std::size_t index = 0; index < entries_.size() && index < pages.size(); ++index) {
    const QTextBlock& block = entries_[index];
    // The last tab is the one Insert added, even if the title holds another.
    const int tab = static_cast<int>(block.text().lastIndexOf(QLatin1Char('\t')));
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + tab + 1);
    // The block's length counts its separator, which must survive. What follows the tab is
    // selected and replaced, so a second call overwrites the old numbers.
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    cursor.insertText(QString::number(pages[index]), EntryText(*block.document()));
  }
}
