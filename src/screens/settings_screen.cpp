/*
 * Runs the settings popup: the sound, music and notification switches, the language tab and the
 * way to the nickname popup. Each step answers the back key and writes all texts and switch images
 * again, so handlers change only the state and leave the redraw to step. A language choice passes
 * from HS_Language through OnLanguageSelected to OnLanguageOkay, which covers the tab and starts
 * the reload. selectedLanguage holds the choice in progress and previousLanguageIdx the one to
 * return to.
 */
#include "screens/settings_screen.h"

#include "core/constants.h"
#include "core/data_row.h"
#include "core/hero.h"
#include "core/preference.h"
#include "core/translator.h"
#include "screens/back_key.h"
#include "screens/home_screen.h"
#include "screens/screen_widgets.h"
#include "ui/game_view.h"

ENG_REGISTER(SettingsScreenManager)

using screens::click;
using screens::setShown;
using screens::setText;
using screens::visible;

namespace {

const eng::Color kChosenLanguage{1, 1, 1, 1};
const eng::Color kOtherLanguage = eng::Color::fromHex("#FFC93C");

KRX_Hero* hero() {
    return KRX_GameView::pHero;
}

void analytics(const char* button) {
    if (hero()) hero()->post_Analytics_Screen_Button_Datas("Settings", button, true);
}

// The setting flips between on and off and is stored at once.
void flip(int& setting, const char* key) {
    // Any value other than kSettingOn counts as off, so flipping an unexpected one gives on.
    setting = setting != kSettingOn ? kSettingOn : kSettingOff;
    KRX_Preference::getInstance()->_Set(key, setting);
    KRX_Preference::getInstance()->_SaveAll();
}

// The character titles of display positions 3 to 12; the first three have none.
void retranslateCharacterTitles() {
    auto& tr = KRX_Hero::pKrxTranslator;
    // Without a translator the titles keep their current text.
    if (!tr) return;
    struct Title {
        const char* key;
        std::string* slot;
    };
    // Ties each translation key to the constant it fills; the order of these rows does not matter.
    const Title titles[] = {{"SuperAgile", &KRX_Constants::SuperAgile},   {"MoreStamina", &KRX_Constants::MoreStamina},
                            {"Champion", &KRX_Constants::Champion},       {"SpecialOne", &KRX_Constants::SpecialOne},
                            {"Mercurial", &KRX_Constants::Mercurial},     {"Gifted", &KRX_Constants::Gifted},
                            {"ThiefBuster", &KRX_Constants::ThiefBuster}, {"Classic", &KRX_Constants::Classic},
                            {"Athletic", &KRX_Constants::Athletic},       {"RoboDasher", &KRX_Constants::RoboDasher}};
    for (const Title& t : titles) *t.slot = tr->getString(t.key);
    using namespace KRX_Constants;
    // Here the order does matter, as it is the display position: SuperAgile is 3, Champion 11,
    // SpecialOne 12. It must follow the loop, which fills the constants it reads.
    KRX_GameView::Character_DisplayString = {"",          "",      "",       SuperAgile, Mercurial, MoreStamina, Gifted,
                                             ThiefBuster, Classic, Athletic, RoboDasher, Champion,  SpecialOne};
}

}  // namespace

void SettingsScreenManager::describe(eng::Describer<SettingsScreenManager>& d) {
    d.field("ToggleOnIMG", &SettingsScreenManager::ToggleOnIMG)
        .field("ToggleOffIMG", &SettingsScreenManager::ToggleOffIMG)
        .field("LanguageToggleOn", &SettingsScreenManager::LanguageToggleOn)
        .field("LanguageToggleOff", &SettingsScreenManager::LanguageToggleOff);
    // These names are matched as strings. "closeAlertAfterTime" is also what HS_CloseSettings
    // passes on, so a rename must change both places.
    d.method("HS_MusicBtn", &SettingsScreenManager::HS_MusicBtn)
        .method("HS_SoundBtn", &SettingsScreenManager::HS_SoundBtn)
        .method("HS_NotificationBtn", &SettingsScreenManager::HS_NotificationBtn)
        .method("HS_Language", &SettingsScreenManager::HS_Language)
        .method("OnLanguageTabOpen", &SettingsScreenManager::OnLanguageTabOpen)
        .method("OnLanguageSelected", &SettingsScreenManager::OnLanguageSelected)
        .method("OnLanguageOkay", &SettingsScreenManager::OnLanguageOkay)
        .method("OnLanguageLoadSuccess", &SettingsScreenManager::OnLanguageLoadSuccess)
        .method("HS_EditNickName", &SettingsScreenManager::HS_EditNickName)
        .method("HS_RestorePurchase", &SettingsScreenManager::HS_RestorePurchase)
        .method("HS_FB", &SettingsScreenManager::HS_FB)
        .method("HS_CloseSettings", &SettingsScreenManager::HS_CloseSettings)
        .method("closeAlertAfterTime", &SettingsScreenManager::closeAlertAfterTime);
}

