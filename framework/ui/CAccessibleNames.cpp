#include "framework/ui/CAccessibleNames.h"

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "framework/ui/AccessibleReports.h"
#include "framework/ui/rules/MnemonicText.h"
#include "platform/qt/QtConversions.h"

namespace {

// Marks a name the labels gave, so that relabelling may replace it while an explicit name stays.
constexpr char kNamedByLabel[] = "zvNamedByLabel";

// Buttons and check boxes are named by their own text, which a label before them must not hide.
bool MayName(const QWidget& control) {
  if (qobject_cast<const QAbstractButton*>(&control) != nullptr) return false;
  return control.accessibleName().isEmpty() || control.property(kNamedByLabel).toBool();
}

}  // namespace

QString CAccessibleNames::WithoutMnemonics(const QString& text) {
  const std::u16string plain = ::WithoutMnemonics(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
  return QString::fromUtf16(plain.data(), static_cast<qsizetype>(plain.size()));
}

void CAccessibleNames::NameByLabel(QWidget& control, const QString& labelText) {
  InstallAccessibleReports();
  control.setAccessibleName(WithoutMnemonics(labelText));
  control.setProperty(kNamedByLabel, true);
}

void CAccessibleNames::NameByLabels(QWidget& window) {
  for (QLabel* label : window.findChildren<QLabel*>()) {
    QWidget* buddy = label->buddy();
    if (buddy != nullptr && MayName(*buddy)) NameByLabel(*buddy, label->text());
  }
}

void CAccessibleNames::SetLabelText(QLabel& label, const QString& text) {
  label.setText(text);
  QWidget* buddy = label.buddy();
  if (buddy != nullptr && MayName(*buddy)) NameByLabel(*buddy, text);
}
