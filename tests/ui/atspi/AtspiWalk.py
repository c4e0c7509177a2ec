#!/usr/bin/python3
"""The window read over AT-SPI, as a screen reader reads it.

Started by run.sh inside a private session bus on a virtual display. Drives a lease deal
and both loan calculators with real key presses (xdotool) and checks, as tables:
- what each key press makes a screen reader say: the one control the focus moves to, the
  named page it moves into, the announcements (page titles, results), each at most once;
- every value label's figure read through the Text interface (and its description), empty
  rows read empty; the loan result fields' figures;
- roles (the window a frame, links), caption and field relations both ways;
- each page's children in the order they are seen on the screen.
Prints what a screen reader hears at each step.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

TIMEOUT = 60.0  # generous: a sanitizer build on a loaded machine is slow
SETTLE = 0.8  # quiet time after an action, to catch anything said twice

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def check(condition, message):
    if not condition:
        fail(message)
    return condition


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(predicate, seconds=TIMEOUT):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        result = predicate()
        if result:
            return result
    return predicate()


# --- The events a screen reader acts on -------------------------------------------------

events = []


def on_event(event):
    try:
        source = event.source
        role = source.getRole()
        name = source.name
    except Exception:  # an object gone by now
        return
    if event.type.startswith("object:state-changed:focused"):
        if event.detail1:
            events.append(("focus", role, name, source))
    elif event.type.startswith("object:state-changed:showing"):
        if event.detail1 and role == pyatspi.ROLE_NOTIFICATION:
            events.append(("announce", role, name, source))


for kind in ("object:state-changed:focused", "object:state-changed:showing"):
    pyatspi.Registry.registerEventListener(on_event, kind)


# --- The tree ---------------------------------------------------------------------------


def children(node):
    result = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            result.append(child)
    return result


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def targets(node, relation):
    found = []
    for r in node.getRelationSet():
        if r.getRelationType() == relation:
            found.extend(r.getTarget(i) for i in range(r.getNTargets()))
    return found


def find(root, role, name):
    for node in walk(root):
        if node.getRole() == role and node.name == name and showing(node):
            return node
    return None


def page_of(node):
    """The named panel (a wizard page) that holds the node, as a screen reader names it."""
    parent = node.parent
    while parent is not None and parent.getRole() not in (pyatspi.ROLE_FRAME,
                                                           pyatspi.ROLE_APPLICATION):
        if parent.getRole() == pyatspi.ROLE_PANEL and parent.name:
            return parent
        parent = parent.parent
    return None


def spoken(node):
    return "%s %s" % (node.name, node.getRoleName())


# --- Driving the window -------------------------------------------------------------------


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def act(keys=None, text=None):
    """Types `text`, then presses `keys`; returns the events they brought."""
    if text:
        xdotool("type", "--delay", "30", text)
        pump(0.2)
    del events[:]
    if keys:
        xdotool("key", keys)
    return events


def settle(expect_focus, expect_announce):
    """Waits for what the step should bring, then for quiet."""

    def arrived():
        focus_ok = expect_focus is None or any(e[0] == "focus" and e[2] == expect_focus
                                               for e in events)
        say_ok = expect_announce is None or any(e[0] == "announce" and e[2] == expect_announce
                                                for e in events)
        return focus_ok and say_ok

    wait_for(arrived)
    pump(SETTLE)
    return list(events)


transcript = []
last_page = [None]  # the page of the last focus: a screen reader names a page as it enters it


def step(label, keys, text=None, focus=None, page=None, announce=None):
    """One key press and what a screen reader must say for it (None: nothing of the kind)."""
    act(keys, text)
    seen = settle(focus, announce)
    focuses = [e for e in seen if e[0] == "focus"]
    said = [e[2] for e in seen if e[0] == "announce"]
    check(len(focuses) <= 1, "%s: %d focus events (%s), one at most"
          % (label, len(focuses), ", ".join(e[2] for e in focuses)))
    if focus is None:
        check(not focuses, "%s: focus moved to %s" % (label, [e[2] for e in focuses]))
    elif check(focuses and focuses[-1][2] == focus,
               "%s: focus on %s, not %s" % (label, [e[2] for e in focuses], focus)):
        holder = page_of(focuses[-1][3])
        check((holder.name if holder else None) == page,
              "%s: the focus lands in page %r, not %r"
              % (label, holder.name if holder else None, page))
    expected = [announce] if announce else []
    check(said == expected, "%s: announced %s, not %s" % (label, said, expected))
    heard = []
    if focuses:
        holder = page_of(focuses[-1][3])
        name = holder.name if holder is not None else None
        if name and name != last_page[0]:
            heard.append(name + " panel")
        last_page[0] = name
        heard.append(spoken(focuses[-1][3]))
    heard.extend("notification " + s for s in said)
    transcript.append((label, "; ".join(heard) if heard else "(nothing)"))


# --- Checks on the tree -------------------------------------------------------------------


def check_screen_order(root, where):
    """Every showing container's children read as seen: top to bottom, a line left to right."""
    for node in walk(root):
        if not showing(node) or node.getRole() in (pyatspi.ROLE_PAGE_TAB_LIST,
                                                   pyatspi.ROLE_TEXT,
                                                   pyatspi.ROLE_SCROLL_BAR):
            continue
        # An announcement is heard, not seen: it has no place on the screen.
        kids = [c for c in children(node)
                if showing(c) and c.getRole() != pyatspi.ROLE_NOTIFICATION]
        boxes = [(c, extents(c)) for c in kids if extents(c)[2] > 0 and extents(c)[3] > 0]
        for (a, (ax, ay, aw, ah)), (b, (bx, by, bw, bh)) in zip(boxes, boxes[1:]):
            b_middle = by + bh / 2
            same_line = ay <= b_middle <= ay + ah or by <= ay + ah / 2 <= by + bh
            above = by + bh <= ay
            check(not above and (not same_line or bx >= ax),
                  "%s: %r (%d,%d) is read before %r (%d,%d)"
                  % (where, a.name or a.getRoleName(), ax, ay, b.name or b.getRoleName(),
                     bx, by))


