"""Every clip the people play, written as key poses on the shared rig.

A pose turns bones about their own axes (degrees, see rig.py: +x swings a tip towards the bone's +z, which
is forward for bones pointing up and back for bones pointing down) and moves the hip by "lift" (world
units, y up). Keys are (normalised time, pose); clips are sampled between keys with an ease, so weight
shows: a wind-up before a strike, a follow-through after it, knees that give on landing.

The rules the game relies on are written next to the clips: where a jump peaks and lands, when a slide is
lowest, which frame sends which event. Robber and bystander clips never move the hip sideways or forwards,
because robbers run with root motion on and must stay where their mover puts them.
"""

import math

from . import rig


def mirror(pose):
    """The same pose for the other side: .L and .R swap, turns about y and z change sign."""
    out = {}
    for k, v in pose.items():
        if k == "lift":
            out[k] = (-v[0], v[1], v[2])
            continue
        n = k.replace(".L", ".@").replace(".R", ".L").replace(".@", ".R")
        out[n] = (v[0], -v[1], -v[2])
    return out


def blend(a, b, t):
    keys = set(a) | set(b)
    out = {}
    for k in keys:
        va, vb = a.get(k, (0, 0, 0)), b.get(k, (0, 0, 0))
        out[k] = tuple(x + (y - x) * t for x, y in zip(va, vb))
    return out


def merged(*poses):
    out = {}
    for p in poses:
        out.update(p)
    return out


# ---- poses ----

STAND = {
    "upper_arm.L": (0, 0, -6), "upper_arm.R": (0, 0, 6), "forearm.L": (-12, 0, 0), "forearm.R": (-12, 0, 0),
    "shin.L": (4, 0, 0), "shin.R": (4, 0, 0), "thigh.L": (-3, 0, 0), "thigh.R": (-3, 0, 0),
    "foot.L": (-2, 0, 0), "foot.R": (-2, 0, 0),
}
BREATHE = merged(STAND, {"chest": (-3, 0, 0), "neck": (2, 0, 0), "upper_arm.L": (0, 0, -9),
                         "upper_arm.R": (0, 0, 9), "lift": (0, 0.002, 0)})

# Running: right foot strikes ahead, left leg pushes off behind; arms swing against the legs.
RUN_CONTACT = {
    "lift": (0, -0.012, 0), "spine": (12, 6, 0), "chest": (4, 8, 0), "neck": (-8, -10, 0), "head": (-4, -4, 0),
    "thigh.R": (-38, 0, 0), "shin.R": (18, 0, 0), "foot.R": (-14, 0, 0),
    "thigh.L": (32, 0, 0), "shin.L": (55, 0, 0), "foot.L": (25, 0, 0),
    "upper_arm.L": (-48, 0, -10), "forearm.L": (-75, 0, 0),
    "upper_arm.R": (38, 0, 10), "forearm.R": (-45, 0, 0),
}
RUN_PASS = {
    "lift": (0, 0.014, 0), "spine": (14, 0, 0), "chest": (4, 0, 0), "neck": (-8, 0, 0), "head": (-4, 0, 0),
    "thigh.R": (8, 0, 0), "shin.R": (30, 0, 0), "foot.R": (10, 0, 0),
    "thigh.L": (-42, 0, 0), "shin.L": (95, 0, 0), "foot.L": (5, 0, 0),
    "upper_arm.L": (-10, 0, -10), "forearm.L": (-70, 0, 0),
    "upper_arm.R": (0, 0, 10), "forearm.R": (-70, 0, 0),
}
RUN = [(0.0, RUN_CONTACT), (0.25, RUN_PASS), (0.5, mirror(RUN_CONTACT)), (0.75, mirror(RUN_PASS)),
       (1.0, RUN_CONTACT)]

# The robbers' and bystanders' sprint: short steps on the ground with a flight between them. The foot on the
# ground sweeps back as fast as the runner moves (a slower sweep skates it forward), so it reaches further
# forward and back than the hero's run, the knee gives at mid-stance and the body dips there and rises in the
# flight. The hero keeps RUN: his body boxes ride his hip, chest and right thigh, and meet hurdles and bars.
# Each key sets the hip's height so the standing ankle is on the ground.
_SPRINT_ARMS_CONTACT = {
    "spine": (14, 6, 0), "chest": (4, 8, 0), "neck": (-10, -10, 0), "head": (-4, -4, 0),
    "upper_arm.L": (-55, 0, -10), "forearm.L": (-80, 0, 0), "upper_arm.R": (45, 0, 10), "forearm.R": (-45, 0, 0),
}
_SPRINT_ARMS_PASS = {
    "spine": (16, 0, 0), "chest": (4, 0, 0), "neck": (-10, 0, 0), "head": (-4, 0, 0),
    "upper_arm.L": (-10, 0, -10), "forearm.L": (-70, 0, 0), "upper_arm.R": (0, 0, 10), "forearm.R": (-70, 0, 0),
}


def _on_the_ground(pose, side):
    """The pose with its hip raised or lowered so that the ankle on that side is at the standing height."""
    ground = rig.world_pose(STAND)["foot." + side][0][1]
    q = merged(pose, {"lift": (0, 0, 0)})
    q["lift"] = (0, ground - rig.world_pose(q)["foot." + side][0][1], 0)
    return q


