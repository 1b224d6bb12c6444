/*
 * Checks the alerts in order of precedence before asking BackKey about the popup itself. The early
 * returns matter: a release spent on the no-internet alert never also reaches the popup beneath
 * it.
 */
#include "social/popup_back_key.h"

#include "economy/widgets.h"
#include "screens/back_key.h"
#include "ui/game_view.h"

namespace social {

bool popupBackKey(const eng::Object& popup) {
    using V = KRX_GameView;
    if (widgets::shown(V::AchievementAlertCanvas.get())) return false;
    eng::Object* noInternet = V::NoInternetConnectionAlert.get();
    if (widgets::shown(noInternet) && screens::BackKey::takenBy(*noInternet)) {
        if (eng::Object* player = eng::Object::findWithTag("Player"))
            if (auto* view = player->get<KRX_GameView>()) view->HS_CloseNoInternetAlert();
        return false;
    }
    return screens::BackKey::takenBy(popup);
}

}  // namespace social
