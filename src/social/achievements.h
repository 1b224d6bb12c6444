#pragma once
// The game's achievements: gameplay reports progress by family and value; each achievement unlocks once,
// is kept as a stored flag under its game-service id, is reported to the game service and raises the
// achievement alert. Nothing unlocks while the player is not signed in to the game service.

#include <string>

enum Achivements_Type {
    AchiveNone = 0,
    AchiveMissionsCompleted = 1,
    AchiveChaseScore = 2,
    AchiveMissionScore = 3,
    AchiveRobbersCaught = 4,
    AchiveMissionStars = 5,
    AchiveThrowKick = 6,
    AchiveLeaderboardPlace = 7,
    AchiveBoosters = 8,
};

class KRX_Achivements {
public:
    static void completeAchivements(int _achivementsType, int _data, int refType);
};

// The bridge to the platform's game service. Its operations reach no service here; the player is never
// signed in.
class KRX_LeaderboardAchievements {
public:
    static KRX_LeaderboardAchievements* getInstance();
    static inline KRX_LeaderboardAchievements* pLeaderBoardObj = nullptr;

    bool isGameCenterProcessed = false;
    double gameCenterProcessStartTime = 0;
    bool bShowSignInAlert = false;
    const std::string KEY_LEADERBOARD_SIGNIN = "kleaderboardachivementsignin";
    const std::string KEY_GAME_LAUNCHES_GPLUS_SIGN_IN_ALERT = "kgamelunchgplusesignin";

    bool isGpluseSigninChecking() { return true; }
    // Whether the game service reports the player signed in; no service signs in here.
    virtual bool isLogInSucess() { return false; }
    virtual void LeaderAchivLogin() {}
    virtual void LeaderAchivLoginOnStart() {}
    virtual void OnShowLeaderBoard() {}
    virtual void OnShowAchievements() {}
    virtual void OnCompleteAchievements(const std::string& achivmentId, double progress);
    virtual void OnAddScoreToLeaderBorad(const std::string& leaderboardId, long long score);
    virtual void gpluseSignOut() {}
    virtual ~KRX_LeaderboardAchievements() = default;
};

namespace achievements {
// The game-service ids share one prefix; the two leaderboards.
constexpr const char* kChaseBoard = "krxGsvcIdPrefix_Ag";
constexpr const char* kMissionBoard = "krxGsvcIdPrefix_Aw";
constexpr const char* kTopTen = "krxGsvcIdPrefix_Hw";
constexpr const char* kTopHundred = "krxGsvcIdPrefix_Hg";
}  // namespace achievements
