"""The 3-2-1 before a run resumes: a glow and three big digits, shown one at a time by the count-down."""

from .kit import CENTRE, GLOW, SUN

TEMPLATE = "CountDownCanvas"


def build(k):
    digits = [k.text(d, d, CENTRE, (0, 32), (160, 140), 110, SUN) for d in ("3", "2", "1")]
    return k.canvas(TEMPLATE, 40, [k.image("Glow", GLOW, CENTRE, (0, 32), (220, 220), "#FFFFFFA0"), *digits],
                    [k.behaviour("CountDownAnimation")])
