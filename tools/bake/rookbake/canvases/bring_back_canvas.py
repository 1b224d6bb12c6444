"""A bring-back mission's HUD: the hero's face and bar, the clock, the item to fetch, and the dial whose markers
(item, heroine) orbit the hero at its centre; the speech cloud; and the first mission's demonstration, a grey
layer over the screen that waits for a tap."""

from .kit import CENTRE, CREAM, GO, NAVY, PANEL, ROUND, SKY, SUN, TOP, TOP_LEFT, TOP_RIGHT, anchor_at, icon
from .chase_game_canvas import header_band

TEMPLATE = "BringBackCanvas"

DIAL = (-34, -78)  # from the top right: the dial's centre
# Every part of the dial hangs from this one point, so the markers the game moves about it stay on the dial
# whatever the screen's shape.
DIAL_AT = anchor_at(TOP_RIGHT, DIAL)
# The arrow turns by the angle from its marker to where the hero's dot stands; the dot stands at the centre
# with its anchored position a unit along 95 degrees, so that the arrow (whose picture points up and turns 5
# degrees of its own) points at the marker.
HERO_DOT = (-0.0872, 0.9962)


def build(k):
    hud = [header_band(k, "BringbackHeader"),
           # The playing hero's face, as on the chase HUD; the game sets it.
           k.image("BB_HeaderHeroFace", None, TOP_LEFT, (17, -21), (30, 30)),
           k.text("BB_NickName", "You", TOP_LEFT, (90, -9), (112, 14), 11, align="middleLeft"),
           *k.bar("BB_LifeBarHero", "BB_LifeBarHeroRed", TOP_LEFT, (90, -26)),
           k.text("BB_HeroLifePercent", "100%", TOP_LEFT, (90, -26), (60, 12), 10),
           # The clock clears the bar's end, the item sits by the dial.
           k.text("BB_Time", "00:00", TOP, (24, -20), (64, 22), 18, SUN),
           k.image("BB_Item", None, TOP_RIGHT, (-80, -21), (28, 28), aspect=True),
           k.image("BB_TickMark", icon("tick"), TOP_RIGHT, (-68, -10), (14, 14), GO, enabled=False)]
    # The dial, drawn over the demonstration's grey layer that points the player at it.
    dial = [k.image("BB_MapDock", ROUND, DIAL_AT, (0, 0), (58, 58), NAVY),
            # The hero is the dial's middle: a dot, as on a map.
            k.image("BB_HeroFace", ROUND, anchor_at(DIAL_AT, (-HERO_DOT[0], -HERO_DOT[1])), HERO_DOT, (12, 12),
                    SKY),
            k.image("BB_Arrow", icon("arrow"), DIAL_AT, (0, 0), (20, 20), SUN),
            # Markers the game moves by anchored position (radius 22 about the dial's centre).
            k.image("BB_HeroineFace", None, DIAL_AT, (0, 22), (12, 12)),
            k.image("BB_CollectionItem", None, DIAL_AT, (0, 22), (12, 12)),
            k.text("BB_MapDistanceText", "0.0 m", DIAL_AT, (0, -38), (70, 14), 11)]
    # Below the row of running powers. The cloud and its words fade to half as they speak, over sky or houses,
    # so the words are heavy dark type that still reads at half strength.
    cloud = k.image("TalkCloud", PANEL, anchor_at(TOP_LEFT, (110, -122)), (0, 0), (180, 40), CREAM, enabled=False, sliced=True,
                    children=[k.text("TalkTxt", "", CENTRE, (0, 0), (166, 32), 14, NAVY, outline=None,
                                     enabled=False)])
    # The tap line stands just under the demonstration's panel, above the running hero's head on every
    # screen shape; lower down it lay across the hero.
    demo = [k.tap_area("GreyLay", [k.call("GameViewButtons", "HS_BringBackDemoTapToCont")], colour="#0E1730A0",
                       children=[k.text("TapToContinue", "Tap to continue", CENTRE, (0, -24), (260, 30), 20,
                                        enabled=False)]),
            # Under the dial's distance, pointing up at the dial.
            k.image("ArrowPic", icon("arrow"), DIAL_AT, (0, -64), (30, 30), SUN, enabled=False),
            k.image("BringBackDemo", PANEL, CENTRE, (0, 40), (240, 90), SKY, sliced=True, enabled=False,
                    children=[k.text("SeeMap", "", CENTRE, (0, 0), (220, 76), 16, enabled=False)])]
    return k.canvas(TEMPLATE, 10, hud + [cloud] + demo + dial, [k.behaviour("GameViewButtons")])

