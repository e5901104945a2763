#include "orbalis/icons/IconSvgPath.h"

#include <algorithm>
#include <climits>

#include "framework/Formatting.h"
#include "orbalis/icons/SvgPathData.h"

namespace {

struct OutlineBounds {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

void RoundToWholeUnits(GlyphOutline& outline) {
  for (GlyphOutlinePoint& point : outline.points) {
    point.x = RoundHalfAway(point.x);
    point.y = RoundHalfAway(point.y);
  }
}

void MoveBy(GlyphOutline& outline, double dx, double dy) {
  for (GlyphOutlinePoint& point : outline.points) {
    point.x += dx;
    point.y += dy;
  }
}

// Moves the outline out of the layout box to the top left corner; a glyph laid out entirely
// beyond the box's far edge moves by the box size only.
void MoveToCorner(GlyphOutline& outline) {
  double left = kIconLayoutBoxSize;
  double top = kIconLayoutBoxSize;
  for (const GlyphOutlinePoint& point : outline.points) {
    left = std::min(left, point.x);
    top = std::min(top, point.y);
  }
  MoveBy(outline, -left, -top);
}

// The rectangle around every point of the outline, control points included.
OutlineBounds BoundsOf(const GlyphOutline& outline) {
  OutlineBounds bounds{outline.points[0].x, outline.points[0].y, outline.points[0].x, outline.points[0].y};
  for (const GlyphOutlinePoint& point : outline.points) {
    bounds.left = std::min(bounds.left, point.x);
    bounds.top = std::min(bounds.top, point.y);
    bounds.right = std::max(bounds.right, point.x);
    bounds.bottom = std::max(bounds.bottom, point.y);
  }
  return bounds;
}

// The integer part of a view box side, at most the largest int.
int ViewBoxSide(double extent) { return static_cast<int>(std::min(extent, static_cast<double>(INT_MAX))); }

}  // namespace

CString MakeIconSVGPath(const CGlyphOutlineSource& source, const CString& fontFile, char32_t code, int emSize,
                        int& width, int& height) {
  GlyphOutline outline;
  const GlyphLayoutBox box{kIconLayoutBoxSize, kIconLayoutBoxSize};
  if (!source.GetCharacterOutline(fontFile, code, emSize, box, outline) || outline.IsEmpty()) return {};
  RoundToWholeUnits(outline);
  MoveToCorner(outline);

  const OutlineBounds bounds = BoundsOf(outline);
  const double em = emSize;
  width = ViewBoxSide(std::max(bounds.Width(), em));
  height = ViewBoxSide(std::max(bounds.Height(), em));
  // Only a glyph narrower than the em is centred; a taller one then rises above the box.
  if (bounds.Width() < em) MoveBy(outline, (em - bounds.Width()) * 0.5, (em - bounds.Height()) * 0.5);
  return WriteSvgPathData(outline);
}
