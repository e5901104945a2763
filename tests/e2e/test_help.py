"""Help on a desktop that has no program for PDF files, as a person meets it: zvhost edit on the
real Orbalis sheet, the desktop's opener (xdg-open) answering, as it does then, that nothing
opens the file. Help tells the user so and where the manual is, in a message over the sheet, and
leaves no process of the opener behind under zvhost; the sheet stays open, and Cancel ends it."""

import os
import subprocess
import tempfile
import time
import unittest

import zvdesktop as desk

# xdg-open's exit code when no application opens the file.
NO_APPLICATION = 3


def children_of(pid):
    """The processes whose parent is pid, with their state ("Z" for one never collected)."""
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as file:
                fields = file.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            children.append((int(entry), fields[0]))
    return children


class HelpTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="zv-e2e-help-")
        self.addCleanup(folder.cleanup)
        self.record = os.path.join(folder.name, "menu.rec")
        subprocess.run([desk.ZVHOST, "new", "orbalis", self.record], check=True)
        # The desktop's opener, found first on the search path, finds no viewer.
        self.asked = os.path.join(folder.name, "asked")
        self.env = desk.desktop_opener(folder.name, self.asked, NO_APPLICATION)

    def test_help_without_a_pdf_viewer_says_where_the_manual_is(self):
        # The sanitizer builds make no manuals: the message then says that the file is missing.
        manual = os.path.join(os.environ["ZV_PLUGIN_DIR"], "Orbalis.pdf")
        zvhost = desk.Zvhost("edit", "orbalis", "--record", self.record, env=self.env)
        self.addCleanup(zvhost.close)
        sheet = zvhost.window("Orbalis")
        desk.click(desk.find(sheet, "push button", "Help"))

        def message():
            for node in zvhost.application().findChildren(lambda n: n.roleName == "label", showingOnly=True):
                if os.path.realpath(manual) in (node.name or "") or manual in (node.name or ""):
                    return node
            return None
        text = desk.wait_until(message, "a message that names the manual").name
        if os.path.isfile(manual):
            self.assertIn("No program on this computer opened the manual.", text)
        else:
            self.assertIn("The manual cannot be shown: there is no file", text)
        with open(self.asked) as file:
            self.assertEqual(os.path.realpath(file.read().strip()), os.path.realpath(manual))

        # Nothing of the opener stays behind under zvhost, not even a process never collected.
        time.sleep(0.5)
        self.assertEqual([child for child in children_of(zvhost.process.pid) if child[1] == "Z"], [])

        desk.key("Return")
        desk.wait_until(lambda: message() is None, "the message to close")
        desk.click(desk.find(sheet, "push button", "Cancel"))
        self.assertEqual(zvhost.wait(), 0, zvhost.err())
        self.assertEqual(zvhost.out(), "")


if __name__ == "__main__":
    unittest.main()