def sprint(reach, knee):
    """A sprint cycle: the right foot lands with the thigh "reach" degrees forward, gives "knee" degrees at
    mid-stance and leaves with the thigh as far back; the left leg does the same half a cycle later."""
    contact = _on_the_ground(merged(_SPRINT_ARMS_CONTACT, {
        "thigh.R": (-reach, 0, 0), "shin.R": (8, 0, 0), "foot.R": (-12, 0, 0),
        "thigh.L": (30, 0, 0), "shin.L": (80, 0, 0), "foot.L": (25, 0, 0)}), "R")
    mid = _on_the_ground(merged(_SPRINT_ARMS_PASS, {
        "thigh.R": (-6, 0, 0), "shin.R": (knee, 0, 0), "foot.R": (6 - knee / 2, 0, 0),
        "thigh.L": (-25, 0, 0), "shin.L": (115, 0, 0), "foot.L": (10, 0, 0)}), "R")
    push = _on_the_ground(merged(_SPRINT_ARMS_CONTACT, {
        "thigh.R": (reach, 0, 0), "shin.R": (12, 0, 0), "foot.R": (30, 0, 0),
        "thigh.L": (-60, 0, 0), "shin.L": (85, 0, 0), "foot.L": (5, 0, 0)}), "R")
    flight = merged(_SPRINT_ARMS_PASS, {
        "lift": (0, max(contact["lift"][1], push["lift"][1]) + 0.02, 0),
        "thigh.R": (30, 0, 0), "shin.R": (80, 0, 0), "foot.R": (20, 0, 0),
        "thigh.L": (-55, 0, 0), "shin.L": (35, 0, 0), "foot.L": (-10, 0, 0)})
    half = [(0.0, contact), (0.1, mid), (0.2, push), (0.35, flight)]
    return half + [(t + 0.5, mirror(p)) for t, p in half] + [(1.0, contact)]


# The robber runs about as fast as the hero, the bystanders who run at 1.75 a second.
ROBBER_SPRINT = sprint(36, 40)
BYSTANDER_SPRINT = sprint(31, 35)

WALK_CONTACT = {
    "lift": (0, -0.004, 0), "spine": (4, 4, 0), "chest": (0, 4, 0),
    "thigh.R": (-24, 0, 0), "shin.R": (6, 0, 0), "foot.R": (-10, 0, 0),
    "thigh.L": (16, 0, 0), "shin.L": (18, 0, 0), "foot.L": (18, 0, 0),
    "upper_arm.L": (-22, 0, -6), "forearm.L": (-25, 0, 0), "upper_arm.R": (20, 0, 6), "forearm.R": (-15, 0, 0),
}
WALK_PASS = {
    "lift": (0, 0.006, 0), "spine": (4, 0, 0),
    "thigh.R": (0, 0, 0), "shin.R": (4, 0, 0), "thigh.L": (-22, 0, 0), "shin.L": (45, 0, 0), "foot.L": (0, 0, 0),
    "upper_arm.L": (0, 0, -6), "forearm.L": (-20, 0, 0), "upper_arm.R": (0, 0, 6), "forearm.R": (-20, 0, 0),
}
WALK = [(0.0, WALK_CONTACT), (0.25, WALK_PASS), (0.5, mirror(WALK_CONTACT)), (0.75, mirror(WALK_PASS)),
        (1.0, WALK_CONTACT)]

CROUCH = {
    "lift": (0, -0.045, 0), "spine": (24, 0, 0), "chest": (8, 0, 0), "neck": (-16, 0, 0),
    "thigh.L": (-55, 0, 0), "shin.L": (80, 0, 0), "foot.L": (-22, 0, 0),
    "thigh.R": (-55, 0, 0), "shin.R": (80, 0, 0), "foot.R": (-22, 0, 0),
    "upper_arm.L": (45, 0, -12), "forearm.L": (-30, 0, 0), "upper_arm.R": (45, 0, 12), "forearm.R": (-30, 0, 0),
}
# In the air the knees come up to the chest: the thigh boxes lie almost level, well above a 0.2 hurdle.
TUCK = {
    "lift": (0, 0.16, 0), "spine": (16, 0, 0), "chest": (4, 0, 0), "neck": (-10, 0, 0),
    "thigh.L": (-78, 0, 0), "shin.L": (115, 0, 0), "foot.L": (10, 0, 0),
    "thigh.R": (-72, 0, 0), "shin.R": (110, 0, 0), "foot.R": (10, 0, 0),
    "upper_arm.L": (-140, 0, -25), "forearm.L": (-30, 0, 0), "upper_arm.R": (-140, 0, 25), "forearm.R": (-30, 0, 0),
}
PEAK = merged(TUCK, {"lift": (0, 0.19, 0)})
LAND = merged(CROUCH, {"lift": (0, -0.03, 0), "upper_arm.L": (-30, 0, -30), "upper_arm.R": (-30, 0, 30)})
# The leap over a hurdle: the left knee drives up and the right leg trails back and folded, as a hurdler
# clears his board. The right thigh carries a body box (as the chest does): trailing behind the hip it
# stays clear of a hurdle that the hip has only just reached, so a jump swiped late still makes it.
SPRING = {
    "lift": (0, 0.07, 0), "spine": (18, 0, 0), "chest": (6, 0, 0), "neck": (-12, 0, 0),
    "thigh.L": (-70, 0, 0), "shin.L": (85, 0, 0), "foot.L": (10, 0, 0),
    "thigh.R": (45, 0, 0), "shin.R": (70, 0, 0), "foot.R": (30, 0, 0),
    "upper_arm.L": (40, 0, -15), "forearm.L": (-40, 0, 0), "upper_arm.R": (-70, 0, 15), "forearm.R": (-50, 0, 0),
}
LEAP = {
    "lift": (0, 0.17, 0), "spine": (14, 0, 0), "chest": (4, 0, 0), "neck": (-10, 0, 0),
    "thigh.L": (-85, 0, 0), "shin.L": (100, 0, 0), "foot.L": (10, 0, 0),
    "thigh.R": (85, 0, 0), "shin.R": (110, 0, 0), "foot.R": (20, 0, 0),
    "upper_arm.L": (-30, 0, -40), "forearm.L": (-30, 0, 0), "upper_arm.R": (-140, 0, 30), "forearm.R": (-30, 0, 0),
}
LEAP_PEAK = merged(LEAP, {"lift": (0, 0.21, 0)})
LEAP_DOWN = merged(LEAP, {"lift": (0, 0.17, 0)})
# He lands on the left foot with the right leg still behind him, and runs on from there.
LEAP_LAND = merged(LAND, {"thigh.R": (20, 0, 0), "shin.R": (90, 0, 0), "foot.R": (20, 0, 0)})

