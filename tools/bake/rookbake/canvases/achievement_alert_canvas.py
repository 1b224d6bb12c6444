"""The achievement alert: a banner with the achievement's title and description and a close button."""

from .kit import ALARM, CENTRE, CREAM, DIM, NAVY, SUN, TOP, TOP_RIGHT, icon, popup_clips

TEMPLATE = "AchievementAlertCanvas"


def build(k):
    bg = k.panel("AchievementBg", CENTRE, (0, 0), (270, 150), CREAM, children=[
        k.image("Star", icon("star"), TOP, (0, -26), (40, 40), aspect=True),
        k.text("AchievementTitle", "", CENTRE, (0, 8), (240, 30), 20, SUN),
        k.body("A_Description", "", CENTRE, (0, -32), (240, 40), 13, NAVY),
        k.icon_button("CloseBtn", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM,
                      [k.call("AchievementAlertScript", "AchievementCloseBtn", target="", arg=1)])])
    return k.canvas(TEMPLATE, 50, [k.backdrop("Tint", DIM), k.group("ParentObj", [bg], extra=[popup_clips()])],
                    [k.behaviour("AchievementAlertScript")])
