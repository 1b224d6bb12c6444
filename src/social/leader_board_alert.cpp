/*
 * Runs the leaderboard popup from widgets that created() looks up by path. shown() refills the
 * captions and returns to the chase Friends tab. The tab buttons only switch panels and flags;
 * step() then reads the display state of the chosen set each frame and lays out the status line,
 * the retry button or the rows. Display states and score lists live in KRX_GameView, where this
 * code writes back a loading timeout and the name of the player's own row. Widgets and tab flags
 * are static, so every instance of the popup shares them.
 */
#include "social/leader_board_alert.h"

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "economy/widgets.h"
#include "social/popup_back_key.h"
#include "social/score_data.h"
#include "ui/game_view.h"
#include "ui/popup_parts.h"
#include "ui/screen_modes.h"

ENG_REGISTER(LeaderBoardAlert)

namespace {

using V = KRX_GameView;
namespace C = KRX_Constants;
using widgets::setText;
using widgets::show;
using L = LeaderBoardAlert;

// The status line's places in its parent, design units.
const eng::Vec2 kParkedStatus{0, 100};
const eng::Vec2 kLoadingStatus{0, 0};
const eng::Vec2 kFailedStatus{0, 47.5f};
const eng::Color kOtherRow{1, 1, 1, 1};
const eng::Color kOwnRow{1, 0.92f, 0.016f, 1};  // yellow

using popup::click;

eng::Ref<eng::Object> at(const eng::Object& root, const std::string& path) {
    return eng::Ref<eng::Object>(widgets::child(root, path));
}

void colour(const eng::Ref<eng::Text>& t, const eng::Color& c) {
    if (t) t->color = c;
}

// The rows belong to the score lists; the player's own row carries the player id.
bool ownRow(const KRX_ScrollData& row) {
    // Without the first test, an empty device ID would match a row whose Id is empty and mark it
    // as the player's.
    return !V::strDeviceID.empty() && row.Id == V::strDeviceID;
}

}  // namespace

void LeaderBoardAlert::describe(eng::Describer<LeaderBoardAlert>& d) {
    d.method("ChaseBtn", &L::ChaseBtn)
        .method("MissionBtn", &L::MissionBtn)
        .method("ChsWorld", &L::ChsWorld)
        .method("ChsFriends", &L::ChsFriends)
        .method("MsnWorld", &L::MsnWorld)
        .method("MsnFriends", &L::MsnFriends)
        .method("RetryButton", &L::RetryButton)
        .method("LeaderBoardCloseBtn", &L::LeaderBoardCloseBtn)
        .method("HS_FB_Connect", &L::HS_FB_Connect);
}

void LeaderBoardAlert::created() {
    const eng::Object& root = object();
    ChaseSet = at(root, "ChaseSetUp"), MissionSet = at(root, "MissionSetUp");
    Chs_World = at(root, "ChaseSetUp/ChaseWorldSetUp"), Chs_Friends = at(root, "ChaseSetUp/ChaseFbSetUp");
    Msn_World = at(root, "MissionSetUp/MissionWorldSetUp"), Msn_Friends = at(root, "MissionSetUp/MissionFbSetUp");
    TabWithOutDots = at(root, "TabsWithOutDot"), TabWithDots = at(root, "TabsWithDot");
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(i);
        for (const char* group : {"TabsWithOutDot", "TabsWithDot"}) {
            // The character at index 8 tells the groups apart: "TabsWithOutDot" has an 'O' there
            // and "TabsWithDot" a 'D'. Renaming either group means checking this index again.
            const bool plain = group[8] == 'O';
            // Row widgets repeat the row number in their own names, so for i = 2 the rank of the
            // dotted group is found at "TabsWithDot/Tab2/Rank2".
            const std::string tab = std::string(group) + "/Tab" + n + "/";
            (plain ? WDTab : DTab)[i] = at(root, std::string(group) + "/Tab" + n);
            (plain ? WDRank : DRank)[i] = widgets::find<eng::Text>(root, tab + "Rank" + n);
            (plain ? WDName : DName)[i] = widgets::find<eng::Text>(root, tab + "Name" + n);
            (plain ? WDScore : DScore)[i] = widgets::find<eng::Text>(root, tab + "Score" + n);
            (plain ? WDPic : DPic)[i] = widgets::find<eng::Image>(root, tab + "ProfPic" + n);
        }
    }
    RetryBtn = at(root, "RetryBtn");
    RetryTxt = widgets::find<eng::Text>(root, "RetryBtn/RetryTxt");
    LoadingTxt = widgets::find<eng::Text>(root, "ConnectionFailedTxt");
    loadingTxtRect = widgets::find<eng::RectTransform>(root, "ConnectionFailedTxt");
    LoginWithFB = at(root, "LoginWithFB");
    FBText = widgets::textBelow(root, "LoginWithFB");
    HeartIMG = at(root, "LoginWithFB/ConnectBtn/HeartIMG");
    FB_ButText = widgets::find<eng::Text>(root, "LoginWithFB/ConnectBtn/Text");
    HeartLifeCountText = widgets::textBelow(root, "LoginWithFB/ConnectBtn/HeartIMG");
    HeadingTxt = widgets::find<eng::Text>(root, "LBTitle");
    NoScoresTxt = widgets::find<eng::Text>(root, "NoScores");
    openingState();
    // openingState() touches neither the retry button nor the status line, so both are hidden here
    // until step() has a state to show.
    show(RetryBtn.get(), false);
    if (LoadingTxt) LoadingTxt->enabled = false;
    currentTab = CHASE_FRIENDS;
}