// Binds every widget by its path, then hides the language tab, its cover and finally the popup
// itself, which therefore starts closed. Renaming an object in the template means changing its
// path here.
void SettingsScreenManager::created() {
    using screens::child;
    using screens::widget;
    eng::Object& c = object();
    const std::string rows = "MasterObj/BG/LayoutGroup/";
    SettingAnim = child(c, "MasterObj").get<eng::ClipAnimation>();
    currAnim = SettingAnim;
    settingsTxt = &widget<eng::Text>(c, "MasterObj/BG/Settings");
    musicTxt = &widget<eng::Text>(c, rows + "Music/Text");
    musicImg = &widget<eng::Image>(c, rows + "Music/Toggle");
    soundTxt = &widget<eng::Text>(c, rows + "Sound/Text");
    soundImg = &widget<eng::Image>(c, rows + "Sound/Toggle");
    notificationTxt = &widget<eng::Text>(c, rows + "Notification/Text");
    notificationImg = &widget<eng::Image>(c, rows + "Notification/Toggle");
    editnameText = &widget<eng::Text>(c, rows + "Edit Name/Text");
    languagesTxt = &widget<eng::Text>(c, rows + "Languages/Text");
    connectTxt = &widget<eng::Text>(c, rows + "FB/Text");
    heartImgOBJ = &child(c, rows + "FB/HeartIMG");
    restorePurchaseObj = &child(c, rows + "RestorePurchase");
    // The label is looked up only when restoring is enabled; otherwise the handle stays empty,
    // which setText tolerates.
    if (KRX_GameView::bRestoreEnabled) restorePurchaseTxt = &widget<eng::Text>(c, rows + "RestorePurchase/Text");
    setShown(restorePurchaseObj, KRX_GameView::bRestoreEnabled);
    LanguageTab = &child(c, "LanguageTab");
    eng::Object& group = child(c, "LanguageTab/BG/LayoutGroup");
    langToggleGroup = group.get<eng::ToggleGroup>();
    langToggles.clear();
    // The position in this list is taken as the language index by setToggles, so the toggles must
    // stand in the group in language order.
    for (eng::Toggle* t : group.getAllInChildren<eng::Toggle>(true)) langToggles.emplace_back(t);
    languageTxt = &widget<eng::Text>(c, "LanguageTab/BG/Heading");
    okTxt = &widget<eng::Text>(c, "LanguageTab/OkButton");
    loadingBG = &child(c, "LanguageTab/LoadingBG");
    setShown(LanguageTab, false);
    setShown(loadingBG, false);
    // Without a tagged player the handle stays empty, and takeBackKey tests it before use.
    if (eng::Object* player = eng::Object::findWithTag("Player")) gameViewObj = player->get<KRX_GameView>();
    setShown(&c, false);
}

void SettingsScreenManager::shown() {
    showTexts();
    setToggles(KRX_GameView::selectedLanguage);
}

void SettingsScreenManager::hidden() {
    // Closed during a reload: finish it at once, so no text is left in the old language and the cover
    // is not up when the popup opens again.
    if (reloadPending_) reloadLanguage();
    setShown(loadingBG, false);
}

void SettingsScreenManager::step() {
    takeBackKey();
    showTexts();
}

