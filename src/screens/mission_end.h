#pragma once
// The result screen of a mission run and of a daily challenge: the stars and score of a completed mission
// or the failed title, the total mission score, the counters and the double-coins offer, and Home, Retry,
// Next and Skip. Its leaderboard panel shows a loading label, and four world rows once scores are in.

#include <array>

#include "engine/engine.h"

class KRX_GameView;

class MissionEndManager : public eng::Behaviour {
    ENG_BEHAVIOUR(MissionEndManager)
public:
    static void describe(eng::Describer<MissionEndManager>& d);

    static inline eng::Ref<eng::Object> Lb_MsnFriends, Lb_MsnWorld;
    static inline eng::Ref<eng::Text> F_MsnFriendsTxt, F_MsnWorldTxt, W_MsnFriendsTxt, W_MsnWorldTxt;
    static inline eng::Ref<eng::Text> Msn_KeyCount, Msn_LifeCount, Msn_WatchVideoCoinCnt, Msn_CoinCount;
    static inline eng::Ref<eng::Object> Msn_WatchVideoCoinCntImg, Msn_CoinCntImg;
    static inline std::array<eng::Ref<eng::Object>, 4> Msn_LB_List;
    static inline std::array<eng::Ref<eng::Text>, 4> Msn_LB_ListName, Msn_LB_ListRank, Msn_LB_ListScore;
    static inline std::array<eng::Ref<eng::Image>, 4> Msn_LB_ListImage;
    static inline std::array<eng::Ref<eng::Object>, 5> Msn_LB_DotList;
    static inline eng::Ref<eng::Image> Msn_LB_Dots;
    // The board card's own line, which says no scores are there to show.
    static inline eng::Ref<eng::Text> Msn_NoScoresTxt;
    static inline eng::Ref<eng::Text> Msn_MissionFailed, Msn_MissionScoreNumber, Msn_TotalScore, Msn_TotalScoreTxt;
    static inline eng::Ref<eng::Object> GreyThreeStars, Star1, Star2, Star3;
    static inline eng::Ref<eng::ClipAnimation> Star1Anim, Star2Anim, Star3Anim;
    static inline eng::Ref<eng::Object> Msn_SkipBtn;
    static inline eng::Ref<eng::Text> SkipBtnTxt;
    static inline eng::Ref<eng::Image> Msn_HomeBtn, Msn_RetryBtn, Msn_NextBtn;
    static inline eng::Ref<eng::RectTransform> Msn_HomeBtnPosition, Msn_RetryBtnPosition;
    static inline eng::Ref<eng::Object> Msn_FConnectBtn, Msn_FInviteBtn, MsnLB_RetryBtn;
    static inline eng::Ref<eng::Text> Msn_FConnectTxt, Msn_LoginToContinue, Msn_NoInternetTxt, Msn_LoadingTxt;
    static inline eng::Ref<KRX_GameView> gameViewOBJ;
    // Next is offered on this showing: a completed mission, or one completed before.
    static inline bool bNextOffered = false;

    void MsnHomeBtn();
    void MsnNextBtn();
    void MsnRetryBtn();
    void MsnSkipBtn();
    void HS_WatchVideo();
    void HSDoubleCoinCallBack();
    // The leaderboard panel (mission_end_board.cpp).
    void MsnFriendsTab();
    void MsnWorldTab();
    void MsnLb_RetryBtn();
    void FB_ConnectionBtn();
    void FB_InviteBtn();
    void Alt_missionCompletedScrollDataSel();
    static void homeScreenButtonEvents();
    void playOneStar();
    void playTwoStar();
    void playThreeStar();

    void created() override;
    void shown() override;
    void hidden() override;
    void step() override;

    static constexpr int kSkipPrice = 1000;  // coins
    static constexpr float kStarInterval = 0.4f;

private:
    void bindBoard();
    void bindResult();
    static bool failedReplay();
    void layOutButtons();
    void showTotalScore();
    void panelRules();
    void hideRows();
    void switchBoardTab(int tab);
    void takeBackKey();
    bool outOfLivesFor(int missionIndex) const;
};
