// The current robber's tuning row and the selected hero's speeds, copied into the robber's path mover and
// the placement chances of the course. The robber runs at the hero's speeds; his own row gives his
// acceleration, energy behaviour, chase timing and the course's chances.

#include "core/constants.h"
#include "core/hero.h"
#include "robbers/ai_player.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"

void KRX_Hero::Endless_Mode_DataSel() {
    if (nAIPlayerIndex != -1) {
        if (!KRX_AIPlayer::AI_PlayerObj) KRX_AIPlayer::AI_PlayerObj = std::make_shared<KRX_PathInfo>();
        KRX_PathInfo& robber = *KRX_AIPlayer::AI_PlayerObj;
        const KRX_AIPlayerData& r = pAIPlayerData[nAIPlayerIndex];
        const KRX_HeroData& h = pHeroData[nHeroIndex];
        KRX_AIPlayer::nIntelligenceValue = r.nIntelligence;
        robber.speed = robber.setSpeed = robber.PrevSpeed = robber.BaseSpeed = h.BaseSpeed;
        robber.MaxSpeed = robber.PrevMaxSpeed = h.MaxSpeed;
        robber.MinSpeed = h.MinSpeed;
        robber.SpeedAccelerationFactor = r.SpdAccelerationFactor;
        robber.EnergyDeAcceleratorFactorPerSecond = r.SpdDeAccelerationFactorPerSecond;
        robber.EnergyDecMinVal = r.EnergyDecMinValue;
        robber.EnergyDecMaxVal = r.EnergyDecMaxVal;
        robber.dEnergyIncValWhenNotVisibleToHero = r.EnergyIncValWhileNotInVisible;
        robber.prevSpeedProportion = r.prevSpdProPortion;
        KRX_Constants::ChasingTime = r.fChasingTime;
        KRX_Constants::ChasingRadius = KRX_Constants::INITIAL_DISTGAP_BTW_HERO_ENEMY = r.fChasingRadius;
        StaticObjEnableDisableValueSelection(nAIPlayerIndex);
        KRX_Constants::nDynamicObj_PlacingProb = r.DynamicObj_Placing_Prob;
        KRX_Constants::nKick_Throw_AdjFactor = r.DynamicObj_Kick_Throw_AdjFactor;
        KRX_Constants::nVehicle_SelProb = r.nVehicle_Sel_Prob;
        KRX_Constants::nSurpriseAI_SelProb = r.nSurpriseAi_Sel_Prob;
        KRX_Constants::nSplPowers_PlacingProb = r.nSplpowers_Placing_Prob;
        KRX_Constants::nSplPow_Pos_AdjFactor = r.nSplpowers_Positive_AdjFactor;
        KRX_Constants::nSplPow_Neg_AdjFactor = r.nSplpowers_Negative_AdjFactor;
        EnergyPickingProbForAIPlayer(nAIPlayerIndex);
    }
    HeroParametersSel();
    if (auto* animator = KRX_AnimStatesCntrler::HeroAnimator.get())
        animator->speed = KRX_Constants::nAnimation_Default_Spd;
}
