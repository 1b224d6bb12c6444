#pragma once
// The start-up offer popup over the first home screen of a start: the consent notice, or one offer of
// coin, key, life or combo packs, or an invitation to play with friends.

#include <array>

#include "engine/engine.h"

enum StartupAlertWin {
    Alert_None = 0,
    Alert_Inapp_Coin,
    Alert_Inapp_Key,
    Alert_Inapp_Life,
    Alert_Inapp_Combo,
    Alert_FaceBook,
    Alert_GDPR
};
enum class StartupAlertType { None, CoinPack, KeyPack, LifePack, ComboPack, FConnect, GDPR, FInvite };

class StartUpAlerts : public eng::Behaviour {
    ENG_BEHAVIOUR(StartUpAlerts)
public:
    static void describe(eng::Describer<StartUpAlerts>& d);

    // Records the kind (StartupAlertWin, or 7 for the invitation) and arranges its panel.
    static void ChooseAlert(int index);
    static inline int CurrentAlert = Alert_None;

    using Prices = std::array<eng::Ref<eng::Text>, 3>;
    static inline Prices CBtnTxt, KBtnTxt, LBtnTxt, CMBtnTxt;  // coin, key, life and combo packs
    static inline eng::Ref<eng::Object> CoinPack, KeyPack, LifePack, ComboPack, GeneralItems, GDPR, FInvite;
    static inline eng::Ref<eng::Text> CMBTitleTxt, RemoveAdsCombotxt, FInviteMoreTxt, FInviteTxt, FGetFreeTxt,
        FAskFriendsTxt;
    static inline eng::Ref<eng::Object> FBInviteHeartImg;

    void created() override;
    void shown() override;
    void hidden() override;
    void step() override;

    void HS_buyOffer();
    void GeneralStore();
    void CloseStartUpAlert(bool sound);
    void closeAlertAfterTime();
    void GDPR_OK();
    void HS_PrivacyPolicy();
    void HS_PrivacyClose(bool sound);
    void AskFriendsBtn();
    void FConnectBtn();

private:
    void followRemoveAds();
    void followPrices();

    eng::Ref<eng::ClipAnimation> currAnim;
    eng::Ref<eng::Object> PrivacyWebView, GeneralRemoveAds, ComboRemoveAds;
    eng::Ref<eng::Text> GeneralTitle, GeneralRemoveAdsTxt, GeneralMoreOffers, GeneralStoreTxt;
};
