"""The shop: four tabs (store, combos, boosts, free rewards) of scrolled rows, the counters, the back button
and the not-enough alert. The rows are laid out by the shop's own template work."""

from .kit import ALARM, CENTRE, CREAM, DIM, NAVY, SKY, SUN, TOP, TOP_LEFT, TOP_RIGHT, icon, popup_clips

TEMPLATE = "ShopScreenCanvas"
S = "ShopScreenManager"
TABS = [("StoreHeading", "StoreTab_Content", "Store", 0), ("ComboHeading", "ComboTab_Content", "Combo", 1),
        ("BoostHeading", "BoostTab_Content", "Boost", 2), ("FreeHeading", "FreeTab_Content", "Free", 3)]


def _tab(k, content, active):
    rows = k.group("Content", [], TOP, (0, 0), (290, 10), extra=[
        {"type": "VerticalLayout", "spacing": 6, "childAlign": "upperCenter"}, {"type": "SizeFitter"}])
    rows["components"][0]["pivot"] = [0.5, 1]
    view = k.group("Scroll View", [k.group("Viewport", [rows], stretch=(0, 0, 1, 1), size=(0, 0),
                                           extra=[{"type": "Mask", "showGraphic": False},
                                                  {"type": "Image", "color": "#FFFFFF01"}])],
                   CENTRE, (0, 0), (300, 330),
                   extra=[{"type": "ScrollRect", "content": f"{content}/Scroll View/Viewport/Content",
                           "viewport": f"{content}/Scroll View/Viewport"}])
    return k.group(content, [view], CENTRE, (0, -40), (300, 330), active=active)


def build(k):
    heads = [k.button(h, TOP, (-114 + 76 * i, -76), (72, 34), label, SKY if i else SUN,
                      [k.call(S, "HS_TabBtn", arg=i)], points=13) for i, (h, _c, label, _i) in enumerate(TABS)]
    contents = [_tab(k, c, i == 0) for i, (_h, c, _l, _n) in enumerate(TABS)]
    alert = k.panel("NotEnoughAlert", CENTRE, (0, 0), (250, 160), CREAM, active=False, extra=[popup_clips()],
                    children=[k.text("Heading", "", TOP, (0, -30), (220, 30), 20, ALARM),
                              k.body("Description", "", CENTRE, (0, -16), (220, 60), 14)])
    top = [k.icon_button("ShopBackButton", icon("back"), TOP_LEFT, (24, -24), 36, ALARM,
                         [k.call(S, "HS_ShopBackBtn")]),
           k.counter("LifeImgBtn", icon("life"), "0", TOP_LEFT, (96, -24), 76, icon_name="LifeImg"),
           k.counter("KeyImgBtn", icon("key"), "0", TOP_RIGHT, (-140, -24), 76, icon_name="KeyImg"),
           k.counter("CoinImgBtn", icon("coin"), "0", TOP_RIGHT, (-50, -24), 92, icon_name="CoinImg")]
    like = k.panel("LikePageView", CENTRE, (0, 0), (280, 380), CREAM, active=False)
    return k.canvas(TEMPLATE, 30, [k.backdrop("Backdrop", NAVY)] + top + heads + contents +
                    [like, k.node("AlertTint", [k.rect(stretch=(0, 0, 1, 1), size=(0, 0)),
                                                {"type": "Image", "color": DIM, "raycast": False}], (),
                                  active=False), alert],
                    [k.behaviour(S), k.behaviour("KRX_CollectionAnim")])


