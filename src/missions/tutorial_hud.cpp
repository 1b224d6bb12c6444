// The run HUD of the tutorial levels: the chase HUD with the robber's face and name for the chase and the
// catch, one target and its count for the bottle and the ball.

#include "core/constants.h"
#include "core/hero.h"
#include "core/tutorial_levels.h"
#include "missions/hud_writes.h"
#include "missions/missions.h"
#include "ui/game_view.h"

namespace {

using namespace hud_writes;
using GV = KRX_GameView;

constexpr int kSceneRobber = 0;  // the catching tutorial shows the first robber

}  // namespace

void KRX_Hero::showTutorialHud(int level) {
    const KRX_Missions& m = *pMissionData;
    if (level == TL_LearnToChase || level == TL_CatchRobber) {
        showAll(false, GV::headingTxt, GV::scoreTxt, GV::coinCount, GV::ChaseTintImg, GV::ChaseCoinImg,
                GV::ChallengeCountTxt);
        if (level == TL_LearnToChase) show(GV::ChallengeImg, false);
        showAll(true, GV::lifebarHeroTxt, GV::heroLifeRedBar, GV::heroLifeBar, GV::nickNameTxt, GV::lifebarRobberTxt,
                GV::robberNameTxt, GV::EnemyLifeRedBar, GV::EnemyLifeBar);
        const int robber = level == TL_LearnToChase ? nAIPlayerIndex : kSceneRobber;
        setPicture(GV::EnemyFaceImg, pictureAt(enemyFaceSprite, robber));
        setPicture(GV::HeroFaceImg, pictureAt(heroFaceSprites, nHeroIndex));
        setText(GV::nickNameTxt, hudtext::playerName(GV::strNickName));
        setText(GV::lifebarHeroTxt, hudtext::percent(GV::nHealth_hero));
        setText(GV::lifebarRobberTxt, hudtext::percent(GV::nHelath_Enemy));
        if (robber >= 0 && robber < static_cast<int>(pAIPlayerData.size()))
            setText(GV::robberNameTxt, pAIPlayerData[robber].Name);
        setText(GV::distanceBetweenTxt,
                level == TL_LearnToChase ? std::string("0.2 m") : hudtext::dialDistance(GV::fDirMapDist));
    } else if (level == TL_ThrowBottle || level == TL_KickBall) {
        setPicture(GV::Single_TargetImg, level == TL_ThrowBottle ? Bottle_Img : Ball_Img);
        setText(GV::Single_CountVsTarget, std::to_string(nCollectedItemCount) + "/" + std::to_string(m.nTargetCount));
    }
}
