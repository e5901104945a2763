#include "framework/ui/CTemplateWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

#include "framework/ui/AccessibleReports.h"
#include "framework/ui/CAccessibleNames.h"
#include "framework/ui/CDataExchange.h"
#include "framework/ui/CSpinButtonCtrl.h"
#include "framework/ui/ComboBoxStrings.h"

namespace {

// The id is stored on the widget itself, so GetDlgCtrlID can be static and needs no window to look
// in.
constexpr char kControlIdProperty[] = "zvControlId";
// A label this many dialog units high or more holds several lines.
constexpr int kMultiLineLabelHeight = 16;

QString TextOf(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The kinds a label passes over when NameControls looks for the control it belongs to.
bool IsLabelOrGroup(CControlKind kind) { return kind == CControlKind::kLabel || kind == CControlKind::kGroupBox; }

QWidget* MakeComboBox(const CControlTemplate& control, QWidget& parent) {
  auto* box = new QComboBox(&parent);
  if ((control.style & kControlEditable) != 0) {
    box->setEditable(true);
    // Entries come from the dialog, not from what the user types.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Making the box editable gives it a completer, so this has to follow setEditable; with it,
    // typed text would be completed from the entries.
    box->setCompleter(nullptr);
  }
  // Marked before the loop, because ComboBoxAddString reads the mark at each entry to choose
  // between appending and inserting in order.
  SetComboBoxSorted(*box, (control.style & kControlSorted) != 0);
  for (const std::u16string_view item : control.items) ComboBoxAddString(*box, TextOf(item));
  return box;
}

// A field the user reads but cannot change stands on the window's colour, as such fields do on
// every desktop, so that it does not invite typing (the style draws it like any other).
QWidget* MakeEdit(const CControlTemplate& control, QWidget& parent) {
  auto* edit = new QLineEdit(&parent);
  if ((control.style & kControlReadOnly) != 0) {
    edit->setReadOnly(true);
    QPalette colours = edit->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      colours.setBrush(group, QPalette::Base, colours.brush(group, QPalette::Window));
    }
    edit->setPalette(colours);
  }
  return edit;
}

QWidget* MakeTreeView(QWidget& parent) {
  auto* tree = new QTreeWidget(&parent);
  tree->setColumnCount(1);
  tree->setHeaderHidden(true);
  tree->setRootIsDecorated(true);
  // Lets the view measure one row for all, which holds only while every item has the same height.
  tree->setUniformRowHeights(true);
  tree->setSelectionMode(QAbstractItemView::SingleSelection);
  return tree;
}

}  // namespace

CTemplateWindow::CTemplateWindow(QWidget& window, const CDialogTemplate& dialogTemplate)
    : window_(window), template_(dialogTemplate) {}

CTemplateWindow::~CTemplateWindow() = default;

QWidget* CTemplateWindow::GetDlgItem(int id) const {
  const auto found = controls_.find(id);
  // The map holds QPointers, so a control deleted since it was added answers null here although
  // its entry remains.
  return found == controls_.end() ? nullptr : found->second.data();
}

int CTemplateWindow::GetDlgCtrlID(const QWidget* control) {
  if (control == nullptr) return IDC_STATIC;
  const QVariant id = control->property(kControlIdProperty);
  return id.isValid() ? id.toInt() : IDC_STATIC;
}

void CTemplateWindow::SetDlgCtrlID(QWidget& control, int id) {
  control.setProperty(kControlIdProperty, id);
  // Static controls share one id, so they get no object name from it.
  if (id != IDC_STATIC) control.setObjectName(QStringLiteral("id%1").arg(id));
}

void CTemplateWindow::AddDlgItem(int id, QWidget& control) {
  SetDlgCtrlID(control, id);
  // A second control with the same id takes the place of the first. The map does not own the
  // widget.
  controls_[id] = &control;
}

BOOL CTemplateWindow::UpdateData(BOOL saveAndValidate) {
  CDataExchange exchange(*this, saveAndValidate);
  DoDataExchange(&exchange);
  return exchange.Failed() ? FALSE : TRUE;
}

QSize CTemplateWindow::TemplateSize() const {
  // units_ is read without a test, so this may be called only after CreateControls has set it.
  return QSize(units_->ToPixelsX(template_.width), units_->ToPixelsY(template_.height));
}

void CTemplateWindow::DoDataExchange(CDataExchange*) {}

