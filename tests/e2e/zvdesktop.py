"""Drives zvhost's windows as a person does, through the desktop's accessibility bus.

Widgets are found by their role and accessible name (what the person reads, without the "&"
of a shortcut), as dogtail shows them over AT-SPI; the mouse and the keyboard are real X input
from xdotool, at the screen rectangles AT-SPI gives. Runs inside run-in-session.sh, which
provides the display, the buses and the environment (ZVHOST and the folders the tests need).
"""

import json
import os
import shutil
import stat
import subprocess
import tempfile
import time
import unittest

# dogtail refuses to start unless it sees accessibility switched on for GTK; the session has
# it switched on for every program, so say so without touching any settings.
os.environ.setdefault("GTK_MODULES", "gail:atk-bridge")
from dogtail import config as _dogtail_config  # noqa: E402

_dogtail_config.config.logDebugToFile = False
_dogtail_config.config.logDebugToStdOut = False
_dogtail_config.config.searchShowingOnly = True
from dogtail import tree  # noqa: E402
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

ZVHOST = os.environ["ZVHOST"]
TIMEOUT = float(os.environ.get("ZV_E2E_TIMEOUT", "20"))


class Failure(AssertionError):
    pass


def wait_until(condition, what, timeout=TIMEOUT):
    """Polls condition() until it answers something true, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            answer = condition()
        except Exception:  # nodes come and go while a window builds itself
            answer = None
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise Failure("waited %.0f s for %s" % (timeout, what))
        time.sleep(0.05)


class Zvhost:
    """One zvhost program of the session, started with its arguments."""

    def __init__(self, *arguments, env=None):
        self.folder = tempfile.mkdtemp(prefix="zvhost-run-")
        self._out = open(os.path.join(self.folder, "out"), "w+")
        self._err = open(os.path.join(self.folder, "err"), "w+")
        environment = dict(os.environ)
        environment.update(env or {})
        self.process = subprocess.Popen([ZVHOST, *arguments], stdin=subprocess.DEVNULL, stdout=self._out,
                                        stderr=self._err, env=environment)
        self._application = None

    def application(self):
        """The program's node on the accessibility bus, once its first window shows."""
        if self._application is None:
            def find():
                if self.process.poll() is not None:
                    raise Failure("zvhost ended with %d before it showed a window: %s" % (self.process.returncode, self.err()))
                for application in tree.root.applications():
                    if application.get_process_id() == self.process.pid and application.children:
                        return application
                return None
            self._application = wait_until(find, "zvhost's window on the accessibility bus")
        return self._application

    def window(self, name):
        """The top-level window or dialog whose title is name."""
        return wait_until(lambda: self.application().child(name=name, recursive=False, retry=False),
                          "the window \"%s\"" % name)

    def wait(self, timeout=TIMEOUT):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("zvhost did not end within %.0f s" % timeout)

    def out(self):
        self._out.seek(0)
        return self._out.read()

    def err(self):
        self._err.seek(0)
        return self._err.read()

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self._out.close()
        self._err.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def find(parent, role, name, timeout=TIMEOUT):
    """The first showing node below parent with that role and accessible name."""
    return wait_until(lambda: parent.child(name=name, roleName=role, retry=False),
                      "a %s named \"%s\" below %s" % (role, name, describe(parent)), timeout)


def describe(node):
    return "[%s \"%s\"]" % (node.roleName, node.name)


def outline(node, depth=0, limit=12):
    """The tree below node as text, one node a line, for a failure's message."""
    try:
        place = "%s %s" % (tuple(node.position), tuple(node.size))
    except NotImplementedError:  # a node without a place on the screen, as a table's column header
        place = "(no place)"
    lines = ["%s%s %s" % ("  " * depth, describe(node), place)]
    if depth < limit:
        for child in node.children:
            lines.append(outline(child, depth + 1, limit))
    return "\n".join(lines)


class FocusEvents:
    """Hears, while open, the nodes that take the focus, as a screen reader does: the names in
    the order the bus announced them."""

    _KIND = "object:state-changed:focused"

    def __enter__(self):
        self._names = []
        pyatspi.Registry.registerEventListener(self._heard, self._KIND)
        return self

    def __exit__(self, *exception):
        pyatspi.Registry.deregisterEventListener(self._heard, self._KIND)
        return False

    def _heard(self, event):
        if event.detail1:
            self._names.append(event.source.name)

    def names(self):
        # The bus's events arrive through the main context, which nothing else runs here.
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return list(self._names)


def press(node):
    """The node's own press action, as a screen reader gives it."""
    if not node.doActionNamed("Press"):
        raise Failure("%s could not be pressed" % describe(node))


def _xdotool(*arguments):
    subprocess.run(["xdotool", *[str(a) for a in arguments]], check=True)


def _pointer():
    shell = subprocess.run(["xdotool", "getmouselocation", "--shell"], check=True, capture_output=True, text=True).stdout
    values = dict(line.split("=", 1) for line in shell.split())
    return int(values["X"]), int(values["Y"])


