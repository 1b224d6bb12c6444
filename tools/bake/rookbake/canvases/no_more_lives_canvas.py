"""The out-of-lives popup: lives left and the time to the next one, three life packs, free lives and asking
friends."""

from .kit import ALARM, BODY, CENTRE, CREAM, DIM, GO, NAVY, SKY, TOP, TOP_RIGHT, icon, popup_clips

TEMPLATE = "NoMoreLivesCanvas"
S = "NoMoreLives"


# The shop rows that the three packs sell; each says what it holds by its row's title.
PACK_TITLES = {1: "Shop_Store9_Title", 2: "Shop_Store10_Title", 3: "Shop_Store11_Title"}


def _pack(k, n, x):
    return k.button(str(n), CENTRE, (x, -20), (80, 60), None, SKY, [k.call(S, "HS_ShopBtnClick")], children=[
        k.image("Icon", icon("life"), TOP, (0, -12), (20, 20), aspect=True),
        k.caption(k.text("Amount", "", CENTRE, (0, -4), (76, 18), 12), PACK_TITLES[n]),
        k.text("Price1", "", CENTRE, (0, -20), (76, 14), 12)])


# The two buttons are tall enough for two lines of label at full size: a longer way to say it ("Pedir a amigos",
# "Demander à des amis") takes a second line rather than shrinking beside its neighbour's one.
BUTTON, LABEL_BOX = (118, 52), (106, 40)


def build(k):
    body = k.panel("MasterObj", CENTRE, (0, 0), (280, 340), CREAM, extra=[popup_clips()], children=[
        k.text("RemainingLives", "No more lives", TOP, (0, -28), (250, 38), 22, ALARM),
        k.group("Life", [k.image("Heart", icon("life"), CENTRE, (0, 0), (54, 54), aspect=True),
                         k.text("LifeCnt", "0", CENTRE, (0, 0), (40, 24), 20)], CENTRE, (0, 90), (60, 60)),
        k.text("LifePlusOne", "+1", CENTRE, (36, 108), (30, 20), 16, GO, active=False),
        k.text("TimeForNextLife", "", CENTRE, (0, 42), (240, 24), 15, NAVY, BODY, None),
        *[_pack(k, n, x) for n, x in ((1, -86), (2, 0), (3, 86))],
        k.button("WatchVideoBtn", CENTRE, (-64, -106), BUTTON, None, GO, [k.call(S, "HS_GetFree")],
                 children=[k.text("GetFreeTxt", "Free lives", CENTRE, (0, 2), LABEL_BOX, 14)]),
        k.button("AskFriendsBtn", CENTRE, (64, -106), BUTTON, None, SKY, [k.call(S, "HS_AskFriends")],
                 children=[k.text("AskFriendsTxt", "Ask friends", CENTRE, (0, 2), LABEL_BOX, 14)]),
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM, [k.call(S, "CloseNoMoreLives", arg=1)])])
    return k.canvas(TEMPLATE, 40, [k.backdrop("Tint", DIM), body], [k.behaviour(S)])
