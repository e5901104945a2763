/*
 * The fields are filled from the given properties, and Properties reads them back, using the
 * initial values to tell an untouched description from an edited one. OK runs accept, which passes
 * that result to the check and closes the dialog only when the check returns without throwing.
 */
#include "host/gui/CPagePropertiesDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include "host/gui/FailureText.h"
#include "platform/qt/QtConversions.h"

namespace {

constexpr int kFieldWidth = 480;

}  // namespace

CPagePropertiesDialog::CPagePropertiesDialog(const QString& title, PageProperties properties, Check check,
                                             QWidget* parent)
    : QDialog(parent), initial_(std::move(properties)), check_(std::move(check)) {
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  form_ = new QFormLayout;
  layout->addLayout(form_);
  file_ = AddField(QStringLiteral("&File name:"), QString::fromStdString(initial_.file));
  title_ = AddField(QStringLiteral("&Title:"), ToQString(initial_.title));
  // A page without a description gets an empty field, which lets the placeholder show.
  description_ = AddField(QStringLiteral("&Description:"), ToQString(initial_.description.value_or(CString())));
  description_->setPlaceholderText(QStringLiteral("The title, unless given"));
  file_->setToolTip(QStringLiteral("The name the page is published under, ending in .html"));
  description_->setToolTip(QStringLiteral("The summary that search results show"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &CPagePropertiesDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CPagePropertiesDialog::reject);
  layout->addWidget(buttons);
  file_->setFocus();
  file_->selectAll();
}

QLineEdit* CPagePropertiesDialog::AddField(const QString& label, const QString& text) {
  auto* field = new QLineEdit(text);
  field->setMinimumWidth(kFieldWidth);
  // A long text shows from its start.
  field->setCursorPosition(0);
  // The label names the field for screen readers too.
  auto* name = new QLabel(label);
  // The buddy also makes the ampersand in the label a shortcut that moves the focus to this field.
  name->setBuddy(field);
  form_->addRow(name, field);
  return field;
}

PageProperties CPagePropertiesDialog::Properties() const {
  PageProperties properties;
  // Spaces around the file name are dropped, so " a.html " is checked and returned as "a.html";
  // title and description stay as typed.
  properties.file = file_->text().trimmed().toStdString();
  properties.title = FromQString(title_->text());
  const CString description = FromQString(description_->text());
  // A description left as it was stays as the site file gives it, given or not.
  if (description == initial_.description.value_or(CString())) {
    // An absent description and an empty one look the same in the field, so the initial value is
    // copied to keep that difference.
    properties.description = initial_.description;
  } else if (!description.IsEmpty()) {
    // Clearing a description that had text skips this line and leaves the property absent, not
    // empty.
    properties.description = description;
  }
  return properties;
}

void CPagePropertiesDialog::accept() {
  try {
    check_(Properties());
  } catch (...) {
    // The text comes from the exception being handled, so it must be asked for inside this catch
    // block.
    QMessageBox::warning(this, windowTitle(), CurrentFailureText());
    file_->setFocus();
    return;
  }
  QDialog::accept();
}