def _move_to(x, y):
    # xdotool's --sync waits for the pointer to move, which it never does if it is there already.
    if _pointer() != (x, y):
        _xdotool("mousemove", "--sync", x, y)


def point_of(node, at=None):
    """A screen point of the node: its centre, or `at` pixels from its top-left corner."""
    x, y = node.position
    width, height = node.size
    if width <= 0 or height <= 0:
        raise Failure("%s is not on the screen" % describe(node))
    dx, dy = at if at is not None else (width // 2, height // 2)
    return x + dx, y + dy


def click(node, at=None, button=1, repeat=1):
    """A real mouse click on the node, at its centre or at `at` inside it."""
    x, y = point_of(node, at)
    _move_to(x, y)
    _xdotool("click", "--repeat", repeat, "--delay", 80, button)


def double_click(node, at=None):
    click(node, at, repeat=2)


def drag(node, start, end):
    """Presses the left button at start inside the node, moves to end and lets go."""
    x0, y0 = point_of(node, start)
    x1, y1 = point_of(node, end)
    _move_to(x0, y0)
    _xdotool("mousedown", 1)
    _move_to((x0 + x1) // 2, (y0 + y1) // 2)
    _move_to(x1, y1)
    _xdotool("mouseup", 1)


def key(*keys):
    """Real key presses, in xdotool's names: "ctrl+s", "Return", "Escape", "Tab"."""
    _xdotool("key", "--delay", 50, *keys)


def type_text(text):
    _xdotool("type", "--delay", 30, text)


def replace_text(node, text):
    """Gives a text field the text, as a person does: click into it, select all, type."""
    click(node)
    key("ctrl+a")
    type_text(text)
    wait_until(lambda: node.text == text, "%s to read \"%s\"" % (describe(node), text))


def desktop_opener(folder, notes, exit_code=0):
    """A stand-in for the desktop's opener (xdg-open) in FOLDER/bin: it appends the path or
    address it is given, a line each, to the file notes and exits with exit_code. Answers the
    environment of a zvhost that finds it first on the search path."""
    bin_folder = os.path.join(folder, "bin")
    os.mkdir(bin_folder)
    opener = os.path.join(bin_folder, "xdg-open")
    with open(opener, "w") as file:
        file.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\nexit %d\n' % (notes, exit_code))
    os.chmod(opener, stat.S_IRWXU)
    return {"PATH": bin_folder + os.pathsep + os.environ["PATH"]}


def copy_demo_site(folder):
    """A copy of the demo site that a test may change; answers its site file."""
    target = os.path.join(folder, "demo")
    shutil.copytree(os.environ["ZV_DEMO_SOURCE"], target)
    return os.path.join(target, "site.json")


def read_json(path):
    with open(path, encoding="utf-8") as file:
        return json.load(file)


def write_site_structure(folder):
    """The site structure of the one-page site of publish_one_page: the page "Home" at
    ./index.html, with the bookmark "top". Answers its path, FOLDER/site.xml."""
    path = os.path.join(folder, "site.xml")
    with open(path, "w", encoding="utf-8") as file:
        file.write('<site><page name="Home" url="./index.html"><bookmark name="top"/></page></site>\n')
    return path


def publish_one_page(folder, plugin, record, rect=(40, 40, 64, 400), object_id="menu"):
    """Publishes a site of one page, index.html, holding one object of the plug-in with the
    record, into FOLDER/published; answers that folder. A plug-in given by its path is used
    from its own folder, since a site names plug-ins of the plug-in folder only."""
    plugins = []
    if os.sep in plugin:
        plugins = ["--plugins", os.path.dirname(plugin)]
        plugin = os.path.basename(plugin)
    write_site_structure(folder)
    left, top, width, height = rect
    site = {"siteStructure": "site.xml", "pages": [{"file": "index.html", "title": "Home", "objects": [
        {"plugin": plugin, "id": object_id, "record": record,
         "rect": {"left": left, "top": top, "width": width, "height": height}}]}]}
    site_file = os.path.join(folder, "site.json")
    with open(site_file, "w", encoding="utf-8") as file:
        json.dump(site, file)
    published = os.path.join(folder, "published")
    subprocess.run([ZVHOST, *plugins, "publish", site_file, published], check=True, capture_output=True)
    return published


def evaluate_in_chromium(published, page, expression):
    """The JSON value of a JavaScript expression evaluated in a published page in Chromium
    (tests/e2e/EvaluateInPage.mjs); skips the test when there is no chromium."""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "EvaluateInPage.mjs")
    result = subprocess.run(["node", script, published, page, expression], capture_output=True, text=True)
    if result.returncode == 77:
        raise unittest.SkipTest(result.stdout.strip())
    if result.returncode != 0:
        raise Failure("Chromium could not evaluate %s on %s: %s%s" % (expression, page, result.stdout, result.stderr))
    return json.loads(result.stdout)
