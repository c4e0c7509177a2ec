"""Walks the accessible tree of quorvex-offers over AT-SPI, tab by tab, and checks that what
a screen reader reads is there: every field named, every figure and table cell readable,
every chart described. Prints what it reads, as the log of the test."""

import subprocess
import sys
import time

import pyatspi

APP = "Quorvex Offers"  # the application name main() sets


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def find_app(timeout):
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for app in desktop:
            if app is not None and app.name == APP:
                return app
        time.sleep(0.2)
    fail("quorvex-offers did not show on the accessibility bus; there: %r"
         % [a.name for a in desktop if a is not None])


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # a node gone while walked
        return []


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        if child is not None:
            yield from walk(child, depth + 1)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def check_tab(app, tab_name, seen):
    problems = []
    for node, _ in walk(app):
        if not showing(node):
            continue
        role = node.getRole()
        name = node.name or ""
        if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and node.getState().contains(
            pyatspi.STATE_EDITABLE
        ):
            value = text_of(node)
            if not name:
                problems.append("an editable field with no name, holding %r" % value)
            line = "field %r = %r" % (name, value)
        elif role == pyatspi.ROLE_TABLE_CELL:
            value = name or text_of(node)
            if not value.strip():
                continue  # an empty cell of a table row that is not filled
            line = "cell %r" % value
        elif role == pyatspi.ROLE_TABLE:
            if not name:
                problems.append("a table with no name")
            line = "table %r, %d rows" % (name, node.queryTable().nRows)
        elif role in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX):
            if not name:
                problems.append("a %s with no name" % node.getRoleName())
            line = "%s %r" % (node.getRoleName(), name)
        elif node.description and role in (pyatspi.ROLE_FILLER, pyatspi.ROLE_UNKNOWN,
                                           pyatspi.ROLE_PANEL, pyatspi.ROLE_CHART,
                                           pyatspi.ROLE_IMAGE, pyatspi.ROLE_CANVAS):
            line = "%s %r: %r" % (node.getRoleName(), name, node.description)
        elif role == pyatspi.ROLE_LABEL and (name or text_of(node)):
            shown = text_of(node) or node.description
            line = "label %r" % name if shown in ("", name) else "label %r: %r" % (name, shown)
        else:
            continue
        if line not in seen:
            seen.add(line)
            print("  [%s] %s" % (tab_name, line))
    return problems


def figure_cells(app, table_name):
    for node, _ in walk(app):
        if node.getRole() == pyatspi.ROLE_TABLE and node.name == table_name:
            table = node.queryTable()
            cells = []
            for row in range(table.nRows):
                cell = table.getAccessibleAt(row, table.nColumns - 1)
                cells.append(cell.name or text_of(cell))
            return cells
    fail("no table named %r" % table_name)


def described(app, name):
    for node, _ in walk(app):
        if node.name == name:
            return node.description
    fail("nothing named %r" % name)


def main():
    offers, book = sys.argv[1], sys.argv[2]
    process = subprocess.Popen([offers, book])
    try:
        app = find_app(60)
        # The window's widgets reach the bus a little after the application does.
        end = time.monotonic() + 30
        tabs = []
        while time.monotonic() < end and not tabs:
            tabs = [n for n, _ in walk(app) if n.getRole() == pyatspi.ROLE_PAGE_TAB]
            time.sleep(0.2)
        if not tabs:
            fail("no tabs in the window")
        problems = []
        seen = set()
        for tab in tabs:
            action = tab.queryAction()
            action.doAction(0)
            time.sleep(0.5)
            problems += check_tab(app, tab.name, seen)
            if tab.name.replace("&", "").startswith("Offer"):
                cells = figure_cells(app, "Figures of the offer")
                if not cells or any(":" not in c or not any(ch.isdigit() for ch in c)
                                    for c in cells):
                    problems.append("a figure reads without its caption and value: %r" % cells)
            elif tab.name.replace("&", "").startswith("Compare"):
                cells = figure_cells(app, "Comparison of all offers")
                if len(cells) < 3 or not cells[0].startswith("Cheapest: cheapest"):
                    problems.append("the comparison does not read its cheapest first: %r" % cells)
            elif tab.name.replace("&", "").startswith("Lease or"):
                description = described(
                    app, "Chart of the cumulative cost of leasing and of buying")
                if not any(ch.isdigit() for ch in description):
                    problems.append("the lease-or-buy chart has no description with figures")
                verdict = [n.description for n, _ in walk(app) if n.name == "Lease or buy"]
                if not verdict or "cheaper" not in verdict[0] and "same" not in verdict[0]:
                    problems.append("the verdict does not read: %r" % verdict)
                cells = figure_cells(app, "Costs of leasing and buying")
                if not any(c.startswith("Break-even resale value: ") for c in cells):
                    problems.append("no break-even resale value read: %r" % cells)
        for problem in problems:
            print("PROBLEM: " + problem)
        if problems:
            sys.exit(1)
        print("PASS: %d things read" % len(seen))
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()


if __name__ == "__main__":
    main()
