// The shop's currency counters, and their count-up after a purchase: the counter grows, counts from the
// old balance to the new over a second, and credits what was bought when it ends.

#include <algorithm>

#include "core/constants.h"
#include "core/preference.h"
#include "economy/balances.h"
#include "economy/shop_screen.h"
#include "economy/shop_screen_parts.h"
#include "economy/widgets.h"

using namespace shop;

namespace {

constexpr float kCountUpPulse = 0.1f;   // seconds to grow the counter to 1.1
constexpr float kCountUpGrowth = 0.1f;  // of the counter's size
enum Counted { CountedLives = 0, CountedKeys = 1, CountedCoins = 2 };

void credit(Counted type, int amount) {
    if (type == CountedLives) {
        if (KRX_LifeCalc* l = lives()) l->forceAddLifeCount(amount);
    } else {
        if (type == CountedKeys) balances::addKeys(amount);
        if (type == CountedCoins) balances::addCoins(amount);
        KRX_Preference::getInstance()->_SaveAll();
    }
}

}  // namespace

void ShopScreenManager::refreshCounters() {
    if (KRX_LifeCalc* l = lives()) setText(lifeCountObj, std::to_string(l->nCurLifeCount));
    setText(keyCountObj, std::to_string(C::nTotKeysCount));
    setText(coinCountObj, std::to_string(C::nTotNoOfCoins));
}

void ShopScreenManager::countUps(float dt) {
    struct CountUp {
        bool& armed;
        int &src, &des;
        float& clock;
        eng::Text* text;
        Counted type;
    };
    CountUp all[] = {
        {V::bPurchaseWindow_LifeAdd, V::nPurchaseWindow_Anim_Life_Src, V::nPurchaseWindow_Anim_Life_Des, lifetimer,
         lifeCountObj.get(), CountedLives},
        {V::bPurchaseWindow_KeyAdd, V::nPurchaseWindow_Anim_Key_Src, V::nPurchaseWindow_Anim_Key_Des, keytimer,
         keyCountObj.get(), CountedKeys},
        {V::bPurchaseWindow_coinAdd, V::nPurchaseWindow_Anim_Coin_Src, V::nPurchaseWindow_Anim_Coin_Des, cointimer,
         coinCountObj.get(), CountedCoins},
    };
    for (CountUp& c : all) {
        if (!c.armed) continue;
        if (c.src >= c.des) {
            c.armed = false;
            continue;
        }
        c.clock += dt;
        float t = std::clamp(c.clock, 0.0f, 1.0f);
        int shownValue = int(double(c.src) + double(c.des - c.src) * t);
        eng::Object* parent = c.text ? c.text->object().parent() : nullptr;
        if (parent)
            parent->transform().setLocalScale(
                eng::Vec3(1 + kCountUpGrowth * std::clamp(c.clock / kCountUpPulse, 0.0f, 1.0f)));
        if (c.text) c.text->text = std::to_string(shownValue);
        if (c.clock < 1) continue;
        // Ends with the clock, crediting what was bought: a spend or reward made meanwhile stays.
        int amount = c.des - c.src;
        c.clock = 0, c.armed = false;
        if (parent) parent->transform().setLocalScale(eng::Vec3(1));
        credit(c.type, amount);
    }
}
