"""A challenge mission's HUD: the coins of the run and the challenge (kicks, throws, jumps, slides) counted."""

from .kit import NAVY, PILL, SUN, TOP, TOP_LEFT, icon, anchor_at

TEMPLATE = "ChallengeMissionCanvas"

# The counters hang below the row of running powers, which stands where the powers' fly-ins end: just under
# the header, at a point that follows the screen's height.
ROW = anchor_at(TOP, (0, -108))


def build(k):
    return k.canvas(TEMPLATE, 10, [
        # The run's coins on a pill that the coin overlaps at its left end, as on every counter.
        k.image("TintImage", PILL, TOP_LEFT, (46, -56), (84, 24), NAVY + "C0", sliced=True),
        k.image("CoinImage", icon("coin"), TOP_LEFT, (14, -56), (20, 20), aspect=True),
        k.text("CoinCount", "0", TOP_LEFT, (58, -56), (56, 16), 13, align="middleLeft"),
        k.image("ChallengeTag", PILL, ROW, (0, 0), (110, 32), NAVY + "D0", sliced=True),
        k.image("ChallengeImg", None, ROW, (-36, 0), (26, 26), aspect=True),
        k.text("ChallengeCount", "0/0", ROW, (14, 0), (66, 20), 15, SUN)])
