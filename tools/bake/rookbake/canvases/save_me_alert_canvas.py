"""The save-me offer: a title that fills as time runs out, the key and video revives with the player's keys,
and the key packs when the keys do not suffice."""

from .kit import ALARM, BOTTOM, CENTRE, CREAM, DIM, GO, NAVY, PILL, SKY, TOP, TOP_RIGHT, icon, popup_clips

TEMPLATE = "SaveMeAlertCanvas"
S = "SaveMeScript"
# The heart before it fills: the life icon dimmed to a quiet slate, which still stands out on the cream panel.
SMILEY_BACK = NAVY + "59"


def build(k):
    # The first language's title is a bar that turns red as the time runs out, with its words over it; the
    # heart beside it fills over the same time, from a faint one.
    # The bar and the heart stand side by side, clear of the close button in the corner.
    words = k.caption(k.text("Label", "Save Me", CENTRE, (0, 0), (180, 40), 26), "SaveMe")
    title = [k.image("SaveMeGreen", PILL, TOP, (-12, -40), (190, 40), GO, sliced=True),
             k.image("SaveMeRed", None, TOP, (-12, -40), (170, 30), ALARM, fill=("horizontal", 0, 0),
                     children=[words]),
             k.image("SmileyBack", icon("life"), TOP, (104, -40), (28, 28), SMILEY_BACK),
             k.image("SmileyRed", icon("life"), TOP, (104, -40), (28, 28), fill=("vertical", 0, 0)),
             # The title in the other languages stands on the cream panel itself.
             k.group("SaveMeTxt", [k.text("Text", "Save me!", CENTRE, (0, 0), (190, 40), 26, NAVY, outline=None)],
                     TOP, (-12, -40), (190, 44))]
    key = lambda name, x: k.button(name, CENTRE, (x, -20), (110, 60), None, SKY,  # noqa: E731
                                   [k.call(S, "UseKey")], children=[
                                       k.text("Count", "1", CENTRE, (10, 2), (60, 30), 20),
                                       k.image("Key", icon("key"), CENTRE, (-30, 2), (30, 30), aspect=True)])
    # The offer panel itself: the title, the revives, the player's keys and the way out.
    offer = k.panel("SaveMeBG", CENTRE, (0, 0), (270, 240), CREAM, extra=[popup_clips()], children=[
        *title, key("UseKeyBtnOne", 0), key("UseKeyBtn", -62),
        k.button("WatchVideoBtn", CENTRE, (62, -20), (110, 60), None, GO, [k.call(S, "WatchVideo")],
                 children=[k.text("Text", "Video", CENTRE, (0, 2), (100, 48), 16)]),
        # The player's keys, under the revives.
        k.counter("CornerBtn", icon("key"), "0", BOTTOM, (0, 30), 70),
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM,
                      [k.call(S, "HS_surviveClosebtn", arg=1)])])
    packs = [k.button(str(n), CENTRE, (x, -20), (76, 70), None, SKY, [k.call(S, "HS_BuyKeys")], children=[
        k.image("Icon", icon("key"), TOP, (0, -20), (28, 28), aspect=True),
        k.text("BtnTxt", "", CENTRE, (0, -16), (70, 18), 13)]) for n, x in ((1, -86), (2, 0), (3, 86))]
    not_enough = k.panel("NotEnoughKeys", CENTRE, (0, 0), (280, 220), CREAM, active=False, children=[
        k.text("NotEnoughKeysTitle", "Not enough keys", TOP, (0, -30), (240, 34), 20, ALARM), *packs,
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM,
                      [k.call(S, "HS_CloseNotEnoughKeys", arg=1)])])
    parent = k.group("ParentObj", [offer, not_enough])
    return k.canvas(TEMPLATE, 40, [k.backdrop("Tint", DIM), parent], [k.behaviour(S)])
