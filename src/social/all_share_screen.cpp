/*
 * Runs four share channels through one per-frame loop that decides whether each is available,
 * waiting or cooling down, then shows either its badge or its text line. The channel state lives
 * in static fields of the game view and the texts in the constants, so it outlasts the popup; this
 * object holds the rewards, cooldowns and widget references. Rewards and cooldowns are clamped
 * whenever the popup is shown, before the badges are written. Closing plays a clip first and
 * deactivates the object after a delay.
 */
#include "social/all_share_screen.h"

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "economy/widgets.h"
#include "social/popup_back_key.h"
#include "ui/game_view.h"
#include "ui/popup_parts.h"

ENG_REGISTER(AllShareScreenManager)

namespace {

using V = KRX_GameView;
namespace C = KRX_Constants;
using widgets::show;

constexpr float kCloseDelay = 1.1f;
constexpr const char* kRewardMark = "999";  // where a channel's coins go in its texts

using popup::click;

// Gives an empty text when there is no hero yet or the free list is shorter than the row asked
// for, so the caller needs no check of its own.
std::string freeRowDescription(int row) {
    KRX_Hero* hero = V::pHero;
    if (!hero || row < 0 || size_t(row) >= hero->pPurchaseItemsData_Free.size()) return "";
    return hero->pPurchaseItemsData_Free[size_t(row)].ProductDescription;
}

}  // namespace

// One channel of the popup, in the order it is checked.
struct AllShareScreenManager::Channel {
    // This and the text are references, so writing through a Channel changes the shared state
    // itself; the numbers and widget references are copies taken when channels() runs.
    bool& available;
    int pending;
    int64_t sharedAt;
    float interval;
    int coins;
    int freeRow;  // the shop's free row whose description announces the reward
    std::string& text;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Object> badge;
};

// Built afresh on each call, so pending flags, share times and clamped rewards are current. The
// first two channels both take their description from free row 4, the others from rows 5 and 6.
std::array<AllShareScreenManager::Channel, 4> AllShareScreenManager::channels() {
    return {Channel{V::canwhatsappShare, V::isPendingwhatsappShare, V::whatsappShareTime, whatsAppInterval,
                    whatsAppcoins, 4, C::whatsAppText, whatsAppText, whatsAppHeart},
            Channel{V::cantwitterShare, V::isPendingtwitterShare, V::twitterShareTime, twitterInterval, twittercoins, 4,
                    C::twitterText, twitterText, twitterHeart},
            Channel{V::cansmsShare, V::isPendingsmsShare, V::smsShareTime, smsInterval, smscoins, 5, C::smsText,
                    msgText, msgHeart},
            Channel{V::canmailShare, V::isPendingmailShare, V::mailShareTime, mailInterval, mailcoins, 6, C::mailText,
                    mailText, mailHeart}};
}

// The name closeAlertAfterTime is also the string CloseAllShare passes to invoke, so the two have
// to be renamed together.
void AllShareScreenManager::describe(eng::Describer<AllShareScreenManager>& d) {
    d.method("HS_WhatsApp", &AllShareScreenManager::HS_WhatsApp)
        .method("HS_Twitter", &AllShareScreenManager::HS_Twitter)
        .method("HS_Message", &AllShareScreenManager::HS_Message)
        .method("HS_Mail", &AllShareScreenManager::HS_Mail)
        .method("HS_FB", &AllShareScreenManager::HS_FB)
        .method("CloseAllShare", &AllShareScreenManager::CloseAllShare)
        .method("closeAlertAfterTime", &AllShareScreenManager::closeAlertAfterTime);
}

void AllShareScreenManager::created() {
    const eng::Object& root = object();
    MasterObj = eng::Ref<eng::Object>(widgets::child(root, "MasterOBJ"));
    AllSharAnim = widgets::find<eng::ClipAnimation>(root, "MasterOBJ");
    whatsAppText = widgets::textBelow(root, "MasterOBJ/Whatsapp/TextBG");
    twitterText = widgets::textBelow(root, "MasterOBJ/Twitter/TextBG");
    msgText = widgets::textBelow(root, "MasterOBJ/Message/TextBG");
    mailText = widgets::textBelow(root, "MasterOBJ/Mail/TextBG");
    whatsAppHeart = eng::Ref<eng::Object>(widgets::child(root, "MasterOBJ/Whatsapp/HeartIMG"));
    twitterHeart = eng::Ref<eng::Object>(widgets::child(root, "MasterOBJ/Twitter/HeartIMG"));
    msgHeart = eng::Ref<eng::Object>(widgets::child(root, "MasterOBJ/Message/HeartIMG"));
    mailHeart = eng::Ref<eng::Object>(widgets::child(root, "MasterOBJ/Mail/HeartIMG"));
    headingText = widgets::find<eng::Text>(root, "MasterOBJ/Heading");
    // Has to follow the lookups above, because channels() copies the badge references as they are
    // at that moment.
    writeBadges();
    timeVal = 0;
}

