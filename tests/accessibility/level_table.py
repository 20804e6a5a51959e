#!/usr/bin/env python3
"""Reads the editor's level view through AT-SPI as a screen reader does.

Listens for the events a screen reader hears, then starts the editor (the
command after --), finds its table named "Level", checks its 8 rows and 12
columns and how its cells are named, presses keys with xdotool and checks
that the focused cell follows the keyboard's cursor and that the focus and
a changed cell's new name are announced. Every wait ends after a bounded
time; the editor is ended either way. Exit status 0 when all holds.

    level_table.py --log FILE [--seconds N] -- EDITOR [ARGUMENT...]
"""

import argparse
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CELL_NAME = re.compile(r"^Row (\d+), Column (\d+): block type (\d+)( \(.+\))?$")


class Failure(Exception):
    pass


class Check:
    def __init__(self, seconds):
        self.pid = None
        self.started = time.monotonic()
        self.deadline = self.started + seconds
        self.heard = []

    def wait_for(self, what, predicate, seconds=10):
        """Runs the event loop until predicate() holds; fails after `seconds`
        or at the run's deadline, whichever comes first."""
        end = min(time.monotonic() + seconds, self.deadline)
        context = GLib.MainContext.default()
        while True:
            while context.pending():
                context.iteration(False)
            try:
                result = predicate()
            except GLib.Error:
                # The editor may still be building its windows.
                result = None
            if result:
                return result
            if time.monotonic() > end:
                raise Failure("timed out waiting for %s (%.1f s into the check; heard: %s)"
                              % (what, time.monotonic() - self.started, self.heard_text()))
            time.sleep(0.05)

    def xdotool(self, *arguments):
        try:
            subprocess.run(["xdotool", *arguments], check=True, timeout=10,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        except subprocess.TimeoutExpired as error:
            raise Failure("xdotool %s did not return" % " ".join(arguments)) from error
        except subprocess.CalledProcessError as error:
            raise Failure("xdotool %s failed: %s" % (" ".join(arguments),
                                                     error.stdout.decode(errors="replace")))

    def editor(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    @staticmethod
    def find_table(root):
        """The first table under root, depth first, bounded in how many
        objects it looks at."""
        stack = [root]
        looked = 0
        while stack and looked < 3000:
            node = stack.pop()
            looked += 1
            if node is None:
                continue
            if node.getRole() == pyatspi.ROLE_TABLE:
                return node
            stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))
        return None

    # Only noted here: asking the editor anything from inside the callback
    # could time out on a busy machine and lose the event.
    def heard_event(self, event):
        self.heard.append((event.type, event.detail1, event.source))

    def heard_text(self):
        texts = []
        for (event_type, detail, source) in self.heard:
            try:
                name = source.name
            except GLib.Error:
                name = "?"
            texts.append("%s %d %r" % (event_type, detail, name))
        return "; ".join(texts) or "nothing"

    def was_heard(self, kind, cell):
        """Whether an event of the kind came from the cell (the client
        library hands out one object per accessible)."""
        return any(event_type.startswith(kind) and source == cell
                   and (kind != "object:state-changed:focused" or detail)
                   for (event_type, detail, source) in self.heard)

    # What the editor says now, not what the client library kept.
    @staticmethod
    def focused(cell):
        cell.clear_cache()
        return cell.getState().contains(pyatspi.STATE_FOCUSED)

    @staticmethod
    def name(cell):
        cell.clear_cache()
        return cell.name

    def listen(self):
        # Generous limits on each call (milliseconds): a loaded machine may be
        # slow to answer, and every wait here is bounded anyway.
        pyatspi.setTimeout(10000, 20000)
        # Qt sends events only while someone listens, and asks who does as
        # its bridge starts: listening before the editor starts leaves no
        # moment in which it could miss the listener.
        pyatspi.Registry.registerEventListener(
            self.heard_event, "object:state-changed:focused",
            "object:property-change:accessible-name")

    def run(self, pid):
        self.pid = pid
        app = self.wait_for("the editor on the accessibility bus", self.editor, 20)
        level = self.wait_for("the level table", lambda: self.find_table(app), 20)
        if level.name != "Level":
            raise Failure("the table is named %r, not 'Level'" % level.name)
        table = level.queryTable()
        if (table.nRows, table.nColumns) != (8, 12):
            raise Failure("the table has %d rows and %d columns, not 8 and 12"
                          % (table.nRows, table.nColumns))
        for row, column in [(0, 0), (3, 5), (7, 11)]:
            cell = table.getAccessibleAt(row, column)
            match = CELL_NAME.match(cell.name)
            if not match or (int(match.group(1)), int(match.group(2))) != (row + 1, column + 1):
                raise Failure("cell (%d, %d) is named %r" % (row, column, cell.name))
            if cell.getRole() != pyatspi.ROLE_TABLE_CELL:
                raise Failure("cell (%d, %d) has the role %s" % (row, column, cell.getRoleName()))

        # The keyboard on the editor's window, the view's focus and cursor on
        # cell (1, 1) by a right click there, which picks a block and edits
        # nothing.
        windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)],
                                 stdout=subprocess.PIPE, timeout=10, check=False)
        window_ids = windows.stdout.split()
        if not window_ids:
            raise Failure("xdotool finds no window of the editor")
        self.xdotool("windowfocus", window_ids[0].decode())
        start = table.getAccessibleAt(1, 1)
        x, y, width, height = start.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "3")
        self.wait_for("cell (1, 1) to be focused", lambda: self.focused(start))

        for key, row, column in [("Right", 1, 2), ("Down", 2, 2), ("Left", 2, 1)]:
            del self.heard[:]
            self.xdotool("key", key)
            cell = table.getAccessibleAt(row, column)
            self.wait_for("cell (%d, %d) to be focused after %s" % (row, column, key),
                          lambda: self.focused(cell))
            others = [(r, c) for r in range(8) for c in range(12)
                      if (r, c) != (row, column) and self.focused(table.getAccessibleAt(r, c))]
            if others:
                raise Failure("after %s, cells %s are focused as well" % (key, others))
            self.wait_for("the focus on cell (%d, %d) to be announced" % (row, column),
                          lambda: self.was_heard("object:state-changed:focused", cell))

        # A block type by its key, painted with the space bar: the cell's new
        # name is announced.
        cell = table.getAccessibleAt(2, 1)
        held = int(CELL_NAME.match(self.name(cell)).group(3))
        chosen = (held + 1) % 16
        del self.heard[:]
        self.xdotool("key", "%x" % chosen, "space")
        expected = "Row 3, Column 2: block type %d" % chosen
        self.wait_for("cell (2, 1) to hold block type %d" % chosen,
                      lambda: re.match(re.escape(expected) + r"( \(.+\))?$", self.name(cell)))
        self.wait_for("the new name of cell (2, 1) to be announced",
                      lambda: self.was_heard("object:property-change:accessible-name", cell))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--log", required=True, help="where the editor's output goes")
    parser.add_argument("--seconds", type=float, default=45)
    parser.add_argument("editor", nargs="+", help="the editor's command line")
    arguments = parser.parse_args()
    check = Check(arguments.seconds)
    check.listen()
    with open(arguments.log, "wb") as log:
        editor = subprocess.Popen(arguments.editor, stdout=log, stderr=subprocess.STDOUT)
    try:
        check.run(editor.pid)
        if editor.poll() is not None:
            raise Failure("the editor ended during the check (exit %d)" % editor.returncode)
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        return 1
    finally:
        editor.terminate()
        try:
            editor.wait(timeout=10)
        except subprocess.TimeoutExpired:
            editor.kill()
            editor.wait()
    print("OK: the level view reads as a table of 8 by 12 cells, its focus following the keys")
    return 0


if __name__ == "__main__":
    sys.exit(main())
