"""The tutorial's tap hint: a hand that the run HUD places over what to tap."""

from .kit import CENTRE, icon

TEMPLATE = "HandTapAnimation"


def build(k):
    return k.canvas(TEMPLATE, 12, [k.group("HandTapParent", [
        k.image("Hand", icon("hand"), CENTRE, (0, 0), (44, 44), aspect=True)], CENTRE, (0, -60), (60, 60))])
