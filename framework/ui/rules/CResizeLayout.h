#pragma once
// Where the controls of a resizable dialog go for a client size: the entries made from the
// dialog's declared table and the controls' rectangles when the layout was initialised.
// Every size is computed from those initial rectangles, never from the previous size.

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "framework/ui/rules/AfxResizeData.h"
#include "platform/Types.h"

// The kind of a size change, as the window reports it.
enum class CSizeType { kRestored = 0, kMinimized = 1, kMaximized = 2 };

// What a size change asks of the dialog.
struct CSizeAction {
  bool layout = false;
  // Set when the grip is to be shown (true) or hidden (false).
  std::optional<bool> showGrip;
};

class CResizeLayout {
 public:
  // The rectangle of a child in client coordinates; nothing when the dialog has no such child.
  using ControlRect = std::function<std::optional<RECT>(int id)>;

  // Forgets every entry and the minimum track size; the client size is the initial one.
  void Reset(SIZE clientSize);
  // Appends the size grip's entry, which moves with the bottom-right corner.
  void AddGrip(const RECT& gripRect);
  // The dialog cannot be made smaller than this window size.
  void SetMinimumTrackSize(SIZE windowSize) { minimumTrackSize_ = windowSize; }
  // Appends an entry for every declared control that exists, up to the closing {-1, 0};
  // groups get their first entry marked and their count.
  void AddDeclared(std::span<const CResizeDeclaration> table, const ControlRect& controlRect);

  // The new rectangle of every entry, in entry order, for the client size; current holds the
  // rectangles the controls have now, in the same order (a missing one counts as empty).
  std::vector<RECT> Layout(SIZE clientSize, std::span<const RECT> current) const;
  // What a size change of the given type asks for.
  CSizeAction OnSize(CSizeType type) const;

  const std::vector<AfxResizeData>& Entries() const { return entries_; }
  SIZE InitialClientSize() const { return initialClientSize_; }
  // (-1, -1) when the dialog may be made as small as the window allows.
  SIZE MinimumTrackSize() const { return minimumTrackSize_; }
  bool HasMinimumTrackSize() const { return minimumTrackSize_.cx != -1 || minimumTrackSize_.cy != -1; }
  bool GripShown() const { return gripShown_; }

 private:
  void PlaceAlone(const AfxResizeData& entry, SIZE delta, RECT& placed) const;
  // placed holds the current rectangles on entry.
  void PlaceGroup(std::size_t first, int count, SIZE delta, std::span<RECT> placed) const;

  std::vector<AfxResizeData> entries_;
  SIZE initialClientSize_{};
  SIZE minimumTrackSize_{-1, -1};
  bool gripShown_ = false;
};