void AllShareScreenManager::writeBadges() {
    for (const Channel& c : channels())
        if (c.badge) widgets::setText(widgets::textBelow(*c.badge, ""), "+" + std::to_string(c.coins));
}

void AllShareScreenManager::shown() {
    // Clamping comes first so that the badges show the bounded rewards.
    FirebaseValueChecking();
    if (V::FireBaseStarted && V::pHero) {
        writeBadges();
        widgets::setText(headingText, C::AllShare);
    }
}

// Rewards and intervals start at 0, so any minimum above 0 lifts them to it. Each minimum must not
// exceed its maximum, as std::clamp requires.
void AllShareScreenManager::FirebaseValueChecking() {
    whatsAppcoins = std::clamp(whatsAppcoins, C::FireBase_shop_whatsapp_coins_min, C::FireBase_shop_whatsapp_coins_max);
    twittercoins = std::clamp(twittercoins, C::FireBase_shop_twitter_coins_min, C::FireBase_shop_twitter_coins_max);
    smscoins = std::clamp(smscoins, C::FireBase_shop_msg_coins_min, C::FireBase_shop_msg_coins_max);
    mailcoins = std::clamp(mailcoins, C::FireBase_shop_mail_coins_min, C::FireBase_shop_mail_coins_max);
    // The bounds are whole numbers and the intervals floats; std::clamp needs one type for all
    // three, hence the conversion.
    auto hold = [](float& v, int lo, int hi) { v = std::clamp(v, float(lo), float(hi)); };
    hold(whatsAppInterval, C::FireBase_shop_whatsapp_interval_min, C::FireBase_shop_whatsapp_interval_max);
    hold(twitterInterval, C::FireBase_shop_twitter_interval_min, C::FireBase_shop_twitter_interval_max);
    hold(smsInterval, C::FireBase_shop_msg_interval_min, C::FireBase_shop_msg_interval_max);
    hold(mailInterval, C::FireBase_shop_mail_interval_min, C::FireBase_shop_mail_interval_max);
}

void AllShareScreenManager::step() {
    const int64_t now = V::currentTimeSecs();
    timeVal = float(now);
    const std::array<Channel, 4> all = channels();
    for (const Channel& c : all) {
        const std::string coins = std::to_string(c.coins);
        // Whole seconds, as the shop's free tab counts them: a float of today's clock moves in 16 s steps.
        if (double(c.interval) <= double(now - c.sharedAt) && !c.available) {
            // With a share at second 1000 and an interval of 3600, this is reached at second 4600.
            // The test on available makes the switch happen once per cooldown.
            c.available = true;
            c.text = V::ReplaceWord(freeRowDescription(c.freeRow), kRewardMark, coins);
        } else if (c.pending == 1) {
            c.text = C::Processing;
        } else {
            c.text = V::ReplaceWord(C::CoinAdded, kRewardMark, coins);
        }
    }
    // The same array still serves here: available is a reference, so changes made by the first
    // loop are already visible.
    for (const Channel& c : all) {
        const bool badgeShown = c.badge && c.badge->activeSelf();
        if (c.available && !badgeShown) {
            show(c.badge.get(), true);
            // Badge and label take turns: the label is hidden while the badge invites a share and
            // comes back when the channel is no longer available. Without a badge object the label
            // is still hidden.
            if (c.label) c.label->enabled = false;
        } else if (!c.available && badgeShown) {
            show(c.badge.get(), false);
            if (c.label) c.label->enabled = true;
        } else if (c.available && c.label && c.label->enabled) {
            // Catches a label that was enabled again while its badge was already showing.
            c.label->enabled = false;
        }
    }
    // While the clip is playing the back key does not close, so the closing animation cannot be
    // restarted halfway.
    if (social::popupBackKey(object()) && !(AllSharAnim && AllSharAnim->isPlaying())) CloseAllShare(false);
    // Written last, after the first loop has settled every text for this frame.
    for (const Channel& c : all) widgets::setText(c.label, c.text);
}

void AllShareScreenManager::CloseAllShare(bool sound) {
    if (sound) click();
    if (AllSharAnim) AllSharAnim->play("AlertDisappearToRight");
    // The delay leaves time for the clip; deactivating at once would cut it off. Without an
    // animation the popup still closes after the same 1.1 seconds.
    invoke("closeAlertAfterTime", kCloseDelay);
}

void AllShareScreenManager::closeAlertAfterTime() {
    object().setActive(false);
}
