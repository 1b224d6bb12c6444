"""The running powers: up to three icons at the top centre, each with its seconds left."""

from .kit import ROUND, SUN, TOP, CENTRE

TEMPLATE = "OneSplPowerTimeCanvas"


def _icon(k, name, x):
    # The game sets the power's own picture, drawn untinted.
    return k.image(name, ROUND, CENTRE, (x, 0), (34, 34), "#FFFFFF",
                   children=[k.text("Time", "0", CENTRE, (0, -22), (34, 14), 11, SUN)])


def build(k):
    icons = [_icon(k, "OneSplPowerIcon", -42), _icon(k, "TwoSplPowerIcon", 0), _icon(k, "ThreeSplPowerIcon", 42)]
    return k.canvas(TEMPLATE, 11, [k.group("ParentObj", icons, TOP, (0, -112), (140, 50))])