// Reads the constants afresh on every call, so a reloaded language shows on the next step. setText
// and setShown write only on a difference, which keeps the repeated calls cheap.
void SettingsScreenManager::showTexts() {
    setText(musicTxt, KRX_Constants::Music);
    setText(soundTxt, KRX_Constants::Sound);
    setText(notificationTxt, KRX_Constants::Notification);
    setText(editnameText, KRX_Constants::EditName);
    setText(settingsTxt, KRX_Constants::Settings);
    setText(languageTxt, KRX_Constants::Languages);
    setText(okTxt, KRX_Constants::OK);
    setText(languagesTxt, KRX_Constants::Languages);
    setShown(heartImgOBJ, false);
    KRX_Hero* h = hero();
    // Without a hero the switch images stay as they are, while the texts are still set.
    if (h) {
        if (musicImg) musicImg->sprite = !h->musicOn() ? ToggleOffIMG : ToggleOnIMG;
        if (soundImg) soundImg->sprite = !h->soundOn() ? ToggleOffIMG : ToggleOnIMG;
        if (notificationImg) notificationImg->sprite = h->nGameNotification != kSettingOn ? ToggleOffIMG : ToggleOnIMG;
    }
    if (KRX_GameView::bRestoreEnabled) {
        setShown(restorePurchaseObj, true);
        setText(restorePurchaseTxt, KRX_Constants::RestorePurchase);
    }
}

void SettingsScreenManager::setToggles(int language) {
    for (size_t i = 0; i < langToggles.size(); ++i)
        if (auto& t = langToggles[i]) t->setIsOn(int(i) == language, false);
}

// Marks the chosen language by the name of each text's parent: with selectedLanguage 2, the text
// under the object named "2" gets kChosenLanguage and the rest kOtherLanguage. Inactive texts are
// included, so the tab can be coloured before it is shown.
void SettingsScreenManager::colourLanguageTexts() {
    if (!LanguageTab) return;
    eng::Transform* group = LanguageTab->transform().find("BG/LayoutGroup");
    if (!group) return;
    const std::string chosen = std::to_string(KRX_GameView::selectedLanguage);
    for (eng::Text* t : group->object().getAllInChildren<eng::Text>(true)) {
        eng::Object* parent = t->object().parent();
        t->color = parent && parent->name == chosen ? kChosenLanguage : kOtherLanguage;
    }
}

// Closes only the topmost layer per press: the no-internet alert, then the language tab, then the
// popup. While the nickname popup or the achievement alert is visible the key is not asked for, so
// it remains theirs.
void SettingsScreenManager::takeBackKey() {
    if (visible(KRX_GameView::EditNickNameCanvas) || visible(KRX_GameView::AchievementAlertCanvas)) return;
    if (!screens::BackKey::takenBy(object())) return;
    if (visible(KRX_GameView::NoInternetConnectionAlert)) {
        if (gameViewObj) gameViewObj->HS_CloseNoInternetAlert();
    } else if (visible(LanguageTab)) {
        // Leaving without OK keeps the language the tab was opened with; during a reload the choice is
        // already confirmed and stays.
        if (!reloadPending_ && !visible(loadingBG)) {
            // Toggles and colours both follow selectedLanguage but are set separately, so both
            // must be refreshed after it is put back.
            KRX_GameView::selectedLanguage = KRX_GameView::previousLanguageIdx;
            setToggles(KRX_GameView::selectedLanguage);
            colourLanguageTexts();
        }
        setShown(LanguageTab, false);
    } else if (!(currAnim && currAnim->isPlaying())) {
        // Reached only when no clip is playing, so a second press during the closing clip does not
        // start it again.
        HS_CloseSettings(false);
    }
}

void SettingsScreenManager::HS_MusicBtn() {
    click();
    KRX_Hero* h = hero();
    if (!h) return;
    // Read before flip changes nMusic; afterwards it would give the new state and pick the wrong
    // branch.
    const bool switchingOn = !h->musicOn();
    flip(h->nMusic, KRX_Constants::playerPref_Music);
    if (switchingOn) {
        h->MusicAudioSelector();
        // Repeats on the hero, not on this popup, starting at once and then every
        // kMusicStepPeriod.
        h->invokeRepeating("StopMusicWithFadeAndPlayAnother", 0, KRX_Hero::kMusicStepPeriod);
    } else {
        h->invokeRepeating("StopMusicWithFade", 0, KRX_Hero::kMusicStepPeriod);
    }
    analytics("Music");
}

