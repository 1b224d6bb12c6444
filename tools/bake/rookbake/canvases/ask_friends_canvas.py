"""A friends list of the life exchange: the heading, the list with its row template, tick-all, the action
button, the connect button and the status line."""

from .friends_list import friends_list

TEMPLATE = "AskFriendsCanvas"
S = "AskFriendsCanvasScript"


def build(k):
    return friends_list(k, TEMPLATE, S, "AskFriendsBG", "Ask", "AskBtn", "Ask")