void LeaderBoardAlert::shown() {
    fillCaptions();
    openingState();
}

void LeaderBoardAlert::fillCaptions() {
    const eng::Object& root = object();
    setText(HeadingTxt, C::Leaderboard);
    for (const char* path : {"ChaseSetUp/Chs_MissionBtn", "MissionSetUp/Missions"})
        setText(widgets::textBelow(root, path), C::HomeScreen_MissionLableName);
    for (const char* path : {"ChaseSetUp/Chase", "MissionSetUp/Msn_ChaseBtn"})
        setText(widgets::textBelow(root, path), C::HomeScreen_ChaseLableName);
    // The World and Friends panels of each set carry their own copies of both tab buttons, so each
    // caption goes to four widgets.
    static const char* const kWorld[] = {"ChaseSetUp/ChaseWorldSetUp/Chs_WWorld", "ChaseSetUp/ChaseFbSetUp/Chs_FWorld",
                                         "MissionSetUp/MissionWorldSetUp/Msn_WWorld",
                                         "MissionSetUp/MissionFbSetUp/Msn_FWorld"};
    static const char* const kFriends[] = {
        "ChaseSetUp/ChaseWorldSetUp/Chs_WFaceBook", "ChaseSetUp/ChaseFbSetUp/Chs_FFriends",
        "MissionSetUp/MissionWorldSetUp/Msn_WFriends", "MissionSetUp/MissionFbSetUp/Msn_FFriends"};
    for (const char* path : kWorld) setText(widgets::textBelow(root, path), C::World);
    for (const char* path : kFriends) setText(widgets::textBelow(root, path), C::Friends);
}

// Chase set, Friends tab.
void LeaderBoardAlert::openingState() {
    show(MissionSet.get(), false);
    show(ChaseSet.get(), true);
    show(Msn_World.get(), false);
    show(Msn_Friends.get(), false);
    show(Chs_World.get(), false);
    show(Chs_Friends.get(), true);
    bChase = true;
    bMission = false;
    // currentTab is handed back unchanged, so a caller that needs it to read CHASE_FRIENDS sets it
    // after this method, as created() and ChaseBtn() do.
    selectTab(true, false, false, false, currentTab);
    show(TabWithDots.get(), false);
    show(TabWithOutDots.get(), false);
}

// Stores the four flags and the tab number as given, without checking that they agree. step() and
// the fill methods go by the flags, not by currentTab.
void LeaderBoardAlert::selectTab(bool chaseFriends, bool chaseWorld, bool missionFriends, bool missionWorld, int tab) {
    bChaseFriends = chaseFriends, bChaseWorld = chaseWorld;
    bMissionFriends = missionFriends, bMissionWorld = missionWorld;
    currentTab = tab;
    bFriendsListLogged = false;  // a tab chosen, or the popup shown again, is worth one line
}

