// The social popups and the start-up offer on the shipped templates, pressed through their buttons.

#include "../ui/shell_fixture.h"
#include "core/constants.h"
#include "core/preference.h"
#include "core/translator.h"
#include "economy/life_calc.h"
#include "economy/shop_screen.h"
#include "economy/startup_alerts.h"
#include "social/all_share_screen.h"
#include "social/leader_board_alert.h"
#include "social/rate_it.h"
#include "social/score_data.h"
#include "ui/screen_modes.h"

namespace {

using V = KRX_GameView;
namespace C = KRX_Constants;

// Works on the canvases that the game view holds, with each part named by its path below the
// canvas. The helpers that change something run a frame afterwards, so a test can check the result
// straight away.
class Popups : public ShellTest {
protected:
    void SetUp() override {
        boot();
        frames(1);
    }
    // Records a failure for an unknown path but lets the test run on, so the result may be null.
    // The on, text and press helpers check for that; a test that uses the result directly relies
    // on the path being there.
    static eng::Object* at(const eng::Ref<eng::Object>& canvas, const std::string& path) {
        eng::Transform* t = canvas->transform().find(path);
        EXPECT_TRUE(t) << path;
        return t ? &t->object() : nullptr;
    }
    // An unknown path gives false, but at has already recorded a failure, so a check that
    // something is hidden can't pass because of a misspelt path.
    static bool on(const eng::Ref<eng::Object>& canvas, const std::string& path) {
        eng::Object* o = at(canvas, path);
        return o && o->activeInHierarchy();
    }
    // Takes the first text on the object or below it, hidden ones included. It reads the wording
    // only; whether the text is displayed needs a separate check.
    static std::string text(const eng::Ref<eng::Object>& canvas, const std::string& path) {
        eng::Object* o = at(canvas, path);
        eng::Text* t = o ? o->getInChildren<eng::Text>(true) : nullptr;
        return t ? t->text : "(no text)";
    }
    // Calls the button's click directly, with no pointer involved. A failed assertion here leaves
    // only this helper, and the test goes on after it.
    void press(const eng::Ref<eng::Object>& canvas, const std::string& path) {
        eng::Object* o = at(canvas, path);
        ASSERT_TRUE(o && o->get<eng::Button>()) << path;
        o->get<eng::Button>()->click();
        frames(1);
    }
    void open(const eng::Ref<eng::Object>& canvas) {
        canvas->setActive(true);
        frames(1);
    }
    // Key down and key up each get their own frame, making one complete stroke.
    void back() {
        eng::Input::pushKey(eng::Key::Back, true);
        frames(1);
        eng::Input::pushKey(eng::Key::Back, false);
        frames(1);
    }
    static int lives() { return V::pHero->pKRx_LifeCalc->nCurLifeCount; }
};

// ---- start-up offers ----

TEST_F(Popups, TheConsentNoticeIsLeftOnlyByItsOkAndThenNoOfferComesForSixHours) {
    ASSERT_TRUE(V::CanShowStartUpAlerts());
    // The kind of offer is chosen before the canvas is shown, since it decides which panels
    // appear.
    StartUpAlerts::ChooseAlert(V::Select_startupAlertWinType());
    open(V::StartupAlertCanvas);
    EXPECT_TRUE(on(V::StartupAlertCanvas, "MasterObj/GDPR"));
    back();
    // Longer than the 1.2 seconds given below for a real closing, so a popup that had reacted to
    // the key would be gone by now.
    seconds(1.5);
    EXPECT_TRUE(shown(V::StartupAlertCanvas));

    press(V::StartupAlertCanvas, "MasterObj/GDPR/OK");
    seconds(1.2);
    EXPECT_FALSE(shown(V::StartupAlertCanvas));
    EXPECT_FALSE(on(V::StartupAlertCanvas, "MasterObj/GDPR"));
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(C::GDPR_String, 0), 1);
    EXPECT_FALSE(V::CanShowStartUpAlerts());
    // 361 minutes are 21660 seconds, one minute more than six hours.
    eng::App::moveClock(361 * 60);
    EXPECT_TRUE(V::CanShowStartUpAlerts());
    // With the consent stored, the next offer is of another kind.
    EXPECT_NE(V::Select_startupAlertWinType(), Alert_GDPR);
}

