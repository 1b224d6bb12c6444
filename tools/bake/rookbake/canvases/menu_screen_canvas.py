"""The menu: the character carousel in a window in the middle (kept clear of buttons, the 3D models show
through it), the arrows beside it, the buy or select button with the title and price under it, the
counters along the top, shortcuts along the bottom, and the leaderboard chooser and about tab over it."""

from .kit import (ORDER_SCREEN, ALARM, BODY, BOTTOM, CENTRE, CREAM, DIM, GO, LEFT, NAVY, RIGHT, SKY, SUN, TOP, TOP_LEFT,
                  TOP_RIGHT, icon, popup_clips)

TEMPLATE = "MenuScreenCanvas"
S = "MenuScreenManager"

# The carousel's window, in units from the top of the screen, where the carousel's camera keeps the heroes
# on any shape: the centred hero stands between about 40 and 175 units from the top, his neighbours 82 units
# to either side.
WINDOW_TOP_PX = 34
WINDOW_BOTTOM_PX = 196

# Names only, so the credits read the same in every language.
CREDITS = ("Rookrun\n\n\u2605\n\nRookrun team\n\n\u2605\n\nDejaVu\nNoto CJK\n\n\u2605\n\nFluidR3 GM\n\n\u2605\n\n"
           "SDL \u00b7 OpenGL ES\nBullet \u00b7 OpenAL\nFreeType \u00b7 SQLite")


def _band(k, name, stretch, pivot, size, color=NAVY, raycast=True, pos=(0, 0)):
    return k.node(name, [k.rect(stretch=stretch, pos=pos, size=size, pivot=pivot),
                         {"type": "Image", "color": color + "FF", "raycast": raycast}])


def _line(k, name, top, height, color):
    """A coloured line across the whole screen, centred top units below its top edge."""
    return _band(k, name, (0, 1, 1, 1), CENTRE, (0, height), color, False, (0, -top))