# The slide: legs out in front, body laid back, arms trailing; the chest box drops well under a 0.3 bar.
SLIDE_LOW = {
    "lift": (0, -0.135, 0.0), "hip": (-30, 0, 0), "spine": (-30, 0, 0), "chest": (-14, 0, 0), "neck": (30, 0, 0),
    "head": (16, 0, 0),
    "thigh.R": (-60, 0, 0), "shin.R": (8, 0, 0), "foot.R": (-20, 0, 0),
    "thigh.L": (-20, 0, 0), "shin.L": (105, 0, 0), "foot.L": (10, 0, 0),
    "upper_arm.L": (55, 0, -30), "forearm.L": (-20, 0, 0), "upper_arm.R": (70, 0, 40), "forearm.R": (-10, 0, 0),
}
SLIDE_DROP = blend(RUN_CONTACT, SLIDE_LOW, 0.7)

KICK_WIND = {
    "lift": (0, -0.006, 0), "spine": (-6, -12, 0), "chest": (-4, -10, 0),
    "thigh.R": (35, 0, 0), "shin.R": (75, 0, 0), "foot.R": (25, 0, 0),
    "thigh.L": (-12, 0, 0), "shin.L": (20, 0, 0),
    "upper_arm.L": (-50, 0, -35), "forearm.L": (-40, 0, 0), "upper_arm.R": (30, 0, 35), "forearm.R": (-30, 0, 0),
}
KICK_STRIKE = {
    "lift": (0, 0.004, 0), "spine": (-14, 16, 0), "chest": (-6, 12, 0), "neck": (10, -10, 0),
    "thigh.R": (-100, 0, 0), "shin.R": (4, 0, 0), "foot.R": (-25, 0, 0),
    "thigh.L": (8, 0, 0), "shin.L": (12, 0, 0), "foot.L": (-6, 0, 0),
    "upper_arm.L": (20, 0, -60), "forearm.L": (-30, 0, 0), "upper_arm.R": (-60, 0, 55), "forearm.R": (-30, 0, 0),
}
KICK_FOLLOW = merged(KICK_STRIKE, {"thigh.R": (-112, 0, 0), "shin.R": (20, 0, 0), "spine": (-18, 20, 0)})

PICK_REACH = {
    "lift": (0, -0.05, 0), "spine": (40, 0, 0), "chest": (20, 0, 0), "neck": (-20, 0, 0),
    "thigh.L": (-60, 0, 0), "shin.L": (85, 0, 0), "foot.L": (-20, 0, 0),
    "thigh.R": (-25, 0, 0), "shin.R": (70, 0, 0), "foot.R": (20, 0, 0),
    "upper_arm.R": (-70, 0, 14), "forearm.R": (-10, 0, 0), "hand.R": (20, 0, 0),
    "upper_arm.L": (20, 0, -20), "forearm.L": (-40, 0, 0),
}
HOLD_UP = {"upper_arm.R": (-20, 0, 20), "forearm.R": (-95, 0, 0)}
# The robber's snatch, at the grab's bag event: bent and turned to his left, the left arm out and back to the
# bag in the girl's hand as he passes her.
SNATCH_REACH = {"lift": (0, -0.04, 0), "spine": (30, -25, 25), "chest": (8, -15, 10), "upper_arm.L": (20, 0, -75), "forearm.L": (0, 0, 0)}

GIRL_HOLDS_THE_BAG = {"upper_arm.R": (-35, 0, -55), "forearm.R": (-30, 0, 0)}

THROW_WIND = merged(RUN_PASS, {
    "spine": (0, -20, 0), "chest": (-8, -18, 0), "upper_arm.R": (-150, 0, 30), "forearm.R": (-100, 0, 0),
    "upper_arm.L": (-60, 0, -30), "forearm.L": (-30, 0, 0)})
THROW_RELEASE = merged(RUN_CONTACT, {
    "spine": (22, 18, 0), "chest": (12, 14, 0), "upper_arm.R": (-95, 0, 10), "forearm.R": (-10, 0, 0),
    "upper_arm.L": (30, 0, -20), "forearm.L": (-50, 0, 0)})