TEST_F(Popups, AKeyOfferOpensTheShopAtTheKeysAndTheBackKeyClosesAnOffer) {
    StartUpAlerts::ChooseAlert(Alert_Inapp_Key);
    open(V::StartupAlertCanvas);
    EXPECT_TRUE(on(V::StartupAlertCanvas, "MasterObj/KeyPack"));
    EXPECT_TRUE(on(V::StartupAlertCanvas, "MasterObj/GeneralItems"));
    EXPECT_FALSE(on(V::StartupAlertCanvas, "MasterObj/CoinPack"));
    EXPECT_EQ(text(V::StartupAlertCanvas, "MasterObj/GeneralItems/TitleTxt"), C::GrabOffer + "!!!");
    press(V::StartupAlertCanvas, "MasterObj/GeneralItems/StoreBtn");
    EXPECT_EQ(V::nScreenMode, Screen_PurchaseScreen);
    EXPECT_TRUE(shown(V::ShopScreenCanvas));
    EXPECT_FALSE(shown(V::StartupAlertCanvas));
    EXPECT_EQ(ShopScreenManager::currentTab, STORETAB);
    EXPECT_FLOAT_EQ(ShopScreenManager::destY, 322.5917f);

    // The shop opened by the first offer is closed by hand, so that the second offer starts
    // without it.
    V::ShopScreenCanvas->setActive(false);
    StartUpAlerts::ChooseAlert(Alert_Inapp_Combo);
    open(V::StartupAlertCanvas);
    EXPECT_TRUE(on(V::StartupAlertCanvas, "MasterObj/ComboPack"));
    // The combo offer comes without the general items that the key offer shows beside its pack.
    EXPECT_FALSE(on(V::StartupAlertCanvas, "MasterObj/GeneralItems"));
    back();
    seconds(1.2);
    EXPECT_FALSE(shown(V::StartupAlertCanvas));
}

TEST_F(Popups, TheFriendsOfferHasOnlyTheFrameWhoseConnectButtonClosesIt) {
    StartUpAlerts::ChooseAlert(Alert_FaceBook);
    open(V::StartupAlertCanvas);
    // Every panel named here must stay hidden; the frame with the connect button is the one left
    // to press.
    for (const char* panel :
         {"GeneralItems", "CoinPack", "KeyPack", "LifePack", "ComboPack", "GDPR", "FaceBookInviteAskFriends"})
        EXPECT_FALSE(on(V::StartupAlertCanvas, std::string("MasterObj/") + panel)) << panel;
    // This closing is complete within the one frame that press runs, unlike the others, which get
    // 1.2 seconds.
    press(V::StartupAlertCanvas, "MasterObj/FrameConnect");
    EXPECT_FALSE(shown(V::StartupAlertCanvas));
}

// ---- leaderboard ----

TEST_F(Popups, TheLeaderboardOpensOnChaseFriendsAndEachSetReadsItsOwnState) {
    auto& lb = V::LeaderBoardCanvasAlert;
    open(lb);
    // Leaves the popup on the world tab, so that the reopening below has something to reset.
    press(lb, "ChaseSetUp/ChaseFbSetUp/Chs_FWorld");
    EXPECT_TRUE(LeaderBoardAlert::bChaseWorld);
    lb->setActive(false);
    open(lb);
    EXPECT_TRUE(LeaderBoardAlert::bChaseFriends && LeaderBoardAlert::bChase);
    EXPECT_TRUE(on(lb, "ChaseSetUp/ChaseFbSetUp"));
    EXPECT_FALSE(on(lb, "ChaseSetUp/ChaseWorldSetUp"));

    // The two boards get opposite states, so a board that read the other's state would show the
    // wrong thing on either side of the switch.
    V::nLeaderBoard_Chase_DispState = ConnectionFailed;
    V::nLeaderBoard_Mission_DispState = Success;
    frames(1);
    EXPECT_TRUE(on(lb, "RetryBtn"));
    EXPECT_EQ(text(lb, "ConnectionFailedTxt"), C::ConnectionFailed);
    press(lb, "ChaseSetUp/Chs_MissionBtn");
    EXPECT_TRUE(on(lb, "MissionSetUp/MissionWorldSetUp"));
    EXPECT_FALSE(on(lb, "RetryBtn"));
    // The message is switched through its text component and not through its object, so the check
    // looks at enabled.
    EXPECT_FALSE(at(lb, "ConnectionFailedTxt")->get<eng::Text>()->enabled);

    // With the achievement popup open, the back key leaves the leaderboard alone; once that popup
    // is hidden, the same key closes it.
    V::AchievementAlertCanvas->setActive(true);
    back();
    EXPECT_TRUE(shown(lb));
    V::AchievementAlertCanvas->setActive(false);
    back();
    EXPECT_FALSE(shown(lb));
}