def build(k):
    c = lambda m, arg=None: k.call(S, m, arg=arg)  # noqa: E731
    # Across the screen: above the window, and from its floor down to the bottom edge.
    backdrop = [_band(k, "BackdropTop", (0, 1, 1, 1), TOP, (0, WINDOW_TOP_PX)),
                _band(k, "BackdropBottom", (0, 0, 1, 1), BOTTOM, (0, -WINDOW_BOTTOM_PX)),
                _line(k, "WindowRim", WINDOW_TOP_PX, 4, SUN), _line(k, "Floor", WINDOW_BOTTOM_PX, 6, SKY)]
    top = [k.icon_button("MenuHomeBtn", icon("home"), TOP_LEFT, (22, -18), 32, ALARM, [c("HS_Menubackbtnevent", 1)]),
           k.counter("LifeImgBtn", icon("life"), "0", TOP_LEFT, (80, -18), 70, calls=[c("HS_LifeAdd")]),
           k.counter("KeyImgBtn", icon("key"), "0", TOP_RIGHT, (-132, -18), 70, calls=[c("HS_KeyAdd")]),
           k.counter("CoinImgBtn", icon("coin"), "0", TOP_RIGHT, (-48, -18), 92, calls=[c("HS_CoinAdd")])]
    # Beside the window, outside the drag area (x 30 to 270).
    carousel = [k.icon_button("MoveLeft", icon("back"), TOP_LEFT, (16, -122), 28, SKY, [c("HS_CharLeftBtn")]),
                k.icon_button("MoveRight", icon("next"), TOP_RIGHT, (-16, -122), 28, SKY, [c("HS_CharRightBtn")])]
    buy = k.button("BuyBut", TOP, (0, -300), (190, 58), None, GO, [c("HS_BuyCharacter")], children=[
        k.image("Icon", icon("coin"), CENTRE, (-50, 2), (26, 26), aspect=True),
        k.text("Price", "", CENTRE, (0, 0), (120, 32), 22),
        k.text("Description", "", TOP, (0, 30), (260, 26), 20, SUN)])
    bottom = [k.button("Shop", BOTTOM, (-74, 92), (112, 46), "Shop", ALARM, [c("HS_ShopBtn")], points=16),
              k.button("FreeLives", BOTTOM, (62, 92), (124, 46), "Free lives", GO, [c("HS_FreeLives")], points=16),
              k.icon_button("Settings", icon("settings"), BOTTOM, (-112, 34), 38, NAVY, [c("HS_SettingsBtn")]),
              k.icon_button("LeaderBoard", icon("star"), BOTTOM, (-56, 34), 38, SKY, [c("HS_LeaderBoard")]),
              k.icon_button("AllShare", icon("share"), BOTTOM, (0, 34), 38, SKY, [c("HS_AllShare")]),
              k.icon_button("About", icon("play"), BOTTOM, (56, 34), 38, NAVY, [c("HS_About")]),
              k.icon_button("Achievement", icon("star_empty"), BOTTOM, (112, 34), 38, NAVY, [c("HS_Achievement")])]
    chooser = k.group("LeaderBoardBG", [
        k.node("LeaderBoardTint", [k.rect(stretch=(0, 0, 1, 1), size=(0, 0)),
                                   {"type": "Image", "color": DIM, "raycast": True}], (), active=False),
        k.panel("LeaderboardAnimObj", CENTRE, (0, 0), (250, 210), CREAM, active=False, extra=[popup_clips()],
                children=[k.text("Title", "Leaderboards", TOP, (0, -30), (200, 34), 22, NAVY, outline=None),
                          k.button("FBLeaderboard", CENTRE, (0, 6), (190, 46), "Friends", SKY,
                                   [c("HS_FBLeaderboardBtn")]),
                          k.button("GoogleLeaderBoard", CENTRE, (0, -52), (190, 46), "World", GO,
                                   [c("HS_GoogleLeaderBoard")]),
                          k.icon_button("Close", icon("close"), TOP_RIGHT, (-10, -10), 30, ALARM,
                                        [c("HS_LeaderBoardClose", 1)])])], stretch=(0, 0, 1, 1), size=(0, 0))
    # The credits start at -470 and wrap from 325 back to -480: measured from a point 120 units above the
    # 350-unit window, they enter at its bottom edge at once and have left its top when they wrap.
    credits = k.text("Content", CREDITS, (0.5, 1 + 120 / 350), (0, -470), (230, 420), 15, CREAM, best_fit=False,
                     align="upperCenter")
    credits["components"][0]["pivot"] = [0.5, 1]
    about = k.group("AboutTab", [k.backdrop("Tint", DIM), k.panel("BG", CENTRE, (0, 0), (270, 400), NAVY,
                                                                  extra=[popup_clips()], children=[
        k.group("Scroll View", [k.group("Viewport", [credits], stretch=(0, 0, 1, 1), size=(0, 0),
                                        extra=[{"type": "Mask", "showGraphic": False},
                                               {"type": "Image", "color": "#FFFFFF01"}])],
                CENTRE, (0, 14), (244, 350)),
        k.body("Version", "", BOTTOM, (0, 20), (200, 18), 11, CREAM),
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-10, -10), 30, ALARM, [c("HS_CloseAbout", 1)])])],
        stretch=(0, 0, 1, 1), size=(0, 0), active=False)
    privacy = k.panel("PrivacyWebView", CENTRE, (0, 0), (280, 400), CREAM, active=False, children=[
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-10, -10), 30, ALARM, [c("HS_PrivacyClose")])])
    labels = {"ShopTxt": "Shop/Text", "FreeLivesTxt": "FreeLives/Text",
              "AboutVersionTxt": "AboutTab/BG/Version"}
    tree = k.canvas(TEMPLATE, ORDER_SCREEN, backdrop + top + carousel + [buy] + bottom + [chooser, about, privacy],
                    [k.behaviour(S, **labels), k.behaviour("KRX_CollectionAnim")])
    return k.captions(tree, {"LeaderBoardBG/LeaderboardAnimObj/Title": "Leaderboard",
                             "LeaderBoardBG/LeaderboardAnimObj/FBLeaderboard": "Friends",
                             "LeaderBoardBG/LeaderboardAnimObj/GoogleLeaderBoard": "World"})
