"""The toast: a short message that fades out by itself. It shows over the mission result, over the friends
and settings popups and over home, so it stands high, below the top counters, in the one band that no
button of those screens reaches on any phone shape: the result's Skip, Home and Next stand at the bottom,
the settings rows at the right and the popups' close buttons at their top corners. It is narrow enough to
pass between the settings popup's close button and the screen's left edge, and darker than the navy
result screens behind it."""

from .kit import CENTRE, INK, PILL, TOP

TEMPLATE = "ToastCanvas"


def build(k):
    bg = k.image("ToastBg", PILL, TOP, (0, -98), (212, 44), INK + "F0", sliced=True,
                 children=[k.text("Tst_Txt", "", CENTRE, (0, 0), (196, 36), 14)])
    return k.canvas(TEMPLATE, 60, [bg], [k.behaviour("ToastScript")])
