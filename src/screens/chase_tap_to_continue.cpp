// The overlay after each catch in a chase: a tap hands the bag to the next robber and the chase goes on.

#include "core/constants.h"
#include "core/hero.h"
#include "screens/chase_end.h"
#include "screens/screen_widgets.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

ENG_REGISTER(ChaseTapToContinue)

void ChaseTapToContinue::describe(eng::Describer<ChaseTapToContinue>& d) {
    d.method("HS_TapToContinue", &ChaseTapToContinue::HS_TapToContinue);
}

void ChaseTapToContinue::created() {
    TapToContinue = &screens::widget<eng::Text>(object(), "TapToContinue");
}

void ChaseTapToContinue::shown() {
    screens::setText(TapToContinue, KRX_Constants::Tap);
}

void ChaseTapToContinue::HS_TapToContinue() {
    screens::click();
    screens::setShown(&object(), false);
    KRX_GameView::setScreenMode(Screen_None);
    if (KRX_GameView::pHero) KRX_GameView::pHero->bLevelUpButtonPressed = true;
}
