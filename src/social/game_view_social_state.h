#pragma once
// The game view's shared state of score lists, leaderboard panels, the mail box, sharing and social hooks.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "social/life_requests.h"

struct KRX_ScrollData;
class KRX_Animator;

struct GameViewSocialState {
    // ---- score lists and leaderboard panels ----
    static inline std::vector<KRX_ScrollData>* pKRX_ScrollData_GameOver_Fb = nullptr;
    static inline std::vector<KRX_ScrollData>* pKRX_ScrollData_GameOver_Topchase = nullptr;
    static inline std::vector<KRX_ScrollData>* pKRX_ScrollData_MC_FbFriends = nullptr;
    static inline std::vector<KRX_ScrollData>* pKRX_ScrollData_MC_FbGlobal = nullptr;
    static inline int nGameoverScrollType = 0;
    static inline int nMC_ScrollType = 0;
    static inline int nLeaderBoard_Chase_DispState = 0;  // 0 loading, 1 offline, 2 ready, 4 busy
    static inline int nLeaderBoard_Mission_DispState = 0;
    static inline float fLeaderBoard_Chase_LastUpdatedTime = 0;
    static inline float fLeaderBoard_Mission_LastUpdatedTime = 0;
    static inline float fLoadingStrtTime = 0;
    static inline float fLoadingTotTime = 30;
    static constexpr float LEADERBOARD_UPDATE_INTERVAL = 180;
    static inline bool bCanGetScoreFrmInternet = false;
    static inline std::map<std::string, eng::Texture*> userProfilePicDict;
    static inline int nCurBustedBadgeIdx = 0;
    static inline int nCurBustedFaceIdx = 0;
    static inline bool bDrawInvite_Chase = false, bDrawInvite_Mission = false;
    static inline bool bleaderboardHSbtnClick = false, bHS_FBbtnClick = false, bHS_GooglebtnClick = false,
                       bFBLBglobal = false, bFB_MsnEnablebtnClick = false;

    // ---- mail box and life requests ----
    static inline std::map<std::string, std::string> dictAskReqID, dictSendReqID;
    static inline std::vector<MailBoxAskSendInfo> listAskSend;   // the mail box's rows
    static inline std::vector<MailBoxAskSendInfo> listSendLife;  // friends to send a life to
    static inline std::vector<MailBoxAskSendInfo> listAskLife;   // friends to ask for one
    static inline bool bProcessDeleteAppReqCall = false, dMailBoxisLoading = false;
    int nReqLimitLifeCount = 25;

    // ---- social hooks and sharing ----
    static inline const std::string kFBLoginfirstTime = "firsttimefblogin";
    static inline bool bHS_like = false;
    bool bFirstMissionFbAlert = false, bForcePostScoreInFbFirstLogin = false;
    static inline bool isFbFriendListCompleted = false, bShowNickName = false;
    static inline bool canpostFeedStory = false;
    static inline std::string feedString;
    // The kinds of feed story. A story fills only its own part, a mission's level or a chase's score, and
    // the other reads "0".
    enum FeedStoryKind { FeedStory_Mission = 0, FeedStory_Chase = 1 };
    static inline const std::string kFeedStoryUnused = "0";
    static inline int feedType = FeedStory_Mission;
    static inline std::string feedLeveld, feedChaseScore;
    static inline bool bnormalFeedShare = false, bFeedInviteFriendAlert = false;
    static inline KRX_Animator* pAnim_postalert = nullptr;
    static inline KRX_Animator* pAnim_feedinvite = nullptr;
    static inline KRX_Animator* pAnim_permission = nullptr;
    static constexpr int kFeedPageFriends = 5;
    static inline std::array<eng::Texture*, 6> tex{};  // the page's pictures; slot 5 is never drawn
    static inline std::array<std::unique_ptr<eng::Texture>, 6> decodedTex;  // pictures that tex points to
    static inline std::array<bool, 6> feedElementLoading{};
    static inline std::map<std::string, FBFriendInfoList> fbTagableFriends;
    static inline std::vector<std::string> feedTagkeys, taggableFriendsString;
    static inline bool showLoading = true, showNetworkError = false, showFriendListError = false,
                       showPartialLoading = false;
    static inline float feedLoadingTime = 0;
    static inline int currentPage = 1;
    static inline bool prevBtnEnabled = false, nextBtnEnabled = true;
    static inline bool canfbShare = false, canwhatsappShare = false, cansmsShare = false, canmailShare = false,
                       caninstaShare = false, cantwitterShare = false;
    static inline int isPendingfbShare = 0, isPendingwhatsappShare = 0, isPendingsmsShare = 0, isPendingmailShare = 0,
                      isPendinginstaShare = 0, isPendingtwitterShare = 0;
    static inline float fbShareTime = 0, instaShareTime = 0;
    static inline long whatsappShareTime = 0, smsShareTime = 0, mailShareTime = 0, twitterShareTime = 0;
    static inline long feedShareTime = 0;
    static inline std::string shareTitle, shareMsg;
    static inline std::string fbLogInTxt;  // the social sign-in prompt, in the selected language
    static inline bool FireBaseStarted = false;
};
