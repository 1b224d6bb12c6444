"""The running powers: up to three icons at the top centre, each with its seconds left."""

from .kit import ROUND, SUN, TOP, CENTRE, anchor_at

TEMPLATE = "OneSplPowerTimeCanvas"


def _icon(k, name, x):
    # The game sets the power's own picture, drawn untinted.
    return k.image(name, ROUND, CENTRE, (x, 0), (34, 34), "#FFFFFF",
                   children=[k.text("Time", "0", CENTRE, (0, -22), (34, 14), 11, SUN)])


def build(k):
    icons = [_icon(k, "OneSplPowerIcon", -42), _icon(k, "TwoSplPowerIcon", 0), _icon(k, "ThreeSplPowerIcon", 42)]
    # The row hangs from the header's bottom as the game measures it for the fly-ins (a point that follows the
    # screen's height), so a picked power lands on its icon on every screen shape.
    return k.canvas(TEMPLATE, 11, [k.group("ParentObj", icons, anchor_at(TOP, (0, -42)), (0, -19), (140, 50))])
