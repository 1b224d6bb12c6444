#pragma once
// Preference key names: the fixed strings under which the preference store keeps each value. Stored
// progress is found by them, so they never change. Many are random-looking on purpose.

#include <string>
#include <vector>

namespace KRX_Constants {

inline constexpr const char* GDPR_String = "bbnnmmfdertupoddssss";  // consent given to the start-up notice (int flag)
inline constexpr const char* playerPref_rewardedTimeInterVal =
    "rewbmnnnbnbnbnnbbnbcxzzzzz";  // interval between rewarded videos (int)
inline constexpr const char* playerPref_feedLastShareTime = "f38t5u4tbfksnfd;";   // time of the last feed share (float)
inline constexpr const char* playerPref_feedShareCount = "kfahf3rbnkndf";         // feed shares made (int)
inline constexpr const char* playerPref_feedDeclinedCount = "t94kdkmt2ydhaa";     // not used
inline constexpr const char* playerPref_rewardvidstatus = "jkukuyi7y6iyiirdhdg";  // rewarded-video status (int)
inline constexpr const char* playerPref_Music = "irtgn26aw78ie";                  // music setting, 0 on, 1 off
inline constexpr const char* playerPref_Sound = "nvlfu0j27hd";                    // sound-effects setting, 0 on, 1 off
inline constexpr const char* playerPref_Notification = "w7dsvrid1fg65re";         // notification setting
inline constexpr const char* playerPref_LevelGeneration =
    "pei6vltce3mbe";  // prefix; followed by a mode and a base level it keys one generated mission record (JSON)
inline constexpr const char* playerPref_HighScore_Chase = "ud1cxense4he0";         // best chase score
inline constexpr const char* playerPref_HighScore_Mission = "ud1cxsdgvew55tghe0";  // best mission score
inline constexpr const char* playerPref_TotScore_Chase = "dgvednvnekf7448lhe0";    // total chase score
inline constexpr const char* playerPref_TotScore_Mission = "serf3wevtghegaser";    // total mission score
inline constexpr const char* playerPref_TotCoins = "m2kfiqt8ggw6qk";               // coin balance
inline constexpr const char* playerPref_LifeLastAddedTime =
    "kl1nvia9erh4fh";  // time of the last life refill (given to the lives counter)
inline constexpr const char* playerPref_currentLifeCount = "aw0eiufcv32bn6";  // lives (given to the lives counter)
inline constexpr const char* playerPref_TotKeyCount = "yas2einlasr3eif8";     // key balance
inline constexpr const char* playerPref_GameOver_FB = "alsdgfifnnFb0";        // not used
inline constexpr const char* playerPref_GameOver_TopChase = "h8fiuwaeofcse32qsfTc1";  // not used
inline constexpr const char* playerPref_MC_FbFriends = "kavncse5ndfh78";              // not used
inline constexpr const char* playerPref_MC_FbGlobal = "e6wtlkhc2vu";                  // not used
inline constexpr const char* playerPref_Tutorial = "gavh4ieghnvfcs5e";                // 1 once the tutorial is finished
inline constexpr const char* playerPref_Combo1 = "vjnoiwhef35345bbn";   // first one-time combo deal still offered (1)
inline constexpr const char* playerPref_Combo2 = "ewgbersf35b4exfber";  // second one-time combo deal still offered (1)
inline constexpr const char* playerPref_hero_purchase = "nchf3outvea7wfu";       // purchased heroes (text)
inline constexpr const char* playerPref_hero_menu = "khk35vuwegfnk43";           // hero chosen in the menu
inline constexpr const char* playerPref_ThrowCount = "fmlkefn7328r74w5r";        // total throws
inline constexpr const char* playerPref_KickCount = "knhc382rnclhjvefc";         // total kicks
inline constexpr const char* playerPref_CaugthDatas = "ajhfuhaeifj47tybfnajsg";  // catch records of all robbers (text)
inline constexpr const char* playerPref_startUpAlert =
    "gbverw3r2afcFgwnfh76wer6t3wn";  // time of the last start-up offer (float)
inline constexpr const char* playerPref_GSignInOnGameFirstOpen =
    "mdfljcnf7r87m3m2b4bkm";  // game-service sign-in asked at first open (int flag)
inline constexpr const char* playerPref_MoreGamesPurchaseWindow = "nvcjnasfw5ere23nsdjfbvf";  // not used
inline constexpr const char* playerPref_RewardedVideoLastShow =
    "lkvnuf7634mnffb6235nkdf";  // time of the last rewarded video
inline constexpr const char* playerPref_RewardedVideoLastShow_Shop =
    "asdasdascxcccvcbnhjhg";  // time of the last rewarded video of the shop
inline constexpr const char* playerPref_chaseNewBadge = "djbfywer8q4tfmt45";  // state of the chase button's "new" badge
inline constexpr const char* playerPref_NewBadgeMoreGamesHomeScreen_Time =
    "uiugjabeasrksr2a83rybzsfqe";  // time of the more-games badge (float)
inline constexpr const char* playerPref_isNewBadgeMoreGamesHomeScreenShown =
    "nvknalihg76sdfu53knbncb";                                                // more-games badge shown (int flag)
inline constexpr const char* playerPref_RemoveAds = "kdfnwuerhrf385tr34ebn";  // ads removed (int flag)
inline constexpr const char* playerPref_AdsIgonreFirstInstall =
    "mfoicjwaef3485esldjfcb";  // ads held back after the first install (int flag)
inline constexpr const char* playerPref_AdsIgonreFirstInstall_StrtTime =
    "kerfq739r283wtbelfsdlifu834r";  // time of the first install (float)
inline constexpr const char* playerPref_Tot3StarCount =
    "jbcnzflj74374r23jhvsd7dsg";  // missions finished with three stars
inline constexpr const char* playerPref_MoregamesLastShow =
    "asdryetrezzzzsxsswwqwgmrme";                                        // time the more-games page was last shown
inline constexpr const char* playerPref_didClickMoreGames = "didclick";  // more-games page opened (int flag)
inline constexpr const char* playerPref_chaseTotAttempts =
    "snfuhawsnf347534wjbvkhfbd";  // chase runs counted for the life cost
inline constexpr const char* playerPref_ForcedLowMode =
    "sdkncwef8743dert4cmbzfsdkf";  // low-detail mode forced once (int flag)
inline constexpr const char* playerPref_firstMissionFbConnect =
    "dknfuer3j4b534nsdmfnhasg7634rwe";  // social connect prompt after the first mission shown
inline constexpr const char* playerPref_Game_Version_Php = "lkjif8er4wegyhvahhjvordfg";            // not used
inline constexpr const char* playerPref_Game_Updatae_LastShownTime = "dkfhksdbf34u5h478egsydvfd";  // not used
inline constexpr const char* playerPref_SpinCount = "ndkjfhvauerf634r5uebhvf";  // lucky-wheel spins left
inline constexpr const char* playerPref_SpinTime =
    "kdflnshf35834qbkjsdhfysf";  // time of the last spin use or free spin (double)
inline constexpr const char* playerPref_LW_HandAnim = "sdfuweyfrg23ewsvdhfc";  // lucky-wheel hint no longer needed (1)
inline constexpr const char* playerPref_ChaseUnlockAlert =
    "ruihgdgwe4lkkfesdf323rsdg";  // chase-unlocked alert still to be shown (1)
inline constexpr const char* playerPref_CoinWatchvideo_HandAnim = "khfuewibvjdvjb4rr435u23br";  // coin-video hint state
inline constexpr const char* playerPref_Mission_NewBadge =
    "kjfuegfi73454hvfyaesftgu4e";  // state of the missions button's "new" badge
inline constexpr const char* playerPref_DailyChallengeDatas =
    "iureygbvjkrhguyryfga74ert34tbl";  // daily challenges, older form (encoded text)
inline constexpr const char* playerPref_DailyChallenge_LastAddedTime =
    "sccbwwzt8c0hmbwreezt";  // time the daily challenges were last renewed
inline constexpr const char* playerPref_LevelGeneration_DailyChallenge =
    "mwddgxxg5x3568pylzvqj";  // prefix of the generated daily-challenge records, used like `playerPref_LevelGeneration`
inline constexpr const char* playerPref_DailyChallenge_HandAnim = "sdfuwe23atrb4websf";  // daily-challenge hint state
inline constexpr const char* playerPref_DailyChallenge_PreFilledLev =
    "dzkxxmpttonsn6x1tej4jjgepfgnt";  // first daily challenges use the predefined table (int flag)
inline constexpr const char* playerPref_Language_Idx = "jutinglos345deqr";  // selected language index
inline constexpr const char* playerPref_DailyChallengeDatas_New =
    "qyksg556qmxx6a8vzayse";  // daily challenges, current form (plain text)
inline constexpr const char* playerPref_DailyChallengeDatas_v111 =
    "hl;gaih34u5t93427asbfdasfg";  // the daily-challenge migration has run (int flag)

// Keys of the boost upgrade levels, filled by the shop catalogue set-up.
inline std::vector<std::string> playerPref_Upgrade_CurStateKey;

// Keys of the last share and of a pending share on each channel; each holds its own name.
inline constexpr const char* fbLastShare = "fbLastShare";
inline constexpr const char* whatsAppLastShare = "whatsAppLastShare";
inline constexpr const char* smsLastShare = "smsLastShare";
inline constexpr const char* mailLastShare = "mailLastShare";
inline constexpr const char* twitterLastShare = "twitterLastShare";
inline constexpr const char* instaLastShare = "instaLastShare";
inline constexpr const char* pendingFBShare = "pendingFBShare";
inline constexpr const char* pendingwhatsAppShare = "pendingwhatsAppShare";
inline constexpr const char* pendingSMSShare = "pendingSMSShare";
inline constexpr const char* pendingMailShare = "pendingMailShare";
inline constexpr const char* pendingTwitterShare = "pendingTwitterShare";
inline constexpr const char* pendingInstaShare = "pendingInstaShare";

}  // namespace KRX_Constants
