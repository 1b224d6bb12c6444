// The robber's pace: it keeps a target gap to the hero, tires on low energy, breaks away when it has lost
// him on another street, and recovers or tires by the distance between them. Every speed step here is a
// step per frame (the game runs at a fixed frame rate); energy changes are per second.

#include "core/constants.h"
#include "core/hero.h"
#include "robbers/ai_player.h"
#include "robbers/robber_run_kind.h"
#include "streets/path_info.h"
#include "streets/street_math.h"
#include "ui/game_view.h"

namespace {

constexpr float kLowEnergy = 0.05f;            // below this the robber tires
constexpr float kLowEnergyRecovered = 0.06f;   // above this the weakened display may end
constexpr float kLowEnergyDisplayTime = 2.0f;  // seconds the weakened display lasts at least
constexpr float kTiredSlowDown = 0.0015f;      // speed lost per frame while tired
constexpr float kTooFarSlowDown = 0.015f;      // per frame while beyond the target gap
constexpr float kTooCloseSpeedUp = 0.05f;      // per frame while closer than the target gap allows
constexpr float kGapTolerance = 0.25f;         // world units inside the target gap that count as on it
constexpr float kBreakAwayBurst = 1.25f;       // times the hero's base speed
constexpr float kBreakAwayBurstTime = 5.0f;    // seconds
constexpr float kBreakAwayDistance = 13.0f;    // world units, on another street
constexpr float kBreakAwayEndShare = 1.1f;     // times the target gap
constexpr float kSlowestRobber = 2.0f;         // world units per second
constexpr float kRecoveryDistance = 25.0f;     // farther than this on another street the robber recovers
constexpr float kEaseRate = 0.5f;              // an eased energy change takes 2 seconds
constexpr float kLowestChaseEnergy = 0.02f;
constexpr float kRunAnimationSpeedDrop = 0.1f;  // below the default animation speed

float now() {
    return static_cast<float>(eng::Time::time());
}

float heroRobberDistance() {
    KRX_Hero* hero = KRX_AIPlayer::pHero.get();
    eng::Object* player = hero ? hero->player.get() : nullptr;
    eng::Object* robber = KRX_AIPlayer::AI_Player.get();
    if (!player || !robber) return 0;
    return street_math::distance(player->transform().position(), robber->transform().position());
}

bool onDifferentStreets(const KRX_Hero& hero, const KRX_PathInfo& robber) {
    return hero.PlayerObj && hero.PlayerObj->currentPathIndex != robber.currentPathIndex;
}

// The eased change after a hit: computed before its clock moves on.
void easeEnergy(KRX_PathInfo& m) {
    const float t = m.fTimeForEnergyMeterChanges;
    m.nEnergyMeter = (1 - t) * m.nEnergyMeterPrev + t * m.nEnergyMeterNext;
    m.fTimeForEnergyMeterChanges += eng::Time::deltaTime() * kEaseRate;
    if (m.fTimeForEnergyMeterChanges > 1) {
        m.fTimeForEnergyMeterChanges = 1;
        m.bEnergyMeterChangesinBezier = false;
    }
}

// The robber drifts back beyond the target gap, closes up inside it, and runs at the cruising speed on it.
void keepGap(KRX_PathInfo& m, float d, float cruising) {
    const float g = KRX_Constants::INITIAL_DISTGAP_BTW_HERO_ENEMY;
    if (d > g)
        m.speed -= kTooFarSlowDown;
    else if (d < g - kGapTolerance)
        m.speed += kTooCloseSpeedUp;
    else
        m.speed = cruising;
}

void clampSpeed(KRX_PathInfo& m) {
    if (m.speed > m.MaxSpeed) m.speed = m.MaxSpeed;
    if (m.speed < kSlowestRobber) m.speed = kSlowestRobber;
    m.PrevSpeed = m.speed;
}

void setAnimatorSpeed(float speed) {
    if (auto* relay = KRX_AIPlayer::pAIPlayerAnimController.get())
        if (auto* animator = relay->AIHeroAnimator.get()) animator->speed = speed;
}

bool lowEnergyDisplayOver() {
    return KRX_GameView::bLowEnergy_Enemy && now() - KRX_GameView::fLowEnergy_Enemy_StrtTime > kLowEnergyDisplayTime;
}

}  // namespace

