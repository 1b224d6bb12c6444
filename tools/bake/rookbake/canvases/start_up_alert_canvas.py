"""The start-up offers: coin, key, life and combo packs of three, the consent panel and the invite panel; one
shows at a time."""

from .kit import ALARM, BODY, CENTRE, CREAM, DIM, GO, NAVY, SKY, TOP, TOP_RIGHT, icon, popup_clips

TEMPLATE = "StartUpAlertCanvas"
S = "StartUpAlerts"
PACKS = [("CoinPack", "coin"), ("KeyPack", "key"), ("LifePack", "life"), ("ComboPack", "gift")]


def _pack(k, name, pic):
    buttons = [k.button(str(n), CENTRE, (x, -30), (76, 70), None, SKY, [k.call(S, "HS_Buy", arg=n)], children=[
        k.image("Icon", icon(pic), TOP, (0, -20), (28, 28), aspect=True),
        k.group(f"Price{n}", [k.text(f"BtnTxt{n}", "", CENTRE, (0, 0), (70, 18), 13)], CENTRE, (0, -16),
                (70, 20))]) for n, x in ((1, -86), (2, 0), (3, 86))]
    extra = []
    if name == "ComboPack":
        extra = [k.text("TitleTxt", "", TOP, (0, -70), (240, 26), 18, NAVY, outline=None),
                 k.body("RemoveAdsTxt", "", CENTRE, (0, 40), (240, 24), 13)]
    return k.group(name, buttons + extra, stretch=(0, 0, 1, 1), size=(0, 0), active=False)


def build(k):
    panels = [_pack(k, n, p) for n, p in PACKS]
    general = k.group("GeneralItems", [k.text("Title", "Special offer", TOP, (0, -30), (240, 34), 22, ALARM)],
                      stretch=(0, 0, 1, 1), size=(0, 0), active=False)
    gdpr = k.group("GDPR", [k.body("Text", "", CENTRE, (0, 30), (240, 150), 13),
                            k.button("Accept", CENTRE, (0, -110), (140, 44), "OK", GO, [k.call(S, "HS_GDPR_Accept")])],
                   stretch=(0, 0, 1, 1), size=(0, 0), active=False)
    invite = k.group("FaceBookInviteAskFriends", [
        k.text("TitleTxt", "", TOP, (0, -30), (240, 30), 20, NAVY, outline=None),
        k.button("FBConnect", CENTRE, (0, 0), (160, 44), None, SKY, children=[
            k.text("InviteTxt", "Invite", CENTRE, (0, 2), (150, 30), 15)]),
        k.text("GetFreeTxt", "", CENTRE, (0, 50), (240, 24), 14, NAVY, BODY, None),
        k.group("FEngAskFriends", [], CENTRE, (0, -60), (200, 40))], stretch=(0, 0, 1, 1), size=(0, 0),
        active=False)
    body = k.panel("MasterObj", CENTRE, (0, 0), (290, 330), CREAM, extra=[popup_clips()], children=[
        general, *panels, gdpr, invite,
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM, [k.call(S, "HS_Close", arg=1)])])
    return k.canvas(TEMPLATE, 40, [k.backdrop("Tint", DIM), body], [k.behaviour(S)])
