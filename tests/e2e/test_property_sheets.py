"""The real property sheets of both plug-ins driven through zvhost edit as a person does: on a new
Orbalis menu, add an item that links to a page of the site with an icon, change the background
colour and press OK, then find the item, its icon and the colour in the published page in
Chromium; in a Varneth sheet, paste the menu copied in an Orbalis sheet open beside it, press OK,
and find the pasted items in the published page."""

import os
import shutil
import subprocess
import tempfile
import unittest

import zvdesktop as desk

def pick_indigo(picker):
    """Opens the colour button's palette and chooses Indigo as a screen reader user does: the
    keys move from cell to cell, each read out as it takes the focus (from a colour the grid
    does not hold, Right goes to "More Colors...", then round to the first cell), and the cell
    named Indigo is pressed. The button then reads out its new colour."""
    desk.click(picker)
    with desk.FocusEvents() as focus:
        desk.key("Right", "Right")
        desk.wait_until(lambda: focus.names()[-2:] == ["More Colors...", "Black"],
                        "the focus read out on More Colors... and then on Black")
    desk.press(desk.find(picker, "list item", "Indigo"))
    desk.wait_until(lambda: picker.description == "Indigo", "the button to show Indigo")


class PropertySheetsTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="zv-e2e-sheets-")
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        # A structure with a folder, and a page whose name is not its file's.
        self.site_xml = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "site-structure",
                                     "company-site.xml")

    def edit(self, plugin, record):
        zvhost = desk.Zvhost("edit", plugin, "--record", record, "--site-structure", self.site_xml)
        self.addCleanup(zvhost.close)
        return zvhost, zvhost.window(plugin.capitalize())

    def test_an_orbalis_item_with_a_page_link_an_icon_and_a_new_background_reaches_the_page(self):
        record = os.path.join(self.folder, "orbalis.rec")
        subprocess.run([desk.ZVHOST, "new", "orbalis", record], check=True)
        zvhost, sheet = self.edit("orbalis", record)

        # With "Menu" selected, the new item comes last at the top level.
        desk.click(desk.find(sheet, "table cell", "Menu"))
        desk.click(desk.find(sheet, "push button", "Add..."))
        dialog = zvhost.window("Add Menu Item")
        desk.replace_text(desk.find(dialog, "text", "Text:"), "Team")
        desk.click(desk.find(dialog, "push button", "Select..."))
        select = zvhost.window("Select Page")
        desk.double_click(desk.find(select, "table cell", "Company"))
        desk.double_click(desk.find(select, "table cell", "About"))
        desk.wait_until(lambda: desk.find(dialog, "text", "Page:").text == "About", "the page chosen")
        # In the open list of icons, typing a name's first letters goes to it.
        desk.click(desk.find(dialog, "combo box", "Icon:"))
        desk.type_text("star")
        desk.key("Return")
        desk.click(desk.find(dialog, "push button", "OK"))

        desk.click(desk.find(sheet, "page tab", "Style"))
        pick_indigo(desk.find(sheet, "push button", "Background:"))
        desk.click(desk.find(sheet, "push button", "OK"))
        self.assertEqual(zvhost.wait(), 0, zvhost.err())
        self.assertEqual(zvhost.out(), "saved record %s\n" % record)

        published = desk.publish_one_page(self.folder, "orbalis", record)
        links = desk.evaluate_in_chromium(
            published, "index.html", "[...document.querySelectorAll('.menu ul a')].map(a => [a.textContent, a.getAttribute('href')])")
        self.assertEqual(links[-1], ["Team", "./about-us.html"])
        self.assertEqual([text for text, _ in links[:5]], ["Home", "Blog", "Contact", "Work", "About"])
        glyph = desk.evaluate_in_chromium(
            published, "index.html", "getComputedStyle([...document.querySelectorAll('.menu ul a')].pop(), '::after').content")
        self.assertEqual(glyph, '"\uf005"')
        colour = desk.evaluate_in_chromium(
            published, "index.html", "getComputedStyle(document.querySelector('.menu .content')).backgroundColor")
        self.assertEqual(colour, "rgb(75, 0, 130)")

    def test_a_menu_copied_in_an_orbalis_sheet_and_pasted_in_a_varneth_sheet_is_published_by_varneth(self):
        # The demo's Orbalis menu: six items with page, bookmark, mail and file links, icons, a target.
        orbalis_record = os.path.join(self.folder, "orbalis.rec")
        shutil.copyfile(os.path.join(os.environ["ZV_DEMO_SOURCE"], "records", "orbalis-icons.rec"), orbalis_record)
        with open(orbalis_record, "rb") as file:
            orbalis_bytes = file.read()
        orbalis, orbalis_sheet = self.edit("orbalis", orbalis_record)
        desk.click(desk.find(orbalis_sheet, "push button", "Copy"))

        # The clipboard is the session's while the Orbalis sheet that copied stays open.
        varneth_record = os.path.join(self.folder, "varneth.rec")
        subprocess.run([desk.ZVHOST, "new", "varneth", varneth_record], check=True)
        varneth, varneth_sheet = self.edit("varneth", varneth_record)
        paste = desk.find(varneth_sheet, "push button", "Paste")
        desk.wait_until(lambda: paste.sensitive, "Paste to be offered")
        desk.click(paste)
        desk.wait_until(lambda: desk.find(varneth_sheet, "table cell", "Our team"), "the pasted menu in the tree")
        desk.click(desk.find(varneth_sheet, "push button", "OK"))
        self.assertEqual(varneth.wait(), 0, varneth.err())
        self.assertEqual(varneth.out(), "saved record %s\n" % varneth_record)

        desk.click(desk.find(orbalis_sheet, "push button", "Cancel"))
        self.assertEqual(orbalis.wait(), 0, orbalis.err())
        with open(orbalis_record, "rb") as file:
            self.assertEqual(file.read(), orbalis_bytes)

        published = desk.publish_one_page(self.folder, "varneth", varneth_record, rect=(40, 40, 400, 64))
        # Varneth writes the spaces of its captions as no-break spaces.
        self.maxDiff = None
        links = desk.evaluate_in_chromium(
            published, "index.html",
            "[...document.querySelectorAll('#menu > ul > li > a')].map(a => [a.querySelector('span').textContent,"
            " a.getAttribute('href'), a.getAttribute('target'), a.querySelector('i').className])")
        self.assertEqual(links, [
            ["Home", "./index.html", None, "fa fa-home panel-icon"],
            ["About\u00a0us", "./about.html", None, "fa fa-user panel-icon"],
            ["Our\u00a0team", "./about.html#team", None, "fa fa-users panel-icon"],
            ["Services", "./services.html", None, "fa fa-gear panel-icon"],
            ["Write\u00a0to\u00a0us", "mailto:hello@example.com", None, "fa fa-envelope panel-icon"],
            ["Guide\u00a0(PDF)", "./guide.pdf", "_blank", "fa fa-file-pdf-o panel-icon"],
        ])


if __name__ == "__main__":
    unittest.main()
