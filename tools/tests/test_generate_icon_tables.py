#!/usr/bin/env python3
"""Checks the icon table generator: the committed tables are what it makes of the installed font
data, and every mismatch with the known rows stops it before anything is written."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS_DIR)
# The source tree stays as it is.
sys.dont_write_bytecode = True

import generate_icon_tables as generator  # noqa: E402

SCRIPT = os.path.join(TOOLS_DIR, "generate_icon_tables.py")


def committed(table):
    with open(os.path.join(generator.SOURCE_DIR, generator.TABLE_PATHS[table]), encoding="utf-8") as stream:
        return stream.read()


def committed_material_rows():
    rows = re.findall(r'\{u"([^"]+)", 0x([0-9A-F]+), (\d+)\}', committed("material"))
    return [(name, int(code, 16), int(category)) for name, code, category in rows]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as stream:
        stream.write(text)


def fake_material_package(folder, rows):
    """An unpacked package folder with the codepoints file and one icon file per row's category."""
    write(os.path.join(folder, "iconfont", "codepoints"),
          "".join(f"{name.replace(' ', '_')} {code:04x}\n" for name, code, _ in rows))
    for name, _, category in rows:
        write(os.path.join(folder, generator.MATERIAL_CATEGORIES[category], "svg", "production",
                           f"ic_{name.replace(' ', '_')}_24px.svg"), "<svg/>")


def replaced(rows, name, code):
    return [(n, code if n == name else c) + tuple(rest) for n, c, *rest in rows]


class CommittedTablesTest(unittest.TestCase):
    def test_font_awesome_table_is_made_from_the_installed_style_sheet(self):
        rows = generator.font_awesome_rows(generator.DEFAULT_FONT_AWESOME_CSS)
        generator.check_font_awesome(rows)
        self.assertEqual(generator.font_awesome_source(rows, "the Font Awesome 4.7 style sheet"),
                         committed("font_awesome"))

    def test_material_table_has_the_code_points_of_the_installed_font(self):
        rows = committed_material_rows()
        generator.check_material(rows)
        codes = generator.read_material_codes(generator.DEFAULT_MATERIAL_CODEPOINTS)
        self.assertEqual([(name, code) for name, code, _ in rows],
                         [(name, codes[name.replace(" ", "_")]) for name, _, _ in rows])

    def test_material_table_is_made_from_the_code_points_and_the_package_folders(self):
        rows = committed_material_rows()
        with tempfile.TemporaryDirectory() as package:
            fake_material_package(package, rows)
            made = generator.material_rows(generator.DEFAULT_MATERIAL_CODEPOINTS, package)
        self.assertEqual(generator.material_source(made, "the Material Icons code points and the icon set's categories"),
                         committed("material"))

    def test_halflings_list_is_made_from_its_ranges(self):
        codes = generator.halflings_codes()
        generator.check_halflings(codes)
        self.assertEqual(generator.halflings_source(codes), committed("halflings"))


class ChecksTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.awesome = generator.font_awesome_rows(generator.DEFAULT_FONT_AWESOME_CSS)
        cls.material = committed_material_rows()

    def assert_refused(self, check, rows, message):
        with self.assertRaises(generator.TableError) as refusal:
            check(rows)
        self.assertIn(message, str(refusal.exception))

    def test_font_awesome_rows_that_break_the_known_rows_are_refused(self):
        rows = self.awesome
        cases = [
            (rows[:-1], "635 rows, expected 636"),
            (replaced(rows, "home", 0xF016), "home is not U+F015"),
            (replaced(rows, "font-awesome", 0xF2B3), "font-awesome is not U+F2B4"),
            (replaced(rows, "angle-double-left", 0xF101), "angle-double-left is not U+F100"),
            (replaced(rows, "adjust", 0xF043), "first rows"),
            (replaced(rows, "youtube-play", 0xF16B), "last rows"),
            (replaced(rows, "yoast", 0xF2B5), "outside U+F000-U+F2B4"),
            (replaced(rows, "genderless", 0xF22D), "shared code points"),
            (replaced(rows, "rupee", 0xF157), "shared code points"),
            (replaced(rows, "wifi", 0xF015), "shared code points"),
            (rows[:1] + [rows[2], rows[1]] + rows[3:], "first rows"),
            (rows[:10] + [rows[11], rows[10]] + rows[12:], "out of name order"),
            (rows[:-1] + [rows[0]], "not unique"),
        ]
        for broken, message in cases:
            with self.subTest(message=message):
                self.assert_refused(generator.check_font_awesome, broken, message)

    def test_material_rows_that_break_the_known_rows_are_refused(self):
        rows = self.material
        cases = [
            (rows[1:], "931 rows, expected 932"),
            (replaced(rows, "home", 0xE88B), "home is not U+E88A"),
            (replaced(rows, "ac unit", 0xEB3C), "first rows"),
            (replaced(rows, "zoom out map", 0xE56C), "last row"),
            (replaced(rows, "wc", 0xEB4D), "outside U+E000-U+EB4C"),
            (rows[:5] + [rows[6], rows[5]] + rows[7:], "not strictly ascending"),
        ]
        for broken, message in cases:
            with self.subTest(message=message):
                self.assert_refused(generator.check_material, broken, message)

    def test_halflings_lists_that_break_the_known_codes_are_refused(self):
        codes = generator.halflings_codes()
        cases = [
            (codes[:-1], "259 codes, expected 260"),
            (codes[1:] + [0xE261], "first or last code"),
            (codes[:-2] + [0xE260, 0xE260], "codes listed twice"),
        ]
        for broken, message in cases:
            with self.subTest(message=message):
                self.assert_refused(generator.check_halflings, broken, message)

    def test_a_material_name_without_code_point_or_category_is_named(self):
        rows = self.material
        with tempfile.TemporaryDirectory() as package:
            fake_material_package(package, [row for row in rows if row[0] != "home"])
            with self.assertRaises(generator.TableError) as refusal:
                generator.material_rows(generator.DEFAULT_MATERIAL_CODEPOINTS, package)
        self.assertIn("without a code point or category: home", str(refusal.exception))


class ScriptTest(unittest.TestCase):
    def test_a_name_without_code_point_stops_the_script_before_anything_is_written(self):
        with open(generator.DEFAULT_FONT_AWESOME_CSS, encoding="utf-8") as stream:
            css = stream.read()
        with tempfile.TemporaryDirectory() as folder:
            broken_css = os.path.join(folder, "font-awesome.css")
            write(broken_css, css.replace(".fa-yoast:before", ".fa-unlisted:before"))
            output = os.path.join(folder, "out")
            os.makedirs(output)
            result = subprocess.run([sys.executable, SCRIPT, "--font-awesome-css", broken_css,
                                     "--material-package", folder, "--source-dir", output],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 1)
            self.assertIn("Font Awesome names without a code point", result.stderr)
            self.assertIn("yoast", result.stderr)
            self.assertEqual(os.listdir(output), [])


if __name__ == "__main__":
    unittest.main()
