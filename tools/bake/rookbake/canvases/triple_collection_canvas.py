"""A three-kind collection mission's counters, each with its tick once the target is reached."""

from .kit import GO, NAVY, PILL, TOP, icon, anchor_at

TEMPLATE = "TripleCollectionCanvas"

# The counters hang below the row of running powers, which stands where the powers' fly-ins end: just under
# the header, at a point that follows the screen's height.
ROW = anchor_at(TOP, (0, -108))


def _slot(k, n, x):
    return [k.image(f"TC{n}_bg", PILL, ROW, (x, 0), (78, 30), NAVY + "D0", sliced=True),
            k.image(f"TC{n}_img", None, ROW, (x - 27, 0), (24, 24), aspect=True),
            k.text(f"TC{n}_txt", "0/0", ROW, (x + 11, 0), (50, 20), 14),
            k.image(f"TC{n}_Tick", icon("tick"), ROW, (x + 35, 12), (16, 16), GO, enabled=False)]


def build(k):
    # 244 units in all, centred: the run's pause button stands at the top left, at the same height, and takes
    # the first 36 units; the first counter starts just right of it.
    return k.canvas(TEMPLATE, 10, _slot(k, 1, -83) + _slot(k, 2, 0) + _slot(k, 3, 83))