THROW_FOLLOW = merged(RUN_PASS, {"spine": (26, 20, 0), "upper_arm.R": (-20, 0, -20), "forearm.R": (-20, 0, 0)})


def lean(pose, side):
    """A running pose banked towards a side (-1 left, +1 right)."""
    p = dict(pose)
    p["spine"] = (pose.get("spine", (0, 0, 0))[0], 0, side * -14)
    p["chest"] = (pose.get("chest", (0, 0, 0))[0], 0, side * -6)
    p["neck"] = (pose.get("neck", (0, 0, 0))[0], 0, side * 12)
    return p


# Falls and endings (hero clips may travel, they play with root motion off).
SKID = {
    "lift": (0, -0.02, 0), "spine": (-22, 0, 0), "chest": (-10, 0, 0), "neck": (10, 0, 0),
    "thigh.R": (-50, 0, 0), "shin.R": (10, 0, 0), "foot.R": (-30, 0, 0),
    "thigh.L": (-10, 0, 0), "shin.L": (60, 0, 0),
    "upper_arm.L": (-80, 0, -40), "forearm.L": (-20, 0, 0), "upper_arm.R": (-80, 0, 40), "forearm.R": (-20, 0, 0),
}
FACE_DOWN = {
    "lift": (0, -0.17, 0.16), "hip": (85, 0, 0), "spine": (6, 0, 0), "neck": (-40, 0, 0), "head": (-20, 0, 0),
    "thigh.L": (-8, 0, 0), "shin.L": (30, 0, 0), "foot.L": (40, 0, 0),
    "thigh.R": (-4, 0, 0), "shin.R": (10, 0, 0), "foot.R": (40, 0, 0),
    "upper_arm.L": (-150, 0, -40), "forearm.L": (-20, 0, 0), "upper_arm.R": (-140, 0, 50), "forearm.R": (-30, 0, 0),
}
FACE_UP = {
    "lift": (0, -0.17, -0.17), "hip": (-85, 0, 0), "spine": (-4, 0, 0), "neck": (20, 0, 0), "head": (10, 8, 0),
    "thigh.L": (-20, 0, 0), "shin.L": (35, 0, 0), "foot.L": (-10, 0, 0),
    "thigh.R": (-35, 0, 0), "shin.R": (60, 0, 0), "foot.R": (-10, 0, 0),
    "upper_arm.L": (-30, 0, -80), "forearm.L": (-40, 0, 0), "upper_arm.R": (-20, 0, 75), "forearm.R": (-50, 0, 0),
}
STUMBLE_BACK = {
    "lift": (0, 0.01, -0.04), "spine": (-30, 0, 0), "chest": (-12, 0, 0), "neck": (-20, 0, 0),
    "thigh.L": (-30, 0, 0), "shin.L": (40, 0, 0), "thigh.R": (10, 0, 0), "shin.R": (10, 0, 0),
    "upper_arm.L": (-100, 0, -50), "forearm.L": (-30, 0, 0), "upper_arm.R": (-110, 0, 55), "forearm.R": (-30, 0, 0),
}
DIZZY_SIT = {
    "lift": (0, -0.14, -0.02), "hip": (-40, 0, 0), "spine": (30, 0, 0), "chest": (10, 0, 0), "neck": (20, 20, 0),
    "head": (10, 10, 12),
    "thigh.L": (-50, 0, -14), "shin.L": (50, 0, 0), "thigh.R": (-60, 0, 14), "shin.R": (60, 0, 0),
    "upper_arm.L": (20, 0, -30), "forearm.L": (-20, 0, 0), "upper_arm.R": (25, 0, 30), "forearm.R": (-20, 0, 0),
}
PIT_DROP = {
    "lift": (0, -0.32, 0), "spine": (8, 0, 0), "neck": (-10, 0, 0), "head": (-20, 0, 0),
    "thigh.L": (-20, 0, 0), "shin.L": (30, 0, 0), "thigh.R": (-30, 0, 0), "shin.R": (40, 0, 0),
    "upper_arm.L": (-165, 0, -20), "forearm.L": (-10, 0, 0), "upper_arm.R": (-165, 0, 20), "forearm.R": (-10, 0, 0),
}
RESULT_LIFT = 0.015  # the result poses' feet above the standing height
CHEER = merged(STAND, {
    "lift": (0, 0.02, 0), "spine": (-8, 0, 0), "chest": (-6, 0, 0), "neck": (-10, 0, 0),
    "upper_arm.L": (-165, 0, -38), "forearm.L": (-15, 0, 0), "upper_arm.R": (-165, 0, 38), "forearm.R": (-15, 0, 0)})
CHEER_JUMP = merged(CHEER, {"lift": (0, 0.08, 0), "thigh.L": (-30, 0, 0), "shin.L": (60, 0, 0),
                            "thigh.R": (-20, 0, 0), "shin.R": (50, 0, 0)})
SLUMP = merged(STAND, {
    "lift": (0, -0.008, 0), "spine": (18, 0, 0), "chest": (12, 0, 0), "neck": (20, 0, 0), "head": (15, 0, 0),
    "upper_arm.L": (6, 0, -2), "forearm.L": (-4, 0, 0), "upper_arm.R": (6, 0, 2), "forearm.R": (-4, 0, 0)})
