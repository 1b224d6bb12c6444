"""The shop: four tabs (store, combos, boosts, free rewards) of scrolled rows, the counters, the back button
and the not-enough alert. Rows are named by their position in their list. Without a purchase service only
the video rows of the store and combo lists are shown; the other rows are authored and stay hidden."""

from .kit import (ALARM, BOTTOM, BUTTON, CENTRE, CREAM, DIM, GO, INK, LEFT, NAVY, PANEL, RIGHT, SKY, SUN,
                  TOP, TOP_LEFT, TOP_RIGHT, icon, popup_clips)

TEMPLATE = "ShopScreenCanvas"
S = "ShopScreenManager"
TABS = [("StoreHeading", "StoreTab_Content", "Store", "StorebtnEvent"),
        ("ComboHeading", "ComboTab_Content", "Combo", "CombobtnEvent"),
        ("BoostHeading", "BoostTab_Content", "Boost", "BoostbtnEvent"),
        ("FreeHeading", "FreeTab_Content", "Free", "FreebtnEvent")]

# Store rows with a video in place of a purchase, and the video each asks for.
STORE_VIDEOS = {2: 0, 6: 1, 11: 2, 12: 3}
COMBO_VIDEOS = {0: 0, 1: 1, 2: 2}
STORE_ICONS = ["coin"] * 5 + ["key"] * 4 + ["life"] * 3 + ["wheel"] * 2
BOOST_ICONS = ["key", "coin", "life", "life", "coin", "coin", "coin", "coin", "key"]
FREE_ICONS = ["play", "wheel", "gift", "star", "share", "share", "share"]
# The like row's button holds a word or two, which may take two lines; the others wait with a countdown
# ("00 : 59 : 51"), which must stay on one line, smaller if need be.
FREE_LIKE_ROW = 3
# The wheel's row hides its description and the like row has none: their titles stand alone, in a box of two
# lines' height.
FREE_LONE_TITLES = (1, FREE_LIKE_ROW)
LONE_TITLE_H = 40
# A combo pack's title takes two lines in every language, and its description one (two in German): the pair
# stands this much lower than a store row's, so that it no longer hugs the row's top rim with a wide gap
# below, and German's four lines still keep clear of the bottom rim.
COMBO_TEXT_DROP = 3
# A row's title may take two lines ("50.000 Monedas + 30 Vidas", "Megapotenciador de salud"), its description
# two more below it; five rows show on the 2:3 screen. Every title's type is the size at which two lines fit
# its box, so titles of one line and of two stand at one size side by side.
ROW_W, ROW_H, ROW_GAP = 288, 70, 4
TITLE_POINTS, TITLE_H = 14, 33
# The row's button, and the inset of its label from its sides: a label may use the face up to its rounded
# corners.
PRICE_W, PRICE_LABEL_INSET = 82, 4
# The like row's button holds a word or two ("¿Te gusta") at the size of the other labels: it is wider, and
# the row's short title gives it the room.
FREE_LIKE_W = 100
# The texts' column, from 6 units past the icon to 6 short of the button.
TEXT_LEFT, TEXT_RIGHT = 53, 195
TEXT_W = TEXT_RIGHT - TEXT_LEFT
# The free tab's buttons are light, so that the dark label the screen gives a ready reward reads on them:
# the rewards that work here in sun, the ones that wait on an outside service in a pale sky, quieter than the
# sun but a button's colour all the same. Grey stays what it is everywhere else, a thing that can't be
# pressed; a reward that waits here shows no button at all, only its countdown on the navy well.
FREE_READY = SUN
FREE_SERVICE = "#A6DAFF"
FREE_WORKING_ROWS = (0, 1)
# The tab buttons share the width, apart even when the chosen one is drawn a tenth larger; the list fills the
# screen's height below them.
TAB_W, TAB_STEP = 72, 78
TAB_POINTS, TAB_LABEL_INSET = 11, 7
# The open tab's content carries a sun bar right under that tab's button, on the tray's top edge: the only
# tab with one is the one whose rows show.
MARK_SIZE, MARK_Y = (TAB_W - 12, 4), 1
LIST_TOP, LIST_BOTTOM = 92, 4
TRAY_W, TRAY_PAD, TRAY = 308, 6, "#263A66"  # the list's tray: wide, inner margin above the rows, colour
BLOCKER = 3000  # design units each way: more than any screen, whatever its shape
BLOCKER_ABOVE = 30  # design units over the not-enough alert's top edge: past its close button


