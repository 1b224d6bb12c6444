"""The mission briefing: one of six panels says what to do (catch, find the word, bring back, collect one,
two or three kinds); a tap anywhere goes on."""

from . import pictures
from .kit import BODY, BOTTOM, CENTRE, CREAM, NAVY, SKY, SUN, TOP, icon, popup_clips

TEMPLATE = "MissionInfoCanvas"
S = "MissionInfoScript"


def _panel(k, name, children):
    return k.group(name, children, stretch=(0, 0, 1, 1), size=(0, 0), active=False)


def _collect(k, name, n):
    xs = {1: [0], 2: [-50, 50], 3: [-80, 0, 80]}[n]
    kids = [k.text("CollectBelow", "Collect", TOP, (0, -62), (240, 50), 16, NAVY, BODY, None)]
    for i, x in enumerate(xs, start=1):
        suffix = "" if n == 1 else str(i)
        kids += [k.image("CollectImg" + suffix, None, CENTRE, (x, 0), (50, 50), aspect=True),
                 k.text("NumObj" + suffix, "", CENTRE, (x, -40), (70, 24), 18, SKY)]
    return _panel(k, name, kids)


def build(k):
    panels = [
        _panel(k, "CatchRobber", [k.image("AI_Face", None, CENTRE, (0, 20), (80, 80), aspect=True),
                                  k.text("CatchTxt", "", CENTRE, (0, -50), (260, 50), 16, NAVY, BODY, None)]),
        _panel(k, "FindWord", [k.text("FindTheWord", "", CENTRE, (0, 30), (240, 40), 16, NAVY, BODY, None),
                               k.text("Word", "", CENTRE, (0, -20), (240, 44), 30, SUN)]),
        _panel(k, "BringBack", [k.image("BB_Img", None, CENTRE, (0, 20), (70, 70), aspect=True),
                                k.text("BringBackTxt", "", CENTRE, (0, -50), (240, 50), 16, NAVY, BODY, None)]),
        _collect(k, "SingleCollection", 1), _collect(k, "DoubleCollection", 2), _collect(k, "TripleCollection", 3)]
    # The panel takes no touches: a tap anywhere, on it too, reaches the continue button beneath.
    body = k.panel("MasterObj", CENTRE, (0, 20), (280, 260), CREAM, extra=[popup_clips()], raycast=False, children=[
        *panels, k.text("TapToContinue", "Tap to continue", BOTTOM, (0, 28), (200, 30), 18, NAVY,
                                               outline=None),
        k.image("HandTapMissionInfo", icon("hand"), BOTTOM, (104, 30), (36, 36), aspect=True)])
    tap = k.tap_area("TapArea", [k.call(S, "HS_TapToContinue")], colour="#0E1730A0")
    shown = k.behaviour(S, CollecttionImage=pictures.collection_items(), Ball_img=pictures.BALL,
                        Bottle_img=pictures.BOTTLE, Jump_img=pictures.JUMP, Slide_img=pictures.SLIDE)
    return k.canvas(TEMPLATE, 40, [tap, body], [shown])
