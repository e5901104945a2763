// The General page of both plug-ins with a small menu, and the menu item dialog in each kind of
// link, as a user opens them.

#include <QTreeWidget>
#include <memory>

#include "framework/ui/CAddChildItemDlg.h"
#include "framework/ui/CMenuTreeCtrl.h"
#include "framework/ui/CPropertiesDlg.h"
#include "framework/ui/CPropertySheet.h"
#include "orbalis/icons/MenuItemIconSource.h"
#include "tests/gallery/GalleryShot.h"
#include "tests/unit/MenuItemOf.h"

namespace {

CMenuItem IconItem(const char16_t* caption, const char16_t* icon, std::initializer_list<CMenuItem> children = {}) {
  CMenuItem item = MenuItemOf(caption, children);
  item.m_strIcon = icon;
  return item;
}

CMenuItemArray SampleMenu() {
  return {IconItem(u"Home", u"home"),
          IconItem(u"Blog", u"book", {IconItem(u"News", u"newspaper-o"), IconItem(u"Archive", u"archive")}),
          IconItem(u"Contact", u"envelope"), IconItem(u"Work", u"gear"), IconItem(u"About", u"user")};
}

void ShootGeneralPage(CGalleryCamera& camera, const QString& name, std::unique_ptr<CPropertiesDlg> page,
                      const CString& caption) {
  page->m_MenuItems = SampleMenu();
  page->m_strIconFont = u"Font Awesome";
  page->m_strFontLibraryFolder = CString::FromUtf8(ZV_FIXTURES_DIR "/icons/library/");
  CPropertySheet sheet(caption);
  sheet.AddPage(page.get());
  sheet.show();
  CMenuTreeCtrl& tree = *page->Tree();
  tree.setCurrentItem(tree.RootNode()->child(1)->child(0));
  camera.Take(name, sheet);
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

ZV_GALLERY_SHOT(MenuItemDialogs) {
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