# A lost run's slump, which the run's camera sees from behind: the shoulders drop and the head bows, but not so
# far that the camera looks under it, where the bare jaw and throat read as a face without eyes or mouth.
LOSE = merged(SLUMP, {"neck": (8, 0, 0), "head": (6, 0, 0)})
GRAB_HIT = {  # upper body only: the catching lunge (second layer)
    "spine": (20, 10, 0), "chest": (10, 10, 0),
    "upper_arm.R": (-95, 0, 10), "forearm.R": (-10, 0, 0), "upper_arm.L": (-90, 0, -10), "forearm.L": (-10, 0, 0),
}


def ease(t):
    return t * t * (3 - 2 * t)


def sample(keys, t):
    """The pose of key list [(time, pose)] at normalised time t."""
    if t <= keys[0][0]:
        return keys[0][1]
    for (t0, p0), (t1, p1) in zip(keys, keys[1:]):
        if t <= t1:
            return blend(p0, p1, ease((t - t0) / (t1 - t0)) if t1 > t0 else 1.0)
    return keys[-1][1]


# A crashed hero stays down this long before the try ends, so the player sees what he ran into.
CRASH_HOLD = 1.0


def held(length, keys, hold=CRASH_HOLD):
    """A clip's keys played at the same pace and then its last pose held: the new length and keys."""
    total = length + hold
    return total, [(t * length / total, p) for t, p in keys] + [(1.0, keys[-1][1])]


class Clip:
    def __init__(self, name, length, keys, loop=False, events=(), bones=None):
        self.name, self.length, self.keys, self.loop = name, length, keys, loop
        self.events = list(events)  # (normalised time, code)
        self.bones = bones  # None: every bone; else only these (second-layer clips)


def _hero_clips():
    run_lean_l = [(t, lean(p, -1)) for t, p in RUN]
    run_lean_r = [(t, lean(p, 1)) for t, p in RUN]
    jump = [(0.0, RUN_CONTACT), (0.025, SPRING), (0.06, LEAP), (0.23, LEAP_PEAK), (0.40, LEAP_DOWN), (0.46, LEAP_LAND),
            (0.62, RUN_PASS), (0.8, mirror(RUN_CONTACT)), (1.0, RUN_CONTACT)]
    slide = [(0.0, RUN_CONTACT), (0.05, SLIDE_DROP), (0.11, merged(SLIDE_LOW, {"lift": (0, -0.13, 0)})),
             (0.26, SLIDE_LOW), (0.45, merged(SLIDE_LOW, {"lift": (0, -0.125, 0)})),
             (0.53, blend(SLIDE_LOW, RUN_PASS, 0.85)), (0.7, mirror(RUN_CONTACT)), (0.85, mirror(RUN_PASS)),
             (1.0, RUN_CONTACT)]
    kick = [(0.0, RUN_PASS), (0.32, KICK_WIND), (0.46, KICK_STRIKE), (0.56, KICK_FOLLOW),
            (0.76, blend(KICK_FOLLOW, RUN_CONTACT, 0.8)), (0.88, RUN_PASS), (1.0, mirror(RUN_CONTACT))]
    pick = [(0.0, RUN_PASS), (0.35, blend(RUN_PASS, PICK_REACH, 0.3)), (0.55, PICK_REACH),
            (0.75, merged(RUN_CONTACT, HOLD_UP)), (0.88, merged(RUN_PASS, HOLD_UP)),
            (1.0, merged(mirror(RUN_CONTACT), HOLD_UP))]
    throw = [(0.0, merged(RUN_PASS, HOLD_UP)), (0.16, THROW_WIND), (0.31, THROW_RELEASE), (0.5, THROW_FOLLOW),
             (0.75, mirror(RUN_CONTACT)), (1.0, RUN_PASS)]
    return [
        Clip("Idle", 2.4, [(0, STAND), (0.5, BREATHE), (1.0, STAND)], loop=True),
        Clip("IdleToRun", 0.7, [(0, STAND), (0.35, CROUCH), (0.7, RUN_PASS), (1.0, mirror(RUN_CONTACT))]),
        Clip("Run", 0.6, RUN, loop=True, events=[(0.02, 50), (0.52, 50)]),
        Clip("LeftLaneShift", 0.6, run_lean_l, loop=True),
        Clip("RightLaneShift", 0.6, run_lean_r, loop=True),
        # Peak at 0.23 and landing by 0.46 of the clip: the game's feet tracking assumes this shape. Up
        # at once, with no crouch first, and long in the air: a new player reads the hint before he swipes,
        # and at the tutorials' pace a jump begun anywhere from 2 to 0.35 units before a hurdle's middle
        # clears it (a quarter of a second to 0.85 s after its hint shows). The hero is back to running (event 2) soon after he has landed, so a
        # second hurdle close behind can be jumped.
        Clip("Jump", 2.4, jump, events=[(0.5, 2)]),
        # Down within a tenth of the clip and lowest from 0.11 to 0.45, up again by 0.53: a slide begun
        # early or late still passes under a bar. Running again (event 2) as he rises, so the next bar of a
        # row can be slid under at once.
        Clip("Sliding", 1.9, slide, events=[(0.5, 2)]),
        # Played from 35 %: the strike lands soon after, and the clip is still current 2.45 units on at 2.5.
        Clip("Kick", 1.55, kick, events=[(0.97, 2)]),
        Clip("Leftkick", 1.55, [(t, mirror(p)) for t, p in kick], events=[(0.97, 2)]),
        Clip("Pick", 0.9, pick, events=[(0.97, 2)]),
        Clip("Throw", 0.8, throw, events=[(0.31, 3)]),
        # The crashes end (event 1) only after the hero has lain still a while: a tutorial tries again the
        # moment they end.
        Clip("RunToStop", *held(1.1, [(0, RUN_CONTACT), (0.3, SKID), (0.55, blend(SKID, FACE_DOWN, 0.6)),
                                      (0.8, FACE_DOWN), (1.0, FACE_DOWN)]), events=[(0.95, 1)]),
        Clip("360SpinDeath", *held(1.3, _spin_fall()), events=[(0.95, 1)]),
        Clip("FallBack", *held(1.1, [(0, RUN_PASS), (0.25, STUMBLE_BACK), (0.6, blend(STUMBLE_BACK, FACE_UP, 0.7)),
                                     (0.85, FACE_UP), (1.0, FACE_UP)]), events=[(0.95, 1)]),
        Clip("GameOver", *held(1.2, [(0, RUN_CONTACT), (0.2, STUMBLE_BACK), (0.55, DIZZY_SIT), (1.0, DIZZY_SIT)]),
             events=[(0.95, 1)]),
        Clip("Pit", *held(0.9, [(0, RUN_PASS), (0.25, merged(PIT_DROP, {"lift": (0, -0.08, 0)})), (0.6, PIT_DROP),
                                (1.0, merged(PIT_DROP, {"lift": (0, -0.36, 0)}))]), events=[(0.95, 1)]),
        # The event comes before the end: the clip is still current in the frame after it.
        Clip("MissionSuccess", 1.6, [(0, STAND), (0.2, CHEER), (0.4, CHEER_JUMP), (0.6, CHEER),
                                     (0.8, CHEER_JUMP), (1.0, CHEER)], events=[(0.85, 1)]),
        Clip("looser", 1.5, [(0, STAND), (0.3, LOSE), (0.7, merged(LOSE, {"head": (16, -10, 0)})), (1.0, LOSE)]),
        Clip("Walking", 0.55, WALK, loop=True, events=[(0.02, 50), (0.52, 50)]),
        Clip("GameOverHit", 0.5, [(0, {}), (0.4, GRAB_HIT), (1.0, GRAB_HIT)], events=[(0.96, 5)],
             bones=list(GRAB_HIT)),
    ]


