"""Sending lives to friends: a friends list of the life exchange."""

from .friends_list import friends_list

TEMPLATE = "SendLifeCanvas"
S = "SendLifeCanvasScript"


def build(k):
    return friends_list(k, TEMPLATE, S, "SendFriendsBG", "Send lives", "SendBtn", "Send", "EmptyFriendList")
