"""The home screen, see-through to the city: counters along the top, the big chase button with the missions
and daily-challenge buttons below it, shop, menu, wheel and settings at the sides, the hint hands, the unlock
toast and the home popups (chase unlocked, leaderboard chooser, update, exit). The start panel covers it at
every launch until its button is pressed."""

from .kit import (ALARM, BOTTOM, BOTTOM_LEFT, BOTTOM_RIGHT, CENTRE, CREAM, DIM, GO, LEFT, NAVY, RIGHT, ROUND,
                  SKY, SUN, TOP, TOP_LEFT, TOP_RIGHT, icon, popup_clips)

TEMPLATE = "HomeScreenCanvas"
S = "HomeScreenManager"


def _badge(k, name, text_name="Text"):
    return k.image(name, None, TOP_RIGHT, (-6, -4), (40, 16), ALARM,
                   children=[k.text(text_name, "New", CENTRE, (0, 0), (38, 14), 10)])


def _hand(k, name, pos, anchor=CENTRE):
    return k.image(name, icon("hand"), anchor, pos, (40, 40), aspect=True, active=False)


def _laid_out(k):
    c = lambda m, arg=None: k.call(S, m, arg=arg)  # noqa: E731
    counters = [
        k.group("LifeIcon", [k.image("Heart", icon("life"), CENTRE, (0, 0), (30, 30), aspect=True),
                             k.text("LifeCount", "0", CENTRE, (0, -1), (24, 14), 11)],
                TOP_LEFT, (26, -24), (30, 30)),
        k.counter("KeyBg", icon("key"), "", TOP_LEFT, (100, -24), 80, "Label", calls=[c("HS_KeyAdd")]),
        k.text("HS_KeyCount", "0", TOP_LEFT, (110, -24), (46, 18), 14),
        k.counter("CoinBg", icon("coin"), "", TOP_RIGHT, (-60, -24), 100, "Label", calls=[c("HS_CoinAdd")]),
        k.text("HS_CoinCount", "0", TOP_RIGHT, (-50, -24), (66, 18), 14),
        k.button("LifeAdd", TOP_LEFT, (48, -40), (28, 28), "+", GO, [c("HS_AddLife")], points=14),
    ]
    main = [
        k.button("ChaseBtn", BOTTOM, (0, 150), (190, 62), "Chase", GO, [c("HS_ChaseBtn")], points=26,
                 caption_name="ChaseText", children=[_badge(k, "ChaseNewIMG")]),
        k.button("Missions", BOTTOM, (-52, 86), (100, 46), "Missions", SKY, [c("HS_Missions")], points=16,
                 caption_name="MissionText"),
        k.button("DailyChallengeBtn", BOTTOM, (52, 86), (100, 46), "Daily", SUN, [c("HS_dailyCHallenge")],
                 points=16, caption_name="DailyText"),
        k.button("Shop_Icon", BOTTOM_LEFT, (36, 34), (60, 48), "Shop", ALARM, [c("HS_ShopBtn")], points=14),
        k.button("menu_Icon", BOTTOM_RIGHT, (-36, 34), (60, 48), "Menu", SKY, [c("HS_MenuBtn")], points=14),
        k.icon_button("LuckyWheel_Icon", icon("wheel"), LEFT, (28, 40), 44, SUN, [c("HS_LuckyWheel")]),
        # The spins left: a badge on the wheel button's upper right corner, shown with its number.
        k.image("LuckyWheelCnt", ROUND, LEFT, (44, 58), (18, 18), ALARM, enabled=False,
                children=[k.text("Count", "", CENTRE, (0, 0), (16, 14), 12, enabled=False)]),
        k.icon_button("WatchVideo", icon("play"), LEFT, (28, -14), 40, GO, [c("HS_FreeLives")]),
        k.icon_button("Settings", icon("settings"), RIGHT, (-28, 40), 40, NAVY, [c("HS_SettingsBtn")]),
        k.icon_button("LeaderBoard", icon("star"), RIGHT, (-28, -6), 40, SKY, [c("HS_LeaderBoard")]),
        k.icon_button("AllShare", icon("share"), RIGHT, (-28, -52), 36, SKY, [c("HS_AllShare")]),
        k.icon_button("Achievement", icon("star"), RIGHT, (-28, -92), 32, NAVY, [c("HS_Achievement")]),
        k.icon_button("MoreGames", icon("play"), LEFT, (28, -60), 32, NAVY, [c("HS_MoreGames")],
                      children=[_badge(k, "MoreGamesNewIMG")], active=False),
        k.icon_button("FB_Icon_Logged", icon("life"), LEFT, (28, -100), 32, SKY, [c("HS_SendLifeBtn")],
                      children=[k.image("HeartImg", icon("life"), TOP_RIGHT, (0, 0), (12, 12))], active=False),
        k.icon_button("FB_Icon_NotLogged", icon("life"), LEFT, (28, -100), 32, SKY, [c("HS_FaceBookBtn")],
                      active=False),
        k.group("mailbox", [k.image("MailBoxBGImage", None, CENTRE, (0, 0), (20, 16), ALARM,
                                    children=[k.text("MailBoxCount", "0", CENTRE, (0, 0), (20, 14), 10)])],
                LEFT, (44, -90), (20, 16), active=False),
        k.image("LuckyWheenAnimImg", icon("wheel"), TOP_LEFT, (26, -24), (26, 26), active=False),
    ]
    # The mode buttons' hands tap their right ends, beside the label rather than over its last letters.
    hands = [_hand(k, "HandTapAnimationChase", (40, 120), BOTTOM), _hand(k, "HandTapAnimationMission", (-18, 70),
                                                                         BOTTOM),
             _hand(k, "HandTapAnimationDailyChal", (128, 70), BOTTOM),
             _hand(k, "HandTapAnimationLuckyWheel", (50, 30), LEFT)]
    # Between the two columns of side buttons (x 50..272 on every shape), which rise through its height on
    # taller screens; four lines of the longest notice at full size, with air above and below them, and its
    # foot clear above the chase button at 2:3.
    toast = k.panel("UnlockToast", CENTRE, (0, -12), (216, 90), NAVY, active=False, raycast=False, children=[
        k.image("LockImg", icon("lock"), LEFT, (22, 0), (26, 26), aspect=True),
        k.text("ToastText", "", CENTRE, (16, 0), (168, 70), 14)])
    tint = k.node("LeaderBoardTint", [k.rect(stretch=(0, 0, 1, 1), size=(0, 0)),
                                      {"type": "Image", "color": DIM, "raycast": True}], (), active=False)
    chooser = k.panel("LeaderBoardAnimObj", CENTRE, (0, 0), (240, 200), CREAM, active=False,
                      extra=[popup_clips()], children=[
                          # The heading of every popup: sun display type with its dark outline.
                          k.text("Title", "Leaderboards", TOP, (0, -28), (210, 36), 24, SUN),
                          k.button("FBLeaderboard", CENTRE, (0, 10), (180, 44), "Friends", SKY,
                                   [c("HS_FBLeaderboardBtn")]),
                          k.button("GoogleLeaderBoard", CENTRE, (0, -46), (180, 44), "World", GO,
                                   [c("HS_GoogleLeaderBoard")]),
                          k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM,
                                        [c("HS_LeaderBoardClose", 1)])])
    unlocked = k.panel("ChaseUnlockedAlert", CENTRE, (0, 0), (260, 200), CREAM, active=False,
                       extra=[popup_clips()], children=[
                           k.title("Title", "Chase unlocked!", TOP, (0, -30), (230, 36), 22, GO),
                           k.body("Text", "", CENTRE, (0, 6), (220, 60), 14),
                           k.button("Play", BOTTOM, (0, 34), (140, 44), "Play", GO, [c("HS_ChaseUnlockedPlay")]),
                           k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM,
                                         [c("HS_ChaseUnlockedClose")])])
    update = k.group("UpdateAlert", [k.panel("UpdateBg", CENTRE, (0, 0), (260, 180), CREAM, extra=[popup_clips()],
                                             children=[k.body("TitleTxt", "", CENTRE, (0, 24), (230, 70), 15),
                                                       k.button("OkBtn", BOTTOM, (0, 34), (120, 44), "OK", GO,
                                                                [c("HS_Update")])])],
                     stretch=(0, 0, 1, 1), size=(0, 0), active=False)
    exit_alert = k.panel("ExitAlert", CENTRE, (0, 0), (260, 180), CREAM, active=False, extra=[popup_clips()],
                         children=[k.body("Text", "", CENTRE, (0, 24), (230, 70), 15),
                                   k.button("Ok", BOTTOM_LEFT, (66, 34), (100, 44), "OK", GO, [c("HS_ExitAlert_OK")]),
                                   k.button("Cancel", BOTTOM_RIGHT, (-66, 34), (100, 44), "Cancel", ALARM,
                                            [c("HS_ExitAlert_Cancel", 1)])])
    start = k.node("HomePanel", [k.rect(stretch=(0, 0, 1, 1), size=(0, 0)),
                                 {"type": "Image", "color": NAVY + "C8", "raycast": True}], [
        # Between the side buttons, which rise past it on a tall screen; at the middle, where the popups
        # shown over the panel at a launch hide it whole.
        k.title("Logo", "Rookrun", CENTRE, (0, 90), (212, 80), 44, SUN),
        k.text("Tagline", "Catch the robber!", CENTRE, (0, 40), (260, 30), 18, CREAM),
        # Exactly over the chase button, which the see-through panel would otherwise show round its edges.
        k.button("StartButton", BOTTOM, (0, 150), (190, 62), "Play", GO, [c("StartGame")], points=26)])
    return k.canvas(TEMPLATE, 20, counters + main + hands + [toast, tint, chooser, unlocked, update, exit_alert,
                                                              start], [k.behaviour(S, HomePanel="HomePanel")])



