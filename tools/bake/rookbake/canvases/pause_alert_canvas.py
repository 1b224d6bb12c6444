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
    # Three choices of one size, their words alike: green says which one goes on.
    choice = lambda name, y, colour, call: k.button(  # noqa: E731
        name, CENTRE, (0, y), (200, 48), None, colour, [call],
        children=[k.text(name + "Txt", name, CENTRE, (0, 2), (180, 32), 20)])
    bg = k.panel("PauseBg", CENTRE, (0, 0), (260, 280), CREAM, children=[
        k.text("PauseTitleTxt", "Paused", TOP, (0, -36), (220, 40), 28, NAVY, outline=None),
        choice("Resume", 36, GO, c("Resume", 1)), choice("Boost", -22, SKY, c("Boost")),
        choice("Quit", -80, ALARM, c("Quit")), confirm])
    return k.canvas(TEMPLATE, 40, [k.backdrop("Tint", DIM), k.group("ParentObj", [bg], extra=[popup_clips()])],
                    [k.behaviour(S)])
