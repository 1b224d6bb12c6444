// Coins pulled by the magnet fly into the hero's left hand, shrinking; each plays the coin sound in turn
// when it arrives.

#include "core/constants.h"
#include "core/hero.h"
#include "run/coin_flights.h"
#include "run/pickup_rules.h"

void KRX_Hero::CoinAnimation() {
    const float dt = eng::Time::deltaTime();
    const eng::Vec3 hand = Hero_HandWristPos_Left ? Hero_HandWristPos_Left->transform().position() : eng::Vec3(0);
    for (size_t i = 0; i < pCoinAnim.size(); ++i) {
        KRX_CoinAnimation& flight = pCoinAnim[i];
        if (i < pCoinObj.size()) {
            if (eng::Object* coin = pCoinObj[i].get()) {
                coin->transform().setPosition(coinflight::flightPoint(flight, hand));
                coin->transform().setLocalScale(coinflight::shrink(coin->transform().localScale(), dt));
            }
        }
        flight.fTime = coinflight::advance(flight.fTime, dt);
    }
    coinflight::retireArrived<eng::Ref<eng::Object>>(pCoinAnim, pCoinObj, [this](eng::Ref<eng::Object>& coin) {
        if (coin) eng::Object::destroy(coin.get());
        playSound(nCoinSoundIdx, 1, true);
        nCoinSoundIdx = pickup::nextCoinSoundIndex(nCoinSoundIdx, KRX_Constants::nNoOfCollectedCoins);
    });
}
