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

// A chase far above the stored best is posted; an early robber caught at the first try brings up the
// rate-it prompt at the result, and the post then waits for the chase-end screen.
void offerHighScorePost(KRX_Hero& h, int storedBest) {
    if (rate_prompt::due() || h.nScore_Current - storedBest <= kFeedStoryMargin) return;
    h.isShowFeedStoryinChase = true;
    KRX_GameView::feedString = chase::highScorePostText(h.nScore_Current);
    KRX_GameView::canpostFeedStory = true;
    const bool rateFirst =
        KRX_RateIt::nRateItFinished == 0 && ending::earlierRobberCaughtOnce(h.pKRX_CaughtDet, h.nAIPlayerIndex);
    if (!rateFirst)
        KRX_GameView::postFeedStory(KRX_GameView::FeedStory_Chase, KRX_GameView::kFeedStoryUnused,
                                    KRX_GameView::feedString);
}

void recordChaseScores(KRX_Hero& h) {
    using namespace KRX_Constants;
    const int storedBest = prefs()._Get(playerPref_HighScore_Chase, 0);
    if (h.nScore_Current > storedBest) {
        h.nHigh_Score_Chase = h.nScore_Current;
        offerHighScorePost(h, storedBest);
        prefs()._Set(playerPref_HighScore_Chase, h.nHigh_Score_Chase);
    }
    h.nTotScore_Chase = chase::saturatingAdd(h.nTotScore_Chase, h.nScore_Current);
    prefs()._Set(playerPref_TotScore_Chase, h.nTotScore_Chase);
    if (h.nHigh_Score_Chase >= kChaseScoreMark) {
        KRX_Achivements::completeAchivements(AchiveChaseScore, h.nHigh_Score_Chase, -1);
    }
}

void recordMissionBest(KRX_Hero& h) {
    using namespace KRX_Constants;
    if (h.nScore_Current <= prefs()._Get(playerPref_HighScore_Mission, 0)) return;
    h.nHigh_Score_Mission = h.nScore_Current;
    prefs()._Set(playerPref_HighScore_Mission, h.nHigh_Score_Mission);
}

// The run's coins by the mission record's rules; record is null in a chase.
int coinsEarned(const KRX_Hero& h, const KRX_Missions* record) {
    pickup::RunCoins run;
    run.missionMode = record != nullptr;
    if (record) {
        run.missionType = record->nMissionType;
        run.collectionItemType = record->nCollectionInnerItemType;
        run.levelHasStars = record->nLevelStarCount != mission::kNeverCleared;
    }
    run.streetCoins = KRX_Constants::nNoOfCollectedCoins;
    run.collectedItems = h.nCollectedItemCount;
    return pickup::coinsEarned(run);
}

// The stored balance, where there is one, is the base the run's coins are added to.
void bankCoins(int earned) {
    using namespace KRX_Constants;
    const int balance = prefs()._isKey_AlreadyPresent(playerPref_TotCoins)
                            ? prefs()._Get(playerPref_TotCoins, nTotNoOfCoins)
                            : nTotNoOfCoins;
    nTotNoOfCoins = chase::saturatingAdd(balance, earned);
    prefs()._Set(playerPref_TotCoins, nTotNoOfCoins);
    prefs()._SaveAll();
}

}  // namespace

void KRX_Hero::HighScore_calc() {
    const bool chase = nGameMode == GMT_EndlessRun;
    if (!KRX_GameView::bDailyChallenge) chase ? recordChaseScores(*this) : recordMissionBest(*this);

    const KRX_Missions* record = chase ? nullptr : pMissionData.get();
    const bool coinMission = record && pickup::isCoinCollection(record->nMissionType, record->nCollectionInnerItemType);
    bankCoins(coinsEarned(*this, record));
    if (coinMission) KRX_Constants::nNoOfCollectedCoins = nCollectedItemCount;
}
