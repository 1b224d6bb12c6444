"""The tutorial's gesture hint: a hand for each swipe and for the tap, with a caption; one shows at a time,
sweeping the way the finger should go (or pressing, for the tap) for as long as it shows."""

from .. import jsonout
from .kit import CENTRE, NAVY, SUN, icon

TEMPLATE = "TutorialHandTapCanvas"
GESTURE_CLIPS = "UI/Clips/Gesture"
SWEEP = 30  # design units the hand travels each way from its rest point
SWEEP_SECONDS = 1.0
HAND_SIDE = 56
# The hint's words stand on a dark plate, so they read on pale sky and on busy houses alike; the hands move
# below it and never reach it. The plate spans the screen but for a margin, so a wider phone gives the words
# more room; a hint too long for one line takes two at the same size.
PLATE_Y, PLATE_HEIGHT, PLATE_MARGIN = 66, 76, 6
WORDS_INSET = (8, 12)  # the words' box within the plate, each side across and in all up and down
PLATE_COLOUR = NAVY + "E6"

# name: rest position, turn in degrees, direction of the sweep (None: a press in place). The tap hand presses
# beside the way ahead, not on it: a ball to kick and the robber to hit stand straight ahead of the hero,
# where a hand would hide them.
HANDS = {"Left": ((-50, -40), 30, (-1, 0)), "Right": ((50, -40), -30, (1, 0)), "Jump": ((0, -45), 0, (0, 1)),
         "Slide": ((0, -80), 180, (0, -1)), "Tap": ((95, -50), 0, None)}


def _clip(rest, direction):
    if direction is None:
        keys = [[0, [1, 1, 1]], [0.3, [0.8, 0.8, 1]], [0.6, [1, 1, 1]], [SWEEP_SECONDS, [1, 1, 1]]]
        return {"length": SWEEP_SECONDS, "loop": True, "curves": [{"path": "", "property": "scale", "keys": keys}]}
    start = [rest[0] - direction[0] * SWEEP, rest[1] - direction[1] * SWEEP]
    end = [rest[0] + direction[0] * SWEEP, rest[1] + direction[1] * SWEEP]
    keys = [[0, start], [0.7 * SWEEP_SECONDS, end], [SWEEP_SECONDS, end]]
    return {"length": SWEEP_SECONDS, "loop": True,
            "curves": [{"path": "", "property": "anchoredPosition", "keys": keys}]}


def bake_clips(write):
    clips = {"Hand" + name: _clip(rest, direction) for name, (rest, _turn, direction) in HANDS.items()}
    write(GESTURE_CLIPS + ".anim.json", jsonout.dumps({"clips": clips, "playAutomatically": True}).encode())


def _hand(k, name):
    rest, turn, _direction = HANDS[name]
    h = k.image(name, icon("hand"), CENTRE, rest, (HAND_SIDE, HAND_SIDE), aspect=True, active=False,
                extra=[{"type": "ClipAnimation", "clips": GESTURE_CLIPS, "default": "Hand" + name}])
    if turn:
        h["rotation"] = [0, 0, turn]
    return h


def build(k):
    hands = [_hand(k, name) for name in HANDS]
    plate = k.panel("Plate", colour=PLATE_COLOUR, raycast=False)
    words = k.text("AnimText", "", points=24, colour=SUN)
    across = (0, 0.5, 1, 0.5)
    plate["components"][0] = k.rect(pos=(0, PLATE_Y), size=(-2 * PLATE_MARGIN, PLATE_HEIGHT), stretch=across)
    words["components"][0] = k.rect(pos=(0, PLATE_Y), size=(-2 * (PLATE_MARGIN + WORDS_INSET[0]),
                                                            PLATE_HEIGHT - WORDS_INSET[1]), stretch=across)
    return k.canvas(TEMPLATE, 12, [plate, words] + hands, [k.behaviour("TutorialHandTapScript")])
