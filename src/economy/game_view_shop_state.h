#pragma once
// The game view's shared state of the shop's count-ups, rewarded videos and the more-games page.

#include <functional>
#include <string>

struct GameViewShopState {
    static inline bool bPurchaseWindow_LifeAdd = false, bPurchaseWindow_KeyAdd = false, bPurchaseWindow_coinAdd = false;
    static inline bool bPurchaseWindow_LifeCountScroll = false, bPurchaseWindow_KeyCountScroll = false,
                       bPurchaseWindow_CoinCountScroll = false;
    static inline int nPurchaseWindow_Anim_Life_Src = 0, nPurchaseWindow_Anim_Life_Des = 0;
    static inline int nPurchaseWindow_Anim_Key_Src = 0, nPurchaseWindow_Anim_Key_Des = 0;
    static inline int nPurchaseWindow_Anim_Coin_Src = 0, nPurchaseWindow_Anim_Coin_Des = 0;
    static inline double dRewardedVideoLastShowTimeIntervelMin = 0;
    static inline double dRewardedVideoLastShowTimeIntervelSec = 60;
    static inline double dRewardedVideoLastShowIntervelSec = 0;
    static inline double dRewardedVideoLastShowIntervelSecShop = 0;
    static inline bool bRewardedVideoTimeUp = false;
    static inline bool bMoreGameEnableInPurchaseWindow = false;
    static inline float fMoreGamesClickedTime = 0;
    static inline double dMoregamesLastShownTimeHrs = 24, dMoregamesLastShownTimeMins = 60,
                         dMoregamesLastShownTimeSecs = 60;
    static inline double dMoregamesLastShownIntervalTimeSec = 0;
    static inline int didClickMoreGames = 0;
    static inline bool bLikeReGamePage = false;
    // Set by the home screen: starts its wheel-button highlight when a free spin arrives.
    static inline std::function<void()> startLuckyWheelHighlight;
    // Instance texts of a boost-upgrade alert.
    std::string sUpgradeAlertItemName, sUpgradeAlertItemCount;
};
