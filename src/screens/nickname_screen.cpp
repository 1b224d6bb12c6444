/*
 * Lets the player type a nickname, filters the text on every step and stores it on confirmation.
 * The widgets are found once in created; shown then resets the count of empty presses and fills
 * the field, step cleans the text and answers the back key, and HS_nickNameOk answers the button.
 * Both ways out look at whether the settings popup is visible, since that decides whether goToMap
 * may run before closing. The name is held in strNickName and, under kGetNickName, in the
 * preferences.
 */
#include "screens/nickname_screen.h"

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/preference.h"
#include "screens/back_key.h"
#include "screens/screen_widgets.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

ENG_REGISTER(NickNameScreenManager)

using screens::setShown;
using screens::setText;
using screens::visible;

namespace {

// One UTF-8 sequence from text at i; i moves past it. A broken sequence gives U+FFFD for its first byte.
char32_t nextCodePoint(const std::string& text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b = byte(i);
    // The lead byte gives the length; 0 marks a byte that cannot start a sequence, such as a stray
    // continuation byte.
    size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > text.size()) {
        ++i;
        return 0xFFFD;
    }
    // The shift leaves only the lead byte's payload bits. For C3 A9, len is 2 and the mask 0x1F,
    // so c starts as 3; the loop makes it (3 << 6) | 0x29 = 0xE9.
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Only one byte is skipped, so a good character after the break survives: C3 41 gives
            // U+FFFD and then 'A'.
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += len;
    return c;
}

}  // namespace

void NickNameScreenManager::describe(eng::Describer<NickNameScreenManager>& d) {
    d.method("HS_nickNameOk", &NickNameScreenManager::HS_nickNameOk)
        .method("HS_InputVal", &NickNameScreenManager::HS_InputVal);
}

void NickNameScreenManager::created() {
    using screens::child;
    using screens::widget;
    eng::Object& c = object();
    NickNameAnim = child(c, "MasterObj").get<eng::ClipAnimation>();
    textField = &widget<eng::InputField>(c, "MasterObj/InputField");
    placeHolderText = &widget<eng::Text>(c, "MasterObj/InputField/Placeholder");
    nickNameOkBtn = &widget<eng::Button>(c, "MasterObj/Button");
    btnOktext = &widget<eng::Text>(c, "MasterObj/Button");
    headingTxt = &widget<eng::Text>(c, "MasterObj/Heading");
    NicnNameHandTap = &child(c, "MasterObj/HandTapAnimationNickName");
    if (eng::Prefs::hasKey(KRX_GameView::kGetNickName))
        KRX_GameView::strNickName = eng::Prefs::getString(KRX_GameView::kGetNickName, KRX_GameView::strNickName);
}

void NickNameScreenManager::shown() {
    buttonClickTimes = 0;
    setText(headingTxt, KRX_Constants::NickName);
    setText(btnOktext, KRX_Constants::OK);
    setText(placeHolderText, KRX_Constants::Click + "...");
    if (!KRX_GameView::strNickName.empty() && textField) textField->text = KRX_GameView::strNickName;
    setShown(NicnNameHandTap, true);
}

void NickNameScreenManager::step() {
    if (!textField) return;
    if (textField->isFocused()) setShown(NicnNameHandTap, false);
    const eng::Font* font = textField->textComponent ? textField->textComponent->font : nullptr;
    std::string kept = cleaned(textField->text, font);
    if (kept != textField->text) textField->text = kept;

    // The key is not even asked for while the alert is up or the clip runs, so the popup cannot
    // close halfway through either.
    if (visible(KRX_GameView::AchievementAlertCanvas) || (NickNameAnim && NickNameAnim->isPlaying())) return;
    if (!screens::BackKey::takenBy(object())) return;
    bool overSettings = visible(KRX_GameView::SettingsCanvas);
    // An empty field becomes the guest name. A typed name is not stored by the back key: over the
    // settings popup the edit is dropped, otherwise the popup stays open.
    if (textField->text.empty()) {
        textField->text = kGuest;
        storeNickName(kGuest);
        if (!overSettings) goToMap();
        close();
    } else if (overSettings) {
        close();
    }
}

// Builds the result from the characters that pass, so "A b" becomes "Ab". Broken bytes arrive as
// U+FFFD and are dropped too; with a null font the glyph test is skipped.
std::string NickNameScreenManager::cleaned(const std::string& typed, const eng::Font* font) {
    std::string out;
    for (size_t i = 0; i < typed.size();) {
        size_t from = i;
        char32_t c = nextCodePoint(typed, i);
        bool drop = c == U' ' || c < 0x20 || c == 0x7F || c == 0xFFFD || (font && !font->hasGlyph(c));
        if (!drop) out.append(typed, from, i - from);
    }
    return out;
}

void NickNameScreenManager::HS_nickNameOk() {
    screens::click();
    if (!textField) return;
    // Only presses on an empty field count, and typing in between does not reset the count.
    if (textField->text.empty()) ++buttonClickTimes;
    bool overSettings = visible(KRX_GameView::SettingsCanvas);
    // On the third empty press the guest name is stored. Over the settings popup control runs on:
    // the field is no longer empty and the key now exists, so the rename branch below closes the
    // popup.
    if (buttonClickTimes >= kEmptyPressesForGuest) {
        textField->text = kGuest;
        storeNickName(kGuest);
        if (!overSettings) {
            goToMap();
            close();
            return;
        }
    }
    if (textField->text.empty()) return;
    // An existing key means a rename, which neither goes to the map nor posts the first-name
    // analytics. It must be tested before setString below creates the key.
    if (eng::Prefs::hasKey(KRX_GameView::kGetNickName)) {
        storeNickName(textField->text);
        KRX_GameView::strNickName = eng::Prefs::getString(KRX_GameView::kGetNickName, "Player");
        close();
        return;
    }
    // The first nickname.
    if (!overSettings) goToMap();
    KRX_GameView::strNickName = textField->text;
    KRX_Preference::getInstance()->_Set(KRX_GameView::kNickNameAvailable, 1);
    eng::Prefs::setString(KRX_GameView::kGetNickName, textField->text);
    if (KRX_GameView::pHero) KRX_GameView::pHero->post_Analytics_Screen_Button_Datas("NickNameSuccess", "", false);
    close();
}

void NickNameScreenManager::HS_InputVal() {}

void NickNameScreenManager::storeNickName(const std::string& name) {
    KRX_GameView::strNickName = name;
    eng::Prefs::setString(KRX_GameView::kGetNickName, name);
}

void NickNameScreenManager::goToMap() {
    setShown(KRX_GameView::HomeScreenCanvas, false);
    if (KRX_GameView::pHero) KRX_GameView::pHero->nGameMode = GMT_Missions;
    KRX_GameView::setScreenMode(Screen_MapScreen);
}

void NickNameScreenManager::close() {
    setShown(&object(), false);
}