void LeaderBoardAlert::step() {
    // The line is parked first on every frame, and showState() moves it back for the states that
    // use it. A state that does not place it therefore leaves it at (0, 100).
    if (loadingTxtRect) loadingTxtRect->anchoredPosition = kParkedStatus;
    // The back key closes without the click sound, and returning here skips the layout for a popup
    // that has just been closed.
    if (social::popupBackKey(object())) return LeaderBoardCloseBtn(false);
    // A pointer rather than a copy, so that a timeout found in showState() is written to the
    // shared state of the set on display.
    int* state = bChase ? &V::nLeaderBoard_Chase_DispState : bMission ? &V::nLeaderBoard_Mission_DispState : nullptr;
    if (state) showState(*state);
    // A world list in, and not one row to show: the board says so rather than stand empty. The Friends tabs
    // show nothing at all, scores or not.
    if (NoScoresTxt)
        NoScoresTxt->enabled = state && *state == Success && (bChaseWorld || bMissionWorld) &&
                               !widgets::shown(TabWithOutDots.get()) && !widgets::shown(TabWithDots.get());
}

void LeaderBoardAlert::showState(int& state) {
    switch (state) {
        case Loading:
            if (loadingTxtRect) loadingTxtRect->anchoredPosition = kLoadingStatus;
            if (LoadingTxt) LoadingTxt->enabled = true;
            setText(LoadingTxt, C::Loading);
            show(LoginWithFB.get(), false);
            show(RetryBtn.get(), false);
            // The limit must be passed, not just reached: with the initial total of 30, a load
            // started at 100 s fails on the first frame after 130 s. The start time is shared
            // state that this popup only reads.
            if (float(eng::Time::time()) - V::fLoadingStrtTime > V::fLoadingTotTime) {
                // Timed out: the retry shows at once, the failure line from the next frame.
                state = ConnectionFailed;
                show(RetryBtn.get(), true);
            }
            break;
        case NoInternet:
        case ConnectionFailed:
            if (loadingTxtRect) loadingTxtRect->anchoredPosition = kFailedStatus;
            if (LoadingTxt) LoadingTxt->enabled = true;
            setText(LoadingTxt, state == NoInternet ? C::NoInternet : C::ConnectionFailed);
            show(LoginWithFB.get(), false);
            show(RetryBtn.get(), true);
            setText(RetryTxt, C::Retry);
            break;
        case Success:
            show(LoginWithFB.get(), false);
            show(RetryBtn.get(), false);
            if (LoadingTxt) LoadingTxt->enabled = false;
            // This runs on each frame while the state is Success, so a change in the chase world
            // list reaches its rows on the next frame without any call to refresh them.
            if (bChase)
                AssigningChaseDatas();
            else
                AssigningMissionDatas();
            break;
        // A state with no case above leaves the widgets as they were, apart from the status line's
        // position, which step() has already parked.
        default:
            break;
    }
}

// White rows, the player's own in yellow under the name "Me".
void LeaderBoardAlert::markRow(int i, KRX_ScrollData& row) {
    const bool own = ownRow(row);
    // Both row groups are coloured, whichever is visible. Other rows are set back to white because
    // the widgets are reused, and the player's row may have moved since the last frame.
    for (auto* t : {&DRank, &WDRank, &DName, &WDName, &DScore, &WDScore}) colour((*t)[i], own ? kOwnRow : kOtherRow);
    // This changes the shared list, not the widget, so markRow() must run before the name is read.
    // The row is still recognised afterwards because ownRow() compares the Id.
    if (own) row.Name = C::Me;
}

void LeaderBoardAlert::AssigningChaseDatas() {
    if (bChaseFriends) {
        // step() comes here on every frame while the tab is open, so without the flag the log
        // would gain a line per frame.
        if (!bFriendsListLogged) eng::logInfo("leaderboard: the friends list needs a social-network service");
        bFriendsListLogged = true;
        return;
    }
    if (!bChaseWorld || !V::pKRX_ScrollData_GameOver_Topchase) return;
    std::vector<KRX_ScrollData>& list = *V::pKRX_ScrollData_GameOver_Topchase;
    // A list of eight shows its first five rows. The group is switched on inside the loop, so an
    // empty list never reveals it, and step() relies on that to decide whether to show the
    // no-scores line.
    for (int i = 0; i < kRows && size_t(i) < list.size(); ++i) {
        KRX_ScrollData& row = list[size_t(i)];
        markRow(i, row);
        show(TabWithDots.get(), false);
        show(TabWithOutDots.get(), true);
        show(WDTab[i].get(), true);
        setText(WDRank[i], row.Rank);
        // The fallback counts from one, so a nameless row at index 2 reads "Player_3". The
        // player's own row already has its name from markRow().
        setText(WDName[i], row.Name.empty() ? "Player_" + std::to_string(i + 1) : row.Name);
        setText(WDScore[i], row.Score);
    }
}

