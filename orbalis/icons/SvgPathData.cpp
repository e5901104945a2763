/*
 * Turns an outline's parallel points and type bytes into path text. The writer walks the points
 * with one index; each step handles one command and reports how many points it used, while a flag
 * remembers whether a figure is still open.
 */
#include "orbalis/icons/SvgPathData.h"

#include <cstddef>

#include "framework/Formatting.h"

namespace {

constexpr BYTE kLineClosingFigure = PathPointTypeLine | PathPointTypeCloseSubpath;
constexpr BYTE kBezierClosingFigure = PathPointTypeBezier | PathPointTypeCloseSubpath;

void AppendPoint(CString& data, const GlyphOutlinePoint& point) {
  data.AppendFormat(u"%d %d", RoundHalfAway(point.x), RoundHalfAway(point.y));
}

class PathDataWriter {
 public:
  explicit PathDataWriter(const GlyphOutline& outline) : outline_(outline) {
    data_.Reserve(static_cast<int>(outline.points.size()) * 10);
  }

  CString Write() {
    std::size_t index = 0;
    while (index < outline_.points.size()) {
      if (index > 0) data_ += u' ';
      index += WritePoint(index);
    }
    return data_;
  }

 private:
  // The number of points the command at index consumed.
  std::size_t WritePoint(std::size_t index) {
    // A type can carry marker bits; unmasked, such a point would match no case and be dropped.
    const BYTE type = outline_.types[index] & static_cast<BYTE>(~PathPointTypeMarkerBits);
    const GlyphOutlinePoint& point = outline_.points[index];
    switch (type) {
      case PathPointTypeStart:
        // WriteBezier leaves the flag set, so a figure that ends in a curve gets its "Z " here,
        // when the next one starts.
        if (figureOpen_) data_ += u"Z ";
        data_ += u'M';
        AppendPoint(data_, point);
        figureOpen_ = true;
        return 1;
      case PathPointTypeLine:
        data_ += u'L';
        AppendPoint(data_, point);
        return 1;
      case kLineClosingFigure:
        data_ += u'L';
        AppendPoint(data_, point);
        data_ += u"Z ";
        // Otherwise the next start would write a second "Z ".
        figureOpen_ = false;
        return 1;
      case PathPointTypeBezier:
      case kBezierClosingFigure: return WriteBezier(index);
      default: return 1;
    }
  }

  // A segment cut short by the end of the outline writes nothing.
  std::size_t WriteBezier(std::size_t index) {
    // With 10 points, a segment at index 7 still fits; at index 8 the 2 points left are reported
    // as used, which ends the loop in Write.
    if (index + 2 >= outline_.points.size()) return outline_.points.size() - index;
    data_ += u'C';
    AppendPoint(data_, outline_.points[index]);
    data_ += u", ";
    AppendPoint(data_, outline_.points[index + 1]);
    data_ += u", ";
    AppendPoint(data_, outline_.points[index + 2]);
    return 3;
  }

  const GlyphOutline& outline_;
  CString data_;
  bool figureOpen_ = false;
};

}  // namespace

CString WriteSvgPathData(const GlyphOutline& outline) { return PathDataWriter(outline).Write(); }