def build(k):
    return k.captions(_placed(_laid_out(k)), {'ChaseUnlockedAlert/Title': 'ChaseUnlock', 'ChaseUnlockedAlert/Play': 'Play', 'LeaderBoardAnimObj/Title': 'Leaderboard', 'LeaderBoardAnimObj/FBLeaderboard': 'Friends', 'LeaderBoardAnimObj/GoogleLeaderBoard': 'World', 'UpdateAlert/UpdateBg/OkBtn': 'Update', 'ExitAlert/Ok': 'OK', 'ExitAlert/Cancel': 'Cancel', 'HomePanel/Tagline': 'CatchRobber', 'HomePanel/StartButton': 'Play'})


# Design-unit places that keep the lives counter, its add button and the keys apart.
# The two mode buttons take a long label on two lines ("Défis / quotidiens"), the corner buttons a word
# like "Boutique" on one.
_PLACES = {"LifeIcon": (24, -24), "LifeAdd": (56, -36), "KeyBg": (124, -24), "HS_KeyCount": (134, -24)}
_SIZES = {"Missions": ((-75, 84), (146, 50)), "DailyChallengeBtn": ((75, 84), (146, 50)),
          "Shop_Icon": ((55, 34), (102, 48)), "menu_Icon": ((-55, 34), (102, 48))}
