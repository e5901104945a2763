#!/usr/bin/env python3
"""check_manual.py MANUAL.pdf SOURCE.md TITLE [--section HEADING]... [--text TEXT]... [--published-pictures-in DIR]

Reads a manual made by zv_manual with poppler-utils and checks it as a reader meets it:
- it opens with its title and has at least two pages; each HEADING is a line of its own and
  each TEXT is somewhere;
- it shows as many pictures as its source names (the pictures of the published menu too when
  the build took them, into DIR);
- the outline lists every heading of the source, in order and nested by level, each leading to
  the page the heading is on, and the contents on the first page link each section and
  subsection to that page and name it;
- no page ends with a heading, and every table row of the source stands whole on one page.
Exits 77 (skipped) when poppler-utils is not installed.
"""

import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from collections import Counter

SKIPPED = 77


def run(*command, cwd=None):
    return subprocess.run(command, check=True, capture_output=True, text=True, cwd=cwd).stdout


def normalized(text):
    return " ".join(text.split())


def plain_markdown(text):
    """The text a Markdown fragment shows: no emphasis marks, code marks or escapes."""
    text = re.sub(r"\*\*|__|`", "", text)
    text = re.sub(r"\\([\\`*_{}\[\]()#+\-.!|<>])", r"\1", text)
    return normalized(text)


class Source:
    """What the Markdown source names: headings (level, text), table rows (cells), pictures."""

    def __init__(self, path):
        self.headings = []
        # Each table as its header's cells and its rows' cells.
        self.tables = []
        self.pictures = {"gallery": set(), "published": set()}
        with open(path, encoding="utf-8") as source:
            lines = source.read().splitlines()
        previous = ""
        for line in lines:
            heading = re.match(r"(#{1,6})\s+(.*)", line)
            if heading:
                self.headings.append((len(heading.group(1)), plain_markdown(heading.group(2))))
            elif line.startswith("|"):
                if re.fullmatch(r"\|[\s:|-]*", line):
                    continue
                cells = [plain_markdown(cell) for cell in re.split(r"(?<!\\)\|", line.strip())[1:-1]]
                if previous.startswith("|"):
                    self.tables[-1][1].append(cells)
                else:
                    self.tables.append((cells, []))
            previous = line if line.strip() else ""
            for scheme, name in re.findall(r"!\[[^\]]*\]\((gallery|published):([A-Za-z0-9_-]+)\)", line):
                self.pictures[scheme].add(name)


class Element:
    def __init__(self, page, top, left, height, text, size, link=None):
        self.page, self.top, self.left, self.height = page, top, left, height
        self.text, self.size, self.link = text, size, link

    @property
    def bottom(self):
        return self.top + self.height


class Document:
    """The PDF as pdftohtml -xml reads it: pages of text lines and pictures, and the outline."""

    def __init__(self, pdf):
        folder = tempfile.mkdtemp(prefix="check-manual-")
        try:
            run("pdftohtml", "-xml", "-q", "-nodrm", os.path.abspath(pdf), "manual", cwd=folder)
            root = ElementTree.parse(os.path.join(folder, "manual.xml")).getroot()
        finally:
            shutil.rmtree(folder)
        sizes = {}
        self.pages = []
        for page in root.iter("page"):
            for font in page.iter("fontspec"):
                sizes[font.get("id")] = int(font.get("size"))
            elements = []
            number = int(page.get("number"))
            for node in page:
                top, left, height = (int(node.get(key, "0")) for key in ("top", "left", "height"))
                if node.tag == "text":
                    anchor = node.find(".//a")
                    link = anchor.get("href") if anchor is not None else None
                    text = normalized(html.unescape("".join(node.itertext())))
                    elements.append(Element(number, top, left, height, text, sizes[node.get("font")], link))
                elif node.tag == "image":
                    elements.append(Element(number, top, left, height, None, 0))
            self.pages.append(elements)
        self.body_size = Counter(e.size for page in self.pages for e in page if e.text).most_common(1)[0][0]
        self.outline = []
        outline = root.find("outline")
        if outline is not None:
            self._read_outline(outline, 1)

    def _read_outline(self, outline, level):
        for node in outline:
            if node.tag == "item":
                self.outline.append((level, normalized(node.text or ""), int(node.get("page"))))
            elif node.tag == "outline":
                self._read_outline(node, level + 1)

    def heading_lines(self, text):
        return [e for page in self.pages for e in page if e.text == text and e.size > self.body_size]


def check_basics(pdf, title, expected, failures):
    info = run("pdfinfo", pdf)
    if not re.search(r"^Title:\s*%s$" % re.escape(title), info, re.M):
        failures.append("the title is not %s" % title)
    pages = int(re.search(r"^Pages:\s*(\d+)", info, re.M).group(1))
    if pages < 2:
        failures.append("%d page(s)" % pages)
    text = run("pdftotext", "-enc", "UTF-8", pdf, "-")
    lines = {line.strip() for line in text.splitlines()}
    for kind, wanted in expected:
        if kind == "section" and wanted not in lines:
            failures.append('no section "%s"' % wanted)
        if kind == "text" and wanted not in text:
            failures.append('no text "%s"' % wanted)


