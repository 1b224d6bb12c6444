/*
 * Turns a progress report into unlocked achievements by looking it up in a fixed table. Score
 * families compare by threshold and may unlock several rows at once, while the other families need
 * an exact value and unlock one row at most. A stored flag under the row's id stops a second
 * unlock, and the sign-in check comes before any lookup.
 */
#include "social/achievements.h"

#include <array>

#include "core/hero.h"
#include "core/preference.h"
#include "core/translator.h"
#include "ui/game_view.h"

namespace {

struct Achievement {
    int family;
    int data;     // the exact value, or the threshold of families 2 and 3
    int refType;  // family 6 only: 6 thrown, 4 kicked
    const char* id;
    const char* textKey;  // nullptr: no alert
};

// The size is part of the type: adding a row without raising 34 does not compile, and removing one
// without lowering it leaves a zero-filled entry whose id is null.
constexpr std::array<Achievement, 34> kTable = {{
    {1, 20, -1, "krxGsvcIdPrefix_BA", "Complete20Missions"},
    {1, 50, -1, "krxGsvcIdPrefix_BQ", "Complete50Missions"},
    {1, 100, -1, "krxGsvcIdPrefix_Bg", "Complete100Missions"},
    {1, 250, -1, "krxGsvcIdPrefix_Bw", "Complete250Missions"},
    {1, 500, -1, "krxGsvcIdPrefix_CA", "Complete500Missions"},
    // Thresholds, highest first: a score unlocks every one it reaches, in this order.
    {2, 10000000, -1, "krxGsvcIdPrefix_Jg", "Cross_10M_Chase"},
    {2, 5000000, -1, "krxGsvcIdPrefix_JQ", "Cross_5M_Chase"},
    {2, 2000000, -1, "krxGsvcIdPrefix_JA", "Cross_2M_Chase"},
    {2, 1000000, -1, "krxGsvcIdPrefix_DA", "Cross_1M_Chase"},
    {2, 500000, -1, "krxGsvcIdPrefix_Cw", "Cross_500K_Chase"},
    {2, 100000, -1, "krxGsvcIdPrefix_CQ", "Cross_100K_Chase"},
    {3, 15000000, -1, "krxGsvcIdPrefix_Dw", "Cross_15M_Mission"},
    {3, 5000000, -1, "krxGsvcIdPrefix_Dg", "Cross_5M_Mission"},
    {3, 1000000, -1, "krxGsvcIdPrefix_DQ", "Cross_1M_Mission"},
    {4, 1, -1, "krxGsvcIdPrefix_EA", "Catch_firstRobber"},
    {4, 3, -1, "krxGsvcIdPrefix_EQ", "Catch_thirdRobber"},
    {4, 6, -1, "krxGsvcIdPrefix_Eg", "Catch_sixthRobber"},
    {4, 8, -1, "krxGsvcIdPrefix_Ew", "Catch_eighthRobber"},
    {4, 10, -1, "krxGsvcIdPrefix_FA", "Catch_tenthRobber"},
    {5, 25, -1, "krxGsvcIdPrefix_Fg", "25ThreeStar_Mission"},
    {5, 30, -1, "krxGsvcIdPrefix_FQ", "AllStars_first10Missions"},
    {5, 100, -1, "krxGsvcIdPrefix_Fw", "100ThreeStar_Mission"},
    {5, 200, -1, "krxGsvcIdPrefix_GA", "200ThreeStar_Mission"},
    {6, 50, 6, "krxGsvcIdPrefix_GQ", nullptr},
    {6, 300, 6, "krxGsvcIdPrefix_Gg", nullptr},
    {6, 100, 4, "krxGsvcIdPrefix_Gw", nullptr},
    {6, 500, 4, "krxGsvcIdPrefix_HA", nullptr},
    {7, 5, -1, "krxGsvcIdPrefix_HQ", "Compete5FB_and_TopAmong"},
    {7, 10, -1, "krxGsvcIdPrefix_Hw", "Top10_Mission_OverallLB"},
    {7, 100, -1, "krxGsvcIdPrefix_Hg", "Top100_Mission_OverallLB"},
    {8, 1, -1, "krxGsvcIdPrefix_IA", "Upgrade_Magnet_Level1"},
    {8, 2, -1, "krxGsvcIdPrefix_IQ", "Upgrade_ScoreMultiplier_Level2"},
    {8, 3, -1, "krxGsvcIdPrefix_Ig", "Upgrade_BottleAvails_Level3"},
    {8, 5, -1, "krxGsvcIdPrefix_Iw", "Upgrade_HealthBoost_Level5"},
}};

bool isThreshold(int family) {
    return family == AchiveChaseScore || family == AchiveMissionScore;
}

bool unlocked(const Achievement& a) {
    return KRX_Preference::getInstance()->_Get(a.id, 0) != 0;
}

// A missing bridge skips only the report to the service; the flag is still stored. A row without a
// text key stops before the alert, and a missing translator gives an alert with empty text.
void unlock(const Achievement& a) {
    if (KRX_GameView::pLeaderBoard) KRX_GameView::pLeaderBoard->OnCompleteAchievements(a.id, 100);
    KRX_Preference::getInstance()->_Set(a.id, 1);
    if (!a.textKey) return;
    std::string text = KRX_Hero::pKrxTranslator ? KRX_Hero::pKrxTranslator->getString(a.textKey) : std::string();
    KRX_GameView::start_AchievementAlert(text);
}

}  // namespace

KRX_LeaderboardAchievements* KRX_LeaderboardAchievements::getInstance() {
    if (!pLeaderBoardObj) pLeaderBoardObj = new KRX_LeaderboardAchievements();
    return pLeaderBoardObj;
}

void KRX_LeaderboardAchievements::OnCompleteAchievements(const std::string&, double) {}
void KRX_LeaderboardAchievements::OnAddScoreToLeaderBorad(const std::string&, long long) {}

void KRX_Achivements::completeAchivements(int _achivementsType, int _data, int refType) {
    if (!KRX_LeaderboardAchievements::getInstance()->isLogInSucess()) return;
    if (isThreshold(_achivementsType)) {
        // A chase score of 1200000 passes the 1000000, 500000 and 100000 rows, so up to three
        // unlock in one call; those already flagged are skipped.
        for (const Achievement& a : kTable)
            if (a.family == _achivementsType && _data >= a.data && !unlocked(a)) unlock(a);
        return;
    }
    // Here the value must match exactly: 50 completed missions finds its row, 51 finds none.
    // Progress therefore has to be reported at each step, because a skipped value is not caught up
    // later.
    for (const Achievement& a : kTable) {
        if (a.family != _achivementsType || a.data != _data) continue;
        // The value alone does not settle a row of this family: 100 counts only with refType 4,
        // and 50 only with refType 6.
        if (a.family == AchiveThrowKick && a.refType != refType) continue;
        if (!unlocked(a)) unlock(a);
        // No two rows share family, value and refType, so the search can end at the first match,
        // even if it was unlocked before.
        return;
    }
}
