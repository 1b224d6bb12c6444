#pragma once
// The menu screen (mode 12): the character carousel with its arrows, the title and price of the centred
// character, buying one with coins and leaving with the chosen one; around it the counters, shortcuts to
// the shop, settings, leaderboards and sharing, and an about tab with scrolling credits.

#include "engine/engine.h"

class KRX_GameView;
class KRX_CollectionAnim;

class MenuScreenManager : public eng::Behaviour {
    ENG_BEHAVIOUR(MenuScreenManager)
public:
    static void describe(eng::Describer<MenuScreenManager>& d);

    static inline eng::Ref<eng::Object> MenuScreen_Left, MenuScreen_Right, Icon;
    static inline eng::Ref<eng::Text> Price, Description, lifeCountObj, keyCountObj, coinCountObj;
    static inline eng::Ref<eng::Object> LeaderBoardAnimOBJ, LeaderBoardTint, PrivacyWebView;
    static inline eng::Ref<KRX_GameView> gameViewObj;
    eng::Ref<eng::Object> AboutTab;
    eng::Ref<eng::RectTransform> AboutRect;
    eng::Ref<eng::ClipAnimation> AboutAnim;
    eng::Ref<KRX_CollectionAnim> pCoinAnim;
    // Labels set in the template.
    eng::Ref<eng::Text> ShopTxt, LeaderBoardTxt, AchievementTxt, FreeLivesTxt, ShareTxt, SettingsTxt, MoreGamesTxt,
        AboutTxt, AboutVersionTxt;

    void HS_BuyCharacter();
    void HS_Menubackbtnevent(bool sound);
    void HS_CharLeftBtn();
    void HS_CharRightBtn();
    void HS_ShopBtn();
    void HS_CoinAdd();
    void HS_KeyAdd();
    void HS_LifeAdd();
    void HS_FreeLives();
    void HS_SettingsBtn();
    void HS_LeaderBoard();
    void HS_LeaderBoardClose(bool sound);
    void ForceCloseLeaderBoard();
    void HS_GoogleLeaderBoard();
    void HS_Achievement();
    void HS_FBLeaderboardBtn();
    void HS_FacebookLeaderBoard();
    void HS_AllShare();
    void HS_About();
    void HS_CloseAbout(bool sound);
    void HS_AboutClose();
    void HS_PrivacyClose();
    void MoreGamesClose(bool sound);
    void HS_MoreGames();
    void HS_PrivacyPolicy();

    // The 13 owned flags in hero-id order, as stored: field k is the flag of the hero whose id is k.
    static std::string ownedFlagsText();

    void created() override;
    void shown() override;
    void step() override;

    static constexpr float kCreditsTop = 325;      // local y past which the credits wrap
    static constexpr float kCreditsBottom = -480;  // where they start again
    static constexpr float kCreditsStart = -470;
    static constexpr float kCreditsPerFrame = 0.9f;

private:
    void showCountersAndLabels();
    void takeBackKey();
    void showPriceAndArrows();
    void scrollCredits();
    bool coinFlyInRuns() const;
    void openShopTab(float from, float to, int tab);
};