def check_relations(frame, where):
    """Each field is labelled by its caption, and that caption is a label for the field."""
    for node in walk(frame):
        if not showing(node) or node.getRole() != pyatspi.ROLE_TEXT:
            continue
        if not node.getState().contains(pyatspi.STATE_EDITABLE):
            continue
        labels = targets(node, pyatspi.RELATION_LABELLED_BY)
        if not check(len(labels) == 1, "%s: field %r has %d labels" % (where, node.name,
                                                                        len(labels))):
            continue
        check(node in targets(labels[0], pyatspi.RELATION_LABEL_FOR),
              "%s: caption %r is no label for field %r" % (where, labels[0].name, node.name))


def value_rows(frame):
    """Each value label of the results panel: (its name, its text, its description)."""
    rows = []
    for node in walk(frame):
        if node.getRole() == pyatspi.ROLE_LABEL and showing(node):
            captions = targets(node, pyatspi.RELATION_LABELLED_BY)
            if captions and captions[0].getRole() == pyatspi.ROLE_LABEL:
                rows.append((node.name, text_of(node), node.description))
    return rows


CAPTIONS = ["MSRP", "Capitalized Cost", "Cap Cost Reduction", "Lease Term (Months)",
            "Residual Value", "Money Factor", "Sales Taxes", "Depreciation Fee",
            "Finance (Lease) Fee", "Monthly Lease Payment"]


def check_values(frame, figures, where):
    rows = value_rows(frame)
    expected = [(c, f, f) for c, f in zip(CAPTIONS, figures)]
    check(rows == expected, "%s: value rows read\n  %s\nnot\n  %s" % (where, rows, expected))
    for caption, figure, _ in rows:
        transcript.append(("  row", "%s, %s" % (caption, figure or "(empty)")))


# --- The run --------------------------------------------------------------------------------


def main():
    program = sys.argv[1]
    env = dict(os.environ)
    log = open(os.path.join(os.environ["HOME"], "program.log"), "w")
    process = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        run(process)
    finally:
        process.kill()
        process.wait()
    if failures:
        with open(os.path.join(os.environ["HOME"], "program.log")) as f:
            print("Program output:\n" + f.read())
    return 1 if failures else 0


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == "Quorvex":
            frames = [c for c in children(app) if showing(c)]
            if frames:
                return app
    return None


