#pragma once
// The controls of a dialog or property page made from its template: each at its place in
// dialog units, found by its designed id, named for screen readers by its label, and the data
// exchange that moves the window's fields into its controls and back.

#include <QPointer>
#include <optional>
#include <unordered_map>
#include <vector>

#include "framework/ui/CDialogUnits.h"
#include "framework/ui/rules/CDialogTemplate.h"
#include "platform/Types.h"

class CDataExchange;
class QWidget;

class CTemplateWindow {
 public:
  // The template is kept by reference: templates are static data that outlive every window.
  CTemplateWindow(QWidget& window, const CDialogTemplate& dialogTemplate);
  virtual ~CTemplateWindow();
  CTemplateWindow(const CTemplateWindow&) = delete;
  CTemplateWindow& operator=(const CTemplateWindow&) = delete;

  // The control made with the id; null for an id the template lacks or before the controls exist.
  QWidget* GetDlgItem(int id) const;
  template <typename Control>
  Control* GetDlgItemAs(int id) const {
    return qobject_cast<Control*>(GetDlgItem(id));
  }
  // The designed id of a control made from a template; IDC_STATIC for any other widget.
  static int GetDlgCtrlID(const QWidget* control);
  // Gives a control its designed id, as its property and its object name ("id1006").
  static void SetDlgCtrlID(QWidget& control, int id);

  // FALSE moves the fields into the controls; TRUE checks the controls and moves them into the
  // fields, and answers FALSE, with the user told and the focus on the field, when one is refused.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  const CDialogTemplate& Template() const { return template_; }
  // The conversion of the window's dialog font; valid once the controls are made.
  const CDialogUnits& Units() const { return *units_; }
  // The template's size in pixels.
  QSize TemplateSize() const;
  bool HasControls() const { return units_.has_value(); }
  QWidget& Window() const { return window_; }

 protected:
  // Sets the dialog font and makes every control of the template; runs once.
  void CreateControls();
  // Lets a control the window made itself be found by its id like the template's.
  void AddDlgItem(int id, QWidget& control);
  // The window's fields and their controls; nothing to exchange unless the window says so.
  virtual void DoDataExchange(CDataExchange* pDX);
  // The widget for one control of the template, made as a child of parent. A window answers
  // its own widget for the ids it draws itself (a colour button, a font list) and leaves the
  // others to this.
  virtual QWidget* CreateControl(const CControlTemplate& control, QWidget& parent);

 private:
  struct CMadeControl {
    const CControlTemplate* control;
    QWidget* widget;
  };
  void PlaceControl(const CControlTemplate& control, QWidget& widget, QWidget* previous) const;
  void NameControls(const std::vector<CMadeControl>& made) const;

  QWidget& window_;
  const CDialogTemplate& template_;
  std::optional<CDialogUnits> units_;
  std::unordered_map<int, QPointer<QWidget>> controls_;
};
