"""Asking friends for lives: a friends list of the life exchange."""

from .friends_list import friends_list

TEMPLATE = "AskFriendsCanvas"
S = "AskFriendsCanvasScript"


def build(k):
    return friends_list(k, TEMPLATE, S, "AskFriendsBG", "Ask for lives", "AskBtn", "Ask", "EmptyFriendList")
