"""A bring-back mission's HUD: the hero's bar, the clock, the item to fetch, and the dial whose markers
(item, heroine) orbit the hero at its centre; the speech cloud; and the first mission's demonstration, a grey
layer over the screen that waits for a tap."""

from .kit import CENTRE, CREAM, GO, NAVY, PANEL, ROUND, SKY, SUN, TOP, TOP_LEFT, TOP_RIGHT, anchor_at, icon

TEMPLATE = "BringBackCanvas"

DIAL = (-34, -78)  # from the top right: the dial's centre, where the markers are anchored


def build(k):
    hud = [k.image("BringbackHeader", None, TOP, (0, -21), (320, 42), NAVY + "C0"),
           # The hero is the dial's middle: a dot, as on a map (the game only reads where it is).
           k.image("BB_HeroFace", ROUND, TOP_RIGHT, DIAL, (12, 12), SKY),
           k.text("BB_NickName", "You", TOP_LEFT, (90, -9), (112, 14), 11, align="middleLeft"),
           *k.bar("BB_LifeBarHero", "BB_LifeBarHeroRed", TOP_LEFT, (90, -26)),
           k.text("BB_HeroLifePercent", "100%", TOP_LEFT, (90, -26), (60, 12), 10),
           # The clock clears the bar's end, the item sits by the dial.
           k.text("BB_Time", "00:00", TOP, (24, -20), (64, 22), 18, SUN),
           k.image("BB_Item", None, TOP_RIGHT, (-80, -21), (28, 28), aspect=True),
           k.image("BB_TickMark", icon("tick"), TOP_RIGHT, (-68, -10), (14, 14), GO, enabled=False),
           k.image("BB_MapDock", ROUND, TOP_RIGHT, DIAL, (58, 58), NAVY),
           k.image("BB_Arrow", icon("arrow"), TOP_RIGHT, DIAL, (20, 20), SUN),
           # Markers the game moves by anchored position (radius 22): anchored at the dial's centre.
           k.image("BB_HeroineFace", None, anchor_at(TOP_RIGHT, DIAL), (0, 22), (12, 12)),
           k.image("BB_CollectionItem", None, anchor_at(TOP_RIGHT, DIAL), (0, 22), (12, 12)),
           k.text("BB_MapDistanceText", "0.0 m", TOP_RIGHT, (-34, -116), (70, 14), 11)]
    cloud = k.image("TalkCloud", PANEL, TOP_LEFT, (110, -84), (180, 40), CREAM, enabled=False, sliced=True,
                    children=[k.body("TalkTxt", "", CENTRE, (0, 0), (166, 32), 11, enabled=False)])
    demo = [k.tap_area("GreyLay", [k.call("GameViewButtons", "HS_BringBackDemoTapToCont")], colour="#0E1730A0",
                       children=[k.text("TapToContinue", "Tap to continue", CENTRE, (0, -150), (260, 30), 20,
                                        enabled=False)]),
            k.image("ArrowPic", icon("arrow"), TOP_RIGHT, (-34, -130), (30, 30), SUN, enabled=False),
            k.image("BringBackDemo", PANEL, CENTRE, (0, 40), (240, 90), SKY, sliced=True, enabled=False,
                    children=[k.text("SeeMap", "", CENTRE, (0, 0), (220, 76), 16, enabled=False)])]
    return k.canvas(TEMPLATE, 10, hud + [cloud] + demo, [k.behaviour("GameViewButtons")])

