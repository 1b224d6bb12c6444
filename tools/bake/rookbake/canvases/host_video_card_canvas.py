"""The desktop page's video card: stands where a phone would play a rewarded video, counting down its
seconds over an opaque page. The page fills in the title and the count."""

from .kit import CENTRE, CREAM, NAVY, SUN

TEMPLATE = "HostVideoCard"

ORDER_PAGE = 32000  # above every canvas of the game
OUTLINE = "#0D1429"  # a shade darker than the kit's ink


def build(k):
    def label(name, y, points, colour):
        return k.text(name, "", CENTRE, (0, y), (280, 60), points, colour, outline=OUTLINE, best_fit=False)

    # The opaque page covers the game and takes its taps.
    page = {"type": "Image", "color": NAVY + "FF", "raycast": True}
    return k.canvas(TEMPLATE, ORDER_PAGE, [label("Title", 60, 30, CREAM), label("Countdown", -20, 64, SUN)], [page])
