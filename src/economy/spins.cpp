// Lucky-wheel spins on the hero controller: stored at once, and one free spin a day when none is left.

#include <cmath>
#include <string>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "economy/balances.h"
#include "economy/shop_texts.h"
#include "ui/game_view.h"

namespace {

// One day, 24 * 3600 seconds.
constexpr double kFreeSpinSeconds = 86400;

KRX_Preference& prefs() {
    return *KRX_Preference::getInstance();
}

}  // namespace

// Adds to the stored count rather than to the member, which serves only as the default when
// nothing is stored yet.
void KRX_Hero::add_LuckyWheel_SpinCount(int n) {
    int stored = prefs()._Get(KRX_Constants::playerPref_SpinCount, nLuckyWheel_SpinCount);
    nLuckyWheel_SpinCount = balances::addClamped(stored, n);
    prefs()._Set(KRX_Constants::playerPref_SpinCount, nLuckyWheel_SpinCount);
}

void KRX_Hero::decrease_LuckyWheel_SpinCount(int n) {
    // Widening before the negation keeps the lowest int from overflowing.
    nLuckyWheel_SpinCount = balances::addClamped(nLuckyWheel_SpinCount, -int64_t(n));
    prefs()._Set(KRX_Constants::playerPref_SpinCount, nLuckyWheel_SpinCount);
    // Using a spin restarts the wait, so the free one comes a full day after the last use, not at
    // a fixed hour.
    fLuckyWheel_Spin_AddedTime = double(KRX_GameView::currentTimeSecs());
    prefs()._Set(KRX_Constants::playerPref_SpinTime, fLuckyWheel_Spin_AddedTime);
    nLuckyWheelHandAnim = 1;
    prefs()._Set(KRX_Constants::playerPref_LW_HandAnim, nLuckyWheelHandAnim);
    prefs()._SaveAll();
}

// Grants one spin only when none is left and the day has passed. The count is then 1, so the next
// call falls through to the end and clears the animation flag.
void KRX_Hero::bCanAdd_Spin() {
    double now = double(KRX_GameView::currentTimeSecs());
    if (nLuckyWheel_SpinCount <= 0 && now - fLuckyWheel_Spin_AddedTime >= kFreeSpinSeconds) {
        add_LuckyWheel_SpinCount(1);
        fLuckyWheel_Spin_AddedTime = now;
        prefs()._Set(KRX_Constants::playerPref_SpinTime, fLuckyWheel_Spin_AddedTime);
        if (!KRX_GameView::bInappAlert) {
            if (KRX_GameView::startLuckyWheelHighlight) KRX_GameView::startLuckyWheelHighlight();
            KRX_GameView::bLuckywheelAddingAnimEnabled = true;
        }
        return;
    }
    KRX_GameView::bLuckywheelAddingAnimEnabled = false;
}

std::string KRX_Hero::getRemainingTimeFr_Spin_Adding() {
    // Taken before bCanAdd_Spin can move the stamp, so the returned text still describes the wait
    // that has just ended.
    double e = double(KRX_GameView::currentTimeSecs()) - fLuckyWheel_Spin_AddedTime;
    if (e >= kFreeSpinSeconds) bCanAdd_Spin();
    return KRX_GameView::dayCountdownText(e);
}
