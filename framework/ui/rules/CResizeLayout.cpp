#include "framework/ui/rules/CResizeLayout.h"

#include <algorithm>

#include "platform/MulDiv.h"

namespace {

constexpr DWORD kHorizontal = kResizeSizeX | kResizeMoveX;
constexpr DWORD kVertical = kResizeSizeY | kResizeMoveY;
constexpr DWORD kSizing = kResizeSizeX | kResizeSizeY;
// Without a sizing flag the grip keeps its size and follows the bottom right corner.
constexpr DWORD kGripEntryFlags = kResizeGrip | kResizeMoveX | kResizeMoveY | kResizeRepaint;
constexpr DWORD kGroupCountMask = 0x00FF0000;
constexpr int kLargestGroupCount = 0xFF;

// Needs at least one member, since it starts from front(); Layout calls PlaceGroup only with a
// count above 0.
RECT UnionOfInitial(std::span<const AfxResizeData> members) {
  RECT group = members.front().initial;
  for (const AfxResizeData& member : members) {
    group.left = std::min(group.left, member.initial.left);
    group.top = std::min(group.top, member.initial.top);
    group.right = std::max(group.right, member.initial.right);
    group.bottom = std::max(group.bottom, member.initial.bottom);
  }
  return group;
}

// One axis of a group member: the group's start and extent, the change of the dialog's extent,
// the member's initial edges and the next member's initial start (-1 for none).
struct CGroupAxis {
  LONG groupStart;
  LONG groupExtent;
  LONG delta;

  // Keeps an edge's share of the group's extent. With start 10, extent 200 and a change of 100,
  // the edge at 110 goes to 10 + 100 × 300 / 200 = 160.
  LONG Scale(LONG edge) const { return groupStart + MulDiv(edge - groupStart, groupExtent + delta, groupExtent); }

  void Place(bool sizes, LONG initialStart, LONG initialEnd, LONG nextStart, LONG& start, LONG& end) const {
    start = Scale(initialStart);
    if (!sizes) {
      // A member that only moves keeps its initial extent; just its start is scaled.
      end = start + (initialEnd - initialStart);
    } else if (nextStart == -1) {
      end = Scale(initialEnd);
    } else {
      // The gap to the next control keeps its initial size.
      end = Scale(nextStart) - (nextStart - initialEnd);
    }
  }
};

}  // namespace

void CResizeLayout::Reset(SIZE clientSize) {
  entries_.clear();
  initialClientSize_ = clientSize;
  minimumTrackSize_ = SIZE{-1, -1};
  gripShown_ = false;
}

void CResizeLayout::AddGrip(const RECT& gripRect) {
  gripShown_ = true;
  entries_.push_back(AfxResizeData{kSizeGripId, kGripEntryFlags, gripRect});
}

void CResizeLayout::AddDeclared(std::span<const CResizeDeclaration> table, const ControlRect& controlRect) {
  constexpr std::size_t kNoGroup = static_cast<std::size_t>(-1);
  std::size_t groupStart = kNoGroup;
  for (const CResizeDeclaration& declared : table) {
    if (declared.id == -1) {
      // The closing pair {-1, 0} stops the loop; without it the loop runs to the end of the span.
      if (declared.flags == 0) break;
      if ((declared.flags & kResizeBeginGroup) != 0) {
        // Remembers the index the next control will get, since no entry exists yet to mark.
        groupStart = entries_.size();
      } else if ((declared.flags & kResizeEndGroup) != 0 && groupStart != kNoGroup) {
        // A group none of whose controls exists has no first entry to count in.
        if (groupStart < entries_.size()) {
          // The count has eight bits in the flags. Controls after the 255th carry no count, so
          // Layout places them one by one.
          const int count = std::min(static_cast<int>(entries_.size() - groupStart), kLargestGroupCount);
          DWORD& flags = entries_[groupStart].flags;
          flags = (flags & ~kGroupCountMask) | (static_cast<DWORD>(count) << 16);
        }
        groupStart = kNoGroup;
      }
      continue;
    }
    const std::optional<RECT> rect = controlRect(declared.id);
    // A control that does not exist gets no entry, so the rectangles passed to Layout must leave
    // it out too.
    if (!rect) continue;
    DWORD flags = declared.flags;
    // True just for the first control added after the group began, so if the first one declared is
    // missing, the next one that exists carries the mark and the count.
    if (groupStart == entries_.size()) flags |= kResizeBeginGroup;
    entries_.push_back(AfxResizeData{declared.id, flags, *rect});
  }
}

