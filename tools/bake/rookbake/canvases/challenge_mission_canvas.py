"""A challenge mission's HUD: the coins of the run and the challenge (kicks, throws, jumps, slides) counted."""

from .kit import NAVY, PILL, SUN, TOP, TOP_LEFT, icon

TEMPLATE = "ChallengeMissionCanvas"


def build(k):
    return k.canvas(TEMPLATE, 10, [
        k.image("CoinImage", icon("coin"), TOP_LEFT, (14, -56), (20, 20), aspect=True),
        k.image("TintImage", None, TOP_LEFT, (48, -56), (52, 18), NAVY + "A0"),
        k.text("CoinCount", "0", TOP_LEFT, (52, -56), (48, 16), 13, align="middleLeft"),
        k.image("ChallengeTag", PILL, TOP, (0, -62), (110, 32), NAVY + "D0", sliced=True),
        k.image("ChallengeImg", None, TOP, (-36, -62), (26, 26), aspect=True),
        k.text("ChallengeCount", "0/0", TOP, (14, -62), (66, 20), 15, SUN)])
