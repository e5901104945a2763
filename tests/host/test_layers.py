#!/usr/bin/env python3
"""The layers of host/ as its CMakeLists.txt files declare them, held against the code.

Each folder of host/ with a CMakeLists.txt is one library. The check fails when a source
includes a header of another library that its own does not link, when a library links one it
includes nothing of, or when the links run in a circle. (That every source is built is
SourcesListed's check, tests/test_sources_listed.py.)

Usage: test_layers.py HOST_FOLDER
"""

import re
import sys
from pathlib import Path

TARGET = re.compile(r"add_(?:library|executable)\((\w+)")
LINKS = re.compile(r"target_link_libraries\((\w+)([^)]*)\)", re.S)
INCLUDE = re.compile(r'^#include "host/([^"]+)/[^/"]+"', re.M)


def read_libraries(host):
    """Each folder's library and what it links of host/'s libraries."""
    libraries = {}
    for cmake in sorted(host.rglob("CMakeLists.txt")):
        if cmake.parent == host:
            continue
        text = cmake.read_text()
        targets = TARGET.findall(text)
        links = set()
        for target, arguments in LINKS.findall(text):
            if target in targets:
                links.update(name for name in arguments.split() if name.startswith("zvhost_"))
        folder = cmake.parent.relative_to(host).as_posix()
        libraries[folder] = {"name": targets[0], "targets": set(targets), "links": links}
    return libraries


def problems_of(host, libraries):
    library_of = {folder: library["name"] for folder, library in libraries.items()}
    problems = []
    for folder, library in libraries.items():
        used = set()
        for source in sorted((host / folder).glob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            for included in INCLUDE.findall(source.read_text()):
                other = library_of.get(included)
                if other is None:
                    problems.append(f"host/{folder}/{source.name} includes from host/{included}, which is no library")
                elif other not in library["targets"]:
                    used.add(other)
                    if other not in library["links"]:
                        problems.append(f"host/{folder}/{source.name} includes from host/{included}, "
                                        f"but {library['name']} does not link {other}")
        for unused in sorted(library["links"] - used - library["targets"]):
            problems.append(f"{library['name']} links {unused} but includes nothing of it")
    return problems + circles_of(libraries)


def circles_of(libraries):
    links = {library["name"]: library["links"] - library["targets"] for library in libraries.values()}
    done, path, problems = set(), [], []

    def visit(name):
        if name in path:
            problems.append("the links run in a circle: " + " -> ".join(path[path.index(name):] + [name]))
            return
        if name in done:
            return
        path.append(name)
        for other in sorted(links.get(name, ())):
            visit(other)
        path.pop()
        done.add(name)

    for name in sorted(links):
        visit(name)
    return problems


def main():
    host = Path(sys.argv[1])
    libraries = read_libraries(host)
    if not libraries:
        print(f"no libraries under {host}")
        return 1
    problems = problems_of(host, libraries)
    for problem in problems:
        print(problem)
    if not problems:
        print("layers: " + ", ".join(f"{library['name']} ({len(library['links'])} links)"
                                     for library in libraries.values()))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