std::vector<RECT> CResizeLayout::Layout(SIZE clientSize, std::span<const RECT> current) const {
  // Negative when the dialog is smaller than it was at Reset.
  const SIZE delta{clientSize.cx - initialClientSize_.cx, clientSize.cy - initialClientSize_.cy};
  std::vector<RECT> placed(current.begin(), current.end());
  // Rectangles beyond the entries are dropped, and missing ones start as zeros.
  placed.resize(entries_.size());
  for (std::size_t i = 0; i < entries_.size();) {
    // Never lets a stored count reach past the last entry.
    const int count = std::min<int>(entries_[i].GroupCount(), static_cast<int>(entries_.size() - i));
    if (count > 0) {
      PlaceGroup(i, count, delta, placed);
      i += static_cast<std::size_t>(count);
    } else {
      PlaceAlone(entries_[i], delta, placed[i]);
      ++i;
    }
  }
  return placed;
}

void CResizeLayout::PlaceAlone(const AfxResizeData& entry, SIZE delta, RECT& placed) const {
  // An edge without a flag keeps its current place. For a control from 20 to 120 and a change of
  // 30, sizing puts the right edge at 150 and leaves the left one; moving gives 50 to 150.
  if ((entry.flags & kHorizontal) != 0) {
    placed.right = entry.initial.right + delta.cx;
    if ((entry.flags & kResizeMoveX) != 0) placed.left = entry.initial.left + delta.cx;
  }
  if ((entry.flags & kVertical) != 0) {
    placed.bottom = entry.initial.bottom + delta.cy;
    if ((entry.flags & kResizeMoveY) != 0) placed.top = entry.initial.top + delta.cy;
  }
}

void CResizeLayout::PlaceGroup(std::size_t first, int count, SIZE delta, std::span<RECT> placed) const {
  const std::span<const AfxResizeData> members(entries_.data() + first, static_cast<std::size_t>(count));
  const RECT group = UnionOfInitial(members);
  const CGroupAxis across{group.left, group.right - group.left, delta.cx};
  const CGroupAxis down{group.top, group.bottom - group.top, delta.cy};
  // Every next start is read from the rectangles before this layout moves anything.
  const std::vector<RECT> before(placed.begin() + static_cast<std::ptrdiff_t>(first),
                                 placed.begin() + static_cast<std::ptrdiff_t>(first) + count);
  for (std::size_t j = 0; j < members.size(); ++j) {
    const AfxResizeData& member = members[j];
    LONG nextStart = -1;
    if (j + 1 < members.size() && (member.flags & kSizing) != 0 && (members[j + 1].flags & kSizing) != 0) {
      const DWORD both = member.flags & members[j + 1].flags;
      if ((both & kResizeSizeX) != 0) {
        if (before[j + 1].left >= before[j].right) nextStart = members[j + 1].initial.left;
      } else if ((both & kResizeSizeY) != 0) {
        if (before[j + 1].top >= before[j].bottom) nextStart = members[j + 1].initial.top;
      }
    }
    RECT& rect = placed[first + j];
    if ((member.flags & kHorizontal) != 0) {
      across.Place((member.flags & kResizeSizeX) != 0, member.initial.left, member.initial.right, nextStart, rect.left,
                   rect.right);
    }
    if ((member.flags & kVertical) != 0) {
      down.Place((member.flags & kResizeSizeY) != 0, member.initial.top, member.initial.bottom, nextStart, rect.top,
                 rect.bottom);
    }
  }
}

// gripShown_, set by AddGrip and cleared by Reset, decides whether the answer says anything about
// the grip: false when maximised, true when restored. Without a grip both cases fall through to
// the last line, and minimising gives the default action.
CSizeAction CResizeLayout::OnSize(CSizeType type) const {
  if (gripShown_ && type == CSizeType::kMaximized) return CSizeAction{true, false};
  if (gripShown_ && type == CSizeType::kRestored) return CSizeAction{true, true};
  if (type == CSizeType::kMinimized) return CSizeAction{};
  return CSizeAction{true, std::nullopt};
}