TEST_F(Popups, TheChaseWorldTabShowsTheRowsAndANamelessRowByItsPlace) {
    auto& lb = V::LeaderBoardCanvasAlert;
    *V::pKRX_ScrollData_GameOver_Topchase = {
        {"a", "1", "Ann", "900", nullptr}, {"b", "2", "", "800", nullptr}, {"c", "3", "Cy", "700", nullptr}};
    V::nLeaderBoard_Chase_DispState = Success;
    open(lb);
    EXPECT_FALSE(on(lb, "TabsWithOutDot"));  // the friends tab has no rows
    press(lb, "ChaseSetUp/ChaseFbSetUp/Chs_FWorld");
    // Three entries fill Tab0 to Tab2, and the two rows left over are hidden.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(on(lb, "TabsWithOutDot/Tab" + std::to_string(i)), i < 3) << i;
    EXPECT_EQ(text(lb, "TabsWithOutDot/Tab1/Rank1"), "2");
    // The second entry has an empty name and the rank 2, which gives Player_2.
    EXPECT_EQ(text(lb, "TabsWithOutDot/Tab1/Name1"), "Player_2");
    EXPECT_EQ(text(lb, "TabsWithOutDot/Tab2/Score2"), "700");
}

// A ready world list with no row to show says there are no scores; the ready Friends tab shows nothing, and a
// board that loads or failed says that instead.
TEST_F(Popups, AReadyBoardWithoutRowsSaysThereAreNoScoresAndOnlyThen) {
    auto& lb = V::LeaderBoardCanvasAlert;
    // Like the failure message, this one is shown and hidden through its text component.
    auto noScores = [&] { return at(lb, "NoScores")->get<eng::Text>()->enabled; };
    V::nLeaderBoard_Chase_DispState = Success;
    V::nLeaderBoard_Mission_DispState = Loading;
    // Loading is measured from this moment; an old start time could turn the mission board into
    // the failed state before it is checked.
    V::fLoadingStrtTime = float(eng::Time::time());
    open(lb);
    EXPECT_FALSE(noScores());  // the Friends tab
    press(lb, "ChaseSetUp/ChaseFbSetUp/Chs_FWorld");
    EXPECT_TRUE(noScores());
    EXPECT_EQ(text(lb, "NoScores"), KRX_Hero::pKrxTranslator->getString("NoScoresYet"));
    press(lb, "ChaseSetUp/Chs_MissionBtn");
    EXPECT_FALSE(noScores());
    EXPECT_EQ(text(lb, "ConnectionFailedTxt"), C::Loading);
    // A state changed from outside shows after the next frame, with no press needed.
    V::nLeaderBoard_Mission_DispState = ConnectionFailed;
    frames(1);
    EXPECT_FALSE(noScores());
    press(lb, "MissionSetUp/Msn_ChaseBtn");
    *V::pKRX_ScrollData_GameOver_Topchase = {{"a", "1", "Ann", "900", nullptr}};
    press(lb, "ChaseSetUp/ChaseFbSetUp/Chs_FWorld");
    EXPECT_TRUE(on(lb, "TabsWithOutDot/Tab0"));
    EXPECT_FALSE(noScores());
}

