// Filled by the economy code: the start-up offers and the more-games page as the home and menu screens
// open and close them. Here only so that those screens link; remove this file when
// they land.

#include "core/hero.h"
#include "economy/more_games_page.h"
#include "economy/startup_alerts.h"
#include "ui/game_view.h"

void StartUpAlerts::ChooseAlert(int) {}
void webView::OnClose() {}
bool KRX_GameView::CanShowStartUpAlerts() {
    return false;
}
int KRX_GameView::Select_startupAlertWinType() {
    return 0;
}