// Switching the sound on is silent: the click plays while sound effects are still off.
void SettingsScreenManager::HS_SoundBtn() {
    click();
    if (!hero()) return;
    flip(hero()->nSound, KRX_Constants::playerPref_Sound);
    analytics("Sound");
}

void SettingsScreenManager::HS_NotificationBtn() {
    click();
    if (!hero()) return;
    flip(hero()->nGameNotification, KRX_Constants::playerPref_Notification);
}

void SettingsScreenManager::HS_Language() {
    click();
    // Remembers the language before any choice is made. The back key restores it, and
    // OnLanguageOkay compares against it to see whether a reload is needed.
    KRX_GameView::previousLanguageIdx = KRX_GameView::selectedLanguage;
    OnLanguageTabOpen();
}

void SettingsScreenManager::OnLanguageTabOpen() {
    colourLanguageTexts();
    setShown(LanguageTab, true);
}

void SettingsScreenManager::OnLanguageSelected() {
    click();
    eng::Object* pressed = eng::EventSystem::selected();
    int index = 0;
    // The pressed object's name is its language index: "3" selects language 3. No selection, a
    // name that is not a number, or an index outside sLanguages leaves the choice unchanged.
    if (!pressed || !KRX_DataRow::parseInt(pressed->name, index)) return;
    if (index < 0 || index >= int(KRX_GameView::sLanguages.size())) return;
    KRX_GameView::selectedLanguage = index;
    // Nothing is stored or reloaded yet; that waits for OnLanguageOkay.
    colourLanguageTexts();
}

void SettingsScreenManager::OnLanguageOkay() {
    click();
    // Stored as text, unlike the switches, which flip stores as integers: index 3 is written as
    // "3".
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_Language_Idx,
                                        std::to_string(KRX_GameView::selectedLanguage));
    KRX_GameView::ChangedLanguageIdx = KRX_GameView::selectedLanguage;
    // Choosing the language already in use, say 1 and 1, just closes the tab without a reload.
    if (KRX_GameView::previousLanguageIdx == KRX_GameView::ChangedLanguageIdx) {
        setShown(LanguageTab, false);
        return;
    }
    setShown(loadingBG, true);
    // Set before the routine starts, so that closing the popup in the meantime lets hidden do the
    // reload.
    reloadPending_ = true;
    startRoutine(reloadRoutine());
}

eng::Routine SettingsScreenManager::reloadRoutine() {
    // Waits a frame between raising the cover and the reload, which runs in one go.
    co_await eng::nextFrame();
    // The flag is already down if hidden did the reload during that frame.
    if (reloadPending_) reloadLanguage();
    // The cover outlasts the reload by this time. The flag is down by then, which is why
    // takeBackKey tests the cover as well.
    co_await eng::wait(kReloadCoverSeconds);
    OnLanguageLoadSuccess();
}

void SettingsScreenManager::reloadLanguage() {
    // Cleared first, so the routine and hidden cannot both reload for one confirmation.
    reloadPending_ = false;
    KRX_Hero* h = hero();
    if (!h) return;
    h->MultiLanguageDataSel();
    h->PurchaseItemsDataSelectionFromFile();
    // The titles come from the translator, so they are fetched after the language data has been
    // selected again.
    retranslateCharacterTitles();
}

void SettingsScreenManager::OnLanguageLoadSuccess() {
    setShown(loadingBG, false);
    setShown(LanguageTab, false);
}

void SettingsScreenManager::HS_EditNickName() {
    click();
    setShown(KRX_GameView::EditNickNameCanvas, true);
}

void SettingsScreenManager::HS_RestorePurchase() {
    click();
}

void SettingsScreenManager::HS_FB() {
    click();
}

// Only starts the closing clip; the popup stays active until closeAlertAfterTime runs
// kCloseClipSeconds later. The back key passes false to close without a click.
void SettingsScreenManager::HS_CloseSettings(bool sound) {
    screens::closeByClip(*this, currAnim.get(), "AlertDisappearToLeft", "closeAlertAfterTime", kCloseClipSeconds,
                         sound);
}

void SettingsScreenManager::closeAlertAfterTime() {
    setShown(&object(), false);
    // Tested after the popup is hidden; if the home screen is not the one beneath, its buttons are
    // left alone.
    if (visible(KRX_GameView::HomeScreenCanvas)) HomeScreenManager::Hide8Buttons(false);
}
