// Filled by the social code: the game-service bridge. Here only so that the screens' game-service buttons
// link; remove this file when the achievements land.

#include "social/achievements.h"

KRX_LeaderboardAchievements* KRX_LeaderboardAchievements::getInstance() {
    if (!pLeaderBoardObj) pLeaderBoardObj = new KRX_LeaderboardAchievements();
    return pLeaderBoardObj;
}
void KRX_LeaderboardAchievements::OnCompleteAchievements(const std::string&, double) {}
void KRX_LeaderboardAchievements::OnAddScoreToLeaderBorad(const std::string&, long long) {}
