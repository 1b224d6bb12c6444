// The free tab's texts and countdowns, each frame while it shows: the share rows open again after their
// interval, and every row's button says either what it gives or how long to wait.

#include <cmath>

#include "core/constants.h"
#include "economy/shop_screen.h"
#include "economy/shop_screen_parts.h"
#include "economy/widgets.h"

using namespace shop;

namespace {
constexpr float kWaitingAlpha = 0.3f;  // a waiting button's colour, dimmed, while it is off
}  // namespace

std::string ShopScreenManager::getRewardedVideoTimeIntervelInShop() {
    const double e = double(V::currentTimeSecs()) - V::dRewardedVideoLastShowIntervelSecShop;
    const shoptext::VideoWait w =
        shoptext::videoWait(e, SHOP_REWARD_VIDEO_TOTAL_TIME, V::dRewardedVideoLastShowTimeIntervelSec);
    if (w.over()) {
        bRewardedVideoTimeUpShop = true;
        return "00:00";
    }
    return shoptext::minutesAndSeconds(w);
}

std::string ShopScreenManager::getgetTimeStringFromMinutes(double refInterval, double secondsVal) {
    double h = (refInterval - secondsVal) / 3600;
    if (!(h > 0)) h = 0;
    double m = shoptext::remainder(refInterval - secondsVal / 60, 60);
    double s = 60 - shoptext::remainder(secondsVal, 60);
    if (s == 60) s = 0;
    if (!(m > 0)) return "00:00";
    return shoptext::twoDigits(std::floor(h)) + " : " + shoptext::twoDigits(std::floor(m)) + " : " +
           shoptext::twoDigits(std::floor(s));
}

void ShopScreenManager::freeTabStep() {
    double now = double(V::currentTimeSecs());
    ShareChannels channels = shareChannels();
    for (ShareChannel& c : channels)
        if (!c.available && c.interval <= now - double(c.sharedAt)) c.available = true;
    showShareTexts(channels);
    std::string videoWait = getRewardedVideoTimeIntervelInShop();
    showFreeButton(FreeVideo, bRewardedVideoTimeUpShop, freePrice(FreeVideo), videoWait, true);
    for (ShareChannel& c : channels)
        showFreeButton(c.rowName, c.available, freePrice(c.rowName),
                       getgetTimeStringFromMinutes(c.interval, now - double(c.sharedAt)), true);
    showFreeButton(FreeMoreGames, V::bMoreGameEnableInPurchaseWindow, freePrice(FreeMoreGames),
                   getgetTimeStringFromMinutes(moreGameInterVal, now - V::dMoregamesLastShownIntervalTimeSec), false);
    showFreeRewardTexts(videoWait);
}

ShopScreenManager::ShareChannels ShopScreenManager::shareChannels() {
    // The mail and message rows take each other's data row for their description.
    return {{{V::canwhatsappShare, whatsAppInterval, V::whatsappShareTime, FreeWhatsApp, whatsAppcoins, FreeWhatsApp},
             {V::cansmsShare, smsInterval, V::smsShareTime, FreeMail, smscoins, FreeMessage},
             {V::canmailShare, mailInterval, V::mailShareTime, FreeMessage, mailcoins, FreeMail}}};
}

// The share rows say what a share earns, that one is being credited, or that it was.
void ShopScreenManager::showShareTexts(const ShareChannels& channels) {
    const std::array<int, 3> pending = {V::isPendingwhatsappShare, V::isPendingsmsShare, V::isPendingmailShare};
    for (size_t i = 0; i < channels.size(); ++i) {
        const ShareChannel& c = channels[i];
        std::string text = c.available       ? stars(freeDescription(c.dataRow), c.amount)
                           : pending[i] == 1 ? C::Processing
                                             : stars(C::CoinAdded, c.amount);
        if (eng::Object* r = row(FREETAB, c.rowName)) setText(find<eng::Text>(*r, "Heading2"), text);
    }
}

void ShopScreenManager::showFreeButton(int rowName, bool ready, const std::string& readyText,
                                       const std::string& waitText, bool tint) {
    eng::Object* r = row(FREETAB, rowName);
    if (!r) return;
    // A reward that waits has no button: its picture is off, and the countdown stands on the row's well.
    if (auto img = find<eng::Image>(*r, "PriceButton")) {
        img->enabled = ready;
        if (auto* b = img->object().get<eng::Button>()) b->interactable = ready;
        if (tint) img->color.a = ready ? 1.0f : kWaitingAlpha;  // the row keeps its own colour
    }
    if (eng::Ref<eng::Text> t = widgets::textBelow(*r, "PriceButton")) {
        t->text = ready ? readyText : waitText;
        t->color = ready ? eng::Color(0, 0, 0, 1) : eng::Color(1, 1, 1, 1);
        if (eng::Font* f = ready ? moreGamesGetitFont : moreGamesLEDFont) t->font = f;
    }
}

// The video and more-games rows say what they give, or that it was given.
void ShopScreenManager::showFreeRewardTexts(const std::string& videoWait) {
    if (eng::Object* r = row(FREETAB, FreeVideo)) {
        bool watchedText = bRewardedVideoTimeUpShop ? videoWait != "00:00" : didRewardVideoWatch == 1;
        setText(find<eng::Text>(*r, "Heading2"),
                stars(watchedText ? C::CoinAdded : freeDescription(FreeVideo), videocoins));
    }
    if (eng::Object* r = row(FREETAB, FreeMoreGames))
        setText(find<eng::Text>(*r, "Heading2"),
                stars(V::canEnableMoreGamesButtonInPurchaseWindow() ? freeDescription(FreeMoreGames) : C::CoinAdded,
                      moregamescoins));
}
