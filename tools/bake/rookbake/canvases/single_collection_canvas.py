"""A collection mission's counter: the item and how many of the target are in hand."""

from .kit import NAVY, TOP, PILL

TEMPLATE = "SingleCollectionCanvas"


def build(k):
    return k.canvas(TEMPLATE, 10, [
        k.image("SC1_bg", PILL, TOP, (0, -62), (104, 30), NAVY + "D0", sliced=True),
        k.image("SC1_img", None, TOP, (-34, -62), (26, 26), aspect=True),
        k.text("SC1_txt", "0/0", TOP, (14, -62), (64, 20), 15)])
