// A plug-in for the tests of the host's editing: an Orbalis object whose property sheet is a
// small modal dialog with one field, "Background" (the background colour as RRGGBB), and OK
// and Cancel. OK sets the colour and writes what the host handed over into the caption font
// name ("breakpoint=N library=DIR awesome=DIR"), so that a test sees both in the record.
//
// ZV_TEST_SHEET answers the sheet without a person: "ok:RRGGBB" types the colour and presses
// OK, "ok" presses OK as it stands, "cancel" presses Cancel, "crash" ends the process while
// the sheet is open. Without it the sheet waits for a person or a test driving it.

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "extension/ModuleHooks.h"
#include "orbalis/CZelvoraExtension.h"
#include "orbalis/OrbalisResources.h"
#include "platform/qt/QtConversions.h"

namespace {

COLORREF ColorOfHex(const QString& hex) {
  bool ok = false;
  const unsigned rgb = hex.toUInt(&ok, 16);
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QString HexOfColor(COLORREF color) {
  return QStringLiteral("%1%2%3")
      .arg(GetRValue(color), 2, 16, QLatin1Char('0'))
      .arg(GetGValue(color), 2, 16, QLatin1Char('0'))
      .arg(GetBValue(color), 2, 16, QLatin1Char('0'))
      .toUpper();
}

void AnswerWithoutAPerson(QDialog& sheet, QLineEdit& background) {
  const QString answer = QString::fromLocal8Bit(qgetenv("ZV_TEST_SHEET"));
  if (answer.isEmpty()) return;
  QTimer::singleShot(0, &sheet, [&sheet, &background, answer] {
    if (answer == QLatin1String("crash")) std::abort();
    if (answer == QLatin1String("cancel")) return sheet.reject();
    if (answer.startsWith(QLatin1String("ok:"))) background.setText(answer.mid(3));
    sheet.accept();
  });
}

// The sheet that Properties shows, handed to the object as the plug-in file hands in its own.
void ShowTestSheet(orbalis::CZelvoraExtension& object, HWND parent) {
  QDialog sheet(parent);
  sheet.setWindowTitle(QStringLiteral("Test Sheet"));
  sheet.setObjectName(QStringLiteral("testSheet"));
  auto* layout = new QFormLayout(&sheet);
  auto* background = new QLineEdit(HexOfColor(object.backColor), &sheet);
  background->setAccessibleName(QStringLiteral("Background"));
  auto* label = new QLabel(QStringLiteral("&Background:"), &sheet);
  label->setBuddy(background);
  layout->addRow(label, background);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &sheet);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &sheet, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &sheet, &QDialog::reject);
  layout->addRow(buttons);
  AnswerWithoutAPerson(sheet, *background);
  if (sheet.exec() != QDialog::Accepted) return;
  object.backColor = ColorOfHex(background->text());
  object.fontName = FromQString(QStringLiteral("breakpoint=%1 library=%2 awesome=%3")
                                    .arg(object.currentBreakpoint)
                                    .arg(ToQString(object.fontLibraryFolder), ToQString(object.fontAwesomeFolder)));
}

}  // namespace

LPCWSTR GetModuleDisplayName() { return u"Test Sheet"; }

UINT GetModuleToolbarBitmap() { return orbalis::kToolbarBitmapResource; }

std::span<const CResourceEntry> GetModuleResources() { return orbalis::GetResources(); }

CExtensionInterface* NewModuleObject() { return new orbalis::CZelvoraExtension(ShowTestSheet); }
