// The chase score of each frame near the robber, and the chase's global speed ramp.

#include <string>

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "robbers/ai_player.h"
#include "run/chase_score.h"
#include "streets/path_info.h"

void KRX_Hero::ScoreCalculation() {
    if (nGameMode == GMT_EndlessRun && player && KRX_AIPlayer::AI_Player) {
        const float apart =
            glm::distance(player->transform().position(), KRX_AIPlayer::AI_Player->transform().position());
        // Beyond the radius nothing is added here, and pending coin points stay pending until the
        // hero is near again.
        if (apart < chase::kScoringRadius) {
            const int points = chase::distanceScore(PlayerObj->speed, eng::Time::deltaTime(), nAIPlayerIndex);
            chase::addFrameScore(nScore_Current, nScore_Coin_Chase, KRX_Constants::Multiplier_Score, points);
            const float now = static_cast<float>(eng::Time::time());
            // Limits how often the shown text is rebuilt; between refreshes it trails the real
            // score.
            if (now - fDispChaseScoreTime > fDispChaseScoreTotTime) {
                sDispChaseScore = std::to_string(nScore_Current);
                fDispChaseScoreTime = now;
            }
        }
    }
    // Also covers the frames that skipped addFrameScore, which has the same floor.
    if (nScore_Current < 0) nScore_Current = 0;
}

void KRX_Hero::GlobalSpdMultiplierCalc() {
    using namespace KRX_Constants;
    // Reads and writes the shared multiplier, so each call moves it one frame further;
    // Game_LevelUp puts it back to the minimum.
    fGlobal_Spd_Multiplier =
        chase::stepGlobalSpeedMultiplier(fGlobal_Spd_Multiplier, fGlobal_Spd_Multiplier_Min, fGlobal_Spd_Multiplier_Max,
                                         fGlobal_Spd_Multiplier_Interval, eng::Time::deltaTime());
}
