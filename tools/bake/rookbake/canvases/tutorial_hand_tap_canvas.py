"""The tutorial's gesture hint: a hand for each swipe and for the tap, with a caption; one shows at a time."""

from .kit import CENTRE, SUN, icon

TEMPLATE = "TutorialHandTapCanvas"


def _hand(k, name, pos, rotation=0):
    h = k.image(name, icon("hand"), CENTRE, pos, (56, 56), aspect=True, active=False)
    if rotation:
        h["rotation"] = [0, 0, rotation]
    return h


def build(k):
    hands = [_hand(k, "Left", (-50, -40), 30), _hand(k, "Right", (50, -40), -30), _hand(k, "Jump", (0, -20)),
             _hand(k, "Slide", (0, -80), 180), _hand(k, "Tap", (0, -50))]
    return k.canvas(TEMPLATE, 12, hands + [k.text("AnimText", "", CENTRE, (0, 40), (280, 44), 26, SUN)],
                    [k.behaviour("TutorialHandTapScript")])
