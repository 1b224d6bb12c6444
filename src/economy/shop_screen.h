#pragma once
// The shop screen: four tabs of rows (store, combo deals, boost upgrades, free rewards), the currency
// counters with their count-up after a purchase, the tab's scroll, the free rewards' countdowns, the row
// buttons, the not-enough alert and the rewarded videos with the host's replies.

#include <array>
#include <string>
#include <unordered_map>

#include "engine/engine.h"

class KRX_CollectionAnim;
class KRX_GameView;
class KRX_Hero;

enum ShopScreenTab { STORETAB = 0, COMBOTAB = 1, BOOSTTAB = 2, FREETAB = 3 };
inline constexpr int kShopTabs = 4;

class ShopScreenManager : public eng::Behaviour {
    ENG_BEHAVIOUR(ShopScreenManager)
public:
    static void describe(eng::Describer<ShopScreenManager>& d);

    // ---- tab state, one shop per game ----
    static inline int currentTab = 0;
    static inline bool isScrolling = false;
    static inline float srcY = 0, destY = 0, scrollTimer = 0, scrollDuration = 0;
    static inline int scrollInTabVal = 0;
    // The page-like panel a social-network service opens.
    void showLikePage();
    static void setScrollValInTab(float src, float dest, float duration, int tabVal);
    static int getCurrentTab() { return currentTab; }
    static void SetCurrentTab(int val) { currentTab = val; }

    // ---- the free tab's video ----
    static inline bool bRewardedVideoTimeUpShop = false;
    static inline int SHOP_REWARD_VIDEO_TOTAL_TIME = 0;  // minutes
    static inline bool rewardVideoFromShop = false;
    static inline int didRewardVideoWatch = 0;
    static inline int moregamescoins = 0;
    // The frame in which the shop last closed: screens below it ignore that frame's back key.
    static inline long closedInFrame = -1;

    int showItemInShopVal = 0;  // 0 coins, 1 keys, 2 lives
    eng::Font* moreGamesGetitFont = nullptr;
    eng::Font* moreGamesLEDFont = nullptr;
    float lifetimer = 0, keytimer = 0, cointimer = 0;
    float timeVal = 0;
    float moreGameInterVal = 0, whatsAppInterval = 0, mailInterval = 0, smsInterval = 0, twitterInterval = 0;
    int whatsAppcoins = 0, mailcoins = 0, smscoins = 0, twittercoins = 0, videocoins = 0;

    void created() override;
    void shown() override;
    void hidden() override;
    void step() override;

    void StorebtnEvent();
    void CombobtnEvent();
    void BoostbtnEvent();
    void FreebtnEvent();
    void ShopBackBtnEvent();
    void InitPricesAndValues();
    std::string getRewardedVideoTimeIntervelInShop();
    static std::string getgetTimeStringFromMinutes(double refInterval, double secondsVal);
    void FirebaseValueChecking();

    void ShopBtnClick();
    void CloseNotEnoughAlert();
    void closeAlertAfterTime();
    void AlertStoreBtnEvent();
    void OnStoreRewardVideo(int index);
    void OnComboRewardVideo(int index);
    void StoreGetCoinsCallBack();
    void StoreGetKeysCallBack();
    void StoreGetLifeCallBack();
    void StoreGetSpinsCallBack();
    void ComboRewardCallBack1();
    void ComboRewardCallBack2();
    void ComboRewardCallBack3();
    void MoreGamesClose(bool sound);
    void LikeWebViewClose();

    // A row's button, by tab and row (what ShopBtnClick does for the pressed button).
    void rowPressed(int tab, int row);
    // The shortest way back from the row pressed: the row's index from the pressed button's parent.
    static int pressedRow();

private:
    // A share row of the free tab: whether it can be shared again, when it last was, what it pays.
    struct ShareChannel {
        bool& available;
        float interval;  // seconds between shares
        long& sharedAt;  // seconds of the clock
        int dataRow, amount, rowName;
    };
    using ShareChannels = std::array<ShareChannel, 3>;

    // The rows (shop_rows.cpp).
    void fillStoreRows(const KRX_Hero& hero);
    void fillComboRows(const KRX_Hero& hero);
    void fillBoostRows(const KRX_Hero& hero);
    void ChangeShopLanguage();
    void nameTabs();
    void nameFreeRows();
    eng::Object* row(int tab, int index) const;
    bool spentCombo(int index) const;
    void centreRowTexts(int tab);
    void centreRowTexts(eng::Object& row);
    // The tabs and their slide (shop_tabs.cpp).
    void showTab(int tab);
    void scaleHeadings(int tab);
    void tabButton(int tab, float src);
    void stepScroll(float dt);
    // The counters and their count-up after a purchase (shop_count_up.cpp).
    void refreshCounters();
    void countUps(float dt);
    // The free tab's texts and countdowns (shop_free_tab.cpp).
    void freeTabStep();
    ShareChannels shareChannels();
    void showShareTexts(const ShareChannels& channels);
    void showFreeButton(int rowName, bool ready, const std::string& readyText, const std::string& waitText, bool tint);
    void showFreeRewardTexts(const std::string& videoWait);
    // The rows' buttons (shop_row_buttons.cpp).
    void pressBoostRow(int index);
    void pressPackRow(int tab, int index);
    void pressFreeRow(int index);
    void freeAction(int row);
    // An upgrade paid for, and the alert when it can't be (shop_upgrades.cpp).
    bool canUpgrade(int idx);
    void applyUpgrade(int row);
    void ShowNotEnoughAlert();
    void stopFlyIn();
    void flyInPaidCurrency(int index, eng::Object* row);
    // Leaving (shop_back.cpp): true when the back key closed the shop.
    bool takeBackKey();

    std::array<eng::Ref<eng::Object>, 4> contents_, headings_;
    std::array<eng::Ref<eng::RectTransform>, 4> rowContainers_;
    std::array<eng::Ref<eng::ScrollRect>, 4> scrollBars_;
    eng::Ref<eng::Text> lifeCountObj, keyCountObj, coinCountObj;
    eng::Ref<eng::RectTransform> lifeCountRT, keyCountRT, coinCountRT;
    eng::Ref<eng::Object> notEnoughAlert, ShopBackButton, likeWebView, terrain;
    eng::Ref<eng::Text> notEnoughAlert_Heading, notEnoughAlert_Description;
    eng::Ref<eng::ClipAnimation> notEnoughAlertAnim;
    eng::Ref<KRX_CollectionAnim> pCoinAnim;
    eng::Ref<KRX_GameView> gameViewShopObj;
    // Where each row's title and description were authored, and the texts they were last placed for.
    struct RowTexts {
        eng::Vec2 title, description;
        std::string placedFor;
    };
    std::unordered_map<const eng::Object*, RowTexts> rowTexts_;
};
