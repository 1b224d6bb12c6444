"""A word mission's HUD: the hero's bar, the clock and seven docks holding the word's letters, grey until
collected; the four flying letters of the pickup fly-in."""

from .kit import BOTTOM_LEFT, CENTRE, NAVY, PILL, SUN, TOP, TOP_LEFT

TEMPLATE = "WordFindingCanvas"

DOCK = 30  # design units, one letter's dock


def build(k):
    docks = [k.image(f"WordDock{i}", PILL, CENTRE, ((i - 4) * (DOCK + 4), 0), (DOCK, DOCK), NAVY + "D0",
                     sliced=True) for i in range(1, 8)]
    words = [k.text(f"Word{i}", "", CENTRE, ((i - 4) * (DOCK + 4), 0), (DOCK - 4, DOCK - 4), 20, SUN)
             for i in range(1, 8)]
    letters = [k.text(f"Char_{i}", "", BOTTOM_LEFT, (0, 0), (30, 30), 22, SUN, active=False) for i in range(4)]
    return k.canvas(TEMPLATE, 10, [
        k.image("WF_Header", None, TOP, (0, -21), (320, 42), NAVY + "C0"),
        k.text("WF_NickName", "You", TOP_LEFT, (90, -9), (112, 14), 11, align="middleLeft"),
        *k.bar("WF_LifeBarHero", "WF_LifeBarHeroRed", TOP_LEFT, (90, -26)),
        k.text("WF_HeroLifePercent", "100%", TOP_LEFT, (90, -26), (60, 12), 10),
        k.text("WF_Heading", "Find the word", TOP, (60, -10), (110, 14), 11, SUN),
        k.text("WF_TimeCount", "00:00", TOP, (60, -28), (80, 18), 16),
        k.group("WordDocksGroup", docks + words, TOP, (0, -66), (7 * (DOCK + 4), DOCK + 4)),
        *letters])
