# SPDX-License-Identifier: MIT
"""What a screen reader finds on the results page and in "Why This Day?", read through AT-SPI.

Run by results_accessibility_test.sh inside its own X server and D-Bus session, with the probe
program as the only argument. Each figure must be named by its caption and figure, be labelled by
its caption and carry a description; the bar must say the years lived in words; the sliders must
say the words of their scales; and ticking counters must announce nothing unless the user is on
them.
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


class Probe:
    def __init__(self, program):
        self.process = subprocess.Popen(
            [program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1
        )
        self.expect("ready")

    def expect(self, word):
        line = self.process.stdout.readline().strip()
        if line != word:
            raise SystemExit(f"probe said {line!r}, not {word!r}")

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        self.expect("done")

    def close(self):
        self.process.stdin.close()
        status = self.process.wait(timeout=20)
        check(status == 0, f"the probe ended with status {status}")


def find_application(pid, seconds=20):
    desktop = Atspi.get_desktop(0)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    raise SystemExit("the probe never appeared on the accessibility bus")


def walk(node, found):
    found.append(node)
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, found)
    return found


def labelled_by(node):
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            for i in range(relation.get_n_targets()):
                names.append(relation.get_target(i).get_name())
    return names


def by_name(nodes, name):
    matches = [n for n in nodes if n.get_name() == name]
    return matches[0] if len(matches) == 1 else None


def by_name_start(nodes, start, role):
    matches = [n for n in nodes if n.get_role() == role and n.get_name().startswith(start)]
    return matches[0] if len(matches) == 1 else None


def tree(app):
    return walk(app, [])


def wait_for(condition, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        GLib.MainContext.default().iteration(False)
        time.sleep(0.02)
    return condition()


def check_why_this_day(probe, app):
    """Every line of "Why This Day?" is read with its caption and can be reached by Tab."""
    probe.send("why")

    def window():
        for i in range(app.get_child_count()):
            child = app.get_child_at_index(i)
            if child is not None and child.get_name() == "Why This Day?":
                return child
        return None

    check(wait_for(lambda: window() is not None), "no window named 'Why This Day?'")
    if window() is None:
        return
    nodes = walk(window(), [])
    lines = [
        "Your estimated day of death: Thursday 10/13/2072",
        "Starting span for a man: 73 years, 3 months, 12 days",
        "Sleep: 0 hours a night (5 or fewer): 6 months less",
        "Added up: 73 years \u2212 3 months + 12 days",
        "Your life span: 72 years, 9 months, 12 days",
        "Personality: not answered \u2192 optimistic: Tuesday 10/13/2076, 1,461 days later",
        "Diet: check Daily Vitamins: Friday 1/13/2073, 92 days later",
    ]
    for name in lines:
        node = by_name(nodes, name)
        check(node is not None, f"'Why This Day?' has no single line named {name!r}")
        if node is not None:
            check(node.get_state_set().contains(Atspi.StateType.FOCUSABLE),
                  f"{name!r} cannot take the keyboard focus")
            check(node.get_description() != "", f"{name!r} has no description")
            caption = name.rsplit(": ", 1)[0]
            check(labelled_by(node) in ([caption], [caption + ":"]),
                  f"{name!r} is labelled by {labelled_by(node)}")
    never = [n for n in nodes if (n.get_name() or "").startswith("Never offered")]
    check(len(never) == 1 and never[0].get_state_set().contains(Atspi.StateType.FOCUSABLE),
          "the answers never offered are not said in one line the keyboard reaches")
    advice = "These are Morrowmark's own rules, not medical advice."
    check(by_name(nodes, advice) is not None, "the window does not say its rules are not advice")
    check(window().get_description() == advice, "the window's description is not the advice")


def check_life_in_weeks(probe, app):
    """The picture of weeks is read as an image, with its name and the figures in words."""
    probe.send("weeks")

    def window():
        for i in range(app.get_child_count()):
            child = app.get_child_at_index(i)
            if child is not None and child.get_name() == "Life in Weeks":
                return child
        return None

    check(wait_for(lambda: window() is not None), "no window named 'Life in Weeks'")
    if window() is None:
        return
    picture = by_name(walk(window(), []), "Your life in weeks")
    check(picture is not None, "'Life in Weeks' has no picture named 'Your life in weeks'")
    if picture is None:
        return
    check(picture.get_role() == Atspi.Role.IMAGE, f"the picture is read as {picture.get_role()}")
    check(picture.get_state_set().contains(Atspi.StateType.FOCUSABLE),
          "the picture cannot take the keyboard focus")
    figures = ("70 weeks lived, 3,727 weeks left. Time left: 71 years, 5 months and 5 days, or "
               "3,727 weeks and 2 days, or 26,091 days, or 626,184 hours. Extra weeks with "
               "the best change (Personality: not answered → optimistic): 1,461 days later")
    check(picture.get_description() == figures,
          f"the picture is described as {picture.get_description()!r}")


def check_how_sure(probe, app):
    """The spread of deaths is read as an image named for what it shows, described by the words
    the window writes above it, and the words themselves are a line the keyboard reaches."""
    probe.send("howsure")

    def window():
        for i in range(app.get_child_count()):
            child = app.get_child_at_index(i)
            if child is not None and child.get_name() == "How Sure Is This Day?":
                return child
        return None

    check(wait_for(lambda: window() is not None), "no window named 'How Sure Is This Day?'")
    if window() is None:
        return
    nodes = walk(window(), [])
    name = "How many of 100 are still alive, year by year"
    picture = by_name(nodes, name)
    check(picture is not None, f"'How Sure Is This Day?' has no picture named {name!r}")
    if picture is None:
        return
    check(picture.get_role() == Atspi.Role.IMAGE, f"the picture is read as {picture.get_role()}")
    words = "Of 100 men born on Saturday 01/01/2000 who are alive today, half die before "
    description = picture.get_description() or ""
    check(description.startswith(words) and "By Morrowmark's day, Thursday 10/13/2072, " in
          description, f"the picture is described as {description!r}")
    said = by_name(nodes, description)
    check(said is not None and said.get_state_set().contains(Atspi.StateType.FOCUSABLE),
          "the words are not one line the keyboard reaches")


def main():
    Atspi.init()
    probe = Probe(sys.argv[1])
    try:
        app = find_application(probe.process.pid)
        nodes = tree(app)

        # The worked example: born 01/01/2000, calculated on 5/8/2001, no answer changed. The
        # counters show their design text until their first tick.
        probe.send("tick 1")
        nodes = tree(app)
        figures = [
            ("Your estimated day of death:", "Thursday 10/13/2072"),
            ("Born", "Saturday 01/01/2000"),
            ("Died", "Thursday 10/13/2072"),
            ("Seconds you have left to live:", "2,254,262,399"),
            ("Heart beats you have had:", "53,244,001"),
            ("Heart beats you have left:", "2,817,827,999"),
            ("Breaths of air you have had:", "12,325,001"),
            ("Breaths of air you have left:", "652,274,999"),
        ]
        for caption, figure in figures:
            name = caption.rstrip(":") + ": " + figure
            node = by_name(nodes, name)
            check(node is not None, f"no single figure named {name!r}")
            if node is not None:
                check(labelled_by(node) == [caption], f"{name!r} is labelled by {labelled_by(node)}")
                check(node.get_description() != "", f"{name!r} has no description")
        today = by_name(nodes, "Today: Tuesday 5/8/2001")
        check(today is not None and today.get_description() != "", "today's date is not named")

        bar = by_name_start(nodes, "", Atspi.Role.PROGRESS_BAR)
        check(bar is not None, "no single progress bar")
        if bar is not None:
            check(bar.get_description() == "1 of 73 years lived",
                  f"the bar says {bar.get_description()!r}")
            check(labelled_by(bar) == ["Your personal timeline:"],
                  f"the bar is labelled by {labelled_by(bar)}")

        sliders = [n for n in nodes if n.get_role() == Atspi.Role.SLIDER]
        check(len(sliders) == 2, f"{len(sliders)} sliders")
        stress = [s for s in sliders if labelled_by(s) == ["How much stress do you have?"]]
        sleep = [s for s in sliders if labelled_by(s) and labelled_by(s)[0].startswith("On average")]
        check(len(stress) == 1 and len(sleep) == 1, "the sliders are not labelled by their questions")
        if len(stress) == 1 and len(sleep) == 1:
            for slider, value, words in [(stress[0], 0, "Low"), (stress[0], 5, "Medium"),
                                         (stress[0], 10, "High"),
                                         (stress[0], 3, "3, between Low and Medium"),
                                         (sleep[0], 1, "1 hour"), (sleep[0], 7, "7 hours")]:
                slider.set_current_value(value)
                check(wait_for(lambda: slider.get_description() == words),
                      f"at {value} a slider says {slider.get_description()!r}, not {words!r}")

        # Ticking: no word from any counter while the user is elsewhere, then only from the
        # counter the user moved to.
        heard = []

        def on_event(event):
            try:
                heard.append((event.type, event.source.get_name()))
            except GLib.Error:
                heard.append((event.type, "?"))

        listener = Atspi.EventListener.new(on_event)
        for kind in ("object:property-change:accessible-name",
                     "object:property-change:accessible-description",
                     "object:text-changed", "object:visible-data-changed"):
            listener.register(kind)

        def settle(mark):
            # Events from one program arrive in order: once the mark has arrived, every event
            # of the commands before it has arrived too.
            probe.send(f"mark {mark}")
            check(wait_for(lambda: any(name == mark for _, name in heard)),
                  f"the mark {mark!r} never arrived")

        def heard_from_ticks(count, mark):
            heard.clear()
            probe.send(f"tick {count}")
            settle(mark)
            return [(kind, name) for kind, name in heard if name != mark]

        from_ticks = heard_from_ticks(5, "after five ticks")
        check(from_ticks == [], f"five ticks announced {from_ticks[:6]}")

        probe.send("focus lblChange1b")
        settle("on a counter")
        from_ticks = heard_from_ticks(1, "after a tick on a counter")
        expected = ("object:property-change:accessible-name",
                    "Heart beats you have had: 53,244,007")
        check(from_ticks == [expected],
              f"a tick on the counter the user is on announced {from_ticks[:6]}")
        for kind in ("object:property-change:accessible-name",
                     "object:property-change:accessible-description",
                     "object:text-changed", "object:visible-data-changed"):
            listener.deregister(kind)

        check_why_this_day(probe, app)
        check_life_in_weeks(probe, app)
        check_how_sure(probe, app)
    finally:
        probe.close()

    if failures:
        print(f"{len(failures)} failures")
        return 1
    print("the results page reads as it should")
    return 0


if __name__ == "__main__":
    sys.exit(main())
