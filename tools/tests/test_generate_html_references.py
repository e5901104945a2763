#!/usr/bin/env python3
"""Checks that the committed table of HTML's named character references is the one the
generator makes of the table Debian's Python carries (html.entities.html5)."""

import os
import subprocess
import sys

SCRIPT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "generate_html_references.py")

# The source tree stays as it is.
sys.exit(subprocess.run([sys.executable, "-B", SCRIPT, "--check"]).returncode)
