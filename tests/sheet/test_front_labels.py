#!/usr/bin/env python3
"""Labels of the front screens as the scripted player draws them, on short and tall phones and in every
language: the home screen's mode and corner buttons keep their words clear of the rims, the daily play
button's gift stays off its label, and the language list marks the language in use by more than colour.

    tests/sheet/test_front_labels.py --driver build/rookrun-drive"""

import argparse
import concurrent.futures
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_list_screens as lists  # noqa: E402  (its driver runs and layout reports)
LANGUAGES = ["English", "Spanish", "Portuguese", "French", "German", "Japanese"]
SHAPES = ["320x480", "720x1280", "1080x1920"]
RIM_AIR = 10  # design units at least between a home button's edge and its label's letters
HOME_BUTTONS = ["ChaseBtn/ChaseText", "Missions/MissionText", "DailyChallengeBtn/DailyText", "Shop_Icon/Text", "menu_Icon/Text"]
DAILY_TAB = "DailyChallengeScreenCanvas/DailyChallengesScroll/Contents/0/Play"
LANGUAGE_LIST = "SettingsCanvas/LanguageTab/BG/LayoutGroup"

HOME = ["draw off", "home", "grant level 12", "home", "draw on", "wait 1", "layout",
        "press HomeScreenCanvas/DailyChallengeBtn", "until mode 22", "wait 1", "layout", "key back", "until mode 0",
        "press HomeScreenCanvas/Settings", "wait 1", "press SettingsCanvas/MasterObj/BG/LayoutGroup/Languages/Go",
        "wait 1", "layout"]


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return min(ax + aw, bx + bw) > max(ax, bx) and min(ay + ah, by + bh) > max(ay, by)


class FrontLabels(unittest.TestCase):
    def test_every_shape_and_language(self):
        cases = [(size, language) for size in SHAPES for language in LANGUAGES]
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            reports = pool.map(lambda case: [lists.widgets(r) for r in lists.layouts(*case, HOME)], cases)
        for (size, language), (home, daily, langs) in zip(cases, reports):
            with self.subTest(size=size, language=language):
                for path in HOME_BUTTONS:
                    label, unit = home["HomeScreenCanvas/" + path]
                    button = home["HomeScreenCanvas/" + path.split("/")[0]][0]["rect"]
                    left = (label["ink"][0] - button[0]) / unit
                    right = (button[0] + button[2] - label["ink"][0] - label["ink"][2]) / unit
                    self.assertGreaterEqual(min(left, right), RIM_AIR, label["text"])
                # The gift is a badge on the play button's corner, not a patch over its last letter.
                play = daily[DAILY_TAB + "/PlayText"][0]
                gift = daily[DAILY_TAB + "/PlayImg"][0]
                self.assertFalse(overlap(play["ink"], gift["rect"]), play["text"])
                # The language in use (the game's own at first start) carries the tick, and no other does.
                ticked = [p for p in langs if p.startswith(LANGUAGE_LIST + "/") and p.endswith("/Chosen")]
                self.assertEqual(ticked, [f"{LANGUAGE_LIST}/{LANGUAGES.index(language)}/Chosen"])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--driver", default=lists.DRIVER)
    args, rest = parser.parse_known_args()
    lists.DRIVER = args.driver
    unittest.main(argv=[sys.argv[0]] + rest)
