"""The tutorial's tap hint: a hand that the run HUD places over what to tap."""

from .kit import CENTRE, icon

TEMPLATE = "HandTapAnimation"


def build(k):
    # The hand hangs below its anchor with the tap ring of its fingertip on the anchor itself.
    return k.canvas(TEMPLATE, 12, [k.group("HandTapParent", [
        k.image("Hand", icon("hand"), CENTRE, (0, 0), (44, 44), aspect=True)], CENTRE, (5, -20), (60, 60))])
