/*
 * Places the page view's close button and title by scaling a 320x480 design to the screen's
 * pixels, and asks the platform about installed apps.
 */
#include "economy/more_games_page.h"

#include <exception>

namespace {

constexpr float kDesignWidth = 320, kDesignHeight = 480;

}  // namespace

webView::webView(KRX_Textures*, const std::string&) {}

float webView::scaleX(float x) {
    return float(eng::Screen::width()) * x / kDesignWidth;
}

float webView::scaleY(float y) {
    return float(eng::Screen::height()) * y / kDesignHeight;
}

// Only `t` and `r` move the rectangles. On a 640x960 screen with t = 50 and r = 10, the close
// button lands at (562, 42) and measures 60x60. Fractions are cut off.
void webView::setWebViewMargins(int l, int t, int r, int b) {
    left = l, top = t, right = r, bottom = b;
    float W = float(eng::Screen::width()), H = float(eng::Screen::height());
    closeButton = eng::Rect{float(int((291 - r) * W / kDesignWidth)), float(int((t - 29) * H / kDesignHeight)),
                            float(int(W * 30 / kDesignWidth)), float(int(H * 30 / kDesignHeight))};
    title = eng::Rect{float(int(W * 25 / kDesignWidth)), float(int(H * (t - 35) / kDesignHeight)),
                      float(int(W * 270 / kDesignWidth)), float(int(H * 35 / kDesignHeight))};
}

bool webView::isInstalledApp(const std::string& packageId) {
    try {
        return eng::Platform::isAppInstalled(packageId);
    } catch (const std::exception& e) {
        // A failed query is logged and counts as not installed.
        eng::info("exception {}", e.what());
        return false;
    }
}
