"""The mail box of the life exchange: the lives friends sent and the ones they ask for."""

from .friends_list import friends_list
from .kit import CENTRE

TEMPLATE = "MailBoxCanvas"
S = "MailBoxCanvasScript"


def build(k):
    # The list's own "no new messages" line stays hidden: the status line says it while the list is empty.
    no_new = k.body("NoNewMsg", "", CENTRE, (0, 40), (240, 24), 14, active=False)
    return friends_list(k, TEMPLATE, S, "MailBoxBG", "Mail box", "AcceptBtn", "Accept", "NoNewMsgs", [no_new])
