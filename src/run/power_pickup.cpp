// Taking a special power: the two health boosters ease the energy up, the bomb and the trap stop the
// run, and the six timed powers start their clock, their HUD entry and their effect.

#include "content/obj_placing.h"
#include "core/constants.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "robbers/ai_player.h"
#include "run/contact_rules.h"
#include "run/energy_meter.h"
#include "run/pickup_flights.h"
#include "run/timed_powers.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {
constexpr float kPowerPickVolume = 0.8f;
}  // namespace

void KRX_Hero::takePower(int id, eng::Vec3 at) {
    if (id != powers::Bomb && id != powers::Trap) playSound(Sound_PowerPick, kPowerPickVolume);
    const eng::Vec3 start = flyin::screenStart(*this, at);
    const float now = static_cast<float>(eng::Time::time());

    switch (id) {
        case powers::HealthBooster:
        case powers::MegaHealthBooster:
            takeHealthBooster(id == powers::MegaHealthBooster, start);
            return;
        case powers::Bomb:
            setOffBomb(at);
            return;
        case powers::Trap:
            springTrap();
            return;
        default:
            break;
    }
    if (powers::isTimed(id)) startPickedTimedPower(id, start, now);
}

// The booster flies to the health bar and eases the energy up; the heartbeat stops once it is no longer low.
void KRX_Hero::takeHealthBooster(bool mega, eng::Vec3 start) {
    using namespace KRX_Constants;
    KRX_PathInfo& mover = *PlayerObj;
    const float target = mover.nEnergyMeter + (mega ? Multiplier_MedKit : Multiplier_MedPlus);
    const eng::Rect bar = KRX_GameView::rect_HeroHealthBar;
    const float barX = bar.x + bar.width / 2;
    flyin::flyIcon(*this, start, {barX, start.y - flyin::scaleY(flyin::kRise), 0}, {barX, bar.y, 0},
                   mega ? MedBox_Img : MedkitPlus_Img, flyin::kSpeed);
    energy::easeEnergyTo(mover, target);
    energy::switchLowEnergyAlarmOn();
    if (_AudioSource3 && _AudioSource3->isPlaying() && target > energy::kLowEnergy) _AudioSource3->stop();
}

// The smoke bomb throws the hero back where he stands.
void KRX_Hero::setOffBomb(eng::Vec3 at) {
    playSound(Sound_SmokeBomb, 1);
    playSound(Sound_HumanRoll, 1);
    GameOver_AnimationSelection(contact::kFallBack);
    if (_Go_Smoke) {
        _Go_Smoke->transform().setPosition(player ? player->transform().position() : at);
        _Go_Smoke->setActive(true);
        if (auto* particles = _Go_Smoke->getInChildren<eng::ParticleSystem>(true)) particles->play();
    }
    KRX_ObjPlacing::destroy_GlowObjBased_GivenPos(at);
}

void KRX_Hero::springTrap() {
    playSound(Sound_BarrelHit, 1);
    playSound(Sound_HumanRoll, 1);
    GameOver_AnimationSelection(contact::kCrash);
}

// A timed power replaces the one it switches off, takes its HUD entry and starts its effect; the shield
// and the speed powers fly their icon to the newest entry.
void KRX_Hero::startPickedTimedPower(int id, eng::Vec3 start, float now) {
    const int switchedOff = powers::startTimedPower(*this, id, now, PlayerObj->speed);
    if (switchedOff) removeSplPowerDisplay(switchedOff);
    eng::Sprite* icon = powerIcon(id);
    if (KRX_GameView::pKrxDispProp) {
        powers::replaceHudEntry(*KRX_GameView::pKrxDispProp, id, icon, now, *powers::totalTimeOf(id));
    }
    update_SplPowerDisplayPos();

    switch (id) {
        case powers::Magnet:
            if (_Go_Magnet) _Go_Magnet->setActive(true);
            break;
        case powers::Coins2x:
        case powers::Coins3x:
            KRX_ObjPlacing::Change_CoinTexture(id == powers::Coins2x ? powers::kDoubleCoinLook
                                                                     : powers::kTripleCoinLook);
            break;
        case powers::Shield:
            bReduceAlpha = true;
            flyToNewestPowerIcon(start, icon);
            break;
        case powers::SpeedUp:
            flyToNewestPowerIcon(start, icon);
            break;
        case powers::SpeedDown:
            flyToNewestPowerIcon(start, icon);
            if (isAIplayerAvailable) KRX_AIPlayer::setDissconnectSpdCalc();
            break;
        default:
            break;
    }
}

eng::Sprite* KRX_Hero::powerIcon(int id) const {
    switch (id) {
        case powers::Magnet:
            return Magnet_Img;
        case powers::Coins2x:
            return Coin_2X_Img;
        case powers::Coins3x:
            return Coin_3X_Img;
        case powers::Shield:
            return Shield_Img;
        case powers::SpeedUp:
            return SpeedInc_Img;
        case powers::SpeedDown:
            return SpeedDec_Img;
        default:
            return nullptr;
    }
}

void KRX_Hero::flyToNewestPowerIcon(eng::Vec3 start, eng::Sprite* icon) {
    if (!KRX_GameView::pKrxDispProp || KRX_GameView::pKrxDispProp->empty()) return;
    const eng::Rect slot = KRX_GameView::pKrxDispProp->back().drawPos;
    const float x = slot.x + slot.width / 2;
    flyin::flyIcon(*this, start, {x, start.y - flyin::scaleY(flyin::kRise), 0}, {x, slot.y, 0}, icon, flyin::kSpeed);
}
