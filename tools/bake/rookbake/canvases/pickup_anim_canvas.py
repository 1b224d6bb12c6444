"""The pickup fly-ins: a pool of pictures named "0", "1", ... that fly from a pickup to its counter."""

from .kit import BOTTOM_LEFT

TEMPLATE = "PickupAnimCanvas"

POOL = 20  # enough for a second of coin flights


def build(k):
    pool = [k.node(str(i), [k.rect(BOTTOM_LEFT, (0, 0), (25, 25)), {"type": "Image", "raycast": False}], (),
                   active=False) for i in range(POOL)]
    return k.canvas(TEMPLATE, 15, pool, [k.behaviour("PickupAnimScript")])
