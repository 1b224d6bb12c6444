/*
 * Closes the alert by switching its object off, either through a method registered by name for a
 * button or through the back key, which closes it without the click.
 */
#include "ui/achievement_alert_script.h"

#include "core/hero.h"
#include "core/sound_ids.h"
#include "ui/game_view.h"

ENG_REGISTER(AchievementAlertScript)

void AchievementAlertScript::describe(eng::Describer<AchievementAlertScript>& d) {
    d.method("AchievementCloseBtn", &AchievementAlertScript::AchievementCloseBtn);
}

void AchievementAlertScript::step() {
    if (eng::Input::keyUp(eng::Key::Back)) AchievementCloseBtn(false);
}

void AchievementAlertScript::AchievementCloseBtn(bool sound) {
    if (sound && KRX_GameView::pHero) KRX_GameView::pHero->playSound(Sound_ButtonClick, 1);
    object().setActive(false);
}
