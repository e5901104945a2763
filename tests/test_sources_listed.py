#!/usr/bin/env python3
"""Every C++ source of the repository is built, and every test script named, by the CMake files.

A C++ source belongs to the nearest folder at or above it that has a CMakeLists.txt. When the
build configures that folder, a target must list the source; the folders a build leaves out
(the fuzz targets of the normal build, the benchmarks of the sanitizer build) are not checked.
A test script (test_NAME.py, NAME.test.mjs) must be named by file in a CMake file of the
project, whatever the build. Files git ignores are not the repository's; outside a git
checkout, where they cannot be told apart, the check exits 77 (CTest: skipped).

Usage: test_sources_listed.py SOURCE_DIR BUILT_SOURCES CONFIGURED_FOLDERS
"""

import subprocess
import sys
from pathlib import Path

SKIPPED = 77
TEST_SCRIPTS = ("test_*.py", "*.test.mjs")
CMAKE_FILES = ("CMakeLists.txt", "*.cmake")


def repository_files(root, patterns):
    """The files git holds or would add that match one of the patterns; None outside a checkout."""
    listing = subprocess.run(["git", "-C", str(root), "ls-files", "-z", "--cached", "--others",
                              "--exclude-standard", "--", *(f"*{pattern}" for pattern in patterns)],
                             capture_output=True, text=True)
    if listing.returncode != 0:
        return None
    return [root / name for name in listing.stdout.split("\0") if name and (root / name).exists()]


def owning_folder(source, root):
    for folder in source.parents:
        if (folder / "CMakeLists.txt").exists():
            return folder
        if folder == root:
            break
    return root


def read_paths(listing):
    return {Path(line) for line in Path(listing).read_text().splitlines() if line}


def unbuilt_sources(root, sources, built, configured):
    for source in sources:
        folder = owning_folder(source, root)
        if folder in configured and source not in built:
            yield f"{source.relative_to(root)} is built by no target of {(folder / 'CMakeLists.txt').relative_to(root)}"


def unnamed_scripts(root):
    cmake_text = "\n".join(path.read_text() for path in repository_files(root, CMAKE_FILES))
    for script in repository_files(root, TEST_SCRIPTS):
        if script.name not in cmake_text:
            yield f"{script.relative_to(root)} is named by no CMake file, so no test runs it"


def main(root, built_listing, folders_listing):
    root = Path(root).resolve()
    sources = repository_files(root, ["*.cpp"])
    if sources is None:
        print(f"SKIPPED: {root} is not a git checkout")
        return SKIPPED
    problems = list(unbuilt_sources(root, sources, read_paths(built_listing), read_paths(folders_listing)))
    problems += unnamed_scripts(root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