def run(process):
    app = wait_for(application)
    if not check(app is not None, "the program never showed a window on the bus"):
        return
    frame = [c for c in children(app) if showing(c)][0]
    check(frame.getRole() == pyatspi.ROLE_FRAME,
          "the main window is a %s, not a frame" % frame.getRoleName())
    check(frame.name == "Quorvex version 1.000", "the main window is named %r" % frame.name)

    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class",
                             "quorvex"], capture_output=True, text=True,
                            check=True).stdout.split()[0]
    xdotool("windowfocus", "--sync", window)
    wait_for(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE))
    pump(1.0)

    check_values(frame, [""] * 10, "at start")
    check_screen_order(frame, "start page")
    check_relations(frame, "start page")

    # Lease deal: every step of the wizard by keyboard.
    step("Start", "space", focus="MSRP", page="Step 1: MSRP")
    check_screen_order(frame, "step 1")
    check_relations(frame, "step 1")
    step("Alt+N after 30000", "alt+n", text="30000", focus="Capitalized Cost",
         page="Step 2: Capitalized Cost")
    check_screen_order(frame, "step 2")
    step("Alt+N after 27000", "alt+n", text="27000", focus="Down payment",
         page="Step 3: Capitalized Cost Reduction")
    check_screen_order(frame, "step 3")
    check_relations(frame, "step 3")
    step("Tab after 2000", "Tab", text="2000", focus="Trade-in credit",
         page="Step 3: Capitalized Cost Reduction")
    step("Tab after 1000", "Tab", text="1000", focus="Rebates, etc",
         page="Step 3: Capitalized Cost Reduction")
    step("Alt+N after 500", "alt+n", text="500", focus="Lease Term",
         page="Step 4: Lease Term")
    check_screen_order(frame, "step 4")
    step("Alt+N after 36", "alt+n", text="36", focus="Residual Value",
         page="Step 5: Residual Value")
    check_screen_order(frame, "step 5")
    check_relations(frame, "step 5")
    step("Tab", "Tab", focus="Percent of MSRP", page="Step 5: Residual Value")
    step("Alt+N after 57", "alt+n", text="57", focus="Money Factor",
         page="Step 6: Money Factor")
    check_screen_order(frame, "step 6")
    check_relations(frame, "step 6")
    step("Tab", "Tab", focus="Interest Rate (%)", page="Step 6: Money Factor")
    # The focus stays on the button pressed: the new page is announced.
    step("Alt+N after 6", "alt+n", text="6", focus="Next", announce="Step 7: Sales Taxes")
    check_screen_order(frame, "step 7")
    step("Alt+N", "alt+n", focus="Calculate", announce="Step 8: Calculation")
    check_screen_order(frame, "step 8")
    step("Alt+C", "alt+c", announce="Monthly Lease Payment 279.28")
    check_values(frame, ["30,000.00", "27,000.00", "3,500.00", "36", "17,100.00", "0.002500",
                         "Not included", "177.78", "101.50", "279.28"], "after Calculate")
    step("Alt+C again", "alt+c", announce="Monthly Lease Payment 279.28")
    step("Alt+B", "alt+b", focus="Back", announce="Step 7: Sales Taxes")
    step("Alt+B", "alt+b", announce="Step 6: Money Factor")
    step("Alt+N", "alt+n", focus="Next", announce="Step 7: Sales Taxes")
    step("Alt+N", "alt+n", focus="Calculate", announce="Step 8: Calculation")
    step("Alt+R", "alt+r", focus="Start", announce="Lease Payment")
    check_values(frame, [""] * 10, "after Clear")

    # Buying: both calculators.
    step("Alt+U", "alt+u", focus="Buying advice")
    check_screen_order(frame, "Buying, Monthly Payment")
    check_relations(frame, "Buying, Monthly Payment")
    step("Tab", "Tab", focus="Monthly Payment")
    step("Tab", "Tab", focus="Price of Vehicle")
    step("Tab after 25000", "Tab", text="25000", focus="Down Payment")
    step("Tab after 5000", "Tab", text="5000", focus="Length of Loan (Years)")
    step("Tab after 5", "Tab", text="5", focus="Annual Interest Rate (%)")
    step("Alt+C after 6.5", "alt+c", text="6.5", focus="Calculate",
         announce="Monthly Payment 391.32, Total Cost 28,479.38")
    results = [(n.name, text_of(n)) for n in walk(frame) if showing(n)
               and n.getRole() == pyatspi.ROLE_TEXT and n.name in ("Monthly Payment",
                                                                    "Total Cost")]
    check(results == [("Monthly Payment", "391.32"), ("Total Cost", "28,479.38")],
          "loan results read %s" % results)
    step("Alt+A", "alt+a", focus="Monthly Payment that you can afford")
    check_screen_order(frame, "Buying, Affordable Vehicle")
    check_relations(frame, "Buying, Affordable Vehicle")
    step("Tab after 400", "Tab", text="400", focus="Length of Loan (years)")
    step("Tab after 4", "Tab", text="4", focus="Annual Interest Rate (%)")
    step("Tab after 7", "Tab", text="7", focus="Down Payment")
    step("Alt+C after 2000", "alt+c", text="2000", focus="Calculate",
         announce="The Price of the vehicle you can afford is 18,704.08")
    price = [text_of(n) for n in walk(frame) if showing(n) and n.getRole() == pyatspi.ROLE_TEXT
             and n.name == "The Price of the vehicle you can afford is"]
    check(price == ["18,704.08"], "affordable price reads %s" % price)

    # About: the links are links, in the order seen.
    step("Alt+O", "alt+o", focus="Mailto:quorvex@example.org")
    check_screen_order(frame, "About")
    links = [n.name for n in walk(frame) if showing(n) and n.getRole() == pyatspi.ROLE_LINK]
    check(len(links) == 12 and links[0] == "Mailto:quorvex@example.org",
          "About shows the links %s" % links)

    print("What a screen reader hears:")
    for label, heard in transcript:
        print("%-22s %s" % (label, heard))


if __name__ == "__main__":
    sys.exit(main())
