"""The menu: the character carousel in a window in the middle (kept clear of buttons, the 3D models show
through it), the arrows beside it, the buy or select button with the title and price under it, the
counters along the top, shortcuts along the bottom, and the leaderboard chooser and about tab over it."""

from .kit import (ORDER_SCREEN, ALARM, BOTTOM, CENTRE, CREAM, DIM, GO, NAVY, SKY, SUN, TOP, TOP_LEFT, TOP_RIGHT, icon,
                  popup_clips)

TEMPLATE = "MenuScreenCanvas"
S = "MenuScreenManager"

# Where the carousel stands. A tall phone gives the canvas EXTRA = height - 480 more units; each place below
# is a distance from the top that grows by a share of it, so it can be laid by anchors on every shape.
#
# "CarouselFrame" is where the 2:3 screen's whole view of the ring lies on this screen; the carousel's camera
# and its drag area read it and fit themselves to it, so the window, the arrows and the heroes cannot part.
# On 2:3 and wider shapes it is the 2:3 screen itself. On a tall one the window takes much of the extra
# height and the heroes grow a little; they cannot grow much, or their neighbours would run under the arrows.
EXTRA_MOST = 480 * (21 / 9 / 1.5 - 1)  # the tallest shape the game gives itself: 9:21
GROWTH = 0.08 / EXTRA_MOST  # the heroes' scale gained per extra unit
WINDOW_TOP = 24  # the top bar's pills hang over the window's edge
# The heroes stand this much lower in the window than the 2:3 view shows them: their hair and a raised fist
# clear the pills, which hang down to 32, with room to spare, and the arrows and the drag area go down with them.
DROP = 14
# The window's floor line, and the share of the extra it moves down: the rest goes between the window and the
# buy button, and between that and the shop row, so the three stand as far apart as the window and the buy
# button on 2:3, and the window is not mostly bare floor and sky round heroes who cannot grow.
WINDOW_FLOOR, WINDOW_SHARE = 204, 0.7
# Where the heroes show in the 2:3 view, before the drop: the centred one's hair and feet, and the arrows at
# their middle.
HAIR, FEET, ARROWS = 25, 174, 122
SKY_SHARE = 0.65  # of the window's new height beside the heroes' growth, the part that goes above them
PILLAR = 34  # the width of the window's sides on 2:3; the neighbours' hands stay inside it as the heroes grow
# The frame's top: the hair stays SKY_SHARE of the new room below the window's top.
FRAME_TOP = (SKY_SHARE * (WINDOW_SHARE - (FEET - HAIR) * GROWTH) - HAIR * GROWTH)
BUY_AT = 300  # the buy button's middle, which follows the window's floor


def frame(y):
    """A place y units from the top of the 2:3 view, as (units on 2:3, share of the extra) on this screen."""
    return (y + DROP, FRAME_TOP + y * GROWTH)


def _point(x_fraction, at, x=0):
    """An anchor and offset for a point at x and at (units, share of the extra) from the top."""
    return (x_fraction, 1 - at[1]), (x, 480 * at[1] - at[0])


def _span(k, name, top, bottom, color=None, raycast=False, across=(0, 1, 0, 0)):
    """From top to bottom, each (units, share of the extra) from the top; across the whole screen, or across
    (left anchor, right anchor, left offset, right offset)."""
    a, b = 480 * top[1] - top[0], 480 * bottom[1] - bottom[0]
    left, right = across[2], across[3]
    rect = k.rect(stretch=(across[0], 1 - bottom[1], across[1], 1 - top[1]), pos=((left + right) / 2, (a + b) / 2),
                  size=(right - left, a - b))
    comps = [rect] + ([{"type": "Image", "color": color + "FF", "raycast": raycast}] if color else [])
    return k.node(name, comps)


def _line(k, name, at, height, color):
    return _span(k, name, (at[0] - height / 2, at[1]), (at[0] + height / 2, at[1]), color)


# The credits' names read the same in every language. Their first line is left blank for the team's line,
# which follows the selected language and lies over it, within TEAM_LINE of the credits' top.
CREDITS = ("\n\n\u2605\n\nDejaVu\nNoto CJK\n\n\u2605\n\nFluidR3 GM\n\n\u2605\n\n"
           "SDL \u00b7 OpenGL ES\nBullet \u00b7 OpenAL\nFreeType \u00b7 SQLite")
CREDITS_WINDOW = (236, 250)  # under the about panel's heading
CREDITS_IN = 24
TEAM_LINE = 18  # one line of the credits' type


