// The mission result's leaderboard panel: its friends and world tabs, the loading, offline and failed
// states, the four world rows once scores are in, and its connect, invite and retry buttons.

#include "core/constants.h"
#include "core/hero.h"
#include "core/translator.h"
#include "screens/mission_end.h"
#include "screens/result_screen.h"
#include "screens/screen_widgets.h"
#include "social/score_data.h"
#include "ui/game_view.h"

using screens::click;
using screens::enableGraphic;
using screens::setShown;
using screens::setText;
using screens::visible;

namespace {

constexpr int kFriendsTab = 0, kWorldTab = 1;
constexpr int kLoading = screens::result::kBoardLoading, kOffline = screens::result::kBoardOffline,
              kReady = screens::result::kBoardReady, kFailed = screens::result::kBoardFailed;

KRX_Hero* hero() {
    return KRX_GameView::pHero;
}

// The card's line under the tabs: why no score shows.
std::string boardLine(int state) {
    if (state == kFailed) return KRX_Constants::ConnectionFailed;
    if (state == kOffline) return KRX_Constants::NoInternet;
    return KRX_Hero::pKrxTranslator ? KRX_Hero::pKrxTranslator->getString("NoScoresYet") : std::string();
}

}  // namespace

void MissionEndManager::hideRows() {
    for (auto& row : Msn_LB_List) setShown(row, false);
    for (auto& row : Msn_LB_DotList) setShown(row, false);
}

void MissionEndManager::panelRules() {
    int& state = KRX_GameView::nLeaderBoard_Mission_DispState;
    bool rowsUp = visible(Msn_LB_List[1]) || visible(Msn_LB_DotList[1]);
    switch (state) {
        case kLoading:
            enableGraphic(Msn_NoInternetTxt, false);
            setText(Msn_LoadingTxt, KRX_Constants::Loading);
            enableGraphic(Msn_LoadingTxt, true);
            enableGraphic(Msn_LoginToContinue, false);
            setShown(Msn_FConnectBtn, false);
            setShown(MsnLB_RetryBtn, false);
            if (eng::Time::time() - KRX_GameView::fLoadingStrtTime > KRX_GameView::fLoadingTotTime) state = kFailed;
            enableGraphic(Msn_LB_Dots, false);
            if (rowsUp) hideRows();
            break;
        case kOffline:
        case kFailed:
            enableGraphic(Msn_LoadingTxt, false);
            enableGraphic(Msn_LoginToContinue, false);
            setShown(Msn_FConnectBtn, false);
            setShown(MsnLB_RetryBtn, false);
            if (rowsUp) hideRows();
            enableGraphic(Msn_NoInternetTxt, false);
            break;
        case kReady:
            enableGraphic(Msn_NoInternetTxt, false);
            enableGraphic(Msn_LoadingTxt, false);
            setShown(MsnLB_RetryBtn, false);
            Alt_missionCompletedScrollDataSel();
            break;
        default:
            break;
    }
    // While a note says the scores are loading or cannot come, the card does not also say there are none; when
    // they could not come and no note says so, the card's own line tells why instead.
    const auto noteUp = [](const eng::Ref<eng::Text>& t) { return t && t->enabled && visible(&t->object()); };
    enableGraphic(Msn_NoScoresTxt, !noteUp(Msn_LoadingTxt) && !noteUp(Msn_NoInternetTxt));
    setText(Msn_NoScoresTxt, boardLine(state));
}

// The world rows; a row without an entry keeps what it showed before.
void MissionEndManager::Alt_missionCompletedScrollDataSel() {
    const auto* world = KRX_GameView::pKRX_ScrollData_MC_FbGlobal;
    if (KRX_GameView::nMC_ScrollType != kWorldTab || !world) return;
    setShown(Msn_FConnectBtn, false);
    setShown(Msn_FInviteBtn, false);
    enableGraphic(Msn_LB_Dots, false);
    for (auto& row : Msn_LB_List) setShown(row, true);
    for (auto& row : Msn_LB_DotList) setShown(row, false);
    for (int r = 0; r < int(Msn_LB_List.size()) && r < int(world->size()); ++r) {
        const KRX_ScrollData& e = (*world)[r];
        for (auto* t : {Msn_LB_ListRank[r].get(), Msn_LB_ListName[r].get(), Msn_LB_ListScore[r].get()})
            if (t) t->color = eng::Color(1, 1, 1, 1);
        setText(Msn_LB_ListRank[r], e.Rank);
        setText(Msn_LB_ListName[r], e.Name.empty() ? "Player_" + std::to_string(r + 1) : e.Name);
        setText(Msn_LB_ListScore[r], e.Score);
    }
    // A row that has shown no score draws nothing: its bar and bare picture would stand over the board's note.
    for (int r = 0; r < int(Msn_LB_List.size()); ++r) {
        const bool named = Msn_LB_ListName[r] && !Msn_LB_ListName[r]->text.empty();
        if (eng::Image* bar = Msn_LB_List[r] ? Msn_LB_List[r]->get<eng::Image>() : nullptr) bar->enabled = named;
        enableGraphic(Msn_LB_ListImage[r], named);
    }
}

// The world tab has no connect or invite button.
void MissionEndManager::switchBoardTab(int tab) {
    if (KRX_GameView::nMC_ScrollType == tab) return;
    click();
    KRX_GameView::bFBLBglobal = tab == kWorldTab;
    KRX_GameView::nMC_ScrollType = tab;
    if (tab == kWorldTab) {
        setShown(Msn_FConnectBtn, false);
        setShown(Msn_FInviteBtn, false);
    }
    enableGraphic(Msn_LB_Dots, false);
    hideRows();
    setShown(Lb_MsnFriends, tab == kFriendsTab);
    setShown(Lb_MsnWorld, tab == kWorldTab);
}

void MissionEndManager::MsnFriendsTab() {
    switchBoardTab(kFriendsTab);
}

void MissionEndManager::MsnWorldTab() {
    switchBoardTab(kWorldTab);
}

void MissionEndManager::MsnLb_RetryBtn() {
    click();
    if (!hero() || !hero()->isConnectedInternet()) return;
    KRX_GameView::refreshFBListIfneeded();
    KRX_GameView::getScoreFromInternet(screens::kMissionScores);
}

void MissionEndManager::FB_ConnectionBtn() {
    screens::result::connectToScores(hero());
}

void MissionEndManager::FB_InviteBtn() {
    if (!hero() || !hero()->isConnectedInternet()) KRX_GameView::HS_ShowNoInternetAlert();
}
