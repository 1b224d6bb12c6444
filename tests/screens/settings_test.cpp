/*
 * Drives the settings screen by calling its handlers directly and checks the game view, the loaded
 * texts and the stored preferences. A language change takes three steps, which the tests interrupt
 * at different points: open the tab, choose an entry, confirm. The choice alone changes the
 * selected language, while the confirmation reloads the texts and stores the number.
 */
#include "core/hero.h"
#include "core/preference.h"
#include "screens/settings_screen.h"
#include "screens_fixture.h"

namespace {

// The number of the language's entry in the tab, also the value that is stored, as text.
constexpr int kGerman = 4;

class Settings : public screentest::ScreensTest {
protected:
    eng::Object* canvas = nullptr;
    SettingsScreenManager* settings = nullptr;
    void SetUp() override {
        startGame();
        canvas = buildCanvas("SettingsCanvas", screentest::settingsParts(), 60);
        // buildCanvas adds no animation or toggles, so they are put on before the screen component
        // arrives.
        part(canvas, "MasterObj")->add<eng::ClipAnimation>();
        for (int i = 0; i < 6; ++i) part(canvas, "LanguageTab/BG/LayoutGroup/" + std::to_string(i))->add<eng::Toggle>();
        settings = canvas->add<SettingsScreenManager>();
        KRX_GameView::SettingsCanvas = canvas;
        canvas->setActive(true);
        frames(1);
    }
    // OnLanguageSelected takes no argument, so the entry must be the event system's selected
    // object before the call.
    void choose(int language) {
        eng::EventSystem::setSelected(part(canvas, "LanguageTab/BG/LayoutGroup/" + std::to_string(language)));
        settings->OnLanguageSelected();
    }
    bool toggleOn(int language) {
        return part(canvas, "LanguageTab/BG/LayoutGroup/" + std::to_string(language))->get<eng::Toggle>()->isOn;
    }
};

TEST_F(Settings, LeavingTheLanguageTabWithTheBackKeyKeepsTheLanguageItWasOpenedWith) {
    settings->HS_Language();
    choose(kGerman);
    EXPECT_EQ(KRX_GameView::selectedLanguage, kGerman);
    releaseBack();
    EXPECT_FALSE(shown(canvas, "LanguageTab"));
    EXPECT_TRUE(canvas->activeSelf());  // the key closed only the tab
    EXPECT_EQ(KRX_GameView::selectedLanguage, 0);
    EXPECT_TRUE(toggleOn(0));
    EXPECT_FALSE(toggleOn(kGerman));
    // No language number was stored, as the choice was never confirmed.
    EXPECT_FALSE(KRX_Preference::getInstance()->_isKey_AlreadyPresent(KRX_Constants::playerPref_Language_Idx));
    // Choosing it again and confirming now loads it.
    settings->HS_Language();
    choose(kGerman);
    settings->OnLanguageOkay();
    frames(2);
    EXPECT_EQ(KRX_Constants::Settings, "Einstellungen");
}

TEST_F(Settings, ConfirmingAnotherLanguageReloadsEveryTextUnderACoverThatThenLifts) {
    settings->HS_Language();
    choose(kGerman);
    settings->OnLanguageOkay();
    EXPECT_TRUE(shown(canvas, "LanguageTab/LoadingBG"));
    frames(2);
    EXPECT_EQ(text(canvas, "MasterObj/BG/Settings")->text, KRX_Constants::Settings);
    EXPECT_EQ(KRX_GameView::Character_DisplayString.size(), 13u);
    EXPECT_EQ(KRX_GameView::Character_DisplayString[3], KRX_Constants::SuperAgile);
    frames(100);  // the 1.5 s cover
    EXPECT_FALSE(shown(canvas, "LanguageTab"));
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_Language_Idx, std::string()), "4");
}

TEST_F(Settings, ClosingThePopupInTheFrameOfTheChoiceStillReloadsAndLeavesNoCover) {
    settings->HS_Language();
    choose(kGerman);
    settings->OnLanguageOkay();
    // No frame has run since the confirmation, so the reload has to be complete by the time the
    // canvas is hidden.
    canvas->setActive(false);
    EXPECT_EQ(KRX_GameView::selectedLanguage, kGerman);
    EXPECT_EQ(KRX_Constants::Settings, "Einstellungen");
    canvas->setActive(true);
    EXPECT_FALSE(shown(canvas, "LanguageTab/LoadingBG"));
}

TEST_F(Settings, EachSwitchFlipsItsSettingAndStoresItAtOnce) {
    // One press ends at 1 and two presses end at 0. The fallback of -1 would show a value that was
    // never stored.
    settings->HS_SoundBtn();
    EXPECT_EQ(hero().nSound, 1);
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_Sound, -1), 1);
    settings->HS_NotificationBtn();
    settings->HS_NotificationBtn();
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_Notification, -1), 0);
}

}  // namespace
