/*
 * The pages supply the property sheet tests with known fields and starting values. The templates
 * describe the controls, DoDataExchange ties each control id to a member, and the shared base
 * counts the calls to the OK, Cancel and Help hooks. A control's id must agree in the template,
 * the exchange and the test that edits it.
 */
#pragma once
// Two small pages of a property sheet and their fields, the kind of page both plug-ins are made
// of: a number with arrows, a check box, a list and a text, exchanged with their controls.

#include <QStringList>
#include <string_view>

#include "framework/ui/CDataExchange.h"
#include "framework/ui/CPropertyPage.h"
#include "framework/ui/CSpinButtonCtrl.h"

inline constexpr int IDC_SAMPLE_WIDTH = 1001;
inline constexpr int IDC_SAMPLE_WIDTH_SPIN = 1002;
inline constexpr int IDC_SAMPLE_FIXED = 1003;
inline constexpr int IDC_SAMPLE_ALIGNMENT = 1004;
inline constexpr int IDC_SAMPLE_NAME = 1005;
inline constexpr int IDC_SAMPLE_TEXT = 1011;

inline constexpr std::u16string_view kSampleAlignments[] = {u"left", u"right"};

inline constexpr CControlTemplate kSampleLayoutControls[] = {
    {CControlKind::kGroupBox, u"General", IDC_STATIC, 6, 4, 188, 84},
    {CControlKind::kLabel, u"&Width:", IDC_STATIC, 14, 20, 50, 8},
    {CControlKind::kEdit, u"", IDC_SAMPLE_WIDTH, 70, 18, 50, 12},
    {CControlKind::kSpinButton, u"", IDC_SAMPLE_WIDTH_SPIN, 110, 18, 10, 12},
    {CControlKind::kLabel, u"&Alignment:", IDC_STATIC, 14, 38, 50, 8},
    {CControlKind::kComboBox, u"", IDC_SAMPLE_ALIGNMENT, 70, 36, 80, 60, 0, kSampleAlignments},
    {CControlKind::kLabel, u"&Name:", IDC_STATIC, 14, 56, 50, 8},
    {CControlKind::kEdit, u"", IDC_SAMPLE_NAME, 70, 54, 116, 12},
    {CControlKind::kCheckBox, u"&Fixed position", IDC_SAMPLE_FIXED, 14, 72, 100, 10},
};
inline constexpr CDialogTemplate kSampleLayoutPage(u"Layout", 200, 100, 0, kSampleLayoutControls);

inline constexpr CControlTemplate kSampleTextControls[] = {
    {CControlKind::kLabel, u"Te&xt:", IDC_STATIC, 7, 9, 40, 8},
    {CControlKind::kEdit, u"", IDC_SAMPLE_TEXT, 50, 7, 143, 12},
};
inline constexpr CDialogTemplate kSampleTextPage(u"Text", 200, 100, 0, kSampleTextControls);

// Counts the hooks the sheet runs, so that a test sees when the page was asked and told.
class CSamplePage : public CPropertyPage {
 public:
  using CPropertyPage::CPropertyPage;
  // The override counts without calling the base class, so a count of 1 means one call from the
  // sheet.
  void OnOK() override { ++okCalls; }
  void OnCancel() override { ++cancelCalls; }
  void OnHelp() override {
    ++helpCalls;
    if (openManual) CPropertyPage::OnHelp();
  }
  int okCalls = 0;
  int cancelCalls = 0;
  int helpCalls = 0;
  bool openManual = false;
};

class CSampleLayoutPage : public CSamplePage {
 public:
  CSampleLayoutPage() : CSamplePage(kSampleLayoutPage) {}

  int m_nWidth = 120;
  int m_bFixed = 0;
  // An index into kSampleAlignments, so the starting value 1 selects "right".
  int m_nAlignment = 1;
  CString m_strName = u"menu";

 protected:
  BOOL OnInitDialog() override {
    CSamplePage::OnInitDialog();
    // The range binds the arrows, not the keyboard: a typed -5 is still taken into m_nWidth.
    GetDlgItemAs<CSpinButtonCtrl>(IDC_SAMPLE_WIDTH_SPIN)->SetRange32(0, 999);
    return TRUE;
  }
  // The same lines serve both directions, with pDX carrying which one is meant. The starting 120
  // is shown as "120", and a typed 250 comes back through the same DDX_Text call. A new field
  // therefore needs one line here, not two.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, IDC_SAMPLE_WIDTH, m_nWidth);
    DDX_CBIndex(pDX, IDC_SAMPLE_ALIGNMENT, m_nAlignment);
    DDX_Text(pDX, IDC_SAMPLE_NAME, m_strName);
    DDX_Check(pDX, IDC_SAMPLE_FIXED, m_bFixed);
  }
};

class CSampleTextPage : public CSamplePage {
 public:
  CSampleTextPage() : CSamplePage(kSampleTextPage) {}

  CString m_strText = u"Home";

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_SAMPLE_TEXT, m_strText); }
};
