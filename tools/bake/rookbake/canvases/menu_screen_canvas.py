"""The menu: the character carousel in a window in the middle (kept clear of buttons, the 3D models show
through it), the arrows beside it, the buy or select button with the title and price under it, the
counters along the top, shortcuts along the bottom, and the leaderboard chooser and about tab over it."""

from .kit import (ORDER_SCREEN, ALARM, BOTTOM, CENTRE, CREAM, DIM, GO, NAVY, SKY, SUN, TOP, TOP_LEFT, TOP_RIGHT, icon,
                  popup_clips)

TEMPLATE = "MenuScreenCanvas"
S = "MenuScreenManager"

# The menu is one picture under the top bar: the carousel's sky and floor across the whole width, the heroes
# standing in it, the centred one's title on the floor under their feet between the arrows, and below the
# window's floor line the buy or select button, the shop row and the shortcuts. A tall phone gives the canvas
# EXTRA = height - 480 more units; each place below is a distance from the top that grows by a share of it,
# so it can be laid by anchors on every shape.
#
# "CarouselFrame" is where the 2:3 screen's whole view of the ring lies on this screen; the carousel's camera
# and its drag area read it and fit themselves to it, so the window, the arrows and the heroes cannot part.
# The view is drawn ZOOM times its 2:3 size, so that the centred hero and his two neighbours fill the screen's
# width, the neighbours' hands a few units inside its edges and the heroes beyond them just outside; they
# cannot grow more on a taller phone, or the neighbours would be cut, so there the extra goes to the sky
# above them, the floor under them and the buttons' spacing. On a wider screen the heroes beyond stand behind
# the backdrop's side strips, which show the same sky and floor.
ZOOM = 1.3
WINDOW_TOP = 24  # the top bar's pills hang over the window's edge, down to 32
# The highest point of any hero in the 2:3 view (a raised fist, a hat) and the soles, and where that point
# stands on this screen: clear of the pills with room to spare.
HIGHEST, FEET, CLEAR = 16, 175.5, 38
HERO_SHARE = 0.82  # of the extra, the part that goes above the heroes
FRAME_TOP = CLEAR - HIGHEST * ZOOM
# Under the heroes' feet: the title between the arrows, on the floor, and the window's floor line; then the
# buy button. They go down together by STAGE_SHARE of the extra, a little more than the heroes, so the floor
# grows a little under their feet; the shop row goes down by SHOP_SHARE, and the shortcuts keep to the bottom
# edge. Nearly all the extra goes above the heroes, so on a tall phone they stand about the screen's middle
# in a taller sky, and the buttons keep close to the 2:3 screen's rhythm: the little extra left under the
# floor line opens the two gaps between the rows alike on a 9:20 phone, and no bare band of navy shows.
TITLE_AT, WINDOW_FLOOR, BUY_AT, SHOP_AT = 264, 284, 326, 388
STAGE_SHARE, SHOP_SHARE = 0.9, 0.963
BUY_HEIGHT = 58
ARROW, ARROW_X = 32, 140  # the arrows' side and their middles' distance from the screen's middle
TITLE_WIDTH = 2 * (ARROW_X - ARROW / 2 - 8)


def frame(y):
    """A place y units from the top of the 2:3 view, as (units on 2:3, share of the extra) on this screen."""
    return (FRAME_TOP + y * ZOOM, HERO_SHARE)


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
CREDITS_IN = CREDITS_WINDOW[1] - 50  # the first line starts a fifth of the window down
CREDITS_COPY_STEP = 805.5 / 2  # half the credits' round: from 325.5 past the top to -479.1 again
TEAM_LINE = 18  # one line of the credits' type


