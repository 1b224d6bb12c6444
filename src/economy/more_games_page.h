#pragma once
// The more-games page object of the game view (KRX_GameView::pMoregame).

class webView {
public:
    void OnClose();
};