// The ready Friends tab has nothing to show and says so in the log once, not every frame: again only when
// it is chosen again or the popup opens again.
TEST_F(Popups, TheEmptyFriendsTabIsLoggedOnceEachTimeItComesUp) {
    auto& lb = V::LeaderBoardCanvasAlert;
    V::nLeaderBoard_Chase_DispState = Success;
    // Runs the given steps with the error output captured and returns how many times the phrase
    // occurs in it. The steps must stay inside the call, as output from before or after is not
    // counted.
    auto linesWhile = [&](auto&& act) {
        testing::internal::CaptureStderr();
        act();
        const std::string log = testing::internal::GetCapturedStderr();
        int n = 0;
        for (size_t at = log.find("friends list"); at != std::string::npos; at = log.find("friends list", at + 1)) ++n;
        return n;
    };
    // One line over the opening and 120 more frames: the log follows the tab coming up, not the
    // drawing.
    EXPECT_EQ(linesWhile([&] {
                  open(lb);
                  frames(120);
              }),
              1);
    // Going to the world tab and staying there adds nothing.
    EXPECT_EQ(linesWhile([&] {
                  press(lb, "ChaseSetUp/ChaseFbSetUp/Chs_FWorld");
                  frames(10);
              }),
              0);
    // Two lines are due: one when the friends tab is chosen again, one when the popup opens again
    // after being closed.
    EXPECT_EQ(linesWhile([&] {
                  press(lb, "ChaseSetUp/ChaseWorldSetUp/Chs_WFaceBook");
                  frames(10);
                  lb->setActive(false);
                  frames(2);
                  open(lb);
                  frames(10);
              }),
              2);
}

TEST_F(Popups, ALoadingLeaderboardTurnsIntoTheFailedStateAfterThirtySeconds) {
    auto& lb = V::LeaderBoardCanvasAlert;
    V::nLeaderBoard_Chase_DispState = Loading;
    // Starts the wait now, so the 31 seconds below end one second after the limit.
    V::fLoadingStrtTime = float(eng::Time::time());
    open(lb);
    EXPECT_EQ(text(lb, "ConnectionFailedTxt"), C::Loading);
    EXPECT_TRUE(at(lb, "ConnectionFailedTxt")->get<eng::Text>()->enabled);
    // Nothing but time passes here; the popup itself changes the shared state to failed.
    seconds(31);
    EXPECT_EQ(V::nLeaderBoard_Chase_DispState, ConnectionFailed);
    EXPECT_TRUE(on(lb, "RetryBtn"));
    EXPECT_EQ(text(lb, "ConnectionFailedTxt"), C::ConnectionFailed);
}

// ---- life exchange ----

TEST_F(Popups, AnOfflineShowingNoLongerStripsALaterOnlineShowingOfItsListAndButtons) {
    auto& ask = V::AskFriendsCanvas;
    // Set before the popup opens, and changed only while it is closed, so each showing begins with
    // its own connection state.
    eng::App::setReachable(false);
    open(ask);
    EXPECT_FALSE(on(ask, "MasterObj/CheckAll"));
    EXPECT_FALSE(on(ask, "MasterObj/AskBtn"));
    EXPECT_EQ(text(ask, "MasterObj/StatusText"), C::NoInternet);
    ask->setActive(false);
    eng::App::setReachable(true);
    open(ask);
    EXPECT_TRUE(on(ask, "MasterObj/CheckAll"));
    EXPECT_TRUE(on(ask, "MasterObj/AskBtn"));
    EXPECT_TRUE(on(ask, "MasterObj/FriendsListScroll/Contents"));
    // Online with no friends, the same line tells of the empty list instead of the missing
    // connection.
    EXPECT_EQ(text(ask, "MasterObj/StatusText"), KRX_Hero::pKrxTranslator->getString("EmptyFriendList"));
    back();
    EXPECT_FALSE(shown(ask));
}

TEST_F(Popups, EveryLifePopupPutsItsConnectButtonBackInPlaceWhenShown) {
    for (eng::Ref<eng::Object>* canvas : {&V::MailBoxCanvas, &V::SendLifeCanvas, &V::AskFriendsCanvas}) {
        auto* connect = at(*canvas, "MasterObj/FConnectBtn")->get<eng::RectTransform>();
        // Moved away first, so the check passes only if opening the popup puts the button back.
        connect->anchoredPosition = eng::Vec2(40, 40);
        open(*canvas);
        EXPECT_EQ(connect->anchoredPosition, eng::Vec2(0, -16.1f)) << (*canvas)->name;
        (*canvas)->setActive(false);
    }
}