def _price_button(k, calls, colour=GO, currency=None, one_line=False, dark=False, width=PRICE_W):
    """The row's button; a boost row's shows the currency it is paid in beside the price. dark: a light
    button's label, drawn dark. A wider button keeps its right edge."""
    if not currency:
        button = k.button("PriceButton", RIGHT, (-5 - width / 2, 0), (width, 38), "", colour, calls, points=14)
        for c in button["children"][0]["components"]:
            if c["type"] == "RectTransform":
                c["size"][0] = width - 2 * PRICE_LABEL_INSET
            if c["type"] == "Text":
                if one_line:
                    c["wrap"] = False
                if dark:
                    # Plain type: dark on the lit button, white on its faded countdown, over the well.
                    c["color"] = INK + "FF"
                    c.pop("outline", None)
                    c.pop("outlineWidth", None)
        return button
    kids = [k.image("Image", icon(currency), LEFT, (13, 2), (18, 18), aspect=True),
            k.text("Text", "", CENTRE, (10, 2), (58, 26), 14)]
    return k.button("PriceButton", RIGHT, (-46, 0), (82, 38), None, colour, calls, children=kids)


def _row(k, name, picture, calls, active=True, fill=False, colour=GO, currency=None, row_button=None,
         one_line=False, dark=False, lone_title=False, button_w=PRICE_W, drop=0):
    # The title's box holds two lines and keeps a single one down by the description; with two lines of each
    # (a combo pack) both stay inside the row's rim, above and below. Heavy type in navy on
    # the cream row: a sunny title there would lean on its thin outline alone. Title and description keep a
    # clear gap before the button ("125.000 monedas" beside "Gratis"). A row that never shows a description
    # (lone_title) holds its title, one line or two, in the middle of its height, level with its icon; a
    # wider button (button_w) takes its room from the texts'; drop lowers title and description together.
    text_w = TEXT_W - (button_w - PRICE_W)
    text_x = TEXT_LEFT + text_w / 2
    title = ((LEFT, (text_x, 0), (text_w, LONE_TITLE_H), "left") if lone_title
             else (TOP_LEFT, (text_x, -20 - drop), (text_w, TITLE_H), "lowerLeft"))
    kids = [k.image("Icon", icon(picture), LEFT, (28, 0), (38, 38), aspect=True),
            k.text("Heading1", "", title[0], title[1], title[2], TITLE_POINTS, NAVY, outline=None,
                   align=title[3]),
            k.body("Heading2", "", TOP_LEFT, (text_x, -49 - drop), (text_w, 26), 11, NAVY, align="upperLeft"),
            _price_button(k, calls, colour, currency, one_line, dark, button_w)]
    if fill:
        kids.insert(1, k.image("HeadingFilledImg", None, BOTTOM, (-40, 6), (150, 5), GO,
                               fill=("horizontal", 0, 0)))
    if dark:
        # A free reward that waits switches its button off and counts down in white: the navy well under the
        # button shows then, so the white countdown reads on it.
        kids.insert(-1, k.image("PriceWell", BUTTON, RIGHT, (-5 - button_w / 2, 0), (button_w, 38), NAVY,
                                sliced=True))
    extra = []
    if row_button is not None:
        extra = [{"type": "Button", "onClick": [c for c in row_button if c is not None], "sinkBy": 0}]
    return k.panel(name, CENTRE, (0, 0), (ROW_W, ROW_H), CREAM, kids, active, extra=extra)


def _rows(k, tab):
    if tab == 0:
        return [_row(k, str(i), STORE_ICONS[i], [k.call(S, "OnStoreRewardVideo", arg=STORE_VIDEOS[i])]
                     if i in STORE_VIDEOS else [k.call(S, "ShopBtnClick")], active=i in STORE_VIDEOS)
                for i in range(14)]
    if tab == 1:
        return [_row(k, str(i), "gift", [k.call(S, "OnComboRewardVideo", arg=COMBO_VIDEOS[i])]
                     if i in COMBO_VIDEOS else [k.call(S, "ShopBtnClick")], active=i in COMBO_VIDEOS,
                     row_button=[], drop=COMBO_TEXT_DROP) for i in range(6)]
    if tab == 2:
        return [_row(k, str(i), "star", [k.call(S, "ShopBtnClick")], fill=True, colour=SKY,
                     currency=BOOST_ICONS[i]) for i in range(9)]
    return [_row(k, str(i), FREE_ICONS[i], [k.call(S, "ShopBtnClick")],
                 colour=FREE_READY if i in FREE_WORKING_ROWS else FREE_SERVICE, one_line=i != FREE_LIKE_ROW,
                 dark=True, lone_title=i in FREE_LONE_TITLES,
                 button_w=FREE_LIKE_W if i == FREE_LIKE_ROW else PRICE_W) for i in range(7)]