QWidget* CTemplateWindow::CreateControl(const CControlTemplate& control, QWidget& parent) {
  const QString text = TextOf(control.text);
  switch (control.kind) {
    case CControlKind::kLabel: {
      auto* label = new QLabel(text, &parent);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(control.height >= kMultiLineLabelHeight);
      return label;
    }
    case CControlKind::kGroupBox: return new QGroupBox(text, &parent);
    case CControlKind::kPushButton: {
      auto* button = new QPushButton(text, &parent);
      button->setDefault((control.style & kControlDefault) != 0);
      return button;
    }
    case CControlKind::kCheckBox: return new QCheckBox(text, &parent);
    case CControlKind::kEdit: return MakeEdit(control, parent);
    case CControlKind::kComboBox: return MakeComboBox(control, parent);
    case CControlKind::kTreeView: return MakeTreeView(parent);
    case CControlKind::kSpinButton: return new CSpinButtonCtrl(&parent);
  }
  return nullptr;
}

void CTemplateWindow::CreateControls() {
  if (units_) return;
  InstallAccessibleReports();
  window_.setFont(CDialogUnits::DialogFont());
  units_ = CDialogUnits::OfFont(window_.font());
  std::vector<CMadeControl> made;
  QWidget* previous = nullptr;
  for (const CControlTemplate& control : template_.controls) {
    QWidget* widget = CreateControl(control, window_);
    if (widget == nullptr) continue;
    if (control.id != IDC_STATIC) {
      AddDlgItem(control.id, *widget);
    } else {
      SetDlgCtrlID(*widget, IDC_STATIC);
    }
    PlaceControl(control, *widget, previous);
    widget->setEnabled((control.style & kControlDisabled) == 0);
    // Children made while the window is being shown are shown by nobody else.
    widget->setVisible((control.style & kControlHidden) == 0);
    if (control.kind == CControlKind::kGroupBox) widget->lower();
    made.push_back(CMadeControl{&control, widget});
    previous = widget;
  }
  NameControls(made);
}

void CTemplateWindow::PlaceControl(const CControlTemplate& control, QWidget& widget, QWidget* previous) const {
  const QRect rect = units_->ToPixels(control.x, control.y, control.width, control.height);
  switch (control.kind) {
    case CControlKind::kComboBox:
      // The template's height is that of the open list; the box itself is one line high.
      widget.setGeometry(rect.x(), rect.y(), rect.width(), widget.sizeHint().height());
      return;
    case CControlKind::kSpinButton:
      if (auto* buddy = qobject_cast<QLineEdit*>(previous)) {
        // The arrows sit at the field's right edge, and the field narrows to make room.
        const QRect field = buddy->geometry();
        const int arrowsWidth = std::min(rect.width(), field.width() / 2);
        buddy->setGeometry(field.x(), field.y(), field.width() - arrowsWidth, field.height());
        widget.setGeometry(field.x() + field.width() - arrowsWidth, field.y(), arrowsWidth, field.height());
        static_cast<CSpinButtonCtrl&>(widget).SetBuddy(buddy);
        return;
      }
      break;
    default: break;
  }
  widget.setGeometry(rect);
}

// A label gives its mnemonic and its name to the control after it in the template; a control
// no label names carries the template's name, and arrows are named like their field.
void CTemplateWindow::NameControls(const std::vector<CMadeControl>& made) const {
  for (std::size_t i = 0; i < made.size(); ++i) {
    if (made[i].control->kind != CControlKind::kLabel) continue;
    auto* label = static_cast<QLabel*>(made[i].widget);
    // For label, group box, edit the search goes from 1 to 2 and finds the edit. Two labels in a
    // row both end at the same control.
    std::size_t next = i + 1;
    while (next < made.size() && IsLabelOrGroup(made[next].control->kind)) ++next;
    if (next < made.size()) {
      label->setBuddy(made[next].widget);
    } else {
      // Without a control to give it to, the mark is not shown either.
      label->setText(CAccessibleNames::WithoutMnemonics(label->text()));
    }
  }
  for (const CMadeControl& entry : made) {
    if (!entry.control->accessibleName.empty()) entry.widget->setAccessibleName(TextOf(entry.control->accessibleName));
  }
  CAccessibleNames::NameByLabels(window_);
  // Comes last because the field's name must be settled before the arrows can copy it. Arrows that
  // already have a name keep it.
  for (const CMadeControl& entry : made) {
    auto* arrows = qobject_cast<CSpinButtonCtrl*>(entry.widget);
    if (arrows != nullptr && arrows->GetBuddy() != nullptr && arrows->accessibleName().isEmpty()) {
      arrows->setAccessibleName(arrows->GetBuddy()->accessibleName());
    }
  }
}