TEST_F(Popups, TickingEveryRowByHandDisablesTickAllAndUntickingOneEnablesItAgain) {
    auto& ask = V::AskFriendsCanvas;
    eng::App::setReachable(true);
    // Filled before the popup opens, as the rows are made from this list and named by their index.
    V::listAskLife = {{"f1", "", "", false}, {"f2", "", "", false}};
    open(ask);
    auto pressable = [&](const char* path) { return at(ask, path)->get<eng::Button>()->interactable; };
    // With nothing ticked, tick-all can be pressed and the ask button can't; with both rows ticked
    // it is the other way round.
    EXPECT_TRUE(pressable("MasterObj/CheckAll"));
    EXPECT_FALSE(pressable("MasterObj/AskBtn"));
    press(ask, "MasterObj/FriendsListScroll/Contents/0");
    press(ask, "MasterObj/FriendsListScroll/Contents/1");
    EXPECT_FALSE(pressable("MasterObj/CheckAll"));
    EXPECT_TRUE(pressable("MasterObj/AskBtn"));
    // A second press on a row unticks it. The list itself changes, and the other row keeps its
    // tick.
    press(ask, "MasterObj/FriendsListScroll/Contents/0");
    EXPECT_TRUE(pressable("MasterObj/CheckAll"));
    EXPECT_FALSE(V::listAskLife[0].bCheckbox);
    EXPECT_TRUE(V::listAskLife[1].bCheckbox);
    ask->setActive(false);
    // Gives the closed popup a frame to remove its rows before the lookup.
    frames(1);
    EXPECT_FALSE(ask->transform().find("MasterObj/FriendsListScroll/Contents/0"));
}

// A button that does nothing when pressed does not look like one that does: greyed as locked things are, it
// takes back its own colour once it can be pressed.
TEST_F(Popups, AButtonThatCannotBePressedIsGreyedUntilItCan) {
    const eng::Color greyed = eng::Color::fromHex("#8A94A6");
    eng::App::setReachable(true);
    V::listAskLife = {{"f1", "", "", false}};
    for (eng::Ref<eng::Object>* canvas : {&V::MailBoxCanvas, &V::SendLifeCanvas, &V::AskFriendsCanvas}) {
        // The three popups differ in the name of the button that acts on the ticked rows.
        const std::string action = canvas == &V::MailBoxCanvas    ? "MasterObj/AcceptBtn"
                                   : canvas == &V::SendLifeCanvas ? "MasterObj/SendBtn"
                                                                  : "MasterObj/AskBtn";
        // The untouched template supplies the colours to compare with, so a change of design needs
        // no change here. It is found through the name of the canvas.
        const eng::Object& shipped = eng::Resources::requireTemplate("CanvasPrefabs/" + (*canvas)->name);
        auto colour = [&](const eng::Object& root, const std::string& path) {
            return root.transform().find(path)->object().get<eng::Image>()->color;
        };
        open(*canvas);
        // No row is ticked yet, so the action is greyed while tick-all keeps its own colour.
        EXPECT_EQ(colour(**canvas, action), greyed) << (*canvas)->name;
        EXPECT_EQ(colour(**canvas, "MasterObj/CheckAll"), colour(shipped, "MasterObj/CheckAll")) << (*canvas)->name;
        if (canvas == &V::AskFriendsCanvas) {
            press(*canvas, "MasterObj/FriendsListScroll/Contents/0");  // the one row ticked: all are
            EXPECT_EQ(colour(**canvas, action), colour(shipped, action));
            EXPECT_EQ(colour(**canvas, "MasterObj/CheckAll"), greyed);
        }
        (*canvas)->setActive(false);
        frames(1);
    }
}

