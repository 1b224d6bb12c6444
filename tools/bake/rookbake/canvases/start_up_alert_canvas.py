"""The start-up offers: packs of coins, keys, lives or a combo deal, an invitation to play with friends,
and the consent notice. Each offer's panel covers the frame; the frame itself, with its connect button,
is what the friends offer shows. The consent panel also covers the frame's close button: it is left only
by its OK."""

from .kit import (ALARM, BODY, CENTRE, CREAM, DIM, GO, GREY, LEFT, NAVY, PANEL, RIGHT, SKY, SUN, TOP, TOP_RIGHT,
                  icon, popup_clips)

TEMPLATE = "StartUpAlertCanvas"
S = "StartUpAlerts"
PACKS = [("CoinPack", "coin"), ("KeyPack", "key"), ("LifePack", "life"), ("ComboPack", "gift")]
# What each pack button sells, by the title of its shop row: without a price a pack still says what it holds.
PACK_TITLES = {"coin": ("Shop_Store1_Title", "Shop_Store2_Title", "Shop_Store4_Title"),
               "key": ("Shop_Store5_Title", "Shop_Store6_Title", "Shop_Store7_Title"),
               "life": ("Shop_Store9_Title", "Shop_Store10_Title", "Shop_Store11_Title"),
               "gift": ("Shop_Deal0_Title", "Shop_Deal1_Title", "Shop_Deal3_Title")}
PACK_X = (-88, 0, 88)
ICON_SIDES = (26, 32, 38)  # a bigger pack, a bigger picture
# Two lines at full size, so that a row's amounts stand at one size whether they take one line ("5 Leben")
# or two ("120 / Schlüssel"), rather than a short one shrinking to keep to a single line.
AMOUNT_H = 30
CLOSE_REACH = 10  # the close button's overhang past the frame's corner, with its shadow
FRAME = (280, 340)
LINK = "#1565C0"  # a link's blue, dark enough to read on cream


def _cover(k, over=0):
    """The panel's own face over the frame, so the frame's texts do not show through; over: design units
    it reaches past the frame on every side."""
    return k.node("Cover", [k.rect(stretch=(0, 0, 1, 1), size=(2 * over, 2 * over)),
                            {"type": "Image", "sprite": PANEL, "imageType": "sliced", "color": CREAM + "FF",
                             "raycast": True}])


def _pack_buttons(k, pic):
    packs = enumerate(zip(PACK_X, ICON_SIDES, PACK_TITLES[pic]), start=1)
    return [k.button(str(n), CENTRE, (x, 14), (80, 92), None, SKY, [k.call(S, "HS_buyOffer")], children=[
        k.image("Icon", icon(pic), TOP, (0, -24), (side, side), aspect=True),
        k.caption(k.text("Amount", "", CENTRE, (0, -12), (74, AMOUNT_H), 12), title),
        k.group(f"Price{n}", [k.text(f"BtnTxt{n}", "", CENTRE, (0, 0), (72, 20), 14)], CENTRE, (0, -36),
                (72, 20))]) for n, (x, side, title) in packs]


# The combo deals' titles are long ("150.000 Münzen + 150 Schlüssel + 150 Leben"): they take rows across the
# frame, two lines each, rather than tiles; the biggest deal's row is taller, so its three amounts may take a
# line each at the size of the others. A row's words keep to its face, above the lip along its lower edge,
# with a little air under the rim; the remove-ads line moves up over the rows and the more-offers line down
# under them.
COMBO_W = 248
COMBO_ROWS = ((66, 44), (19, 44), (-36, 60))  # centre y and height of each row
COMBO_FACE_INSET = (4, 9)  # design units kept clear over the words (the rim, and air) and under them (the lip)
COMBO_MORE_Y, COMBO_REMOVE_ADS_Y = -79, 100


def _combo_rows(k):
    rows = enumerate(zip(COMBO_ROWS, PACK_TITLES["gift"]), start=1)
    top, bottom = COMBO_FACE_INSET
    return [k.button(str(n), CENTRE, (0, y), (COMBO_W, h), None, SKY, [k.call(S, "HS_buyOffer")], children=[
        k.image("Icon", icon("gift"), LEFT, (20, 2), (24, 24), aspect=True),
        k.caption(k.text("Amount", "", CENTRE, (-4, (bottom - top) / 2), (172, h - top - bottom), 13), title),
        k.group(f"Price{n}", [k.text(f"BtnTxt{n}", "", CENTRE, (0, 0), (40, 20), 13)], RIGHT, (-26, 2),
                (40, 20))]) for n, ((y, h), title) in rows]


