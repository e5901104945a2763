// The General page of both plug-ins with a small menu, and the menu item dialog in each kind of
// link, as a user opens them.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>
#include <memory>

#include "framework/ui/CAddChildItemDlg.h"
#include "framework/ui/CMenuTreeCtrl.h"
#include "framework/ui/CPropertiesDlg.h"
#include "framework/ui/CPropertySheet.h"
#include "orbalis/icons/MenuItemIconSource.h"
#include "tests/gallery/GalleryShot.h"
#include "tests/support/MenuItemOf.h"

namespace {

// The children default to an empty list, so a leaf and a submenu are made by the same call.
CMenuItem IconItem(const char16_t* caption, const char16_t* icon, std::initializer_list<CMenuItem> children = {}) {
  CMenuItem item = MenuItemOf(caption, children);
  item.m_strIcon = icon;
  return item;
}

// The order matters to the shots, which reach items by index: child 1 is Blog, its child 0 is
// News, and child 2 is Contact. Reordering the list changes what is selected and dragged.
CMenuItemArray SampleMenu() {
  return {IconItem(u"Home", u"home"),
          IconItem(u"Blog", u"book", {IconItem(u"News", u"newspaper-o"), IconItem(u"Archive", u"archive")}),
          IconItem(u"Contact", u"envelope"), IconItem(u"Work", u"gear"), IconItem(u"About", u"user")};
}

// The page is a parameter and the sheet a local, so the sheet, which is handed only a bare
// pointer, is destroyed first.
void ShootGeneralPage(CGalleryCamera& camera, const QString& name, std::unique_ptr<CPropertiesDlg> page,
                      const CString& caption) {
  page->m_MenuItems = SampleMenu();
  page->m_strIconFont = u"Font Awesome";
  page->m_strFontLibraryFolder = CString::FromUtf8(ZV_FIXTURES_DIR "/icons/library/");
  CPropertySheet sheet(caption);
  sheet.AddPage(page.get());
  sheet.show();
  CMenuTreeCtrl& tree = *page->Tree();
  // Selects News, the first child of Blog, so the picture shows a nested item as the current one.
  tree.setCurrentItem(tree.RootNode()->child(1)->child(0));
  camera.Take(name, sheet);
}

// The buttons argument is the state after the event: the left button for a press or move, none for
// a release. sendEvent delivers before it returns, so the event can live on the stack.
void SendMouse(QWidget& target, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), QPointF(target.mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(&target, &event);
}

// The Orbalis page while "Contact" is dragged onto "Blog": the floating picture of the dragged
// item, painted where it floats, over the page with the drop target highlighted.
void ShootDrag(CGalleryCamera& camera, const QString& name) {
  auto page = std::make_unique<CPropertiesDlg>(orbalis::MenuItemIconSource());
  page->m_MenuItems = SampleMenu();
  page->m_strIconFont = u"Font Awesome";
  CPropertySheet sheet(u"Orbalis");
  sheet.AddPage(page.get());
  sheet.show();
  sheet.adjustSize();
  // Layout work handled in one round can post more, so several rounds run before the item
  // rectangles below are measured.
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
  CMenuTreeCtrl& tree = *page->Tree();
  QWidget& viewport = *tree.viewport();
  const QPoint from = tree.visualItemRect(tree.RootNode()->child(2)).center();
  const QPoint to = tree.visualItemRect(tree.RootNode()->child(1)).center() + QPoint(12, 0);
  SendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
  // Moves in quarters of the way: over 40 pixels the pointer is at 10, 20, 30 and 40, so the last
  // move lands exactly on the drop point.
  for (int step = 1; step <= 4; ++step) {
    SendMouse(viewport, QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
  }
  QWidget* picture = tree.DragPicture();
  // With no floating picture there is nothing to compose, and the shot ends without writing one.
  if (picture == nullptr) return;
  // Grabbing the sheet draws it and its child widgets only, so the floating picture is painted in
  // afterwards, its screen position mapped into the sheet.
  QImage shown = sheet.grab().toImage();
  QPainter painter(&shown);
  painter.drawPixmap(sheet.mapFromGlobal(picture->pos()), picture->grab());
  painter.end();
  QLabel composed;
  composed.setPixmap(QPixmap::fromImage(shown));
  composed.setFixedSize(shown.size());
  camera.Take(name, composed);
  // Comes after both grabs, which need the drag still under way. The button is let go where the
  // drag began, not over Blog.
  SendMouse(viewport, QEvent::MouseButtonRelease, from, Qt::NoButton);
}

struct LinkShot {
  const char* name;
  const char16_t* url;
  const char16_t* target;
  const char16_t* icon;
};

}  // namespace

ZV_GALLERY_SHOT(GeneralPages) {
  ShootGeneralPage(camera, "general-page-orbalis", std::make_unique<CPropertiesDlg>(orbalis::MenuItemIconSource()),
                   u"Orbalis");
  ShootGeneralPage(camera, "general-page-varneth", std::make_unique<CPropertiesDlg>(), u"Varneth");
}

ZV_GALLERY_SHOT(GeneralPageDrag) { ShootDrag(camera, "general-page-drag"); }

ZV_GALLERY_SHOT(MenuItemDialogs) {
  // Declared ahead of the dialogs because each is given its address and must not outlive it.
  CXmlDocument site;
  site.Load(CString::FromUtf8(ZV_FIXTURES_DIR "/site-structure/menu-item-site.xml"));
  const LinkShot shots[] = {
      {"menu-item-web-address", u"http://example.com/news", u"_blank", u"newspaper-o"},
      {"menu-item-page", u"./company/about.html#team", u"", u"user"},
      {"menu-item-email", u"mailto:office@example.com", u"", u"envelope"},
      {"menu-item-file", u"file:///home/me/Documents/report.pdf", u"main", u"file-pdf-o"},
      {"menu-item-smart-link", u"smartlink://print", u"", u""},
  };
  for (const LinkShot& shot : shots) {
    // A new dialog for each link, so no field carries over from the one before. The fields are set
    // before Take shows it.
    CAddChildItemDlg dialog(orbalis::MenuItemIconSource());
    dialog.m_bAddMode = 0;
    dialog.m_pSiteStructure = &site;
    dialog.m_strIconFont = u"Font Awesome";
    dialog.m_strText = u"Item1";
    dialog.m_strURL = shot.url;
    dialog.m_strTarget = shot.target;
    dialog.m_strIcon = shot.icon;
    camera.Take(shot.name, dialog);
  }
  CAddChildItemDlg added;
  added.m_pSiteStructure = &site;
  added.m_strText = u"Item6";
  camera.Take("menu-item-add-varneth", added);
}
