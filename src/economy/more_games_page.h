#pragma once
// The in-game page view of the more-games, privacy and like pages: it keeps its margins and close
// button's place; this game shows no outside page in it.

#include <string>
#include <vector>

#include "engine/engine.h"

class KRX_Textures;

class webView {
public:
    webView() = default;
    // The title pictures and key are not kept: this view shows no page.
    webView(KRX_Textures* titleTextures, const std::string& titleKey);

    void setWebViewMargins(int left, int top, int right, int bottom);
    eng::Rect getCloseBtnPos() const { return closeButton; }
    eng::Rect getTitlePos() const { return title; }
    static float scaleX(float x);
    static float scaleY(float y);
    void draw(KRX_Textures*, const std::string&) {}
    void androidInstalledApps() {}
    // Called when the more-games, privacy or like page closes.
    void OnClose() {}
    bool isInstalledApp(const std::string& packageId);

    int left = 0, top = 0, right = 0, bottom = 0;
    eng::Rect closeButton, title;
};