def _spin_fall():
    keys = [(0.0, RUN_CONTACT)]
    for k, t in enumerate((0.12, 0.24, 0.36, 0.48)):
        keys.append((t, merged(STUMBLE_BACK if k % 2 else SKID, {"hip": (0, -90 * (k + 1), 0)})))
    keys.append((0.7, merged(FACE_DOWN, {"hip": (85, -360, 0)})))
    keys.append((1.0, merged(FACE_DOWN, {"hip": (85, -360, 0)})))
    return keys


def in_place(keys):
    """The keys with the hip kept over its mover: only the vertical part of the lift stays."""
    out = []
    for t, p in keys:
        q = dict(p)
        if "lift" in q:
            q["lift"] = (0, q["lift"][1], 0)
        out.append((t, q))
    return out


def _robber_clips():
    run = ROBBER_SPRINT
    grab = [(0, RUN_PASS), (0.3, merged(RUN_CONTACT, SNATCH_REACH)),
            (0.45, merged(RUN_PASS, HOLD_UP)), (0.7, merged(RUN_CONTACT, HOLD_UP)), (1.0, merged(RUN_PASS, HOLD_UP))]
    attacked = [(0, RUN_CONTACT), (0.2, STUMBLE_BACK), (0.5, merged(CROUCH, {"lift": (0, -0.02, 0)})),
                (0.8, RUN_PASS), (1.0, RUN_CONTACT)]
    # The mover turns the robber round; the clip is the skid and the push-off the other way.
    uturn = [(0, RUN_CONTACT), (0.3, SKID), (0.55, merged(CROUCH, {"spine": (10, 30, 0)})), (0.8, RUN_PASS),
             (1.0, RUN_CONTACT)]
    fall = [(0, RUN_CONTACT), (0.25, SKID), (0.55, FACE_DOWN), (1.0, FACE_DOWN)]
    lying = [(0, FACE_DOWN), (0.5, merged(FACE_DOWN, {"neck": (-50, 10, 0)})), (1.0, FACE_DOWN)]
    fall_throw = [(0, FACE_DOWN), (0.3, merged(FACE_DOWN, {"upper_arm.L": (-170, 0, -20)})),
                  (0.45, merged(FACE_DOWN, {"upper_arm.L": (-100, 0, -50)})), (1.0, FACE_DOWN)]
    dying = [(0, SLUMP), (0.5, merged(SLUMP, {"lift": (0, -0.02, 0), "spine": (30, 0, 0)})), (1.0, SLUMP)]
    jump = [(0.0, RUN_CONTACT), (0.1, CROUCH), (0.25, TUCK), (0.4, PEAK), (0.6, TUCK), (0.75, LAND),
            (1.0, RUN_PASS)]
    slide = [(0.0, RUN_CONTACT), (0.12, SLIDE_DROP), (0.25, SLIDE_LOW), (0.6, SLIDE_LOW),
             (0.8, blend(SLIDE_LOW, RUN_PASS, 0.85)), (1.0, RUN_PASS)]
    pick = [(0, RUN_PASS), (0.35, PICK_REACH), (0.55, PICK_REACH), (0.8, merged(RUN_CONTACT, HOLD_UP)),
            (1.0, merged(RUN_PASS, HOLD_UP))]
    clips = [
        Clip("Robber_Idle", 2.0, [(0, STAND), (0.5, merged(BREATHE, {"neck": (0, 25, 0)})), (1.0, STAND)], loop=True),
        Clip("Robber_Run", 0.56, run, loop=True),
        # His walk to the girl covers about 0.67 a second; a slower cycle slid the foot he stands on.
        Clip("Robber_Walk", 0.55, WALK, loop=True),
        Clip("Robber_Grab", 1.2, grab, events=[(0.3, 24), (0.9, 25)]),
        Clip("Robber_Jump", 1.0, jump, events=[(0.96, 2)]),
        Clip("Robber_Slide", 1.0, slide, events=[(0.96, 2)]),
        Clip("Robber_Pick", 0.9, pick, events=[(0.9, 4)]),
        Clip("Robber_Attacked", 0.8, attacked, events=[(0.92, 5)]),
        Clip("Robber_UTurn", 0.7, uturn, events=[(0.92, 5)]),
        Clip("Robber_Fall", 1.2, fall, events=[(0.9, 1)]),
        Clip("Robber_Lying", 2.0, lying, loop=True),
        Clip("Robber_FallThrow", 1.0, fall_throw, events=[(0.45, 6)]),
        Clip("Robber_GonnaDie", 1.6, dying, loop=True),
    ]
    return [Clip(c.name, c.length, in_place(c.keys), c.loop, c.events) for c in clips]


