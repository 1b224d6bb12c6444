"""Settings, a popup over the home or menu screen: music, sound and notification switches, the nickname
and language rows, the social and restore rows, and the language tab with one toggle per language (named
by the language's index, each the direct parent of its label)."""

from .kit import ORDER_POPUP, ALARM, BODY, BOTTOM, CENTRE, CREAM, DIM, GO, LEFT, RIGHT, SKY, SUN, TOP, TOP_RIGHT, icon, \
    popup_clips

TEMPLATE = "SettingsCanvas"
S = "SettingsScreenManager"
SWITCH_ON = icon("switch_on")
SWITCH_OFF = icon("switch_off")
# Row name, authored label (the screen writes the translated one), handler, a switch or a go button.
ROWS = [("Music", "Music", "HS_MusicBtn", True), ("Sound", "Sound", "HS_SoundBtn", True),
        ("Notification", "Notifications", "HS_NotificationBtn", True),
        ("Edit Name", "Edit name", "HS_EditNickName", False), ("Languages", "Languages", "HS_Language", False),
        ("FB", "Connect", "HS_FB", False), ("RestorePurchase", "Restore purchases", "HS_RestorePurchase", False)]
# Each language in its own words and script.
LANGUAGES = ["English", "Español", "Português", "Français", "Deutsch", "日本語"]
ROW_STEP = 40
SETTINGS_PANEL = (276, 352)
LANGUAGE_PANEL = (296, 388)


def _row(k, name, label, method, switch, i):
    # Wide enough for the longest label at full size ("Benachrichtigungen"), up to the switch.
    text = k.body("Text", label, LEFT, (88, 0), (168, 30), 16, align="middleLeft")
    if name == "FB":
        k.caption(text, "FbConnect")
    kids = [text]
    if switch:
        # The switch's picture is the on or off sprite the screen puts on it.
        kids.append(k.node("Toggle", [k.rect(RIGHT, (-34, 0), (60, 34)),
                                      {"type": "Image", "sprite": SWITCH_ON, "color": "#FFFFFFFF", "raycast": True,
                                       "preserveAspect": True},
                                      {"type": "Button", "onClick": [c for c in [k.call(S, method)] if c],
                                       "sinkBy": 2}]))
    else:
        kids.append(k.button("Go", RIGHT, (-34, 0), (56, 32), None, SKY, [k.call(S, method)], icon=icon("next")))
    if name == "FB":
        kids.append(k.image("HeartIMG", icon("life"), RIGHT, (-8, 12), (14, 14), aspect=True, active=False))
    row = k.group(name, kids, TOP, (0, -ROW_STEP // 2 - ROW_STEP * i), (236, 36))
    return row


def _top_pivot(node):
    node["components"][0]["pivot"] = [0.5, 1]
    return node


def build(k):
    rows = [_row(k, n, lbl, m, sw, i) for i, (n, lbl, m, sw) in enumerate(ROWS)]
    bg = k.panel("BG", CENTRE, (0, 0), SETTINGS_PANEL, CREAM, children=[
        # The heading of every popup: sun display type with its dark outline.
        k.title("Settings", "Settings", TOP, (0, -30), (230, 36), 26),
        _top_pivot(k.group("LayoutGroup", rows, TOP, (0, -56), (240, 300))),
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-12, -12), 32, ALARM,
                      [k.call(S, "HS_CloseSettings", arg=1)])])
    # The language in use reads white among yellow ones and carries a tick at its left end, the toggle's mark,
    # so that it stands out by more than its colour.
    toggles = [k.node(str(i), [k.rect(TOP, (0, -20 - 42 * i), (230, 36)),
                               {"type": "Image", "sprite": "Images/UI/Kit/pill", "imageType": "sliced",
                                "color": SKY + "FF", "raycast": True},
                               {"type": "Toggle", "group": "LanguageTab/BG/LayoutGroup",
                                "checkmark": f"LanguageTab/BG/LayoutGroup/{i}/Chosen",
                                "onValueChanged": [c for c in [k.call(S, "OnLanguageSelected")] if c]}],
                      [k.text("Label", lang, CENTRE, (0, 0), (150, 28), 17),
                       k.image("Chosen", icon("tick"), LEFT, (24, 0), (24, 24), enabled=False, aspect=True)])
               for i, lang in enumerate(LANGUAGES)]
    tab = k.group("LanguageTab", [
        k.backdrop("Tint", DIM),
        # Wider and taller than the settings panel with its shadow and close button, which it hides whole.
        k.panel("BG", CENTRE, (0, 0), LANGUAGE_PANEL, CREAM, children=[
            k.title("Heading", "Languages", TOP, (0, -32), (240, 36), 24),
            _top_pivot(k.group("LayoutGroup", toggles, TOP, (0, -62), (240, 260), extra=[{"type": "ToggleGroup"}]))]),
        # Inside the panel, under the last language.
        k.button("OkButton", CENTRE, (0, -150), (130, 46), "OK", GO, [k.call(S, "OnLanguageOkay")]),
        k.group("LoadingBG", [k.backdrop("Cover", DIM),
                              k.image("Spinner", icon("wheel"), CENTRE, (0, 30), (56, 56), aspect=True),
                              k.text("Loading", "...", CENTRE, (0, -24), (200, 40), 24)],
                stretch=(0, 0, 1, 1), size=(0, 0), active=False)], stretch=(0, 0, 1, 1), size=(0, 0), active=False)
    return k.canvas(TEMPLATE, ORDER_POPUP, [k.backdrop("Tint", DIM), k.group("MasterObj", [bg], extra=[popup_clips()]), tab],
                    [k.behaviour(S, ToggleOnIMG=SWITCH_ON, ToggleOffIMG=SWITCH_OFF)])