void KRX_AIPlayer::setDissconnectSpdCalc() {
    bRobberDisconnect = true;
    bRobberHighSpd = true;
    fRobberHighSpdStrtTime = now();
}

void KRX_AIPlayer::SpeedCalc_AI() {
    KRX_Hero& hero = *pHero;
    KRX_PathInfo& m = *AI_PlayerObj;
    const float heroBase = hero.PlayerObj->BaseSpeed;
    const float d = heroRobberDistance();
    const float g = KRX_Constants::INITIAL_DISTGAP_BTW_HERO_ENEMY;

    if (hero.nAIPlayerActionState == 0 && KRX_Hero::bRobbingSceneFinished) {
        AI_EnergyMeterChanges(d);
        if (bAttacked) {
            if (now() - dAttackedStartTime > dAttackedTotTime) bAttacked = false;
        } else if (m.nEnergyMeter < kLowEnergy) {
            m.speed -= kTiredSlowDown;
            if (!KRX_GameView::bLowEnergy_Enemy) {
                KRX_GameView::bLowEnergy_Enemy = true;
                KRX_GameView::fLowEnergy_Enemy_StrtTime = now();
            }
        } else if (bRobberDisconnect) {
            if (!bRobberHighSpd)
                m.speed = heroBase;
            else if (now() - fRobberHighSpdStrtTime > kBreakAwayBurstTime)
                bRobberHighSpd = false;
            else
                m.speed = heroBase * kBreakAwayBurst;
        } else {
            const float factor = hero.nGameMode == GMT_EndlessRun
                                     ? KRX_Constants::fGlobal_Spd_Multiplier
                                     : KRX_Constants::fDiffSpd_CurVal_Mission * KRX_Constants::fMission_Spd_Multiplier;
            keepGap(m, d, heroBase * factor);
        }
    }

    clampSpeed(m);
    setAnimatorSpeed(KRX_Constants::nAnimation_Default_Spd - kRunAnimationSpeedDrop);
    if (m.nEnergyMeter > kLowEnergyRecovered && lowEnergyDisplayOver()) KRX_GameView::bLowEnergy_Enemy = false;
    if (bRobberDisconnect && !bRobberHighSpd && d < kBreakAwayEndShare * g) {
        bRobberDisconnect = false;
        return;
    }
    if (!bRobberDisconnect && onDifferentStreets(hero, m) && d > kBreakAwayDistance) setDissconnectSpdCalc();
}

void KRX_AIPlayer::AI_EnergyMeterChanges(float /*distBTWHerotoAI*/) {
    KRX_PathInfo& m = *AI_PlayerObj;
    if (m.bEnergyMeterChangesinBezier) {
        easeEnergy(m);
    } else {
        const float change = eng::Time::deltaTime() * m.EnergyDeAcceleratorFactorPerSecond;
        if (pHero && onDifferentStreets(*pHero, m) && heroRobberDistance() > kRecoveryDistance)
            m.nEnergyMeter += change;
        else
            m.nEnergyMeter -= change;
        m.nEnergyMeterPrev = m.nEnergyMeter;
    }
    if (m.nEnergyMeter <= kLowestChaseEnergy) m.nEnergyMeter = kLowestChaseEnergy;
    if (m.nEnergyMeter > 1) m.nEnergyMeter = 1;
    KRX_GameView::nHelath_Enemy = m.nEnergyMeter;
}

void KRX_AIPlayer::energyMeterChanges_ChallengeMode() {
    KRX_PathInfo& m = *AI_PlayerObj;
    if (m.bEnergyMeterChangesinBezier) easeEnergy(m);
    m.nEnergyMeter = std::clamp(m.nEnergyMeter, 0.0f, 1.0f);
    KRX_GameView::nHelath_Enemy = m.nEnergyMeter;
    keepGap(m, heroRobberDistance(), pHero->PlayerObj->BaseSpeed * KRX_Constants::fDiffSpd_CurVal_Mission);
    clampSpeed(m);
    setAnimatorSpeed(KRX_Constants::nAnimation_Default_Spd - kRunAnimationSpeedDrop);
    if (lowEnergyDisplayOver()) KRX_GameView::bLowEnergy_Enemy = false;
}
