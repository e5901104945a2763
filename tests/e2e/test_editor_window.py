"""zvhost gui driven as a person does: open the demo site, place a new Orbalis menu from the
toolbar on the first page, save with Ctrl+S, quit, and find the menu in the saved site file."""

import os
import tempfile
import unittest

import zvdesktop as desk


class EditorWindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="zv-e2e-site-")
        self.site_file = desk.copy_demo_site(self.folder.name)
        self.zvhost = desk.Zvhost("gui", self.site_file)
        self.addCleanup(self.folder.cleanup)
        self.addCleanup(self.zvhost.close)

    def test_places_an_object_from_the_toolbar_and_saves_it_into_the_site_file(self):
        window = self.zvhost.window("site.json - zvhost")
        page = desk.find(window, "filler", "Page index.html")
        desk.click(desk.find(window, "check box", "Orbalis"))
        # A click on the page places the new object's top-left corner there.
        desk.click(page, at=(400, 300))
        desk.wait_until(lambda: window.name == "site.json* - zvhost", "the title to show unsaved changes")

        desk.key("ctrl+s")
        desk.wait_until(lambda: window.name == "site.json - zvhost", "the title to show the site saved")
        desk.key("ctrl+q")
        self.assertEqual(self.zvhost.wait(), 0, self.zvhost.err())

        objects = desk.read_json(self.site_file)["pages"][0]["objects"]
        self.assertEqual(len(objects), 4)
        self.assertEqual(objects[3], {"plugin": "orbalis", "id": "orbalis1",
                                      "rect": {"left": 400, "top": 300, "width": 64, "height": 64},
                                      "record": "records/orbalis1.rec"})
        self.assertTrue(os.path.isfile(os.path.join(os.path.dirname(self.site_file), "records", "orbalis1.rec")))
        # The rest of the site is as it was.
        self.assertEqual(objects[0]["id"], "sideMenu")
        self.assertEqual(len(desk.read_json(self.site_file)["pages"]), 3)


if __name__ == "__main__":
    unittest.main()
