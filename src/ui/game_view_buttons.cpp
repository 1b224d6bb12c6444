/*
 * Relays a canvas button's press to the game view by method name. Each handler gives its own name
 * to pass, which finds the view afresh on every press and calls the entry registered there under
 * that string. Nothing is cached between presses, so no reference to the view has to be kept up to
 * date.
 */
#include "ui/game_view_buttons.h"

#include "ui/game_view.h"

ENG_REGISTER(GameViewButtons)

void GameViewButtons::describe(eng::Describer<GameViewButtons>& d) {
    d.method("HS_Pause", &GameViewButtons::HS_Pause)
        .method("HS_BringBackDemoTapToCont", &GameViewButtons::HS_BringBackDemoTapToCont)
        .method("HS_CloseNoInternetAlert", &GameViewButtons::HS_CloseNoInternetAlert)
        .method("HS_FaceBookBtn", &GameViewButtons::HS_FaceBookBtn)
        .method("HS_MailBox", &GameViewButtons::HS_MailBox)
        .method("HS_SendLife", &GameViewButtons::HS_SendLife)
        .method("HS_MenuLeaderBoardBtn", &GameViewButtons::HS_MenuLeaderBoardBtn)
        .method("HS_MenuAboutBtn", &GameViewButtons::HS_MenuAboutBtn)
        .method("HS_MenuHomeBtn", &GameViewButtons::HS_MenuHomeBtn);
}

void GameViewButtons::pass(const char* method) {
    eng::Object* player = eng::Object::findWithTag("Player");
    // A missing tagged object and one without the view both end as null here, so the single check
    // below covers both cases.
    KRX_GameView* view = player ? player->get<KRX_GameView>() : nullptr;
    if (!view) eng::failf("{}: no game view on the object tagged \"Player\"", method);
    // Goes through the view's behaviour table, so the name must be registered in
    // KRX_GameView::describe.
    view->call(method);
}

void GameViewButtons::HS_Pause() {
    pass("HS_Pause");
}
void GameViewButtons::HS_BringBackDemoTapToCont() {
    pass("HS_BringBackDemoTapToCont");
}
void GameViewButtons::HS_CloseNoInternetAlert() {
    pass("HS_CloseNoInternetAlert");
}
void GameViewButtons::HS_FaceBookBtn() {
    pass("HS_FaceBookBtn");
}
void GameViewButtons::HS_MailBox() {
    pass("HS_MailBox");
}
void GameViewButtons::HS_SendLife() {
    pass("HS_SendLife");
}
void GameViewButtons::HS_MenuLeaderBoardBtn() {
    pass("HS_MenuLeaderBoardBtn");
}
void GameViewButtons::HS_MenuAboutBtn() {
    pass("HS_MenuAboutBtn");
}
void GameViewButtons::HS_MenuHomeBtn() {
    pass("HS_MenuHomeBtn");
}