def build(k):
    c = lambda m, arg=None: k.call(S, m, arg=arg)  # noqa: E731
    # Across the screen: above the window, and from its floor down to the bottom edge.
    floor = (WINDOW_FLOOR, WINDOW_SHARE)
    backdrop = [_span(k, "CarouselFrame", frame(0), frame(480)),
                _span(k, "BackdropTop", (0, 0), (WINDOW_TOP, 0), NAVY, True),
                _span(k, "BackdropBottom", floor, (480, 1), NAVY, True),
                _line(k, "WindowRim", (WINDOW_TOP, 0), 4, SUN), _line(k, "Floor", floor, 6, SKY)]
    # The window's sides, which the arrows stand on: they hide the heroes beyond the neighbours, whom the
    # screen's edge would cut.
    inner = 160 - PILLAR
    backdrop[2:2] = [_span(k, "SideLeft", (WINDOW_TOP, 0), floor, NAVY, True, (0, 0.5, 0, -inner)),
                     _span(k, "SideRight", (WINDOW_TOP, 0), floor, NAVY, True, (0.5, 1, inner, 0))]
    top = [k.icon_button("MenuHomeBtn", icon("home"), TOP_LEFT, (22, -18), 32, ALARM, [c("HS_Menubackbtnevent", 1)]),
           k.counter("LifeImgBtn", icon("life"), "0", TOP_LEFT, (80, -18), 70, calls=[c("HS_LifeAdd")]),
           k.counter("KeyImgBtn", icon("key"), "0", TOP_RIGHT, (-132, -18), 70, calls=[c("HS_KeyAdd")]),
           k.counter("CoinImgBtn", icon("coin"), "0", TOP_RIGHT, (-48, -18), 92, calls=[c("HS_CoinAdd")])]
    # Beside the heroes, at their middle, on the window's sides, outside the drag area (x 30 to 270).
    arrow_at = [_point(0.5, frame(ARROWS), x) for x in (-144, 144)]
    carousel = [k.icon_button("MoveLeft", icon("back"), *arrow_at[0], 28, SKY, [c("HS_CharLeftBtn")]),
                k.icon_button("MoveRight", icon("next"), *arrow_at[1], 28, SKY, [c("HS_CharRightBtn")])]
    buy = k.button("BuyBut", *_point(0.5, (BUY_AT, WINDOW_SHARE)), (190, 58), None, GO, [c("HS_BuyCharacter")],
                   children=[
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
    # The about panel: its heading, the game's name and version stand still above a window of credits. The
    # credits start at -470 and wrap from 325 back to -480: measured from a point CREDITS_IN units more than
    # that above the window's bottom edge, their first line shows at once and they have left its top when they
    # wrap.
    credits = k.body("Content", CREDITS, (0.5, (470 + CREDITS_IN) / CREDITS_WINDOW[1]), (0, -470), (CREDITS_WINDOW[0] - 14, 420),
                     15, NAVY, best_fit=False, align="upperCenter")
    credits["components"][0]["pivot"] = [0.5, 1]
    credits["children"] = [k.caption(k.body("Team", "Rookrun team", TOP, (0, -TEAM_LINE / 2),
                                            (CREDITS_WINDOW[0] - 14, TEAM_LINE), 15, NAVY, best_fit=False),
                                     "CreditsTeam")]
    about = k.group("AboutTab", [k.backdrop("Tint", DIM), k.panel("BG", CENTRE, (0, 0), (270, 400), CREAM,
                                                                  extra=[popup_clips()], children=[
        k.text("Heading", "About", TOP, (0, -30), (190, 32), 22, NAVY, outline=None),
        k.text("Title", "Rookrun", TOP, (0, -70), (220, 40), 30, SUN),
        k.body("Version", "", TOP, (0, -100), (200, 18), 12, NAVY),
        k.group("Scroll View", [k.group("Viewport", [credits], stretch=(0, 0, 1, 1), size=(0, 0),
                                        extra=[{"type": "Mask", "showGraphic": False},
                                               {"type": "Image", "color": "#FFFFFF01"}])],
                BOTTOM, (0, 18 + CREDITS_WINDOW[1] / 2), CREDITS_WINDOW),
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-10, -10), 30, ALARM, [c("HS_CloseAbout", 1)])])],
        stretch=(0, 0, 1, 1), size=(0, 0), active=False)
    privacy = k.panel("PrivacyWebView", CENTRE, (0, 0), (280, 400), CREAM, active=False, children=[
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-10, -10), 30, ALARM, [c("HS_PrivacyClose")])])
    labels = {"ShopTxt": "Shop/Text", "FreeLivesTxt": "FreeLives/Text",
              "AboutTxt": "AboutTab/BG/Heading", "AboutVersionTxt": "AboutTab/BG/Version"}
    tree = k.canvas(TEMPLATE, ORDER_SCREEN, backdrop + top + carousel + [buy] + bottom + [chooser, about, privacy],
                    [k.behaviour(S, **labels), k.behaviour("KRX_CollectionAnim")])
    return k.captions(tree, {"LeaderBoardBG/LeaderboardAnimObj/Title": "Leaderboard",
                             "LeaderBoardBG/LeaderboardAnimObj/FBLeaderboard": "Friends",
                             "LeaderBoardBG/LeaderboardAnimObj/GoogleLeaderBoard": "World"})
