/*
 * Declares the popup's behaviour: engine callbacks, button handlers, and a language reload that
 * has both a routine and a pending flag. Most widget references are static, so one set serves the
 * whole program and can be reached without an instance, while the toggles, their group and the
 * sprites belong to a single instance.
 */
#pragma once
// The settings popup over the home or the menu screen: music, sound and notification switches, the
// language tab that reloads every translated text, the nickname row and a close button.

#include "engine/engine.h"

// A declaration is enough here because the class is named only as the type argument of a
// reference, so this header need not pull in the game view.
class KRX_GameView;

class SettingsScreenManager : public eng::Behaviour {
    ENG_BEHAVIOUR(SettingsScreenManager)
public:
    static void describe(eng::Describer<SettingsScreenManager>& d);

    static inline eng::Ref<eng::ClipAnimation> SettingAnim;
    eng::Ref<eng::ClipAnimation> currAnim;
    static inline eng::Ref<eng::Text> settingsTxt, musicTxt, soundTxt, notificationTxt, editnameText, languagesTxt,
        connectTxt, restorePurchaseTxt, languageTxt, okTxt;
    static inline eng::Ref<eng::Image> musicImg, soundImg, notificationImg;
    static inline eng::Ref<eng::Object> heartImgOBJ, restorePurchaseObj, LanguageTab, loadingBG;
    static inline eng::Ref<KRX_GameView> gameViewObj;
    std::vector<eng::Ref<eng::Toggle>> langToggles;
    eng::Ref<eng::ToggleGroup> langToggleGroup;
    // Set in the template.
    eng::Sprite* ToggleOnIMG = nullptr;
    eng::Sprite* ToggleOffIMG = nullptr;
    eng::Sprite* LanguageToggleOn = nullptr;
    eng::Sprite* LanguageToggleOff = nullptr;

    void HS_MusicBtn();
    void HS_SoundBtn();
    void HS_NotificationBtn();
    void HS_Language();
    void OnLanguageTabOpen();
    void OnLanguageSelected();
    void OnLanguageOkay();
    void OnLanguageLoadSuccess();
    void HS_EditNickName();
    void HS_RestorePurchase();
    void HS_FB();
    void HS_CloseSettings(bool sound);
    void closeAlertAfterTime();

    void created() override;
    void shown() override;
    void hidden() override;
    void step() override;

    static constexpr float kReloadCoverSeconds = 1.5f;
    static constexpr float kCloseClipSeconds = 1.1f;

private:
    void showTexts();
    void colourLanguageTexts();
    void setToggles(int language);
    void reloadLanguage();
    void takeBackKey();
    eng::Routine reloadRoutine();
    // Starts false in each new instance, since it is not static like most of the widget references
    // above.
    bool reloadPending_ = false;
};