# Label boxes: narrower than the button by ten units at each end, so a label that fills its line
# ("Tagesaufgaben", "Boutique", "Perseguição") keeps clear of the rim and a longer one takes a second line; as high as
# the lines the label needs and no more, so the text shrinks rather than breaking a long word
# ("Herausforderungen") or a short Japanese label ("ショップ") across lines.
_LABELS = {"ChaseBtn": (170, 50), "Missions": (124, 36), "DailyChallengeBtn": (124, 36), "Shop_Icon": (78, 24), "menu_Icon": (78, 24)}


# The side buttons stand at the screen's middle on 2:3. A taller screen keeps the two who wait just above the
# chase button and, past 9:16, shows them larger, so the side buttons rise by this share of the extra height
# and stay beside and above them rather than over them.
_SIDE_RISE = 0.58
_SIDES = ("LuckyWheel_Icon", "LuckyWheelCnt", "WatchVideo", "Settings", "LeaderBoard", "AllShare", "Achievement",
          "MoreGames", "FB_Icon_Logged", "FB_Icon_NotLogged", "mailbox", "HandTapAnimationLuckyWheel")


def _placed(tree):
    for node in tree["children"]:
        rect = node["components"][0]
        if node["name"] in _SIDES:
            for corner in ("anchorMin", "anchorMax"):
                rect[corner][1] += _SIDE_RISE
            rect["pos"][1] -= 480 * _SIDE_RISE
        if node["name"] in _PLACES:
            rect["pos"] = list(_PLACES[node["name"]])
        if node["name"] in _SIZES:
            rect["pos"], rect["size"] = map(list, _SIZES[node["name"]])
        if node["name"] in _LABELS:
            node["children"][0]["components"][0]["size"] = list(_LABELS[node["name"]])
        if node["name"] == "DailyChallengeBtn":
            # Its two lines at the size the one-line labels beside it keep, with air above and below them.
            node["children"][0]["components"][1]["bestFit"][1] = 14
    return tree
