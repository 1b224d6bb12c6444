#pragma once
// The leaderboard popup over the home and menu screens: chase and mission sets with world and friends
// tabs, showing what the selected set's display state asks for: loading, offline or failed with a retry,
// or the rows of the chase world list.

#include <array>

#include "engine/engine.h"

struct KRX_ScrollData;
enum LeaderBoardTab { CHASE_FRIENDS = 0, CHASE_WORLD = 1, MISSION_FRIENDS = 2, MISSION_WORLD = 3 };

class LeaderBoardAlert : public eng::Behaviour {
    ENG_BEHAVIOUR(LeaderBoardAlert)
public:
    static void describe(eng::Describer<LeaderBoardAlert>& d);

    static constexpr int kRows = 5;
    using Texts = std::array<eng::Ref<eng::Text>, kRows>;
    using Objects = std::array<eng::Ref<eng::Object>, kRows>;
    using Pictures = std::array<eng::Ref<eng::Image>, kRows>;

    static inline eng::Ref<eng::Object> ChaseSet, MissionSet, Chs_World, Chs_Friends, Msn_World, Msn_Friends;
    static inline eng::Ref<eng::Object> TabWithOutDots, TabWithDots, RetryBtn, LoginWithFB, HeartIMG;
    static inline Objects WDTab, DTab;
    static inline Texts WDRank, WDName, WDScore, DRank, DName, DScore;
    static inline Pictures WDPic, DPic;
    static inline eng::Ref<eng::Text> RetryTxt, LoadingTxt, FBText, FB_ButText, HeartLifeCountText, HeadingTxt;
    // Our own line for a ready board with no rows.
    static inline eng::Ref<eng::Text> NoScoresTxt;
    static inline bool bChase = true, bMission = false;
    static inline bool bChaseFriends = true, bChaseWorld = false, bMissionFriends = false, bMissionWorld = false;
    static inline int currentTab = CHASE_FRIENDS;  // LeaderBoardTab
    // The chase Friends tab has been logged as empty since it was last selected: once is enough.
    static inline bool bFriendsListLogged = false;

    void created() override;
    void shown() override;
    void step() override;

    void ChaseBtn();
    void MissionBtn();
    void ChsWorld();
    void ChsFriends();
    void MsnWorld();
    void MsnFriends();
    void RetryButton();
    void LeaderBoardCloseBtn(bool sound);
    void HS_FB_Connect();

private:
    void fillCaptions();
    void openingState();
    void showState(int& state);
    void openTab(const eng::Ref<eng::Object>& tab, const eng::Ref<eng::Object>& other, int which);
    static void markRow(int i, KRX_ScrollData& row);
    void AssigningChaseDatas();
    void AssigningMissionDatas();
    static void selectTab(bool chaseFriends, bool chaseWorld, bool missionFriends, bool missionWorld, int tab);

    eng::Ref<eng::RectTransform> loadingTxtRect;
};
