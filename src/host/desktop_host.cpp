/*
 * Turns named calls from the game into messages sent back to scene objects, either at the next
 * step or after a timed card has run. call() only records what was asked, in due_ for plain
 * replies and in requested_ for a video; sending and all card work wait for step(). A video moves
 * from requested_ to video_ and, once its seconds are up, into due_, so its reward goes out one
 * step after the card has closed.
 */
#include "host/desktop_host.h"

#include <cmath>
#include <map>

#include "economy/shop_texts.h"

namespace {

struct VideoRoute {
    const char* object;
    const char* reply;
};

// The canvas that asked for each video owns its reply.
const std::map<std::string, VideoRoute>& videoRoutes() {
    static const std::map<std::string, VideoRoute> routes = {
        {"ShowVideo_StoreCoin", {"ShopScreenCanvas", "StoreGetCoinsCallBack"}},
        {"ShowVideo_StoreKey", {"ShopScreenCanvas", "StoreGetKeysCallBack"}},
        {"ShowVideo_StoreLife", {"ShopScreenCanvas", "StoreGetLifeCallBack"}},
        {"ShowVideo_StoreSpin", {"ShopScreenCanvas", "StoreGetSpinsCallBack"}},
        {"ShowVideo_Combo1", {"ShopScreenCanvas", "ComboRewardCallBack1"}},
        {"ShowVideo_Combo2", {"ShopScreenCanvas", "ComboRewardCallBack2"}},
        {"ShowVideo_Combo3", {"ShopScreenCanvas", "ComboRewardCallBack3"}},
        {"ShowVideo_SaveMe", {"SaveMeAlertCanvas", "SaveMeCallBack"}},
        {"ShowVideo_CHSDoubleCoins", {"ChaseEndCanvas", "CHSDoubleCoinsCallBack"}},
        {"ShowVideo_HSDoubleCoins", {"MissionEndCanvas", "HSDoubleCoinCallBack"}},
    };
    return routes;
}

// The entries ask whether they may stay; this page has none of their pages, so each is hidden.
const std::map<std::string, int>& entryMethods() {
    static const std::map<std::string, int> methods = {
        {"SetZhuxiao", 0}, {"SetPolicy", 0}, {"SetMoreGame", 0}, {"SetEmail", 0}};
    return methods;
}

constexpr const char* kHideEntry = "-1";
constexpr const char* kCardTemplate = "CanvasPrefabs/HostVideoCard";

eng::Text* cardText(eng::Object& card, std::string_view child) {
    eng::Transform* t = card.transform().find(child);
    eng::Text* text = t ? t->object().get<eng::Text>() : nullptr;
    if (!text) eng::failf("{}: no text {}", kCardTemplate, child);
    return text;
}

}  // namespace

std::optional<KRX_DesktopHost::Reply> KRX_DesktopHost::videoReply(const std::string& method) {
    auto it = videoRoutes().find(method);
    if (it == videoRoutes().end()) return std::nullopt;
    return Reply{it->second.object, it->second.reply, ""};
}

// The host is a function-local static, so the pointer given to the engine stays valid until the
// program exits; calling this again installs the same object.
KRX_DesktopHost& KRX_DesktopHost::installed() {
    static KRX_DesktopHost host;
    eng::HostActivity::install(&host);
    return host;
}

void KRX_DesktopHost::call(const std::string& method, const std::vector<std::string>& args) {
    if (std::optional<Reply> r = videoReply(method)) {
        // One video at a time; a second request while one plays is not served.
        if (!video_ && !requested_) requested_ = r;
        return;
    }
    // The first two arguments name the object and the method to answer. With fewer there is nobody
    // to reply to, and the call ends like a page notice.
    if (entryMethods().count(method) && args.size() >= 2) {
        due_.push_back(Reply{args[0], args[1], kHideEntry});
        return;
    }
    // Page notices need no answer.
}

void KRX_DesktopHost::deliver(const Reply& r) {
    // Inactive objects are searched too, so a hidden canvas still gets its reply. When no object
    // has the name, the reply is dropped and not tried again.
    eng::Object* o = eng::Object::findIncludingInactive(r.object);
    if (!o) return;
    if (r.argument.empty())
        o->sendMessage(r.method, eng::Arg());
    else
        o->sendMessage(r.method, eng::Arg(r.argument));
}

void KRX_DesktopHost::step() {
    std::vector<Reply> due;
    // A receiver may come back into call() and add to due_. Swapping the list out first keeps the
    // loop's vector unchanged; such new replies wait for the next step.
    due.swap(due_);
    for (const Reply& r : due) deliver(r);

    // This runs after the deliveries, so a video requested by one of the receivers above opens in
    // this same step.
    if (requested_ && !video_) {
        video_ = requested_;
        requested_.reset();
        left_ = kVideoSeconds;
        eng::App::setBackground(true);
        openCard();
    }
    if (!video_) return;
    if (eng::Input::keyUp(eng::Key::Back)) {
        // Closed early: the page takes the key, and the video earns nothing.
        eng::Input::consumeKey(eng::Key::Back);
        video_.reset();
        closeCard();
        return;
    }
    // Unscaled time lets the card run out even while the game's time scale is zero.
    left_ -= eng::Time::unscaledDeltaTime();
    // Rounded up, so 2.4 seconds left shows 3. A long frame can take left_ below zero, and the max
    // keeps the text at 0 then.
    if (countdown_) countdown_->text = std::to_string(int(std::ceil(std::max(left_, 0.0f))));
    if (left_ > 0) return;
    due_.push_back(*video_);
    video_.reset();
    closeCard();
}

void KRX_DesktopHost::openCard() {
    // The card is built once, then only shown and hidden. Without a prototype card_ and countdown_
    // stay empty, which is why their uses are guarded.
    if (!card_) {
        // A bare asset folder has no card; the video still runs its seconds and pays.
        eng::Object* prototype = eng::Resources::templateObject(kCardTemplate);
        if (!prototype) return;
        eng::Object* card = eng::Object::instantiate(*prototype);
        card->name = "HostVideoCard";
        eng::Object::keepAcrossScenes(card);
        cardText(*card, "Title")->text = shoptext::tr("WatchVideo");
        countdown_ = eng::Ref<eng::Text>(cardText(*card, "Countdown"));
        card_ = eng::Ref<eng::Object>(card);
    }
    if (countdown_) countdown_->text = std::to_string(int(std::ceil(kVideoSeconds)));
    if (card_) card_->setActive(true);
}

void KRX_DesktopHost::closeCard() {
    if (card_) card_->setActive(false);
    eng::App::setBackground(false);
}
