"""The menu: the character carousel in the middle (kept clear of buttons), the arrows, the buy or select
button with the price, the counters, and the leaderboard chooser and about tab over it."""

from .kit import (ALARM, BOTTOM, CENTRE, CREAM, DIM, GO, LEFT, NAVY, RIGHT, SKY, SUN, TOP, TOP_LEFT, TOP_RIGHT,
                  icon, popup_clips)

TEMPLATE = "MenuScreenCanvas"
S = "MenuScreenManager"

CREDITS = ("Rookrun\n\nGame design, code, art and sound:\nthe Rookrun team\n\nFonts: DejaVu and Noto CJK\n"
           "Music played with the FluidR3 General MIDI sound font\n\nThanks for playing!")


def build(k):
    c = lambda m, arg=None: k.call(S, m, arg=arg)  # noqa: E731
    top = [k.icon_button("MenuHomeBtn", icon("home"), TOP_LEFT, (24, -24), 36, ALARM, [c("HS_Menubackbtnevent", 1)]),
           k.counter("LifeImgBtn", icon("life"), "0", TOP_LEFT, (96, -24), 76, calls=[c("HS_LifeAdd")]),
           k.counter("KeyImgBtn", icon("key"), "0", TOP_RIGHT, (-140, -24), 76, calls=[c("HS_KeyAdd")]),
           k.counter("CoinImgBtn", icon("coin"), "0", TOP_RIGHT, (-50, -24), 92, calls=[c("HS_CoinAdd")])]
    carousel = [k.icon_button("MoveLeft", icon("back"), LEFT, (22, 40), 36, SKY, [c("HS_CharLeftBtn")]),
                k.icon_button("MoveRight", icon("next"), RIGHT, (-22, 40), 36, SKY, [c("HS_CharRightBtn")])]
    buy = k.button("BuyBut", BOTTOM, (0, 120), (200, 60), None, GO, [c("HS_BuyCharacter")], children=[
        k.text("Description", "", TOP, (0, 14), (220, 20), 15, SUN),
        k.image("Icon", icon("coin"), CENTRE, (-46, 2), (24, 24), aspect=True),
        k.text("Price", "", CENTRE, (12, 2), (120, 30), 22)])
    bottom = [k.button("Shop", BOTTOM, (-110, 40), (84, 44), "Shop", ALARM, [c("HS_ShopBtn")], points=14),
              k.button("FreeLives", BOTTOM, (0, 40), (84, 44), "Free", GO, [c("HS_FreeLives")], points=14),
              k.icon_button("Settings", icon("settings"), BOTTOM, (88, 40), 40, NAVY, [c("HS_SettingsBtn")]),
              k.icon_button("LeaderBoard", icon("star"), BOTTOM, (132, 40), 36, SKY, [c("HS_LeaderBoard")]),
              k.icon_button("About", icon("play"), BOTTOM, (132, 84), 32, NAVY, [c("HS_About")]),
              k.icon_button("AllShare", icon("share"), BOTTOM, (-140, 84), 32, SKY, [c("HS_AllShare")])]
    chooser = k.group("LeaderBoardBG", [
        k.node("LeaderBoardTint", [k.rect(stretch=(0, 0, 1, 1), size=(0, 0)),
                                   {"type": "Image", "color": DIM, "raycast": True}], (), active=False),
        k.panel("LeaderboardAnimObj", CENTRE, (0, 0), (240, 200), CREAM, active=False, extra=[popup_clips()],
                children=[k.title("Title", "Leaderboards", TOP, (0, -28), (200, 36), 22, NAVY),
                          k.button("FBLeaderboard", CENTRE, (0, 10), (180, 44), "Friends", SKY,
                                   [c("HS_FBLeaderboardBtn")]),
                          k.button("GoogleLeaderBoard", CENTRE, (0, -46), (180, 44), "World", GO,
                                   [c("HS_GoogleLeaderBoard")]),
                          k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM,
                                        [c("HS_LeaderBoardClose", 1)])])], stretch=(0, 0, 1, 1), size=(0, 0))
    credits = k.text("Content", CREDITS, TOP, (0, 0), (230, 420), 14, CREAM, best_fit=False)
    about = k.group("AboutTab", [k.backdrop("Tint", DIM), k.panel("BG", CENTRE, (0, 0), (270, 400), NAVY,
                                                                  extra=[popup_clips()], children=[
        k.group("Scroll View", [k.group("Viewport", [credits], stretch=(0, 0, 1, 1), size=(0, 0),
                                        extra=[{"type": "Mask", "showGraphic": False},
                                               {"type": "Image", "color": "#FFFFFF01"}])],
                CENTRE, (0, -10), (240, 330)),
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM, [c("HS_CloseAbout", 1)])])],
        stretch=(0, 0, 1, 1), size=(0, 0), active=False)
    privacy = k.panel("PrivacyWebView", CENTRE, (0, 0), (280, 400), CREAM, active=False, children=[
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM, [c("HS_PrivacyClose")])])
    return k.canvas(TEMPLATE, 20, top + carousel + [buy] + bottom +
                    [chooser, about, privacy], [k.behaviour(S), k.behaviour("KRX_CollectionAnim")])
