"""A two-kind collection mission's counters, each with its tick once the target is reached."""

from .kit import GO, NAVY, PILL, TOP, icon

TEMPLATE = "DoubleCollectionCanvas"


def _slot(k, n, x):
    return [k.image(f"DC{n}_bg", PILL, TOP, (x, -62), (100, 30), NAVY + "D0", sliced=True),
            k.image(f"DC{n}_img", None, TOP, (x - 32, -62), (26, 26), aspect=True),
            k.text(f"DC{n}_txt", "0/0", TOP, (x + 12, -62), (56, 20), 15),
            k.image(f"DC{n}_TickImg", icon("tick"), TOP, (x + 44, -50), (18, 18), GO, enabled=False)]


def build(k):
    return k.canvas(TEMPLATE, 10, _slot(k, 1, -56) + _slot(k, 2, 56))