def _offer_texts(k, more_y=-72, remove_ads_y=98):
    """Title, remove-ads line, the more-offers line and the store button of an offer."""
    return [k.text("TitleTxt", "", TOP, (0, -34), (240, 34), 22, SUN),
            k.body("RemoveAdsTxt", "", CENTRE, (0, remove_ads_y), (250, 22), 13),
            k.body("ForMoreOffersTxt", "", CENTRE, (0, more_y), (250, 22), 13),
            k.button("StoreBtn", CENTRE, (0, -118), (150, 44), None, GO, [k.call(S, "GeneralStore")],
                     children=[k.text("StoreTxt", "", CENTRE, (0, 2), (136, 30), 17)])]


def _panel(k, name, children, active=False):
    return k.group(name, children, stretch=(0, 0, 1, 1), size=(0, 0), active=active)


def build(k):
    general = _panel(k, "GeneralItems", [_cover(k)] + _offer_texts(k))
    packs = [_panel(k, n, _pack_buttons(k, p)) for n, p in PACKS[:3]]
    combo = _panel(k, "ComboPack", [_cover(k)] + _offer_texts(k, COMBO_MORE_Y, COMBO_REMOVE_ADS_Y) + _combo_rows(k))
    invite = _panel(k, "FaceBookInviteAskFriends", [
        _cover(k),
        k.text("TitleTxt", "", TOP, (0, -34), (240, 34), 20, SUN),
        k.button("FBConnect", CENTRE, (0, 36), (190, 52), None, SKY, [k.call(S, "FConnectBtn")], children=[
            k.text("InviteTxt", "", CENTRE, (0, 2), (170, 34), 18),
            k.image("LifeIcon", icon("life"), TOP_RIGHT, (2, 2), (24, 24), aspect=True)]),
        k.body("GetFreeTxt", "", CENTRE, (0, -28), (250, 40), 14),
        k.button("FEngAskFriends", CENTRE, (0, -96), (190, 46), None, GO, [k.call(S, "AskFriendsBtn")],
                 children=[k.text("FAskFriendsTxt", "", CENTRE, (0, 2), (170, 30), 16)])])
    # It reaches over the frame's close button: the notice is left only by its OK.
    gdpr = _panel(k, "GDPR", [
        _cover(k, over=CLOSE_REACH),
        k.caption(k.text("Title", "Your data", TOP, (0, -34), (240, 34), 22, SUN), "DataConsentTitle"),
        k.caption(k.body("Text", "", CENTRE, (0, 36), (244, 120), 15), "DataConsent"),
        # Wide enough for the longest language's name of it at full size ("Politique de confidentialité").
        k.button("PrivacyBtn", CENTRE, (0, -64), (236, 30), None, "#FFFFFF00", [k.call(S, "HS_PrivacyPolicy")],
                 children=[k.caption(k.body("Label", "Privacy policy", CENTRE, (0, 0), (230, 24), 13, LINK),
                                     "PrivacyPolicy")]),
        k.button("OK", CENTRE, (0, -118), (140, 44), None, GO, [k.call(S, "GDPR_OK")],
                 children=[k.caption(k.text("Text", "OK", CENTRE, (0, 2), (120, 30), 18), "OK")])])
    frame = [
        # Two lines where a language needs them, so every language has it at full size.
        k.caption(k.text("FrameTitle", "Play with friends", TOP, (0, -38), (240, 56), 22, SUN), "PlayWithFriends"),
        k.image("FrameHeart", icon("life"), CENTRE, (0, 50), (56, 56), aspect=True),
        k.caption(k.body("FrameText", "", CENTRE, (0, -10), (240, 44), 14), "InviteAndAsk"),
        k.button("FrameConnect", CENTRE, (0, -100), (160, 46), None, SKY, [k.call(S, "FConnectBtn")],
                 children=[k.caption(k.text("Text", "Connect", CENTRE, (0, 2), (140, 30), 18), "FbConnect")])]
    body = k.panel("MasterObj", CENTRE, (0, 0), FRAME, CREAM, extra=[popup_clips()], children=[
        *frame, general, *packs, combo, invite,
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, ALARM,
                      [k.call(S, "CloseStartUpAlert", arg=1)]),
        gdpr])
    privacy = k.panel("PrivacyWebView", CENTRE, (0, 0), (290, 400), CREAM, active=False, children=[
        k.caption(k.text("Title", "Privacy policy", TOP, (0, -30), (240, 34), 20, NAVY, outline=None),
                  "PrivacyPolicy"),
        k.icon_button("Close", icon("close"), TOP_RIGHT, (-8, -8), 30, GREY, [k.call(S, "HS_PrivacyClose", arg=1)])])
    return k.canvas(TEMPLATE, 40, [k.backdrop("Tint", DIM), body, privacy], [k.behaviour(S)])
