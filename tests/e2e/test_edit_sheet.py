"""zvhost edit driven as a person does, on the tests' own plug-in (tests/host/TestSheetModule.cpp),
whose sheet has one field: type a new background colour and press OK, and the record is written
back and the published page shows the colour in Chromium; change it and press Cancel (or Escape),
and the record stays byte for byte as it was.

The same steps, on the real sheets, are how the Orbalis and Varneth property sheets are tested
end to end (tests/e2e/README.md)."""

import os
import subprocess
import tempfile
import unittest

import zvdesktop as desk

PLUGIN = os.environ["ZV_TEST_SHEET_PLUGIN"]


def background_in_css(record):
    """The colour the published style sheet gives the menu's background."""
    css = subprocess.run([desk.ZVHOST, "dump", PLUGIN, "--record", record, "css"], check=True,
                         capture_output=True, text=True).stdout
    return css.split("   background: ", 1)[1].split(";", 1)[0]


class EditSheetTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="zv-e2e-edit-")
        self.addCleanup(folder.cleanup)
        self.record = os.path.join(folder.name, "menu.rec")
        subprocess.run([desk.ZVHOST, "new", PLUGIN, self.record], check=True)
        with open(self.record, "rb") as file:
            self.original = file.read()

    def edit(self):
        zvhost = desk.Zvhost("edit", PLUGIN, "--record", self.record)
        self.addCleanup(zvhost.close)
        sheet = zvhost.window("Test Sheet")
        return zvhost, sheet, desk.find(sheet, "text", "Background")

    def test_ok_writes_the_typed_colour_into_the_record(self):
        zvhost, sheet, background = self.edit()
        self.assertEqual(background.text, "424242")
        desk.replace_text(background, "00FF00")
        desk.click(desk.find(sheet, "push button", "OK"))
        self.assertEqual(zvhost.wait(), 0, zvhost.err())
        self.assertEqual(zvhost.out(), "saved record %s\n" % self.record)
        self.assertEqual(background_in_css(self.record), "#00FF00")

        # Published, the menu's round button shows the colour in the browser.
        published = desk.publish_one_page(os.path.dirname(self.record), PLUGIN, self.record)
        colour = desk.evaluate_in_chromium(
            published, "index.html", "getComputedStyle(document.querySelector('.menu .content')).backgroundColor")
        self.assertEqual(colour, "rgb(0, 255, 0)")

    def test_cancel_and_escape_leave_the_record_as_it_was(self):
        for close in (lambda sheet: desk.click(desk.find(sheet, "push button", "Cancel")),
                      lambda sheet: desk.key("Escape")):
            zvhost, sheet, background = self.edit()
            desk.replace_text(background, "FF0000")
            close(sheet)
            self.assertEqual(zvhost.wait(), 0, zvhost.err())
            self.assertEqual(zvhost.out(), "")
            with open(self.record, "rb") as file:
                self.assertEqual(file.read(), self.original)


if __name__ == "__main__":
    unittest.main()