def check_pictures(pdf, source, published, failures):
    named = len(source.pictures["gallery"]) + (len(source.pictures["published"]) if published else 0)
    listing = run("pdfimages", "-list", pdf).splitlines()[2:]
    shown = sum(1 for line in listing if line.split()[2] == "image")
    if shown < named:
        failures.append("%d pictures for the %d the source names" % (shown, named))


def check_outline(document, source, failures):
    titles = [(level, text) for level, text, _ in document.outline]
    if titles != source.headings:
        failures.append("the outline %s is not the headings %s" % (titles, source.headings))
        return
    for level, text, page in document.outline:
        lines = document.heading_lines(text)
        if not lines:
            failures.append('the heading "%s" is no line of its own' % text)
        elif lines[0].page != page:
            failures.append('the outline leads "%s" to page %d, and it is on page %d' % (text, page, lines[0].page))
    contents = {e.text: e for e in document.pages[0] if e.link and e.size == document.body_size}
    for level, text, page in document.outline:
        if level == 1:
            continue
        entry = contents.get(text)
        if entry is None or not entry.link.endswith("#%d" % page):
            failures.append('the contents do not link "%s" to page %d' % (text, page))
            continue
        number = [e for e in document.pages[0] if e.top == entry.top and e.text == str(page)]
        if not number:
            failures.append('the contents do not name page %d for "%s"' % (page, text))


def check_page_ends(document, source, failures):
    headings = {text for _, text in source.headings}
    for number, page in enumerate(document.pages, start=1):
        # The page's number is its foot; the line or picture above it is where the text ends.
        content = [e for e in page if not (e.text == str(number) and e.bottom == max(x.bottom for x in page))]
        if not content:
            continue
        last = max(content, key=lambda e: (e.bottom, e.left))
        if last.text in headings and last.size > document.body_size:
            failures.append('page %d ends with the heading "%s"' % (number, last.text))


def words_of_pages(pdf):
    """Each page's words as pdftotext -bbox places them: (text, left, top)."""
    pages = []
    for page in re.findall(r"<page [^>]*>(.*?)</page>", run("pdftotext", "-bbox", pdf, "-"), re.S):
        words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>', page)
        pages.append([(html.unescape(text), float(left), float(top)) for left, top, text in words])
    return pages


def lines_of(words):
    lines = {}
    for text, left, top in words:
        lines.setdefault(round(top), []).append((left, text))
    return [(top, sorted(line)) for top, line in sorted(lines.items())]


def table_regions(pages, header):
    """Where the table of that header stands: from each of its header rows to the next header row
    or the page's end, and, on a page it goes on to, from the page's top to its first header row
    (had a page left the header out); each region's words by column, read from top to bottom."""
    wanted = " ".join(header).split()
    regions = []
    lefts_before = None
    for page in pages:
        lines = lines_of(page)
        starts = []
        for index, (_, line) in enumerate(lines):
            if [text for _, text in line] == wanted:
                lefts, word = [], 0
                for cell in header:
                    lefts.append(line[word][0])
                    word += len(cell.split())
                starts.append((index + 1, lefts))
        if lefts_before is not None:
            starts.insert(0, (0, lefts_before))
        for number, (first, lefts) in enumerate(starts):
            end = starts[number + 1][0] - 1 if number + 1 < len(starts) else len(lines)
            columns = [[] for _ in lefts]
            for _, line in lines[first:end]:
                for left, text in line:
                    columns[max([0] + [i for i, edge in enumerate(lefts) if left >= edge - 2])].append(text)
            regions.append([" ".join(column) for column in columns])
        lefts_before = starts[-1][1] if starts else None
    return regions


def check_table_rows(pdf, source, failures):
    pages = words_of_pages(pdf)
    for header, rows in source.tables:
        regions = table_regions(pages, header)
        if not regions:
            failures.append("the table %s is nowhere" % " | ".join(header))
            continue
        for cells in rows:
            if not any(all(" " + cell + " " in " " + column + " " for cell, column in zip(cells, region))
                       for region in regions):
                failures.append("the table row %s is not whole on one page" % " | ".join(cells))


def main(arguments):
    for tool in ("pdfinfo", "pdftotext", "pdfimages", "pdftohtml"):
        if shutil.which(tool) is None:
            print("SKIPPED: %s is missing (Debian package poppler-utils; scripts/setup.sh installs it)" % tool)
            return SKIPPED
    pdf, source_path, title = arguments[:3]
    expected, published = [], False
    rest = arguments[3:]
    while rest:
        option = rest.pop(0)
        if option in ("--section", "--text"):
            expected.append((option[2:], rest.pop(0)))
        elif option == "--published-pictures-in":
            published = os.path.isdir(rest.pop(0))
        else:
            print("unknown argument %s" % option)
            return 2
    source = Source(source_path)
    document = Document(pdf)
    failures = []
    check_basics(pdf, title, expected, failures)
    check_pictures(pdf, source, published, failures)
    check_outline(document, source, failures)
    check_page_ends(document, source, failures)
    check_table_rows(pdf, source, failures)
    for failure in failures:
        print("%s: %s" % (pdf, failure))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
