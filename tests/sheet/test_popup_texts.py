#!/usr/bin/env python3
"""Two popups' texts as the scripted player draws them: the leaderboard's status line stands as far under
its tabs as the two rows of tabs stand apart, and the about panel's credits are in its window from the
moment it opens and all the way round their scroll.

    tests/sheet/test_popup_texts.py --driver build/rookrun-drive"""

import argparse
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_list_screens as lists  # noqa: E402  (its driver runs and layout reports)

LEADERBOARD = "LeaderBoardCanvasAlert"
ABOUT = "MenuScreenCanvas/AboutTab/BG/Scroll View/Viewport"
CREDITS_SHOWN = 60  # design units at least of the credits' window that their lines cover, of 250
ROUND_SAMPLES = 9  # looks, two seconds apart: more than one round of the credits' scroll


def box(w, unit, key="rect"):
    x, y, wd, ht = w[key]
    return x / unit, y / unit, wd / unit, ht / unit


class Leaderboard(unittest.TestCase):
    def test_the_status_line_keeps_clear_of_the_tabs_above_it(self):
        lines = lists.PLAYED + ["draw on", "press HomeScreenCanvas/LeaderBoard", "wait 1",
                                "press HomeScreenCanvas/LeaderBoardAnimObj/FBLeaderboard", "wait 1", "layout"]
        for size, language in (("640x960", "Portuguese"), ("720x1600", "French"), ("320x480", "German")):
            report = lists.widgets(lists.layouts(size, language, lines)[0])
            status, unit = report[f"{LEADERBOARD}/ConnectionFailedTxt"]
            modes = box(report[f"{LEADERBOARD}/ChaseSetUp/Chase"][0], unit)
            tabs = box(report[f"{LEADERBOARD}/ChaseSetUp/ChaseFbSetUp/Chs_FFriends"][0], unit)
            apart = tabs[1] - (modes[1] + modes[3])
            self.assertGreater(apart, 0, (size, language))
            ink = box(status, unit, "ink")
            self.assertGreaterEqual(ink[1] - (tabs[1] + tabs[3]), apart, (size, language, status["text"]))


class About(unittest.TestCase):
    def test_the_credits_fill_their_window_from_the_start_and_all_round(self):
        lines = lists.PLAYED + ["press HomeScreenCanvas/menu_Icon", "until mode 12", "wait 1", "draw on",
                                "press MenuScreenCanvas/About", "wait 0.5", "layout"]
        lines += ["wait 2", "layout"] * (ROUND_SAMPLES - 1)
        for size in ("640x960", "720x1600"):
            for i, report in enumerate(lists.layouts(size, "English", lines)):
                report = lists.widgets(report)
                texts = [(w, unit) for p, (w, unit) in report.items()
                         if p.startswith(ABOUT + "/Content") and w["kind"] == "text" and w["ink"][3] > 0]
                self.assertTrue(texts, (size, i))
                covered = 0
                for w, unit in texts:
                    ink, clip = box(w, unit, "ink"), box(w, unit, "clip")
                    covered += max(0, min(ink[1] + ink[3], clip[1] + clip[3]) - max(ink[1], clip[1]))
                self.assertGreaterEqual(covered, CREDITS_SHOWN, (size, f"{i * 2 + 0.5} s after opening"))


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--driver", default=lists.DRIVER)
    args, rest = ap.parse_known_args()
    lists.DRIVER = args.driver
    unittest.main(argv=[sys.argv[0]] + rest)
