"""The banner that announces why a mission failed (time up, distance exceeded, out of energy)."""

from .kit import ALARM, CENTRE, popup_clips

TEMPLATE = "DistanceExceedCanvas"


def build(k):
    banner = k.panel("ParentObj", CENTRE, (0, 40), (290, 80), ALARM, extra=[popup_clips()], raycast=False,
                     children=[k.text("Content", "", CENTRE, (0, 0), (266, 60), 28)])
    return k.canvas(TEMPLATE, 40, [banner], [k.behaviour("DistanceExceededScript")])
