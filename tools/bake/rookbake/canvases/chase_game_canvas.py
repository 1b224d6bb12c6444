"""The chase HUD: both energy bars with faces and names at the top, the score in the middle, the direction
dial with the robber's face and the distance, the coin count and the challenge counter."""

from .kit import ALARM, CENTRE, NAVY, PILL, ROUND, SKY, SUN, TOP, TOP_LEFT, TOP_RIGHT, anchor_at, icon

TEMPLATE = "ChaseGameCanvas"

DIAL = (-34, -78)  # from the top right: the dial's centre
HEADER_H = 42


def header_band(k, name):
    """The run header's band along the top edge, stretched across the whole width of any screen."""
    return k.node(name, [k.rect(stretch=(0, 1, 1, 1), pos=(0, -HEADER_H / 2), size=(0, HEADER_H)),
                         {"type": "Image", "color": NAVY + "C0", "raycast": False}])


def build(k):
    # The header runs from edge to edge, however wide the screen.
    header = header_band(k, "Header")
    hero = [k.image("HeroFace", None, TOP_LEFT, (17, -21), (30, 30)),
            k.text("NickName", "You", TOP_LEFT, (90, -9), (112, 14), 11, align="middleLeft"),
            *k.bar("LifeBarHero", "LifeBarHeroRed", TOP_LEFT, (90, -26)),
            k.text("HeroLifePercent", "100%", TOP_LEFT, (90, -26), (60, 12), 10)]
    robber = [k.image("EnemyFaceIcon", icon("robber"), TOP_RIGHT, (-17, -21), (30, 30), aspect=True),
              k.text("RobberName", "", TOP_RIGHT, (-90, -9), (112, 14), 11, align="middleRight"),
              *k.bar("LifeBarEnemy", "LifeBarEnemyRed", TOP_RIGHT, (-90, -26), red_fills_from=0),
              k.text("EnemyLifePercent", "100%", TOP_RIGHT, (-90, -26), (60, 12), 10)]
    # The dial: the robber's face is anchored at its centre and orbits at radius 22, along a lighter ring;
    # the arrow in the middle is the hero, always heading up. The dial and the face orbiting it hang from
    # one point, so the face stays on the dial on any screen.
    dial = k.image("MapDock", ROUND, anchor_at(TOP_RIGHT, DIAL), (0, 0), (58, 58), NAVY,
                   children=[k.text("Distance", "0.0 m", CENTRE, (0, -38), (70, 14), 11),
                             k.image("Ring", ROUND, CENTRE, (0, 0), (50, 50), SKY + "60"),
                             k.image("RingInside", ROUND, CENTRE, (0, 0), (36, 36), NAVY),
                             k.image("Heading", icon("arrow"), CENTRE, (0, 0), (18, 18), SUN)])
    # The game writes the face's anchored position (radius 22 about its anchor), so it is anchored there.
    face = k.image("EnemyFace", None, anchor_at(TOP_RIGHT, DIAL), (0, 22), (18, 18))
    # Under the header, between the coins and the dial: on a narrow screen the two bars leave no room
    # between them for a long score.
    # Below the row of running powers, which stands where their fly-ins end just under the header.
    score_at = anchor_at(TOP, (0, -100))
    score = [k.text("HeadingText", "Score", score_at, (0, 0), (80, 12), 10, SUN),
             k.text("ScoreNumber", "0", score_at, (0, -16), (90, 18), 16)]
    # The run's coins on a pill that the coin overlaps at its left end, as on every counter.
    coins = [k.image("TintImage", PILL, TOP_LEFT, (46, -56), (84, 24), NAVY + "C0", sliced=True),
             k.image("CoinImage", icon("coin"), TOP_LEFT, (14, -56), (20, 20), aspect=True),
             k.text("CoinCount", "0", TOP_LEFT, (58, -56), (56, 16), 13, align="middleLeft")]
    challenge = [k.image("ChallengeImage", None, TOP_LEFT, (14, -80), (20, 20), aspect=True),
                 k.text("ChallengeTargetText", "", TOP_LEFT, (52, -80), (48, 16), 13, ALARM, align="middleLeft")]
    return k.canvas(TEMPLATE, 10, [header, *hero, *robber, dial, face, *score, *coins, *challenge])
