#pragma once
// The screen shell on the "Player" object: binds the canvases at boot, runs the screen-mode state machine
// and the navigation handlers, and draws the run HUD. Its static fields are the most shared state of the
// game. This header is a table of contents: fields come from state structs in the folders that own them,
// methods are declared in one block per folder.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/game_view_shop_state.h"
#include "engine/engine.h"
#include "missions/game_view_map_state.h"
#include "social/game_view_social_state.h"
#include "ui/game_view_hud_widgets.h"
#include "ui/game_view_state.h"

class KRX_GameView : public eng::Behaviour,
                     public GameViewShellState,
                     public GameViewTouchScratch,
                     public GameViewHudWidgets,
                     public GameViewMapState,
                     public GameViewShopState,
                     public GameViewSocialState {
    ENG_BEHAVIOUR(KRX_GameView)
public:
    static void describe(eng::Describer<KRX_GameView>& d);

    // ---- ui/: boot, screen modes, navigation, HUD ----
    // Whole seconds since 2017-06-20 00:00 UTC: the clock of stored timers.
    static int64_t currentTimeSecs();
    // Opens the pause popup as the pause button does; the screen mode becomes 2.
    static void pauseButtonEvents();
    // The only writer of nScreenMode: shifts the mode history and runs the new mode's entry actions.
    static void setScreenMode(int screenIDx);
    // The save-me offer declined or timed out: the run ends at the result.
    static void surviveCloseButEvents();
    // Starts mission level (0-based) or daily challenge index; the briefing follows.
    static void mission_ButtonEvents(int levelIndex);
    // Freezes the run in place (true) or lets it go on (false): the pause flag, the animators, the sounds.
    static void freezeGame(bool flag);
    // The run HUD, refreshed in the repaint pass (run_hud.cpp).
    void repaint() override;
    static void draw_GameScreen();
    static void drawPowerTimers();
    static void drawTutorialHud();

    // ---- screens/: front-end screens' handlers ----

    // ---- missions/: the map and daily challenges ----

    // ---- economy/: shop, wheel, offers ----
    // True once the first-install grace (300 s) has passed; remembers it.
    static bool CanIgnoreAdOnFirstInstall();
    // Purchases (purchase_game_view.cpp): the shop's count-up (type 2 coins, 1 keys, 0 lives), an offer's
    // purchase (type 0 store row, 1 deal row), the offer buttons' names and the upgrade payment.
    static void purchase_Items_Adding_Anim(int type, int src, int dest);
    static void checkAlertScreens_Purchase_for_GivenIDs(int purchaseType, int id);
    static std::string getInappAlertButtonName(int index);
    bool canUpgrade(int idx);
    // "HH : MM : SS" left of a 24-hour period e seconds old, or "24:00:00" (day_countdown.cpp).
    static std::string dayCountdownText(double e);
    // Rewarded videos, the more-games page and its reward (ad_timers.cpp).
    static std::string getRewardedVideoTimeIntervel();
    static void setRewardVideoTimeFromPhp(int minutes);
    static bool canEnable_NewBadge_in_MoreGames_HomeScreen();
    static std::string getMoreGamesIntervalinFreeTab();
    static bool canEnableMoreGamesButtonInPurchaseWindow();
    static void MoreGamesButtonEvents() {}

    // ---- social/: score lists, mail box, sharing, rate-it ----
    // The achievement alert: this game shows none (achievements.cpp).
    static void start_AchievementAlert(const std::string& text);
    // Best scores, the four score lists and the panels' display states (score_lists.cpp).
    static void createScoreLists();
    static void gameMissionsLeveUpItems(int levelId, int starCount, int score, int gameType);
    static void postScoreURL(int currLevel, int userCurrentScore, int gametype, bool bForcePost);
    static void getScoreFromInternet(int flag);
    static void callGetScoreFunction(int type);
    static void LocalSorting_ScrollData(int nVal);
    static void SelectionSort(std::vector<KRX_ScrollData>& list);
    static void LeaderBoardBasedAcheivementCompletionChecking();
    static int64_t CRC(const std::string& text);
    // What an implemented score service calls with its results.
    static void getScoreFromInternet_Sucess_Chase(int nCheck);
    static void getScoreFromInternet_Sucess_Mission(int nCheck);
    static void getScoreFromInternet_Failed_Chase(int val);
    static void getScoreFromInternet_Failed_Misison(int val);
    static void PostDataSucess(int type);
    static void PostData_Failed(int type);
    static void copyScoreDatas_Chase(std::function<void(int)> didFinishd);
    static void copyScoreDatas_Mission(std::function<void(int)> didFinishd);
    static void copyScoreDatas_Chase_Success(int flag);
    static void copyScoreDatas_Mission_Success(int flag);
};