def _bystander_clips():
    taunt = merged(STAND, {"spine": (-6, 0, 0), "upper_arm.L": (-60, 0, -40), "forearm.L": (-110, 0, 0),
                           "upper_arm.R": (-60, 0, 40), "forearm.R": (-110, 0, 0), "thigh.L": (-10, 0, -8),
                           "thigh.R": (-10, 0, 8), "shin.L": (20, 0, 0), "shin.R": (20, 0, 0)})
    bounce = merged(taunt, {"lift": (0, -0.015, 0), "upper_arm.L": (-80, 0, -30)})
    punch_ready = merged(taunt, {"spine": (10, -15, 0), "upper_arm.R": (-30, 0, 30), "forearm.R": (-120, 0, 0)})
    punch_hit = merged(taunt, {"spine": (20, 20, 0), "upper_arm.R": (-95, 0, 5), "forearm.R": (-5, 0, 0)})
    kick_ready = merged(taunt, {"thigh.R": (20, 0, 0), "shin.R": (80, 0, 0), "spine": (-8, 0, 0)})
    kick_hit = merged(taunt, {"thigh.R": (-95, 0, 0), "shin.R": (5, 0, 0), "spine": (-20, 0, 0)})
    upper_hit = merged(taunt, {"thigh.R": (-140, 0, 0), "shin.R": (0, 0, 0), "spine": (-28, 0, 0),
                               "thigh.L": (5, 0, 0), "shin.L": (5, 0, 0)})
    sweep_low = merged(CROUCH, {"thigh.R": (-70, 0, 50), "shin.R": (10, 0, 0), "spine": (30, -20, 0)})
    sweep_hit = merged(CROUCH, {"thigh.R": (-80, 0, -30), "shin.R": (10, 0, 0), "spine": (30, 30, 0)})
    peek = merged(STAND, {"spine": (10, 0, 18), "chest": (6, 0, 10), "neck": (-10, 0, -10),
                          "upper_arm.R": (-30, 0, 30), "forearm.R": (-90, 0, 0)})
    throw_wind = merged(STAND, {"spine": (-10, -25, 0), "chest": (-6, -20, 0), "upper_arm.R": (-160, 0, 35),
                                "forearm.R": (-110, 0, 0), "upper_arm.L": (-70, 0, -20), "thigh.L": (-25, 0, 0),
                                "shin.L": (15, 0, 0)})
    throw_go = merged(STAND, {"spine": (24, 20, 0), "chest": (12, 14, 0), "upper_arm.R": (-95, 0, 10),
                              "forearm.R": (-10, 0, 0), "upper_arm.L": (30, 0, -20), "thigh.L": (-30, 0, 0),
                              "shin.L": (20, 0, 0), "thigh.R": (15, 0, 0)})
    jump = [(0.0, RUN_CONTACT), (0.1, CROUCH), (0.25, TUCK), (0.4, PEAK), (0.6, TUCK), (0.75, LAND),
            (1.0, RUN_PASS)]
    slide = [(0.0, RUN_CONTACT), (0.12, SLIDE_DROP), (0.25, SLIDE_LOW), (0.75, SLIDE_LOW),
             (0.9, blend(SLIDE_LOW, RUN_PASS, 0.8)), (1.0, RUN_PASS)]
    clips = [
        Clip("Bystander_Idle", 2.2, [(0, STAND), (0.5, BREATHE), (1.0, STAND)], loop=True),
        Clip("Bystander_Run", 0.56, BYSTANDER_SPRINT, loop=True),
        Clip("Bystander_Jump", 1.0, jump, events=[(0.96, 2)]),
        Clip("Bystander_Slide", 1.2, slide, events=[(0.96, 2)]),
        # Tackles strike within 0.35 s of their start, and go on striking while the hero is near.
        Clip("Bystander_Kick", 0.8, [(0, kick_ready), (0.35, kick_hit), (0.6, kick_ready), (1.0, kick_ready)],
             loop=True),
        Clip("Bystander_Punch", 0.7, [(0, punch_ready), (0.4, punch_hit), (0.7, punch_ready), (1.0, punch_ready)],
             loop=True),
        Clip("Bystander_UpperKick", 0.9, [(0, kick_ready), (0.35, upper_hit), (0.7, kick_ready), (1.0, kick_ready)],
             loop=True),
        Clip("Bystander_LegSweep", 0.9, [(0, sweep_low), (0.36, sweep_hit), (0.75, sweep_low), (1.0, sweep_low)],
             loop=True),
        # The throw plays once: wind-up, release a second in (event 3), follow-through held.
        Clip("Bystander_Throw", 1.6, [(0, STAND), (0.45, throw_wind), (0.62, throw_wind), (0.68, throw_go),
                                      (1.0, throw_go)], events=[(0.64, 3)]),
        Clip("Bystander_Peek", 1.6, [(0, peek), (0.5, merged(peek, {"neck": (-10, 20, -10)})), (1.0, peek)],
             loop=True),
        Clip("Bystander_Taunt", 0.8, [(0, taunt), (0.5, bounce), (1.0, taunt)], loop=True),
    ]
    return [Clip(c.name, c.length, in_place(c.keys), c.loop, c.events) for c in clips]


