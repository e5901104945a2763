"""The editor window's Preview as a person uses it: zvhost gui on a copy of the demo, the
desktop's opener (xdg-open, first on the search path) taking the address it is given. Preview
hands it the address of the page shown, served on this computer; a box moved with the arrow
keys, not saved, is in the served page by itself; closing the window stops the server."""

import os
import tempfile
import unittest
import urllib.error
import urllib.request

import zvdesktop as desk


def page_at(address):
    """The served page's text; None while nothing answers at the address."""
    try:
        with urllib.request.urlopen(address, timeout=5) as answer:
            return answer.read().decode("utf-8")
    except (urllib.error.URLError, ConnectionError):
        return None


class PreviewTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="zv-e2e-preview-")
        self.addCleanup(folder.cleanup)
        self.site_file = desk.copy_demo_site(os.path.join(folder.name, "site"))
        self.asked = os.path.join(folder.name, "asked")
        self.env = desk.desktop_opener(folder.name, self.asked)

    def asked_addresses(self):
        if not os.path.exists(self.asked):
            return []
        with open(self.asked) as file:
            return file.read().split()

    def test_preview_shows_the_page_and_it_follows_a_move_until_the_window_closes(self):
        zvhost = desk.Zvhost("gui", self.site_file, env=self.env)
        self.addCleanup(zvhost.close)
        window = zvhost.window("site.json - zvhost")
        desk.click(desk.find(window, "push button", "Preview"))
        address = desk.wait_until(lambda: (self.asked_addresses() or [None])[0], "the browser to be asked")
        # The index page at the root of the address.
        self.assertRegex(address, r"^http://127\.0\.0\.1:\d+/$")
        self.assertIn('data-page="index.html"', page_at(address))
        self.assertIn("left: min(20px, ", page_at(address))

        # The Varneth box at 20, 20 moved one step to the right, not saved.
        page = desk.find(window, "filler", "Page index.html")
        desk.click(page, at=(44, 44))
        desk.key("Right")
        desk.wait_until(lambda: "left: min(21px, " in (page_at(address) or ""), "the served page to show the move")

        desk.key("ctrl+q")
        desk.click(desk.find(zvhost.application(), "push button", "Discard"))
        self.assertEqual(zvhost.wait(), 0, zvhost.err())
        self.assertIsNone(page_at(address))
        self.assertEqual(self.asked_addresses(), [address])


if __name__ == "__main__":
    unittest.main()
