// The end of a run's bookkeeping: the best chase and mission scores, the total chase score, and the coins
// the run banks into the stored balance. A daily challenge banks its coins but changes no score.

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/preference.h"
#include "missions/missions.h"
#include "run/chase_score.h"
#include "run/end_sequence.h"
#include "run/mission_score.h"
#include "run/pickup_rules.h"
#include "run/rate_prompt.h"
#include "social/achievements.h"
#include "social/rate_it.h"
#include "ui/game_view.h"

namespace {
constexpr int kFeedStoryMargin = 100000;  // a chase this far above the best is worth a post
constexpr int kChaseScoreMark = 100000;   // the chase-score achievements start here

KRX_Preference& prefs() {
    return *KRX_Preference::getInstance();
}
}  // namespace

void KRX_Hero::HighScore_calc() {
    using namespace KRX_Constants;
    const bool chase = nGameMode == GMT_EndlessRun;
    if (!KRX_GameView::bDailyChallenge) {
        if (chase) {
            const int storedBest = prefs()._Get(playerPref_HighScore_Chase, 0);
            if (nScore_Current > storedBest) {
                nHigh_Score_Chase = nScore_Current;
                if (!rate_prompt::due() && nScore_Current - storedBest > kFeedStoryMargin) {
                    isShowFeedStoryinChase = true;
                    KRX_GameView::feedString = chase::highScorePostText(nScore_Current);
                    KRX_GameView::canpostFeedStory = true;
                    // An early robber caught at the first try brings up the rate-it prompt at the result;
                    // the post then waits for the chase-end screen.
                    const bool rateFirst = KRX_RateIt::nRateItFinished == 0 &&
                                           ending::earlierRobberCaughtOnce(pKRX_CaughtDet, nAIPlayerIndex);
                    if (!rateFirst) KRX_GameView::postFeedStory(1, "0", KRX_GameView::feedString);
                }
                prefs()._Set(playerPref_HighScore_Chase, nHigh_Score_Chase);
            }
            nTotScore_Chase = chase::saturatingAdd(nTotScore_Chase, nScore_Current);
            prefs()._Set(playerPref_TotScore_Chase, nTotScore_Chase);
            if (nHigh_Score_Chase >= kChaseScoreMark) {
                KRX_Achivements::completeAchivements(AchiveChaseScore, nHigh_Score_Chase, -1);
            }
        } else if (nScore_Current > prefs()._Get(playerPref_HighScore_Mission, 0)) {
            nHigh_Score_Mission = nScore_Current;
            prefs()._Set(playerPref_HighScore_Mission, nHigh_Score_Mission);
        }
    }

    const KRX_Missions* record = chase ? nullptr : pMissionData.get();
    const bool coinMission = record && pickup::isCoinCollection(record->nMissionType, record->nCollectionInnerItemType);
    pickup::RunCoins run;
    run.missionMode = record != nullptr;
    if (record) {
        run.missionType = record->nMissionType;
        run.collectionItemType = record->nCollectionInnerItemType;
        run.levelHasStars = record->nLevelStarCount != mission::kNeverCleared;
    }
    run.streetCoins = nNoOfCollectedCoins;
    run.collectedItems = nCollectedItemCount;
    const int earned = pickup::coinsEarned(run);

    const int balance = prefs()._isKey_AlreadyPresent(playerPref_TotCoins)
                            ? prefs()._Get(playerPref_TotCoins, nTotNoOfCoins)
                            : nTotNoOfCoins;
    nTotNoOfCoins = chase::saturatingAdd(balance, earned);
    prefs()._Set(playerPref_TotCoins, nTotNoOfCoins);
    prefs()._SaveAll();
    if (coinMission) nNoOfCollectedCoins = nCollectedItemCount;
}
