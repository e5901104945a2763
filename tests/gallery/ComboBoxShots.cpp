// The font and icon lists as the Style pages and the menu item dialog show them: closed, and
// open over their dialog.

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QWidget>
#include <memory>

#include "framework/icons/FontAwesomeIconTable.h"
#include "framework/ui/CFontCombobox.h"
#include "framework/ui/CIconComboBox.h"
#include "orbalis/icons/CIconListGlyphs.h"
#include "orbalis/icons/IconListNames.h"
#include "platform/qt/QtConversions.h"
#include "tests/gallery/GalleryShot.h"
#include "tests/gallery/OpenListPicture.h"
#include "tests/widgets/ScopedScreenDpi.h"

namespace {

constexpr int kListWidth = 240;

// A page with the list beside its label, as the dialogs lay it out.
class CListPage {
 public:
  CListPage(const QString& label, QComboBox* combo) : combo_(combo) {
    auto* layout = new QFormLayout(&page_);
    auto* caption = new QLabel(label);
    caption->setBuddy(combo);
    combo->setMinimumWidth(kListWidth);
    layout->addRow(caption, combo);
    page_.setWindowTitle(label);
  }
  QWidget& Page() { return page_; }
  QComboBox& Combo() { return *combo_; }

 private:
  QWidget page_;
  QComboBox* combo_;
};

// Orbalis's icon list of a family, filled as the menu item dialog fills it.
CIconComboBox* OrbalisIconList(const CString& family, const QString& chosen) {
  auto* combo = new CIconComboBox(std::make_unique<orbalis::CIconListGlyphs>());
  combo->SetFamily(family);
  combo->addItem(QStringLiteral("(none)"));
  for (const CString& name : GetIconListNames(family, CString())) combo->addItem(ToQString(name));
  combo->setCurrentIndex(combo->findText(chosen));
  return combo;
}

CIconComboBox* VarnethIconList(const QString& chosen) {
  auto* combo = new CIconComboBox();
  combo->addItem(QStringLiteral("(None)"));
  for (const IconTableRow& row : FontAwesomeIconTable) {
    combo->addItem(QString::fromUtf16(row.name.data(), static_cast<qsizetype>(row.name.size())));
  }
  combo->setCurrentIndex(combo->findText(chosen));
  return combo;
}

CFontCombobox* FontList(CFontCombobox::Drawing drawing) {
  auto* combo = new CFontCombobox(nullptr, drawing);
  combo->setCurrentIndex(combo->findText(QStringLiteral("Arial"), Qt::MatchStartsWith));
  return combo;
}

void TakeClosedAndOpen(CGalleryCamera& camera, const QString& name, CListPage& page) {
  camera.Take(name, page.Page());
  const std::unique_ptr<QLabel> open = PictureWithOpenList(page.Page(), page.Combo());
  camera.Take(name + "-open", *open);
}

}  // namespace

ZV_GALLERY_SHOT(OrbalisIconList) {
  CListPage page(QStringLiteral("&Icon:"), OrbalisIconList(u"Font Awesome", QStringLiteral("home")));
  TakeClosedAndOpen(camera, QStringLiteral("icon-combo-orbalis"), page);
}

ZV_GALLERY_SHOT(OrbalisIconListMaterial) {
  // No icon chosen yet: the list opens at its top.
  CListPage page(QStringLiteral("&Icon:"), OrbalisIconList(u"Material Icons", QStringLiteral("(none)")));
  TakeClosedAndOpen(camera, QStringLiteral("icon-combo-orbalis-material"), page);
}

ZV_GALLERY_SHOT(OrbalisIconListAt144Dpi) {
  const ScopedScreenDpi screen(144);
  CListPage page(QStringLiteral("&Icon:"), OrbalisIconList(u"Font Awesome", QStringLiteral("adjust")));
  // Only the icons follow the density set here, not the text; the closed list would show an
  // icon of 144 dots per inch in a field of 96.
  const std::unique_ptr<QLabel> open = PictureWithOpenList(page.Page(), page.Combo());
  camera.Take(QStringLiteral("icon-combo-orbalis-144dpi-open"), *open);
}

ZV_GALLERY_SHOT(VarnethIconList) {
  CListPage page(QStringLiteral("&Icon:"), VarnethIconList(QStringLiteral("home")));
  TakeClosedAndOpen(camera, QStringLiteral("icon-combo-varneth"), page);
}

ZV_GALLERY_SHOT(FontList) {
  CListPage page(QStringLiteral("Font:"), FontList(CFontCombobox::Drawing::PlainNames));
  TakeClosedAndOpen(camera, QStringLiteral("font-combo"), page);
}

ZV_GALLERY_SHOT(FontListOwnerDrawn) {
  CListPage page(QStringLiteral("Font:"), FontList(CFontCombobox::Drawing::OwnerDrawn));
  TakeClosedAndOpen(camera, QStringLiteral("font-combo-owner-drawn"), page);
}