def _show_clips():
    wave = merged(STAND, {"upper_arm.R": (-160, 0, 40), "forearm.R": (-40, 0, 0), "chest": (-4, 0, 4)})
    wave2 = merged(wave, {"forearm.R": (-60, 0, -30)})
    flex = merged(STAND, {"upper_arm.L": (-90, 0, -80), "forearm.L": (-120, 0, 0), "upper_arm.R": (-90, 0, 80),
                          "forearm.R": (-120, 0, 0), "spine": (-6, 0, 0), "lift": (0, 0.004, 0)})
    ready = merged(CROUCH, {"lift": (0, -0.02, 0), "thigh.L": (-35, 0, 0), "shin.L": (50, 0, 0),
                            "thigh.R": (-20, 0, 0), "shin.R": (45, 0, 0), "spine": (18, 0, 0)})
    tired = merged(STAND, {"spine": (34, 0, 0), "chest": (10, 0, 0), "neck": (-10, 0, 0), "lift": (0, -0.02, 0),
                           "thigh.L": (-25, 0, 0), "shin.L": (35, 0, 0), "thigh.R": (-25, 0, 0),
                           "shin.R": (35, 0, 0), "upper_arm.L": (-40, 0, -8), "forearm.L": (-20, 0, 0),
                           "upper_arm.R": (-40, 0, 8), "forearm.R": (-20, 0, 0)})
    def raised(pose):
        q = _on_the_ground(pose, "L")
        q["lift"] = (0, q["lift"][1] + RESULT_LIFT, 0)
        return q

    sagging = merged(tired, {"thigh.L": (-32, 0, 0), "shin.L": (47, 0, 0), "thigh.R": (-32, 0, 0),
                             "shin.R": (47, 0, 0)})
    robbed = merged(STUMBLE_BACK, {"lift": (0, 0, 0)})
    # The girl waits with her bag held in front of her, across to her left, where the robber's hand passes.
    holding = merged(STAND, GIRL_HOLDS_THE_BAG)
    upset = merged(STAND, {"upper_arm.L": (-150, 0, -30), "forearm.L": (-60, 0, 0), "upper_arm.R": (-40, 0, 30),
                           "forearm.R": (-100, 0, 0), "spine": (6, 0, 0), "neck": (-14, 0, 0)})
    return [
        Clip("Show_Wave", 1.2, [(0, STAND), (0.25, wave), (0.5, wave2), (0.75, wave), (1.0, STAND)], loop=True),
        Clip("Show_Flex", 1.4, [(0, STAND), (0.3, flex), (0.7, flex), (1.0, STAND)], loop=True),
        Clip("Show_Ready", 1.0, [(0, STAND), (0.3, ready), (0.6, merged(ready, {"lift": (0, -0.03, 0)})),
                                 (1.0, STAND)], loop=True),
        Clip("Result_Victory", 1.2, [(0, CHEER), (0.5, CHEER_JUMP), (1.0, CHEER)], loop=True),
        # Tired, he sags at the knees with his feet kept where they are: sinking the hip alone put his feet
        # through the bottom of the result screen. Both result poses stand a little above the standing height,
        # which lies on the screen's bottom edge at 2:3.
        Clip("Result_Tired", 1.6, [(0, raised(tired)), (0.5, raised(sagging)), (1.0, raised(tired))], loop=True),
        Clip("Girl_Idle", 2.4, [(0, holding), (0.5, merged(BREATHE, GIRL_HOLDS_THE_BAG)), (1.0, holding)], loop=True),
        Clip("Girl_Robbed", 1.0, [(0, holding), (0.25, robbed), (0.6, upset), (1.0, upset)]),
        Clip("Girl_Upset", 1.4, [(0, upset), (0.5, merged(upset, {"upper_arm.L": (-170, 0, -20)})), (1.0, upset)],
             loop=True),
    ]


def all_clips():
    return _hero_clips() + _robber_clips() + _bystander_clips() + _show_clips()
