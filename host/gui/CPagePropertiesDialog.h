#pragma once
// The Page Properties dialog of the editor window: a page's file name, title and description.
// OK hands what the fields say to a check (the site's, which knows the other pages' names);
// when it refuses them, the user reads why and the dialog stays open.

#include <QDialog>
#include <functional>

#include "host/site/CSiteLayout.h"

class QFormLayout;
class QLineEdit;

class CPagePropertiesDialog : public QDialog {
  Q_OBJECT

 public:
  // Throws CHostError saying what is wrong with the properties.
  using Check = std::function<void(const PageProperties&)>;

  CPagePropertiesDialog(const QString& title, PageProperties properties, Check check, QWidget* parent = nullptr);

  // What the fields say.
  PageProperties Properties() const;

  void accept() override;

 private:
  QLineEdit* AddField(const QString& label, const QString& text);

  PageProperties initial_;
  Check check_;
  QFormLayout* form_ = nullptr;
  QLineEdit* file_ = nullptr;
  QLineEdit* title_ = nullptr;
  QLineEdit* description_ = nullptr;
};
