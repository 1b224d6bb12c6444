#pragma once
// Lets a canvas's buttons reach the game view's handlers by name: the game view lives on the "Player"
// object, outside every canvas template, so a canvas carries this and it passes the press on.

#include "engine/engine.h"

class GameViewButtons : public eng::Behaviour {
    ENG_BEHAVIOUR(GameViewButtons)
public:
    static void describe(eng::Describer<GameViewButtons>& d);
    void HS_Pause();
    void HS_BringBackDemoTapToCont();
    void HS_CloseNoInternetAlert();
    void HS_FaceBookBtn();
    void HS_MailBox();
    void HS_SendLife();
    void HS_MenuLeaderBoardBtn();
    void HS_MenuAboutBtn();
    void HS_MenuHomeBtn();

private:
    void pass(const char* method);
};
