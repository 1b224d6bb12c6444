// The hero's energy each frame of play: drain, eased changes, the low-energy alarm and heartbeat, and
// the out-of-energy stop.

#include <glm/glm.hpp>

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "robbers/ai_player.h"
#include "run/action_state_ai.h"
#include "run/energy_meter.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

// Runs one frame in a fixed order: drain and eased changes first, then the displayed health, then
// the alarm, so the alarm judges this frame's energy rather than the last one's.
void KRX_Hero::EnergyMeterCalcHero() {
    KRX_PathInfo& mover = *PlayerObj;
    float drain = mover.EnergyDeAcceleratorFactorPerSecond;
    // Only missions scale the drain by the current difficulty; an endless run uses the mover's own
    // rate.
    if (nGameMode == GMT_Missions) drain *= KRX_Constants::fDiffSpd_CurVal_Mission;

    bool lostRobber = false;
    if (isAIplayerAvailable && KRX_AIPlayer::AI_PlayerObj && KRX_AIPlayer::AI_Player && player) {
        const float apart =
            glm::distance(player->transform().position(), KRX_AIPlayer::AI_Player->transform().position());
        // Distance alone does not count as losing the robber: he must also be on another street,
        // so a long gap on a shared street leaves this false.
        lostRobber = KRX_AIPlayer::AI_PlayerObj->currentPathIndex != mover.currentPathIndex &&
                     apart > energy::kLostRobberDistance;
    }
    energy::stepHeroEnergy(mover, drain, eng::Time::deltaTime(), lostRobber, nAIPlayerActionState == ActionState_None);
    KRX_GameView::nHealth_hero = mover.nEnergyMeter;

    const float now = static_cast<float>(eng::Time::time());
    const energy::LowEnergyOutcome low = energy::lowEnergyAlarm(mover.nEnergyMeter, KRX_GameView::bLowEnergy_Hero,
                                                                KRX_GameView::fLowEnergy_Hero_StrtTime, now);
    if (low.wantHeartbeat && soundOn() && _AudioSource3 && !_AudioSource3->isPlaying()) _AudioSource3->play();
    if (low.outOfEnergy) {
        if (_AudioSource3) _AudioSource3->stop();
        KRX_GameView::sAlertText = KRX_Constants::OutOfEnergy;
        KRX_GameView::nSizeAlertText = KRX_GameView::nSizeOutOfEnergy;
        setMissionFailedInCatchMode();
    }
    // The start time is rewritten only when the alarm starts, so later frames keep measuring from
    // that same moment.
    KRX_GameView::bLowEnergy_Hero = low.alarmOn;
    if (low.alarmStarted) KRX_GameView::fLowEnergy_Hero_StrtTime = now;
}

// Sets flag and start time together, because EnergyMeterCalcHero passes both to the alarm step.
void energy::switchLowEnergyAlarmOn() {
    KRX_GameView::bLowEnergy_Hero = true;
    KRX_GameView::fLowEnergy_Hero_StrtTime = static_cast<float>(eng::Time::time());
}
