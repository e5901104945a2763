#include "tools/manual/ManualUnits.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <limits>

namespace {

// The lines of a block, in the document's pixels.
void AddLines(const QTextDocument& document, const QTextBlock& block, std::vector<CManualUnit>& units) {
  // An empty block (the one a table is followed by, say) shows nothing a page could end after.
  if (block.length() <= 1) return;
  const QRectF box = document.documentLayout()->blockBoundingRect(block);
  const QTextLayout* text = block.layout();
  if (text == nullptr || text->lineCount() == 0) return;
  const double origin = box.top() - text->boundingRect().top();
  const int count = text->lineCount();
  for (int index = 0; index < count; ++index) {
    const QTextLine line = text->lineAt(index);
    CManualUnit unit;
    unit.span = CDocumentSpan{origin + line.y(), origin + line.y() + line.height()};
    // A paragraph leaves neither its first line alone at the foot of a page nor its last at the top.
    unit.keepWithNext = (index == 0 && count > 1) || index == count - 2;
    units.push_back(unit);
  }
  if (block.blockFormat().headingLevel() > 0) units.back().keepWithNext = true;
}

// A row from the top of its highest cell's rule to the bottom of its deepest one.
CDocumentSpan RowSpan(const QTextDocument& document, const QTextTable& table, int row) {
  const QTextTableFormat format = table.format();
  const double edge = format.cellPadding() + format.border();
  double top = std::numeric_limits<double>::max();
  double bottom = std::numeric_limits<double>::lowest();
  for (int column = 0; column < table.columns(); ++column) {
    const QTextTableCell cell = table.cellAt(row, column);
    if (!cell.isValid()) continue;
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    top = std::min(top, layout->blockBoundingRect(cell.firstCursorPosition().block()).top());
    bottom = std::max(bottom, layout->blockBoundingRect(cell.lastCursorPosition().block()).bottom());
  }
  return CDocumentSpan{top - edge, bottom + edge};
}

void AddRows(const QTextDocument& document, const QTextTable& table, std::vector<CManualUnit>& units) {
  const int headerRows = std::min(table.format().headerRowCount(), table.rows());
  std::optional<CDocumentSpan> header;
  for (int row = 0; row < table.rows(); ++row) {
    CManualUnit unit;
    unit.span = RowSpan(document, table, row);
    if (row < headerRows) {
      header = header ? CDocumentSpan{header->top, unit.span.bottom} : unit.span;
      unit.keepWithNext = true;
    } else {
      unit.header = header;
      unit.keepWithNext = row == table.rows() - 2;
    }
    units.push_back(unit);
  }
}

}  // namespace

std::vector<CManualUnit> ManualUnitsOf(const QTextDocument& document) {
  // The layout runs lazily, in steps: the whole document is laid out first (which counting its
  // pages does).
  document.pageCount();
  std::vector<CManualUnit> units;
  for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
    if (QTextFrame* frame = it.currentFrame()) {
      if (const auto* table = qobject_cast<const QTextTable*>(frame)) {
        AddRows(document, *table, units);
      } else {
        const QRectF box = document.documentLayout()->frameBoundingRect(frame);
        units.push_back(CManualUnit{CDocumentSpan{box.top(), box.bottom()}, false, std::nullopt});
      }
      continue;
    }
    AddLines(document, it.currentBlock(), units);
  }
  return units;
}
