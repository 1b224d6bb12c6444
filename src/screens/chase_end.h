#pragma once
// The result screen of a chase: distance and score, the row of robber faces with their caught crosses,
// the counters and the double-coins video offer, retry and home. Its leaderboard panel is bound but stays
// hidden; only the top-chase highlight can show. Also the tap-to-continue overlay shown after each catch.

#include <array>

#include "core/character_counts.h"
#include "engine/engine.h"

class KRX_GameView;

class ChaseEndManager : public eng::Behaviour {
    ENG_BEHAVIOUR(ChaseEndManager)
public:
    static void describe(eng::Describer<ChaseEndManager>& d);

    static inline eng::Ref<eng::Object> Lb_Friends, Lb_TopChase, Lb_Caught;
    static inline std::array<eng::Ref<eng::Text>, 9> tabLabels;  // friends, top chase, caught on each highlight
    static inline eng::Ref<eng::Object> CaughtListScroll, CaughtContent;
    static inline eng::Ref<eng::RectTransform> CaughtScrollRT;
    static inline std::array<eng::Ref<eng::Text>, KRX_DataTables::kRobberCount> Chs_Attempt, Chs_Caught, AttemptCount,
        CaughtCount;
    static inline eng::Ref<eng::Text> Chs_Distance, Chs_DistanceNumber, Chs_Meters, Chs_Score, Chs_ScoreNumber;
    static inline eng::Ref<eng::Text> Chs_KeyCount, Chs_LifeCount, Chs_WatchVideoCoinCnt, Chs_CoinCount;
    static inline eng::Ref<eng::Object> Chs_WatchVideoCoinCntImg, Chs_CoinCntImg;
    static inline eng::Ref<KRX_GameView> gameViewOBJ;

    // The caught list's scroll (of the hidden list), local y of its content.
    static inline bool isScrolling = false;
    static inline float srcY = 0, destY = 0, scrollTimer = 0, scrollDuration = 0;

    void LevelUpRetryBtn();
    void LevelUpHomeBtn();
    void WatchVideoBtnEvent();
    void CHSDoubleCoinsCallBack();
    void LB_friendsBtn();
    void LB_TopChaseBtn();
    void LB_CaughtBtn();
    void HS_LBRetry();
    void FB_ConnectionBtn();
    void FB_InviteBtn();
    static void setScrollValInTab(float src, float dest, float duration);

    void created() override;
    void shown() override;
    void step() override;

    static constexpr float kCaughtListFrom = 370, kCaughtListOnShowTo = -128, kCaughtListOnTabTo = -118;
    static constexpr float kCaughtListSeconds = 0.6f;

private:
    void takeBackKey();
    void stepCaughtListScroll();
    void selectTab(int tab);
};

// The ten robber faces, revealed one after another; a robber the chase got past is crossed out.
class AiFacesAnim : public eng::Behaviour {
    ENG_BEHAVIOUR(AiFacesAnim)
public:
    static void describe(eng::Describer<AiFacesAnim>& d);

    std::array<eng::Ref<eng::Image>, KRX_DataTables::kRobberCount> Chs_AI_Faces, Chs_AI_FacesCaught;
    std::array<eng::Ref<eng::ClipAnimation>, KRX_DataTables::kRobberCount> AI_FaceAnim, AI_FaceCaughtAnim;
    int iVal = 0;
    bool isPlayed = false;
    bool allPlayed = false;

    void created() override;
    void step() override;
    void hidden() override;

private:
    void tintFaces();
    void crossIfCaught(int face);
    bool playing(const eng::Ref<eng::ClipAnimation>& clip) const;
};

// The overlay after each catch in a chase: a tap hands the bag on and the chase goes on.
class ChaseTapToContinue : public eng::Behaviour {
    ENG_BEHAVIOUR(ChaseTapToContinue)
public:
    static void describe(eng::Describer<ChaseTapToContinue>& d);
    eng::Ref<eng::Text> TapToContinue;
    void HS_TapToContinue();
    void created() override;
    void shown() override;
};
