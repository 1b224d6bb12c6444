"""The pictures of the things a mission is about (collectibles, bring-back items, the ball, the bottle, the
hurdle and the bar, the first chase), the powers and the currencies, as the briefing, the run HUD and the
fly-ins show them. The SVG sources are in assets/Images; the paths are the game's own."""

from .kit import icon

COLLECTION_ITEMS = 9  # coins, diamonds, pendants, rings, hats, coolers, carcanets, torcs, necklaces
# Each bring-back item (hat, cooler, ring, pendant, carcanet, torc, necklace) is shown by its collectible.
BRING_BACK_PICTURE = (4, 5, 3, 2, 6, 7, 8)

BALL = "Images/UI/Ball"
BOTTLE = "Images/UI/Bottle"
JUMP = "Images/UI/jump"
SLIDE = "Images/UI/slide"
LEARN_TO_CHASE = "Images/UI/LearnToChase"


def collection_item(kind):
    return f"Images/CollectionItems/{kind}"


def collection_items():
    return [collection_item(k) for k in range(COLLECTION_ITEMS)]


def hero_pictures():
    """The pictures the scene sets on the hero controller, beside the faces."""
    return {"CanvasCollectionImg": collection_items(),
            "CanvasBringBack": [collection_item(k) for k in BRING_BACK_PICTURE],
            "Ball_Img": BALL, "Bottle_Img": BOTTLE, "Jump_Img": JUMP, "Slide_Img": SLIDE,
            "LearnToChase_Img": LEARN_TO_CHASE,
            "Coin_Img": icon("coin"), "Life_Img": icon("life"), "Key_Img": icon("key"),
            "LuckyWheel_Img": icon("wheel"), **power_pictures()}


def power_pictures():
    """The timed powers' HUD icons and the fly-ins of the powers and boosters, as the pickups look."""
    return {"Magnet_Img": icon("power_magnet"), "Coin_2X_Img": icon("power_coins2x"),
            "Coin_3X_Img": icon("power_coins3x"), "Shield_Img": icon("power_shield"),
            "SpeedInc_Img": icon("power_speed_up"), "SpeedDec_Img": icon("power_slow_down"),
            "MedkitPlus_Img": icon("power_health"), "MedBox_Img": icon("power_first_aid")}
