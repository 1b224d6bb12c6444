// The game view's entry in the behaviour table: the methods its buttons and delayed calls reach by name.

#include "ui/game_view.h"

ENG_REGISTER(KRX_GameView)

void KRX_GameView::describe(eng::Describer<KRX_GameView>& d) {
    // The strings are the contract: GameViewButtons forwards a press by calling the view with
    // "HS_Pause" and the like, so its nine HS_ names must be spelled the same here and there.
    // "Start" alone differs from its member, _Start; the other entries repeat the member's own
    // name.
    d.method("Start", &KRX_GameView::_Start)
        .method("HS_CloseNoInternetAlert", &KRX_GameView::HS_CloseNoInternetAlert)
        .method("closeNoInternetAlertAfterTime", &KRX_GameView::closeNoInternetAlertAfterTime)
        .method("HS_Pause", &KRX_GameView::HS_Pause)
        .method("HS_BringBackDemoTapToCont", &KRX_GameView::HS_BringBackDemoTapToCont)
        .method("HS_FaceBookBtn", &KRX_GameView::HS_FaceBookBtn)
        .method("HS_MailBox", &KRX_GameView::HS_MailBox)
        .method("HS_SendLife", &KRX_GameView::HS_SendLife)
        .method("HS_MenuLeaderBoardBtn", &KRX_GameView::HS_MenuLeaderBoardBtn)
        .method("HS_MenuAboutBtn", &KRX_GameView::HS_MenuAboutBtn)
        .method("HS_MenuHomeBtn", &KRX_GameView::HS_MenuHomeBtn)
        .method("InstantiateCharacter_select", &KRX_GameView::InstantiateCharacter_select);
}
