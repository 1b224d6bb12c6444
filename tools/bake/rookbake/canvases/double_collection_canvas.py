"""A two-kind collection mission's counters, each with its tick once the target is reached."""

from .kit import GO, NAVY, PILL, TOP, icon, anchor_at

TEMPLATE = "DoubleCollectionCanvas"

# The counters hang below the row of running powers, which stands where the powers' fly-ins end: just under
# the header, at a point that follows the screen's height.
ROW = anchor_at(TOP, (0, -108))


def _slot(k, n, x):
    return [k.image(f"DC{n}_bg", PILL, ROW, (x, 0), (100, 30), NAVY + "D0", sliced=True),
            k.image(f"DC{n}_img", None, ROW, (x - 32, 0), (26, 26), aspect=True),
            k.text(f"DC{n}_txt", "0/0", ROW, (x + 12, 0), (56, 20), 15),
            k.image(f"DC{n}_TickImg", icon("tick"), ROW, (x + 44, 12), (18, 18), GO, enabled=False)]


def build(k):
    return k.canvas(TEMPLATE, 10, _slot(k, 1, -56) + _slot(k, 2, 56))