def build(k):
    c = lambda m, arg=None: k.call(S, m, arg=arg)  # noqa: E731
    # Across the screen: above the window, and from its floor down to the bottom edge.
    floor = (WINDOW_FLOOR, STAGE_SHARE)
    backdrop = [_span(k, "CarouselFrame", frame(0), frame(480)),
                _span(k, "BackdropTop", (0, 0), (WINDOW_TOP, 0), NAVY, True),
                _span(k, "BackdropBottom", floor, (480, 1), NAVY, True),
                _line(k, "WindowRim", (WINDOW_TOP, 0), 4, SUN), _line(k, "Floor", floor, 6, SKY)]
    top = [k.icon_button("MenuHomeBtn", icon("home"), TOP_LEFT, (22, -18), 32, ALARM, [c("HS_Menubackbtnevent", 1)]),
           k.counter("LifeImgBtn", icon("life"), "0", TOP_LEFT, (80, -18), 70, calls=[c("HS_LifeAdd")]),
           k.counter("KeyImgBtn", icon("key"), "0", TOP_RIGHT, (-132, -18), 70, calls=[c("HS_KeyAdd")]),
           k.counter("CoinImgBtn", icon("coin"), "0", TOP_RIGHT, (-48, -18), 92, calls=[c("HS_CoinAdd")])]
    # On the floor under the heroes' feet, either side of the title: clear of the neighbours and below the drag
    # area, which ends at the soles.
    arrow_at = [_point(0.5, (TITLE_AT, STAGE_SHARE), x) for x in (-ARROW_X, ARROW_X)]
    carousel = [k.icon_button("MoveLeft", icon("back"), *arrow_at[0], ARROW, SKY, [c("HS_CharLeftBtn")]),
                k.icon_button("MoveRight", icon("next"), *arrow_at[1], ARROW, SKY, [c("HS_CharRightBtn")])]
    title_above = BUY_AT - BUY_HEIGHT / 2 - TITLE_AT  # from the button's top edge to the title's middle
    buy = k.button("BuyBut", *_point(0.5, (BUY_AT, STAGE_SHARE)), (190, BUY_HEIGHT), None, GO, [c("HS_BuyCharacter")],
                   children=[
        # The price stands beside the coin, its box clear of it, so that a seven-digit price does not run under it.
        k.image("Icon", icon("coin"), CENTRE, (-62, 2), (26, 26), aspect=True),
        k.text("Price", "", CENTRE, (0, 0), (108, 32), 22),
        k.text("Description", "", TOP, (0, title_above), (TITLE_WIDTH, 26), 20, SUN)])
    shop_at = [_point(0.5, (SHOP_AT, SHOP_SHARE), x) for x in (-74, 62)]
    bottom = [k.button("Shop", *shop_at[0], (112, 46), "Shop", ALARM, [c("HS_ShopBtn")], points=16),
              k.button("FreeLives", *shop_at[1], (124, 46), "Free lives", GO, [c("HS_FreeLives")], points=16),
              k.icon_button("Settings", icon("settings"), BOTTOM, (-112, 34), 38, NAVY, [c("HS_SettingsBtn")]),
              k.icon_button("LeaderBoard", icon("star"), BOTTOM, (-56, 34), 38, SKY, [c("HS_LeaderBoard")]),
              k.icon_button("AllShare", icon("share"), BOTTOM, (0, 34), 38, SKY, [c("HS_AllShare")]),
              k.icon_button("About", icon("play"), BOTTOM, (56, 34), 38, NAVY, [c("HS_About")]),
              k.icon_button("Achievement", icon("star_empty"), BOTTOM, (112, 34), 38, NAVY, [c("HS_Achievement")])]
    chooser = k.group("LeaderBoardBG", [
        k.node("LeaderBoardTint", [k.rect(stretch=(0, 0, 1, 1), size=(0, 0)),
                                   {"type": "Image", "color": DIM, "raycast": True}], (), active=False),
        k.panel("LeaderboardAnimObj", CENTRE, (0, 0), (250, 210), CREAM, active=False, extra=[popup_clips()],
                children=[
                    # The heading of every popup: sun display type with its dark outline.
                    k.text("Title", "Leaderboards", TOP, (0, -30), (220, 36), 24, SUN),
                          k.button("FBLeaderboard", CENTRE, (0, 6), (190, 46), "Friends", SKY,
                                   [c("HS_FBLeaderboardBtn")]),
                          k.button("GoogleLeaderBoard", CENTRE, (0, -52), (190, 46), "World", GO,
                                   [c("HS_GoogleLeaderBoard")]),
                          k.icon_button("Close", icon("close"), TOP_RIGHT, (-10, -10), 30, ALARM,
                                        [c("HS_LeaderBoardClose", 1)])])], stretch=(0, 0, 1, 1), size=(0, 0))
    # The about panel: its heading, the game's name and version stand still above a window of credits. The
    # credits start at -470 and wrap from 325 back to -480, about 805.5 units a round: measured from a point
    # CREDITS_IN units more than that above the window's bottom edge, their first lines fill the window as it
    # opens. Under them the same credits follow twice, each half a round further down, so the copy that has
    # come up by a round stands where the wrap puts the first one back and the window is never bare.
    def credit_lines(name, pos, anchor=(0.5, (470 + CREDITS_IN) / CREDITS_WINDOW[1])):
        lines = k.body(name, CREDITS, anchor, pos, (CREDITS_WINDOW[0] - 14, 420), 15, NAVY, best_fit=False,
                       align="upperCenter")
        lines["components"][0]["pivot"] = [0.5, 1]
        lines["children"] = [k.caption(k.body("Team", "Rookrun team", TOP, (0, -TEAM_LINE / 2),
                                              (CREDITS_WINDOW[0] - 14, TEAM_LINE), 15, NAVY, best_fit=False),
                                       "CreditsTeam")]
        return lines

    credits = credit_lines("Content", (0, -470))
    credits["children"] += [credit_lines(f"Again{i}", (0, -CREDITS_COPY_STEP * i), TOP) for i in (1, 2)]
    about = k.group("AboutTab", [k.backdrop("Tint", DIM), k.panel("BG", CENTRE, (0, 0), (270, 400), CREAM,
                                                                  extra=[popup_clips()], children=[
        # Every popup's heading: sun display type with its dark outline, as wide as the close button leaves.
        k.text("Heading", "About", TOP, (0, -30), (212, 32), 22, SUN),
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
