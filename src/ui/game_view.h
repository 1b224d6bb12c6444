#pragma once
// The screen shell on the "Player" object: binds the canvases at boot, runs the screen-mode state machine
// and the navigation handlers, and draws the run HUD. Its static fields are the most shared state of the
// game. This header is a table of contents: fields come from state structs in the folders that own them,
// methods are declared in one block per folder.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/character_counts.h"
#include "economy/game_view_shop_state.h"
#include "engine/engine.h"
#include "missions/game_view_map_state.h"
#include "social/game_view_social_state.h"
#include "ui/game_view_canvases.h"
#include "ui/game_view_hud_widgets.h"
#include "ui/game_view_state.h"

class KRX_GameView : public eng::Behaviour,
                     public GameViewShellState,
                     public GameViewCanvases,
                     public GameViewTouchScratch,
                     public GameViewHudWidgets,
                     public GameViewMapState,
                     public GameViewShopState,
                     public GameViewSocialState {
    ENG_BEHAVIOUR(KRX_GameView)
public:
    static void describe(eng::Describer<KRX_GameView>& d);

    // ---- ui/: boot, screen modes, navigation, HUD ----
    void created() override;  // binds the hero controller, restores the nickname, creates every canvas
    void step() override;     // the per-frame duties
    void _Start();            // the start sequence, run once by the hero controller
    // Whole seconds since 2017-06-20 00:00 UTC: the clock of stored timers.
    static int64_t currentTimeSecs();
    static float currentTimeMins();
    static std::string getDeviceID();
    static std::string playerIdOf(const std::string& deviceIdentifier);
    static int nGetCurrentPlatform();  // CurrentPlatform; Android everywhere
    // A page notice to the host activity, logged first; the host's failures never reach the game.
    static void sendHostNotice(const char* method);

    // The only way the screen mode changes: shifts the history and runs the new mode's entry actions.
    static void setScreenMode(int screenIDx);

    static void Chase_ButtonEvents();
    static void mission_ButtonEvents(int buttonID);  // mission index, from 0
    static void homeScreenButtonEvents();
    // The chase's robbery scene set up again behind a screen that leaves a mission; ends a daily challenge.
    static void restoreChaseScene(KRX_Hero* hero);
    static void menubackbtnevent();
    // Opens the pause popup as the pause button does; the screen mode becomes Screen_PauseScreen.
    static void pauseButtonEvents();
    static void ResumeButtonEvents();
    static void UsekeyButEvent(bool bKey);  // true: a key revive, false: a video revive
    static void surviveCloseButEvents();
    static bool canPlayGameUsingLife();
    static void NoMoLiveAlertScreen();
    static void Start_Toast(const std::string& text);
    static std::string ReplaceWord(const std::string& line, const std::string& wordToReplace,
                                   const std::string& new_Word);
    static void setNoInternetAlert();
    static void start_AchievementAlert(const std::string& achievement_name);  // shows nothing
    static void HS_ShowNoInternetAlert();
    void HS_CloseNoInternetAlert();
    void closeNoInternetAlertAfterTime();
    void HS_Pause();
    void HS_BringBackDemoTapToCont();
    void HS_FaceBookBtn();
    void HS_MailBox();
    void HS_SendLife();
    void HS_MenuLeaderBoardBtn();
    void HS_MenuAboutBtn();
    void HS_MenuHomeBtn();
    // The character in the middle after a drag step of the carousel (x and y from the top left).
    int character_Selection_movement(float x, float y, eng::TouchPhase phase);
    // Freezes the run in place (true) or lets it go on (false): the pause flag, the animators, the sounds.
    static void freezeGame(bool flag);
    // The run HUD, refreshed in the repaint pass (run_hud.cpp).
    void repaint() override;
    static void draw_GameScreen();
    static void drawPowerTimers();
    static void drawTutorialHud();

    // The character carousel (character_carousel.cpp).
    static int charDisplayMapping(int i);
    // Where the whole view of the 2:3 screen lies on this screen, in pixels from the top left: the menu
    // canvas's carousel frame, which its window and arrows are laid around. The camera fits the ring into it
    // and the drag area stands in it; without the menu canvas it is the 2:3 area at the screen's top.
    static eng::Rect carouselFrame();
    // Which characters are owned and which one plays, from the stored list and selection.
    struct OwnedCharacters {
        std::array<int, KRX_DataTables::kHeroCount> owned{};
        int playing = 0;
        std::string list;  // the owned list to store back
        bool listChanged = false, selectionChanged = false;
    };
    static OwnedCharacters restoreOwnedCharacters(std::string stored, bool hasStoredList, int storedSelection,
                                                  bool hasSelection);

    // Builds the result screens' hero copies and their camera, once at start (character_displays.cpp).
    static void Instantiate_3DGUIcharacters();
    // Frames the result screens' hero camera for the screen's shape (character_displays.cpp).
    static void frameResultCamera();
    // Builds the carousel, restores the owned heroes and the selection, and makes that hero the playing one.
    void InstantiateCharacter_select();
    // The carousel's titles in the current language.
    static void fillCharacterTitles();

    // The repaint pass's label drawer with the game's twelve fonts, into pKrx_Lable (game_view_fonts.cpp).
    static void loadFonts();
    // Reloads the texts and shop rows in the chosen language a frame after it starts, then calls loaded 1.5 s
    // later (game_view_language.cpp); LanguageLoadedSuccess takes the language window and its indicator down.
    static eng::Routine LoadLangugaeDatas(std::function<void()> loaded);
    static void LanguageLoadedSuccess();

private:
    eng::Ref<eng::Object> lastCreated;  // the canvas made last during the set-up
    void restoreNickName();
    eng::Object* createCanvas(const char* templateName, const char* instanceName, bool hidePrevious);
    void bindChaseHud();
    void bindCountDown();
    void bindCollectionCounters();
    void bindBringBack();
    void bindChallenge();
    void bindWordFinding();
    void bindPowersAndPause();
    void bindScreens();
    void bindToastAndAchievement();
    void InstantiateCanvasPrefabs();
    void loadAllCollectionImages();
    void startViewState();
    void startMapAndPages();
    void startScoreReports();
    void startWheelAndShares();
    void fillFacePaths();
    void computeLayoutRectangles();
    void resetHudStartValues();
    void restoreVideoAndMoreGamesTimers();
    static void reSetAnimationsInCurScreen(int screenID);
    static void enterHome(KRX_Hero& hero, float now);
    static void enterMap(KRX_Hero& hero);
    static void markChaseBadge(KRX_Hero& hero);
    static void showResultHero(KRX_Hero& hero, bool losing);
    static void startCoinVideoOffer(KRX_Hero& hero, float now);
    static void enterModeMusicAndEndScreens(int m, int p);
    static void playTutorialRobbery(KRX_Hero& hero, int buttonID);
    static void pauseRun(bool fromButton);
    void takeMapTouches();
    void takeTapToContinue();
    void stepCarouselOrMusic();
    void creditPendingShare();
    void turnByTouch(float x, float y, eng::TouchPhase phase, float now);
    static void restoreCarouselSelection();

public:
    // ---- screens/: front-end screens' handlers ----

    // ---- missions/: the map and daily challenges ----
    // Places the map's level buttons and removes every street object.
    static void loadMapButtons();
    // In the map, passes the stored touch to the map's button test.
    void ButtonTouchChecking();
    // A released map button of level n (from 1): starts it under the lives rule.
    static void buttonClickPoint(int n);
    // Leaves the map for the home screen (nothing while the next level's button animates).
    static void mapBackButtonEvents();
    // The mission-end screen's Next: the map opens, the next level's button drops in, the level starts.
    static void Msn_NextBtnEvent();

    // ---- economy/: shop, wheel, offers ----
    // True once the first-install grace (300 s) has passed; remembers it.
    static bool CanIgnoreAdOnFirstInstall();
    // Purchases (purchase_game_view.cpp): the shop's count-up (type 2 coins, 1 keys, 0 lives), an offer's
    // purchase (type 0 store row, 1 deal row), the offer buttons' names and the upgrade payment.
    static void purchase_Items_Adding_Anim(int type, int src, int dest);
    static void checkAlertScreens_Purchase_for_GivenIDs(int purchaseType, int id);
    static std::string getInappAlertButtonName(int index);
    bool canUpgrade(int idx);
    // The start-up offer: whether one may open now (stamping the time), and which (startup_offer_rules.cpp).
    static bool CanShowStartUpAlerts();
    static int Select_startupAlertWinType();
    // Shows (true) or leaves the lucky wheel's scene: its camera in place of the main one (lucky_wheel.cpp).
    static void LuckyWheel_Setup(bool show);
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
    static void chaseglobalimgsuccess(int ival, const std::vector<uint8_t>& data, const std::string& name);
    static void missionglobalimgsuccess(int ival, const std::vector<uint8_t>& data, const std::string& name);
    // The life exchange (life_requests.cpp): the mail box's rows rebuilt from the received requests
    // (unless an accept is out and bForce is false), accepting ticked gifts, unticking on close.
    static void processAppReqDataHandling(bool bForce);
    static void ProcessAppRequestComplete();
    void MailBoxAcceptEvent();
    static void mailBoxCloseBtnEvent();
    // What a social-network service answers to accepts, gifts and asks.
    void processDeleteAppReqSucess(int val);
    static void processDeleteAppReqFailed(int val);
    static void sendLifeMailSucess(const std::vector<std::string>& ids);
    static void sendLifeMailFailed(int countval);
    static void sendSucess(const std::vector<std::string>& ids);
    static void sendFailed(int countval);
    static void askSucess(const std::vector<std::string>& ids);
    static void askFailed(int countval);
    static void AppRequestSucess(int actiontype);
    static void AppRequestFailed(int actiontype);
    // Share channels (share_channels.cpp): restored at start; a share reported done waits 30 s for its
    // reward; opening the free tab makes five channels rebuild their texts.
    static void setSocialShareValues();
    static void shareWhatsAppSucess();
    static void shareTwitterSucess();
    static void shareMailSucess();
    static void shareSMSSucess();
    static void shareInstaSucess();
    static void ShareReqSucess();  // Facebook
    static void ShareReqFailed();
    static void setFreeTabLanguageSwitching();
    // Social-network entries (social_hooks.cpp); only the friend-list refresh is called by the game.
    static void refreshFBListIfneeded();
    static void onFBInitCompleted();
    static void fbAppActivatedSucess();
    void FBLoginCompleted();
    static void FBLogoutCompleted();
    void FBLoginFailed();
    void frstMissionFbLoginEvent();
    void frstMissionFbalertCloseButEvents();
    static void getfrndListCompleted();
    static void getFBFriendsListCompleted();
    static void getFBFriendsListEmpty();
    static void loadFBFriendsPicFailed();
    void loadFBFriendsPicSucess();
    static void ProPicDownloadSuccess();
    static void ProPicDownloadFailed();
    static void setFBPicDataRef();
    static void getUrlDataReceivedSucess(int val);
    static void AppInviteSucess(const std::string& result);
    static void AppInviteFailed(const std::string& error);
    static void likePageOpened(bool islikeOpened);
    static void nickNameOkEvent();
    // The feed story and its friend-tagging pages (feed_story.cpp).
    static void resetFeedTagging();  // the start's pictures, flags and animators
    static void postFeedStory(int type, const std::string& levelId, const std::string& chaseScore);
    static void feedshareSuccess();
    static void feedshareFailed();
    static void feedTagListCompleted(const std::map<std::string, FBFriendInfoList>& friends);
    static void feedTagListFailed();
    static void feedTagNoFriends();
    static void feedTagListNext();
    static void feedTagListPrev();
    static void feedTagListSubmit();
    static void feedCheckAll();
    static void addItemToList(const std::string& id);
    static void removeItemFromList(const std::string& id);
    // The ids joined by ",", or nothing for none.
    static std::optional<std::string> listSeperatedByCommas(const std::vector<std::string>& ids);
    static void feedreply(bool val);
    static void givenPermission(bool val);
    static void getProPicImageData(int id, const std::vector<uint8_t>& bytes);
    static void getImageData(int id, const std::string& url);

private:
    static void turnFeedTagPage(int by);
    static void closeFeedInvite();
};
