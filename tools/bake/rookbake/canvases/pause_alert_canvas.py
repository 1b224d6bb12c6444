"""The pause popup: resume, boosts and quit, with the quit confirmation inside the panel."""

from .kit import ALARM, CENTRE, CREAM, DIM, GO, NAVY, SKY, TOP, popup_clips

TEMPLATE = "PauseAlertCanvas"
S = "PauseAlertScript"


def build(k):
    c = lambda m, arg=None: k.call(S, m, arg=arg)  # noqa: E731
    # It covers the three buttons whole, so none shows through while the player decides.
    confirm = k.panel("ConfirmQuit", CENTRE, (0, -14), (250, 232), CREAM, active=False, extra=[popup_clips()],
                      children=[k.caption(k.text("QuitTitle", "Are you sure?", TOP, (0, -50), (220, 60), 20, NAVY,
                                                 outline=None), "AreYouSure"),
                                k.button("QuitOk", CENTRE, (-60, -40), (100, 44), None, ALARM, [c("QuitOk")],
                                         children=[k.text("OkTxt", "OK", CENTRE, (0, 2), (90, 30), 17)]),
                                k.button("QuitCancel", CENTRE, (60, -40), (100, 44), None, GO, [c("QuitCancel", 1)],
                                         children=[k.text("CancelTxt", "Cancel", CENTRE, (0, 2), (90, 30), 17)])])
    bg = k.panel("PauseBg", CENTRE, (0, 0), (260, 300), CREAM, children=[
        k.text("PauseTitleTxt", "Paused", TOP, (0, -34), (220, 40), 28, NAVY, outline=None),
        k.button("Resume", CENTRE, (0, 40), (190, 52), None, GO, [c("Resume", 1)],
                 children=[k.text("ResumeTxt", "Resume", CENTRE, (0, 2), (170, 34), 22)]),
        k.button("Boost", CENTRE, (0, -22), (190, 46), None, SKY, [c("Boost")],
                 children=[k.text("BoostTxt", "Boost", CENTRE, (0, 2), (170, 30), 18)]),
        k.button("Quit", CENTRE, (0, -80), (190, 46), None, ALARM, [c("Quit")],
                 children=[k.text("QuitTxt", "Quit", CENTRE, (0, 2), (170, 30), 18)]),
        confirm])
    return k.canvas(TEMPLATE, 40, [k.backdrop("Tint", DIM), k.group("ParentObj", [bg], extra=[popup_clips()])],
                    [k.behaviour(S)])
