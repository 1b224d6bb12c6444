"""After a catch: the robber is caught, tap anywhere to chase the next one."""

from .kit import CENTRE, SUN

TEMPLATE = "ChaseTapToContinue"
S = "ChaseTapToContinue"


def _laid_out(k):
    tap = k.tap_area("TapArea", [k.call(S, "HS_TapToContinue")], colour="#0E173080")
    return k.canvas(TEMPLATE, 40, [tap, k.text("Caught", "Caught!", CENTRE, (0, 60), (280, 60), 44, SUN),
                                   k.text("TapToContinue", "Tap to continue", CENTRE, (0, -20), (260, 34), 20)],
                    [k.behaviour(S)])


def build(k):
    return k.captions(_laid_out(k), {'Caught': 'CaughtBanner'})
