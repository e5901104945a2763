"""A site made from nothing in zvhost gui, driven as a new user drives it: File > New Site into
an empty folder, Add Page, an Orbalis menu placed on the new page, an item added to it that links
to the new page through Select Page, OK; Undo takes the sheet's OK back (the record reads as it
did), Redo does it again; Save, Publish; the item, opened again, reads as a link to the page."""

import os
import subprocess
import tempfile
import unittest

import zvdesktop as desk


def links_of(record):
    """The addresses of the links of an Orbalis record, as zvhost dump gives them ("N\tADDRESS")."""
    result = subprocess.run([desk.ZVHOST, "dump", "orbalis", "--record", record, "links"], check=True,
                            capture_output=True, text=True)
    return [line.split("\t", 1)[1] for line in result.stdout.splitlines()]


class NewSiteTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="zv-e2e-new-site-")
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        self.site = os.path.join(self.folder, "site")
        self.published = os.path.join(self.folder, "published")
        os.mkdir(self.site)
        os.mkdir(self.published)
        # The desktop's browser: an opener that says it showed the page, and notes which.
        self.opened = os.path.join(self.folder, "opened")
        self.zvhost = desk.Zvhost("gui", env=desk.desktop_opener(self.folder, self.opened))
        self.addCleanup(self.zvhost.close)

    def choose_folder(self, title, folder):
        """Answers a folder dialog by typing the folder's path, as a person may."""
        dialog = self.zvhost.window(title)
        desk.replace_text(desk.find(dialog, "text", "Directory:"), folder)
        desk.key("Return")
        desk.wait_until(lambda: not dialog.showing, "the dialog \"%s\" to close" % title)

    def open_sheet(self, page):
        """Double-clicks the menu placed at 300, 200 and answers its sheet."""
        desk.double_click(page, at=(330, 230))
        return self.zvhost.window("Orbalis")

    def test_a_new_site_grows_a_page_whose_menu_links_to_it_through_undo_redo_save_and_publish(self):
        window = self.zvhost.window("zvhost")
        # The keys go to the window the pointer last clicked.
        desk.click(window)
        desk.key("ctrl+n")
        self.choose_folder("New Site", self.site)
        window = self.zvhost.window("site.json - zvhost")
        site_file = os.path.join(self.site, "site.json")
        self.assertTrue(os.path.isfile(site_file))

        desk.click(desk.find(window, "menu item", "Page"))
        desk.click(desk.find(window, "menu item", "Add Page..."))
        add = self.zvhost.window("Add Page")
        desk.replace_text(desk.find(add, "text", "File name:"), "team.html")
        desk.replace_text(desk.find(add, "text", "Title:"), "Our team")
        desk.click(desk.find(add, "push button", "OK"))
        page = desk.find(window, "filler", "Page team.html")

        desk.click(desk.find(window, "check box", "Orbalis"))
        desk.click(page, at=(300, 200))
        desk.wait_until(lambda: window.name == "site.json* - zvhost", "the title to show unsaved changes")

        sheet = self.open_sheet(page)
        desk.click(desk.find(sheet, "table cell", "Menu"))
        desk.click(desk.find(sheet, "push button", "Add..."))
        item = self.zvhost.window("Add Menu Item")
        desk.replace_text(desk.find(item, "text", "Text:"), "Team")
        desk.click(desk.find(item, "push button", "Select..."))
        select = self.zvhost.window("Select Page")
        desk.double_click(desk.find(select, "table cell", "team"))
        desk.wait_until(lambda: desk.find(item, "text", "Page:").text == "team", "the page chosen")
        desk.click(desk.find(item, "push button", "OK"))
        desk.click(desk.find(sheet, "push button", "OK"))

        record = os.path.join(self.site, "records", "orbalis1.rec")
        desk.wait_until(lambda: os.path.isfile(record), "the record written at OK")
        with_team = links_of(record)
        self.assertIn("./team.html", with_team)

        # Undo writes the record again as it was before the sheet; Redo as the sheet left it. The
        # keys go to the page, clicked where it is empty.
        desk.click(page, at=(600, 500))
        desk.key("ctrl+z")
        desk.wait_until(lambda: "./team.html" not in links_of(record), "the record back as it was")
        self.assertEqual(len(links_of(record)), len(with_team) - 1)
        desk.key("ctrl+shift+z")
        desk.wait_until(lambda: links_of(record) == with_team, "the record with the item again")

        desk.key("ctrl+s")
        desk.wait_until(lambda: window.name == "site.json - zvhost", "the title to show the site saved")
        pages = desk.read_json(site_file)["pages"]
        self.assertEqual([page["file"] for page in pages], ["index.html", "team.html"])
        self.assertEqual(pages[1]["title"], "Our team")
        self.assertEqual(pages[1]["objects"][0]["id"], "orbalis1")

        desk.click(page, at=(600, 500))
        desk.key("ctrl+p")
        self.choose_folder("Publish into Folder", self.published)
        team_page = os.path.join(self.published, "team.html")
        desk.wait_until(lambda: os.path.isfile(self.opened), "the index page handed to the browser")
        with open(self.opened) as file:
            self.assertEqual(file.read().split(), [os.path.join(self.published, "index.html")])
        with open(team_page, encoding="utf-8") as file:
            self.assertIn('<a href="team.html" title="Team">', file.read())

        # Opened again, the item reads as a link to the page, not as an address.
        sheet = self.open_sheet(page)
        desk.click(desk.find(sheet, "table cell", "Team"))
        desk.click(desk.find(sheet, "push button", "Edit..."))
        item = self.zvhost.window("Edit Menu Item")
        self.assertEqual(desk.find(item, "text", "Page:").text, "team")
        desk.click(desk.find(item, "push button", "Cancel"))
        desk.click(desk.find(sheet, "push button", "Cancel"))

        desk.click(page, at=(600, 500))
        desk.key("ctrl+q")
        self.assertEqual(self.zvhost.wait(), 0, self.zvhost.err())


if __name__ == "__main__":
    unittest.main()