def _tab(k, content, index):
    # The rows lie on the tray: a well of the tray's colour that stands still behind the list's whole window,
    # from under the tabs to the bottom edge, so a short list (the store's and the combos' few rows) on a tall
    # screen, or a long one scrolled to its end, still sits on a tray that reaches the bottom edge. The rows
    # scroll over it with nothing of their own behind them: a scrolling picture would show its rim and shadow
    # under the last row, a seam across the one surface.
    side = (TRAY_W - ROW_W) // 2
    rows = k.group("Content", _rows(k, index), TOP, (0, 0), (TRAY_W, 10), extra=[
        {"type": "VerticalLayout", "spacing": ROW_GAP, "padding": [side, side, TRAY_PAD, TRAY_PAD],
         "childAlign": "upperCenter"}, {"type": "SizeFitter"}])
    rows["components"][0]["pivot"] = [0.5, 1]
    view = k.group("Scroll View", [k.group("Viewport", [rows], stretch=(0, 0, 1, 1), size=(0, 0),
                                           extra=[{"type": "Mask", "showGraphic": False},
                                                  {"type": "Image", "color": "#FFFFFF01"}])],
                   stretch=(0, 0, 1, 1), size=(0, 0),
                   extra=[{"type": "ScrollRect", "content": f"{content}/Scroll View/Viewport/Content",
                           "viewport": f"{content}/Scroll View/Viewport"}])
    mark = k.image("OpenTabMark", None, TOP, (TAB_STEP * (index - 1.5), MARK_Y), MARK_SIZE, SUN)
    # The list's window runs from under the tab buttons down to the bottom edge, however tall the screen.
    height = LIST_TOP + LIST_BOTTOM
    well = k.node("TrayWell", [k.rect(stretch=(0, 0, 1, 1), size=(0, 0)),
                               {"type": "Image", "sprite": PANEL, "imageType": "sliced", "color": TRAY + "FF",
                                "raycast": False}])
    return k.group(content, [well, view, mark], stretch=(0.5, 0, 0.5, 1), size=(TRAY_W, -height),
                   pos=(0, (LIST_BOTTOM - LIST_TOP) / 2), active=index == 0)


def _tab_button(k, name, i, label, method):
    # In every language the four names fit one size together (French "Boutique" is the longest), so no tab's
    # name is drawn smaller than the others'; the longest keeps a few units of the face clear at each end.
    button = k.button(name, TOP, (TAB_STEP * (i - 1.5), -70), (TAB_W, 34), label, SKY, [k.call(S, method)],
                      points=TAB_POINTS)
    button["children"][0]["components"][0]["size"][0] = TAB_W - 2 * TAB_LABEL_INSET
    return button


def build(k):
    heads = [_tab_button(k, h, i, label, method) for i, (h, _c, label, method) in enumerate(TABS)]
    contents = [_tab(k, c, i) for i, (_h, c, _l, _m) in enumerate(TABS)]
    # The alert is a popup of its own: while it shows, the whole shop behind it is dimmed, so it never reads
    # as one more row. The tint is the alert's first child, centred on it and larger than any screen. Below
    # the tab buttons the shop takes no touch either (the alert's close button would otherwise lie over a
    # row's button); the top bar and the tabs stay free, so a tap there is never lost while the alert slides
    # out.
    tint = k.node("Tint", [k.rect(CENTRE, (0, 0), (BLOCKER, BLOCKER)), {"type": "Image", "color": DIM, "raycast": False}])
    blocker = k.node("Blocker", [k.rect((0.5, 1), (0, BLOCKER_ABOVE), (BLOCKER, BLOCKER), pivot=(0.5, 1)),
                                 {"type": "Image", "color": "#00000000", "raycast": True}])
    # The alert's own object only holds its parts, so that the tint lies under its panel.
    alert = k.node("NotEnoughAlert", [k.rect(CENTRE, (0, 0), (260, 190)), popup_clips()], active=False, children=[
        tint, blocker, k.panel("Panel", CENTRE, (0, 0), (260, 190), CREAM),
        # Room for a long heading on two lines at full size ("Pas assez de / pièces"), clear of the close button.
        k.text("Heading", "", TOP, (0, -42), (180, 50), 20, ALARM),
        k.body("Description", "", CENTRE, (0, 6), (220, 44), 14),
        k.button("StoreBtn", BOTTOM, (0, 34), (150, 44), "Store", GO, [k.call(S, "AlertStoreBtnEvent")]),
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-10, -10), 32, ALARM, [k.call(S, "CloseNotEnoughAlert")])])
    top = [k.icon_button("ShopBackButton", icon("back"), TOP_LEFT, (24, -24), 36, ALARM,
                         [k.call(S, "ShopBackBtnEvent")]),
           k.counter("LifeImgBtn", icon("life"), "0", TOP_LEFT, (84, -24), 70, icon_name="LifeImg"),
           k.counter("KeyImgBtn", icon("key"), "0", TOP_RIGHT, (-138, -24), 70, icon_name="KeyImg"),
           k.counter("CoinImgBtn", icon("coin"), "0", TOP_RIGHT, (-50, -24), 92, icon_name="CoinImg")]
    like = k.panel("LikePageView", CENTRE, (0, 0), (280, 380), CREAM, active=False, children=[
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-10, -10), 32, ALARM, [k.call(S, "LikeWebViewClose")])])
    tree = k.canvas(TEMPLATE, 30, [k.backdrop("Backdrop", NAVY)] + top + heads + contents + [like, alert],
                    [k.behaviour(S), k.behaviour("KRX_CollectionAnim")])
    # The alert's way to the store says so in the player's language; no code writes it.
    return k.captions(tree, {"NotEnoughAlert/StoreBtn": "StoreLableName"})
