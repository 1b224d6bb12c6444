// The device's back key during a run pauses it, as the pause button does, once the pause popup's own
// animation is over and no shop or achievement alert is open; a bring-back demo on screen goes.

#include "core/constants.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "run/run_freeze.h"
#include "run/run_screen.h"
#include "ui/game_view.h"
#include "ui/pause_alert_script.h"
#include "ui/popup_parts.h"
#include "ui/screen_modes.h"

namespace {
bool active(const eng::Ref<eng::Object>& o) {
    return o && o->activeSelf();
}
}  // namespace

void KRX_Hero::AndroidMobileButtonEvents() {
    if (!eng::Input::keyUp(eng::Key::Back)) return;
    if (!run_screen::shown() || !PauseAlertScript::isAnimFinished()) return;
    if (active(KRX_GameView::ShopScreenCanvas) || active(KRX_GameView::AchievementAlertCanvas)) return;

    if (KRX_GameView::BringBackDemoBlue && KRX_GameView::BringBackDemoBlue->object().activeSelf()) {
        for (const eng::Ref<eng::Image>* demo :
             {&KRX_GameView::GreyLayForDemo, &KRX_GameView::BringBackDemoBlue, &KRX_GameView::ArrowPicForDemo}) {
            if (*demo) (*demo)->object().setActive(false);
        }
    }
    playSound(Sound_ButtonClick, 1.0f);
    bPauseButton = true;
    bCanResume = false;
    KRX_GameView::setScreenMode(Screen_PauseScreen);
    popup::setActive(KRX_GameView::PauseButtonCanvas, false);
    popup::setActive(KRX_GameView::PauseAlertCanvas, true);
    KRX_Constants::fPauseScreenStrtTime = static_cast<float>(eng::Time::time());
    run_freeze::freezeCharacters(*this, true);
    isPausedSounds(true);
}
