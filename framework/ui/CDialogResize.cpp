/*
 * Places a dialog's controls again when its size changes. InitResize records the starting size and
 * rectangles in layout_ and then sets resizing_; until then OnSize ignores events, as there is no
 * start to measure from. After that, resize and window state events reach OnSize, which asks
 * layout_ what to do and has LayoutControls move the controls.
 */
#include "framework/ui/CDialogResize.h"

#include <QEvent>
#include <QSizeGrip>
#include <vector>

#include "platform/qt/QtConversions.h"

namespace {

constexpr CResizeDeclaration kNoResizeMap[] = {{-1, 0}};

}  // namespace

std::span<const CResizeDeclaration> CDialogResize::GetDlgResizeMap() const { return kNoResizeMap; }

void CDialogResize::InitResize(BOOL addGrip, BOOL useMinTrackSize, DWORD forcedStyles) {
  // Comes before the minimum size is set below, because ModifyStyle can run ApplyFrame, which puts
  // a resizable dialog's minimum back to 0 by 0.
  if ((GetStyle() & forcedStyles) != forcedStyles) ModifyStyle(0, forcedStyles);
  const SIZE client{width(), height()};
  layout_.Reset(client);
  if (addGrip && GetDlgItem(kSizeGripId) == nullptr) {
    grip_ = new QSizeGrip(this);
    AddDlgItem(kSizeGripId, *grip_);
    grip_->setAccessibleName(QStringLiteral("Size grip"));
    const QSize side = grip_->sizeHint();
    // In a client area of 400 by 300, a grip of 16 by 16 goes to (384, 284).
    grip_->setGeometry(client.cx - side.width(), client.cy - side.height(), side.width(), side.height());
    grip_->show();
    layout_.AddGrip(ToRECT(grip_->geometry()));
  }
  if (useMinTrackSize) {
    layout_.SetMinimumTrackSize(client);
    setMinimumSize(client.cx, client.cy);
  }
  layout_.AddDeclared(GetDlgResizeMap(), [this](int id) -> std::optional<RECT> {
    const QWidget* control = GetDlgItem(id);
    if (control == nullptr) return std::nullopt;
    return ToRECT(control->geometry());
  });
  resizing_ = true;
}

void CDialogResize::resizeEvent(QResizeEvent* event) {
  CDialog::resizeEvent(event);
  OnSize();
}

void CDialogResize::changeEvent(QEvent* event) {
  CDialog::changeEvent(event);
  // The window state decides the size type, so a change of state is handled even if no resize
  // event comes with it.
  if (event->type() == QEvent::WindowStateChange) OnSize();
}

void CDialogResize::OnSize() {
  if (!resizing_) return;
  const CSizeType type = (isMaximized() || isFullScreen()) ? CSizeType::kMaximized
                         : isMinimized()                   ? CSizeType::kMinimized
                                                           : CSizeType::kRestored;
  const CSizeAction action = layout_.OnSize(type);
  // An empty showGrip leaves the grip as it is.
  if (action.showGrip && grip_ != nullptr) grip_->setVisible(*action.showGrip);
  if (action.layout) LayoutControls(SIZE{width(), height()});
}

void CDialogResize::LayoutControls(SIZE clientSize) {
  const std::vector<AfxResizeData>& entries = layout_.Entries();
  std::vector<RECT> current;
  current.reserve(entries.size());
  for (const AfxResizeData& entry : entries) {
    const QWidget* control = GetDlgItem(entry.id);
    // A missing control still adds a rectangle, since current and placed are matched to the
    // entries by index.
    current.push_back(control != nullptr ? ToRECT(control->geometry()) : entry.initial);
  }
  const std::vector<RECT> placed = layout_.Layout(clientSize, current);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    QWidget* control = GetDlgItem(entries[i].id);
    if (control == nullptr) continue;
    if ((entries[i].flags & kResizePositionFlags) != 0) control->setGeometry(ToQRect(placed[i]));
    if ((entries[i].flags & kResizeRepaint) != 0) control->update();
  }
  update();
}
