"""Settings: music, sound and notification switches, the nickname and language rows, the social and restore
rows, and the language tab with one toggle per language."""

from .kit import ALARM, CENTRE, CREAM, DIM, GO, NAVY, SKY, TOP, TOP_RIGHT, icon, popup_clips

TEMPLATE = "SettingsCanvas"
S = "SettingsScreenManager"
ROWS = [("Music", "Music", "HS_MusicBtn", True), ("Sound", "Sound", "HS_SoundBtn", True),
        ("Notification", "Notifications", "HS_NotificationBtn", True), ("Edit Name", "Edit name", "HS_EditNickName",
                                                                         False),
        ("Languages", "Language", "HS_Language", False), ("FB", "Connect", "HS_FB", False),
        ("RestorePurchase", "Restore purchases", "HS_RestorePurchase", False)]
LANGUAGES = ["English", "Español", "Português", "Français", "Deutsch", "日本語"]


def _row(k, name, label, method, switch, y):
    kids = [k.body("Text", label, CENTRE, (-30, 0), (150, 26), 15)]
    if switch:
        kids.append(k.button("Toggle", CENTRE, (80, 0), (56, 30), None, GO, [k.call(S, method)],
                             children=[k.image("State", icon("tick"), CENTRE, (0, 2), (20, 20), aspect=True)]))
    else:
        kids.append(k.button("Go", CENTRE, (80, 0), (56, 30), None, SKY, [k.call(S, method)], icon=icon("next")))
    return k.group(name, kids, TOP, (0, y), (230, 34))


def build(k):
    rows = [_row(k, n, lbl, m, sw, -20 - 38 * i) for i, (n, lbl, m, sw) in enumerate(ROWS)]
    bg = k.panel("BG", CENTRE, (0, 0), (270, 380), CREAM, children=[
        k.text("Settings", "Settings", TOP, (0, -28), (230, 34), 24, NAVY, outline=None),
        k.group("LayoutGroup", rows, TOP, (0, -60), (240, 290)),
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM,
                      [k.call(S, "HS_CloseSettings", arg=1)])])
    toggles = [k.node(str(i), [k.rect(TOP, (0, -20 - 38 * i), (200, 32)),
                               {"type": "Image", "sprite": "Images/UI/Kit/pill", "imageType": "sliced",
                                "color": SKY + "FF", "raycast": True},
                               {"type": "Toggle", "group": "LanguageTab/BG/LayoutGroup",
                                "onValueChanged": [c for c in [k.call(S, "OnLanguageChanged", arg=i)] if c]}],
                      [k.text("Label", lang, CENTRE, (0, 0), (180, 26), 15)]) for i, lang in enumerate(LANGUAGES)]
    tab = k.group("LanguageTab", [k.backdrop("Tint", DIM), k.panel("BG", CENTRE, (0, 0), (260, 380), CREAM, children=[
        k.text("Heading", "Language", TOP, (0, -28), (220, 34), 22, NAVY, outline=None),
        k.group("LayoutGroup", toggles, TOP, (0, -56), (220, 240), extra=[{"type": "ToggleGroup"}])]),
        k.button("OkButton", CENTRE, (0, -150), (120, 44), "OK", GO, [k.call(S, "HS_LanguageOk")]),
        k.group("LoadingBG", [k.backdrop("Cover", DIM), k.text("Loading", "Loading...", CENTRE, (0, 0), (200, 40),
                                                               22)], stretch=(0, 0, 1, 1), size=(0, 0),
                active=False)], stretch=(0, 0, 1, 1), size=(0, 0), active=False)
    return k.canvas(TEMPLATE, 40, [k.backdrop("Tint", DIM), k.group("MasterObj", [bg], extra=[popup_clips()]), tab],
                    [k.behaviour(S)])
