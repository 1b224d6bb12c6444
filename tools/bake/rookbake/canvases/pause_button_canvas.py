"""The pause button of a run, at the top left below the hero's bar."""

from .kit import SKY, TOP_LEFT, icon

TEMPLATE = "PauseButtonCanvas"


def build(k):
    return k.canvas(TEMPLATE, 12, [k.icon_button("PauseBtn", icon("pause"), TOP_LEFT, (20, -108), 32, SKY,
                                                 [k.call("GameViewButtons", "HS_Pause")])],
                    [k.behaviour("GameViewButtons")])