TEST_F(Popups, AcceptedGiftsTakeOnlyTheLivesThatFitUnderTheLimit) {
    // Two below the limit of 25, with five requests to be ticked.
    V::pHero->pKRx_LifeCalc->nCurLifeCount = 23;
    V::dictSendReqID = {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}};
    V::dictAskReqID = {{"e", "5"}};
    V::processAppReqDataHandling(true);
    ASSERT_EQ(V::listAskSend.size(), 5u);
    // The request for a life stands first in the joined list, ahead of the gifts, although its
    // dictionary was filled last.
    EXPECT_EQ(V::listAskSend[0].msg, "asked a life");
    for (auto& r : V::listAskSend) r.bCheckbox = true;
    view->MailBoxAcceptEvent();
    EXPECT_TRUE(V::bProcessDeleteAppReqCall);
    EXPECT_TRUE(shown(V::ToastCanvas));
    EXPECT_EQ(V::Tst_Text->text, C::Tst_FreeLives);

    V::processAppReqDataHandling(false);  // an accept is out: the ticks stay
    EXPECT_TRUE(V::listAskSend[1].bCheckbox);
    // A call with true clears the ticks even while the accept is still out, and it leaves the
    // pending flag set.
    V::processAppReqDataHandling(true);
    EXPECT_FALSE(V::listAskSend[1].bCheckbox);
    EXPECT_TRUE(V::bProcessDeleteAppReqCall);

    // The third answer is the last one awaited: the count has gone from 23 to 25 and no further,
    // and the pending flag is cleared.
    for (int answer = 0; answer < 3; ++answer) view->processDeleteAppReqSucess(0);
    EXPECT_EQ(lives(), 25);
    EXPECT_FALSE(V::bProcessDeleteAppReqCall);
}

// ---- sharing ----

TEST_F(Popups, AReportedShareIsCreditedThirtySecondsLaterAndTheChannelReturnsAfterItsInterval) {
    auto& share = V::AllShareAlert;
    auto* popup = share->get<AllShareScreenManager>();
    // Both values lie outside what the popup accepts: opening it cuts 1500 coins to 1000 and
    // raises the 60 seconds to 3600.
    popup->whatsAppcoins = 1500;
    popup->whatsAppInterval = 60;
    open(share);
    EXPECT_EQ(popup->whatsAppcoins, 1000);
    EXPECT_FLOAT_EQ(popup->whatsAppInterval, 3600);
    frames(1);
    EXPECT_TRUE(V::canwhatsappShare);
    EXPECT_TRUE(on(share, "MasterOBJ/Whatsapp/HeartIMG"));

    V::shareWhatsAppSucess();
    frames(1);
    EXPECT_EQ(text(share, "MasterOBJ/Whatsapp/TextBG"), C::Processing);
    EXPECT_FALSE(on(share, "MasterOBJ/Whatsapp/HeartIMG"));
    // 29 seconds are just short of the thirty, so the share is still pending; the 2 added below
    // bring it to 31.
    eng::App::moveClock(29);
    frames(2);
    EXPECT_EQ(V::isPendingwhatsappShare, 1);
    eng::App::moveClock(2);
    frames(2);
    EXPECT_EQ(V::isPendingwhatsappShare, 0);
    // The 999 in the translated sentence is a placeholder for the amount, here the 1000 left after
    // the cut.
    EXPECT_EQ(text(share, "MasterOBJ/Whatsapp/TextBG"), V::ReplaceWord(C::CoinAdded, "999", "1000"));
    // Together with the 31 seconds already passed this makes 3598, two short of the interval; the
    // next 4 lead to 3602 and the channel is back.
    eng::App::moveClock(3600 - 31 - 2);
    frames(1);
    EXPECT_FALSE(V::canwhatsappShare);
    eng::App::moveClock(4);
    frames(1);
    EXPECT_TRUE(V::canwhatsappShare);
}

TEST_F(Popups, APendingShareLeftAtTheLastCloseIsCreditedAtOnceAfterTheStart) {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    // A share made 600 seconds ago, far beyond the thirty a credit waits for. Both preferences
    // must be written before setSocialShareValues reads them.
    prefs._Set(C::fbLastShare, float(V::currentTimeSecs() - 600));
    prefs._Set(C::pendingFBShare, 1);
    const int before = lives();
    V::setSocialShareValues();
    EXPECT_EQ(V::isPendingfbShare, 1);
    // One frame is enough, because the wait was over before the start.
    frames(1);
    EXPECT_EQ(V::isPendingfbShare, 0);
    EXPECT_EQ(lives(), before + C::nFBShareLife);
    // The stored mark is cleared too, so the same share is not credited again at the next start.
    // The fallback of 1 keeps a missing entry from passing as cleared.
    EXPECT_EQ(prefs._Get(C::pendingFBShare, 1), 0);
}

