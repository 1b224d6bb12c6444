#!/usr/bin/env python3
"""The result screens' tab strips as the scripted player draws them, on a short and a tall phone and in every
language: whichever tab is marked, each tab's name keeps clear of its pill's rounded ends.

    tests/sheet/test_result_tabs.py --driver build/rookrun-drive"""

import argparse
import concurrent.futures
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_list_screens as lists  # noqa: E402  (its driver runs and layout reports)
LANGUAGES = ["English", "Spanish", "Portuguese", "French", "German", "Japanese"]
SHAPES = ["320x480", "1080x2400"]
PILL_AIR = 8  # design units at least between a tab's pill end and its name's letters


def marking_each(canvas, tabs):
    return [line for n in range(tabs) for line in (f"press {canvas}/Board/Tab{n}", "wait 1", "layout")]


# A chase lost at once, then a mission lost or won: each result screen with each of its tabs marked in turn.
CHASE = ["draw off", "home", "grant level 6", "home", "chase", "autopilot 600", "until mode 5 10", "draw on",
         *marking_each("ChaseEndCanvas", 3)]
MISSION = ["draw off", "home", "grant level 6", "home", "level 6", "autopilot 600",
           "until canvases MissionEndCanvas 30", "draw on", *marking_each("MissionEndCanvas", 2)]


class ResultTabs(unittest.TestCase):
    def test_each_tab_name_keeps_clear_of_its_pills_ends(self):
        cases = [(size, language, canvas, lines, tabs) for size in SHAPES for language in LANGUAGES
                 for canvas, lines, tabs in (("ChaseEndCanvas", CHASE, 3), ("MissionEndCanvas", MISSION, 2))]
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            reports = pool.map(lambda case: lists.layouts(case[0], case[1], case[3]), cases)
        for (size, language, canvas, _, tabs), marked in zip(cases, reports):
            self.assertEqual(len(marked), tabs, (size, language, canvas))
            for mark, report in enumerate(marked):
                drawn = next(c for c in report["canvases"] if c["name"] == canvas)
                unit = drawn["scale"]
                widgets = drawn["widgets"]
                pills = {w["path"]: w["rect"] for w in widgets if w["kind"] == "image"
                         and w["path"].startswith(f"{canvas}/Board/Tab") and w["path"].count("/") == 2}
                self.assertEqual(len(pills), tabs, (size, language, canvas))
                # The strip's own names and the marking highlight's, which stand over them.
                names = [w for w in widgets if w["kind"] == "text" and w["ink"][2] > 0 and
                         (w["path"].startswith(f"{canvas}/Board/Tab") or w["path"].startswith(f"{canvas}/LB_"))]
                self.assertGreaterEqual(len(names), tabs, (size, language, canvas))
                for name in names:
                    middle = name["rect"][0] + name["rect"][2] / 2
                    x, _, w, _ = next(r for r in pills.values() if r[0] <= middle <= r[0] + r[2])
                    ink = name["ink"]
                    with self.subTest(size=size, language=language, marked=mark, name=name["text"]):
                        self.assertGreaterEqual((ink[0] - x) / unit, PILL_AIR)
                        self.assertGreaterEqual((x + w - ink[0] - ink[2]) / unit, PILL_AIR)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--driver", default=lists.DRIVER)
    args, rest = parser.parse_known_args()
    lists.DRIVER = args.driver
    unittest.main(argv=[sys.argv[0]] + rest)
