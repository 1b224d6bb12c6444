"""A word mission's HUD: the hero's face and bar, the clock and seven docks holding the word's letters, grey until
collected; the four flying letters of the pickup fly-in."""

from .kit import BOTTOM_LEFT, CENTRE, NAVY, PILL, SUN, TOP_LEFT, TOP_RIGHT
from .chase_game_canvas import header_band

TEMPLATE = "WordFindingCanvas"

# The docks sit in the header's top right, where the found letters fly to. The level set-up scales the row
# up for short words and moves it sideways by a few units (its left end stays put), so the docks are laid
# out from a point 239 units from the left (0.746 of the width), hanging from the top edge.
DOCKS_ANCHOR = (0.746, 1.0)
DOCK_STEP = 16  # design units from one letter to the next, at the scale of a seven-letter word
FIRST_DOCK = -26.7  # the first dock's centre from the row's pivot
DOCK = (15, 18)


def _docks(k):
    xs = [FIRST_DOCK + DOCK_STEP * i for i in range(7)]
    docks = [k.image(f"WordDock{i + 1}", PILL, CENTRE, (x, 0), DOCK, NAVY + "D0", sliced=True)
             for i, x in enumerate(xs)]
    words = [k.text(f"Word{i + 1}", "", CENTRE, (x, 0), (DOCK[0] - 1, DOCK[1] - 2), 12, SUN)
             for i, x in enumerate(xs)]
    row = k.group("WordDocksGroup", docks + words, DOCKS_ANCHOR, (0, 0), (0, 28))
    row["components"][0]["pivot"] = [0.5, 1]
    return row


def build(k):
    letters = [k.text(f"Char_{i}", "", BOTTOM_LEFT, (0, 0), (30, 30), 22, SUN, active=False) for i in range(4)]
    return k.canvas(TEMPLATE, 10, [
        header_band(k, "WF_Header"),
        # The playing hero's face, as on the chase HUD; the game sets it.
        k.image("WF_HeroFace", None, TOP_LEFT, (17, -21), (30, 30)),
        k.text("WF_NickName", "You", TOP_LEFT, (90, -9), (112, 14), 11, align="middleLeft"),
        *k.bar("WF_LifeBarHero", "WF_LifeBarHeroRed", TOP_LEFT, (90, -26)),
        k.text("WF_HeroLifePercent", "100%", TOP_LEFT, (90, -26), (60, 12), 10),
        # The clock shares the second row with the bar, under the letters.
        k.text("WF_Heading", "Find the word", TOP_RIGHT, (-92, -34), (64, 12), 10, SUN, align="middleRight"),
        k.text("WF_TimeCount", "00:00", TOP_RIGHT, (-34, -34), (52, 14), 13),
        _docks(k),
        *letters])
