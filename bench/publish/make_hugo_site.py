#!/usr/bin/env python3
"""Writes a Hugo site that publishes the same pages as a site zvhost published.

For timing zvhost publish against Hugo on pages of the same menus and the same bytes: the
layout is the first page of a `zvsitegen` site as zvhost published it, with what changes from
page to page (its number in the title and the captions, the pages its links lead to, which
wrap around the site) made template actions; the other files of the published folder (style
sheets, scripts, fonts, the linked PDF) are Hugo's static files. Hugo then writes every page
from the layout and copies the rest, as zvhost writes every page from its menus' records.

    make_hugo_site.py PUBLISHED_FOLDER PAGES HUGO_SITE_FOLDER
    hugo --quiet -s HUGO_SITE_FOLDER -d OUTPUT_FOLDER
"""

import pathlib
import re
import shutil
import sys

CONFIG = """baseURL = "/"
uglyURLs = true
disableKinds = ["home", "section", "taxonomy", "term", "RSS", "sitemap", "robotsTXT", "404"]
"""


def layout_of(first_page: str, pages: int) -> str:
    if "{{" in first_page:
        sys.exit("the page holds '{{', which the layout would read as a template action")

    def linked_page(match: re.Match) -> str:
        offset = int(match.group(1)) - 1
        return f'page-{{{{ printf "%05d" (add (mod (add $n {offset - 1}) {pages}) 1) }}}}.html'

    layout = re.sub(r"page-(\d{5})\.html", linked_page, first_page)
    layout = layout.replace("Page 00001", "Page {{ $id }}").replace("Page&nbsp;00001", "Page&nbsp;{{ $id }}")
    return "{{ $n := .Params.n }}{{ $id := .Params.id }}" + layout


def main() -> None:
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    published, pages, site = pathlib.Path(sys.argv[1]), int(sys.argv[2]), pathlib.Path(sys.argv[3])
    if site.exists():
        sys.exit(f"{site} exists already")
    (site / "layouts" / "_default").mkdir(parents=True)
    (site / "content").mkdir()
    (site / "config.toml").write_text(CONFIG)
    first = (published / "page-00001.html").read_bytes().decode("utf-8")
    (site / "layouts" / "_default" / "single.html").write_bytes(layout_of(first, pages).encode("utf-8"))
    for number in range(1, pages + 1):
        front = f'+++\ntitle = "Page {number:05d}"\nn = {number}\nid = "{number:05d}"\n+++\n'
        (site / "content" / f"page-{number:05d}.md").write_text(front)
    shutil.copytree(
        published,
        site / "static",
        ignore=lambda folder, names: [n for n in names if re.fullmatch(r"page-\d{5}\.html|\.zvhost-publish", n)],
    )


if __name__ == "__main__":
    main()
