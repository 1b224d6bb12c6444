// At the end of a street: the side to leave by, the refusal of turns away from the robber, the search for
// the next street, and what happens when there is none (the level-up walk ends, or the dead end).

#include "core/constants.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "robbers/ai_player.h"
#include "streets/anim_states_cntrler.h"
#include "streets/hero_motion_steps.h"
#include "streets/path_info.h"
#include "streets/touch_handler.h"

namespace {

constexpr int kLevelUpSideDraws = 51;
constexpr int kDeadEndFailure = 3;  // GameOver_AnimationSelection: run to a stop
constexpr float kRunOutRollVolume = 1.0f;
constexpr float kAmbientStopVolume = 0.6f;
constexpr int kEnvironmentStop = 1;  // playEnvironmentSound action

// Caught robber: the hero walks after him, so a random side is drawn until it leads onto his street.
void drawSideTowardsRobbersStreet(KRX_Hero& hero) {
    const KRX_PathInfo& mover = *hero.PlayerObj;
    const int robbersStreet = KRX_AIPlayer::AI_PlayerObj ? KRX_AIPlayer::AI_PlayerObj->currentPathIndex : -1;
    for (int draw = 0; draw < kLevelUpSideDraws; ++draw) {
        KRX_Hero::nUserInput = eng::Random::range(Side_Straight, Side_Right + 1);
        const int next =
            hero.PlayerObj->getAdjPathID(mover.currentPathIndex, mover.bTraverseReverse, KRX_Hero::nUserInput);
        if (next != -1 && next == robbersStreet) return;
    }
}

bool reviveGraceOrShield(const KRX_Hero& hero) {
    return eng::Time::time() - KRX_Constants::useKeyLifeStartTime < KRX_Constants::useKeyTotLifeTime ||
           hero.bInvisibleMode;
}

}  // namespace

void hero_motion::streetEndStep(KRX_Hero& hero) {
    KRX_PathInfo& mover = *hero.PlayerObj;
    int& input = KRX_Hero::nUserInput;

    // a. The side to leave by, when the game chooses it.
    if (hero.isAIplayerAvailable && KRX_Hero::bLevelUp) {
        drawSideTowardsRobbersStreet(hero);
    } else if (reviveGraceOrShield(hero)) {
        if (hero.bReduceAlpha && input == Swipe_Straight) input = hero.selectpathNearToAI();
    }

    // b, c. The exits and whether the asked turn is refused.
    mover.nAdjpathToCurPath.clear();
    for (int side = Side_Straight; side <= Side_Right; ++side)
        mover.nAdjpathToCurPath.push_back(mover.getAdjPathID(mover.currentPathIndex, mover.bTraverseReverse, side));
    const bool refused = hero.bCanTurnDisable();
    if (refused) hero.bTurning = false;

    // d, e. Leave the street: a refused turn searches straight on.
    rememberStreetLeft(hero);
    const auto& before = mover.prevPathID_BeforeLastPointID[0];
    const auto& last = mover.prevPathID_LastPointID[0];
    hero.bNxtPathAvail = mover.findNearstPath(mover.currentPathIndex, mover.pointPos[before[0]][before[1]],
                                              mover.pointPos[last[0]][last[1]], refused ? Swipe_Straight : input);

    // f. The junction curve, the end of the level-up walk, or the dead end.
    if (hero.bNxtPathAvail) {
        mover.bMovingFinishdInPath = true;
        if (input != Swipe_Left && input != Swipe_Right) hero.bHeroPathSelctionUptoReachAnotherPathEndFinishd = false;
    } else if (KRX_Hero::bLevelUp) {
        KRX_AnimStatesCntrler::nGameOverAnimFinshd = 1;
    } else if (hero.HeroMovingInDeadEnds()) {
        hero.playSound(Sound_HumanRoll, kRunOutRollVolume);
        KRX_Hero::bGameOver = true;
        hero.GameOver_AnimationSelection(kDeadEndFailure);
    }

    // g, h. A refused input stays pending; the street's ambient sound stops.
    if (!refused) input = Swipe_Straight;
    const eng::Vec3 at = hero.player ? hero.player->transform().position() : hero.nextExpectedPos;
    hero.playEnvironmentSound(0, kEnvironmentStop, at, kAmbientStopVolume, false, true, 0, 0);
}
