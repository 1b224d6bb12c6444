"""A friends list of the life exchange: the heading, the list with its row template, tick-all, the action
button, the connect button and the status line."""

from .friends_list import friends_list

TEMPLATE = "MailBoxCanvas"
S = "MailBoxCanvasScript"


def build(k):
    return friends_list(k, TEMPLATE, S, "MailBoxBG", "Accept", "AcceptBtn", "Accept")