// The mission world list is coloured for its own row but not shown.
void LeaderBoardAlert::AssigningMissionDatas() {
    if (!bMissionWorld || !V::pKRX_ScrollData_MC_FbGlobal) return;
    std::vector<KRX_ScrollData>& list = *V::pKRX_ScrollData_MC_FbGlobal;
    for (int i = 0; i < kRows && size_t(i) < list.size(); ++i) {
        KRX_ScrollData& row = list[size_t(i)];
        // Besides colouring, this writes the player's "Me" into the shared mission list.
        markRow(i, row);
    }
}

void LeaderBoardAlert::ChaseBtn() {
    click();
    openingState();
    currentTab = CHASE_FRIENDS;
}

void LeaderBoardAlert::MissionBtn() {
    click();
    show(MissionSet.get(), true);
    show(ChaseSet.get(), false);
    // The mission set opens on its World panel, while the chase set opens on Friends.
    show(Msn_World.get(), true);
    show(Msn_Friends.get(), false);
    show(Chs_World.get(), false);
    show(Chs_Friends.get(), false);
    // These two flags choose which display state step() reads, so they must change together with
    // the visible set.
    bChase = false;
    bMission = true;
    selectTab(false, false, false, true, MISSION_FRIENDS);
    show(LoginWithFB.get(), false);
    show(TabWithDots.get(), false);
    show(TabWithOutDots.get(), false);
}

// Shared by the four tab buttons: comparing the tab number with each constant sets exactly one
// flag. Both row groups are hidden so that the previous tab's rows do not linger; on the chase
// World tab, step() brings them back once there are scores.
void LeaderBoardAlert::openTab(const eng::Ref<eng::Object>& tab, const eng::Ref<eng::Object>& other, int which) {
    click();
    show(tab.get(), true);
    show(other.get(), false);
    selectTab(which == CHASE_FRIENDS, which == CHASE_WORLD, which == MISSION_FRIENDS, which == MISSION_WORLD, which);
    show(TabWithDots.get(), false);
    show(TabWithOutDots.get(), false);
    show(LoginWithFB.get(), false);
}

void LeaderBoardAlert::ChsWorld() {
    openTab(Chs_World, Chs_Friends, CHASE_WORLD);
    // Only the two chase tabs set the scroll type; the mission tabs leave it as it was.
    V::nGameoverScrollType = GST_TopChase;
}

void LeaderBoardAlert::ChsFriends() {
    openTab(Chs_Friends, Chs_World, CHASE_FRIENDS);
    V::nGameoverScrollType = GST_Facebook;
}

void LeaderBoardAlert::MsnWorld() {
    openTab(Msn_World, Msn_Friends, MISSION_WORLD);
}

void LeaderBoardAlert::MsnFriends() {
    openTab(Msn_Friends, Msn_World, MISSION_FRIENDS);
}

void LeaderBoardAlert::RetryButton() {
    click();
    V::refreshFBListIfneeded();
    const int mode = V::nScreenMode;
    const bool chaseRun = V::pHero && V::pHero->nGameMode == GMT_EndlessRun;
    // The request is 2 unless a run has just ended. The game-over screen gives 0 after an endless
    // run and 1 otherwise, including when there is no hero, and a completed mission gives 1.
    int flag = 2;
    if (mode == Screen_GameOverScreen) flag = chaseRun ? 0 : 1;
    if (mode == Screen_MissionCompleted) flag = 1;
    V::getScoreFromInternet(flag);
}

void LeaderBoardAlert::LeaderBoardCloseBtn(bool sound) {
    if (sound) click();
    // The tab flags are static and keep their values while the popup is closed; shown() resets
    // them on the next opening.
    object().setActive(false);
}

void LeaderBoardAlert::HS_FB_Connect() {
    click();
    if (V::pHero && !V::pHero->isConnectedInternet()) V::HS_ShowNoInternetAlert();
    if (V::pHero) V::pHero->post_Analytics_Screen_Button_Datas("HomeScreen", "FConnect", true);
}
