"""The toast: a short message near the bottom that fades out by itself."""

from .kit import BOTTOM, CENTRE, NAVY, PILL

TEMPLATE = "ToastCanvas"


def build(k):
    bg = k.image("ToastBg", PILL, BOTTOM, (0, 110), (260, 44), NAVY + "E8", sliced=True,
                 children=[k.text("Tst_Txt", "", CENTRE, (0, 0), (240, 36), 14)])
    return k.canvas(TEMPLATE, 60, [bg], [k.behaviour("ToastScript")])
