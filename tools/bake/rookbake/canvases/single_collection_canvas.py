"""A collection mission's counter: the item and how many of the target are in hand."""

from .kit import NAVY, TOP, PILL, anchor_at

TEMPLATE = "SingleCollectionCanvas"

# The counters hang below the row of running powers, which stands where the powers' fly-ins end: just under
# the header, at a point that follows the screen's height.
ROW = anchor_at(TOP, (0, -108))


def build(k):
    return k.canvas(TEMPLATE, 10, [
        k.image("SC1_bg", PILL, ROW, (0, 0), (104, 30), NAVY + "D0", sliced=True),
        k.image("SC1_img", None, ROW, (-34, 0), (26, 26), aspect=True),
        k.text("SC1_txt", "0/0", ROW, (14, 0), (64, 20), 15)])