// ---- rate-it ----

TEST_F(Popups, OnlyTheLastOfQuickStarTapsSwitchesTheWindowTwoSecondsLater) {
    auto& rate = V::RateItAlertCanvas;
    V::pRateit->ForceShowRateitAlert();
    frames(1);
    ASSERT_TRUE(shown(rate));
    EXPECT_TRUE(on(rate, "AskRateItBg"));
    press(rate, "AskRateItBg/2");
    EXPECT_TRUE(on(rate, "AskRateItBg/G2"));
    EXPECT_FALSE(on(rate, "AskRateItBg/G3"));
    seconds(1);
    // The second tap comes one second after the first and starts the two seconds anew.
    press(rate, "AskRateItBg/5");
    EXPECT_TRUE(on(rate, "AskRateItBg/G5"));
    // Now 2.5 seconds after the first tap but 1.5 after the second, so the stars are still shown.
    // The 0.6 below make it 2.1 after the second, and the window follows the five stars.
    seconds(1.5);
    EXPECT_TRUE(on(rate, "AskRateItBg"));
    seconds(0.6);
    EXPECT_TRUE(on(rate, "RateItNow"));
    EXPECT_FALSE(on(rate, "AskRateItBg"));
    press(rate, "RateItNow/RateBtn");
    EXPECT_EQ(KRX_RateIt::nRateItFinished, 1);
    EXPECT_TRUE(shown(rate));  // until the player closes it
    press(rate, "RateItNow/Close");
    EXPECT_FALSE(shown(rate));
}

TEST_F(Popups, TheOlderRateItWindowsButtonsAllHaveTheirPictures) {
    KRX_RateIt& prompt = *V::pRateit;
    // These buttons belong to the prompt object and not to the canvas, so they are checked without
    // opening anything.
    for (KRX_Button* b : {prompt.btnClose.get(), prompt.btnRateNow.get(), prompt.btnSend.get()})
        EXPECT_TRUE(b->pTexture) << b->getID();
    for (auto& star : prompt.btnStars) EXPECT_TRUE(star->pTexture) << star->getID();
    EXPECT_TRUE(eng::Resources::texture(C::_StarImg));
}

TEST_F(Popups, FourStarsThankAndCloseWithoutFinishingThePrompt) {
    auto& rate = V::RateItAlertCanvas;
    V::pRateit->ForceShowRateitAlert();
    frames(1);
    press(rate, "AskRateItBg/4");
    EXPECT_TRUE(at(rate, "AskRateItBg/ThanksForFeedback")->get<eng::Text>()->enabled);
    // Just past the two-second wait. Four stars lead to neither the rating nor the feedback
    // window, and the finished mark stays at 0.
    seconds(2.1);
    EXPECT_FALSE(shown(rate));
    EXPECT_EQ(KRX_RateIt::nRateItFinished, 0);
}

TEST_F(Popups, SendHandsOverWhatWasTypedAndFinishesThePrompt) {
    auto& rate = V::RateItAlertCanvas;
    V::pRateit->ForceShowRateitAlert();
    frames(1);
    // Two stars lead to the feedback window once the wait is over.
    press(rate, "AskRateItBg/2");
    seconds(2.1);
    ASSERT_TRUE(on(rate, "FeedBackView"));
    EXPECT_EQ(text(rate, "FeedBackView/Rk_Feedback"), ": Rookrun " + C::Feedback);
    // Written straight into the field in place of typing; the send button reads it from there.
    at(rate, "FeedBackView/InputField")->get<eng::InputField>()->text = "too hard";
    press(rate, "FeedBackView/SendBtn");
    EXPECT_EQ(V::pRateit->bodyTxt, "too hard");
    // The subject carries the number of stars tapped at the beginning, so that choice has to
    // outlast the change of window.
    EXPECT_EQ(V::pRateit->subjTxt, "Rookrun feedback 2 Stars");
    EXPECT_EQ(KRX_RateIt::nRateItFinished, 1);
}

}  // namespace
