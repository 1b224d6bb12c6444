// Filled by the economy code: the shop, the wheel, the start-up offers and the more-games page as the
// front-end screens open and close them. Here only so that those screens link; remove this file when
// they land.

#include "core/hero.h"
#include "economy/lucky_wheel.h"
#include "economy/more_games_page.h"
#include "economy/shop_screen.h"
#include "economy/startup_alerts.h"
#include "ui/game_view.h"

void ShopScreenManager::setScrollValInTab(float, float, float, int) {}
void StartUpAlerts::ChooseAlert(int) {}
void KRX_LuckyWheel::setLuckyWheelActive(bool) {}
void webView::OnClose() {}
void KRX_GameView::LuckyWheel_Setup(bool) {}
bool KRX_GameView::CanShowStartUpAlerts() {
    return false;
}
int KRX_GameView::Select_startupAlertWinType() {
    return 0;
}
