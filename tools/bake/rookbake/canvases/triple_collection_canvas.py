"""A three-kind collection mission's counters, each with its tick once the target is reached."""

from .kit import GO, NAVY, PILL, TOP, icon

TEMPLATE = "TripleCollectionCanvas"


def _slot(k, n, x):
    return [k.image(f"TC{n}_bg", PILL, TOP, (x, -62), (88, 30), NAVY + "D0", sliced=True),
            k.image(f"TC{n}_img", None, TOP, (x - 30, -62), (24, 24), aspect=True),
            k.text(f"TC{n}_txt", "0/0", TOP, (x + 12, -62), (52, 20), 14),
            k.image(f"TC{n}_Tick", icon("tick"), TOP, (x + 40, -50), (16, 16), GO, enabled=False)]


def build(k):
    # 280 units in all: a tall screen shows less than the 320 of the design width.
    return k.canvas(TEMPLATE, 10, _slot(k, 1, -96) + _slot(k, 2, 0) + _slot(k, 3, 96))
