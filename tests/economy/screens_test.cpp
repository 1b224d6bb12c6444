/*
 * Runs the economy's screens frame by frame: the shop, the lucky wheel, the revive offer and the
 * out-of-lives popup, and the ways between them. The fixture builds bare object trees with the
 * names the screens look up and puts them into the game view's static references. Tests then call
 * button handlers or push touches and keys, and step frames for whatever takes time. The screen
 * modes are a shared history, so the order in which screens are opened decides where Back leads.
 * The final test works without the fixture and measures text in the shipped shop template.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "economy/balances.h"
#include "economy/lucky_wheel.h"
#include "economy/no_more_lives.h"
#include "economy/save_me.h"
#include "economy/shop_screen.h"
#include "economy_fixture.h"
#include "engine/ui/text_layout.h"
#include "host/desktop_host.h"
#include "streets/path_info.h"
#include "ui/collection_anim.h"
#include "ui/screen_modes.h"

namespace {

using economytest::EconomyTest;
using V = KRX_GameView;

// A null parent leaves the object at the top level. Names have to match exactly, since children
// are found by their path.
eng::Object* make(const std::string& name, eng::Object* parent) {
    eng::Object* o = eng::Object::create(name);
    if (parent) o->transform().setParent(&parent->transform(), false);
    return o;
}

eng::Text* text(const std::string& name, eng::Object* parent) {
    return make(name, parent)->add<eng::Text>();
}

// The shop and wheel as their templates lay them out, reduced to the children the code reads.
class Screens : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        eng::Object* shop = make("ShopScreenCanvas", nullptr);
        for (const char* tab : {"StoreTab_Content", "ComboTab_Content", "BoostTab_Content", "FreeTab_Content"}) {
            // The nesting reads from the inside out: the tab holds the scroll view, which holds
            // the viewport, which holds the content.
            eng::Object* content = make("Content", make("Viewport", make("Scroll View", make(tab, shop))));
            content->add<eng::RectTransform>();
            // Rows are named by their index, 0 to 8, which covers the nine boosts.
            for (int r = 0; r < 9; ++r) {
                eng::Object* row = make(std::to_string(r), content);
                text("Heading1", row), text("Heading2", row);
                make("HeadingFilledImg", row)->add<eng::Image>();
                eng::Object* price = make("PriceButton", row);
                price->add<eng::Image>();
                text("Text", price);
            }
        }
        text("Count", make("CoinImgBtn", shop));
        eng::Object* alert = make("NotEnoughAlert", shop);
        text("Heading", alert), text("Description", alert);
        V::ShopScreenCanvas = eng::Ref<eng::Object>(shop);
        shop->add<KRX_CollectionAnim>();
        // Added once the tree and the static reference to it are complete, because the manager
        // works on both.
        manager = shop->add<ShopScreenManager>();
        V::HomeScreenCanvas = eng::Ref<eng::Object>(make("HomeScreenCanvas", nullptr));
        // Home starts hidden, so a test can tell whether a way back has shown it.
        V::HomeScreenCanvas->setActive(false);

        eng::Object* root = make("Luckywheel", nullptr);
        eng::Object* wheelObj = make("Wheel", root);
        make("LuckyWheelCanvas", wheelObj)->add<KRX_CollectionAnim>();
        wheel = wheelObj->add<KRX_LuckyWheel>();
        // The root is switched off, not the wheel object itself, so tests ask for
        // activeInHierarchy to learn whether the wheel is shown.
        root->setActive(false);
        // The modes are static and outlive a test. All three steps of the history are reset, as
        // Back depends on them.
        V::nScreenMode = V::nPrevScreenMode = V::nBeforePrevScreenMode = Screen_HomeScreen;
        V::bLuckyWheel = false;
        KRX_Hero::bPauseButton = false;
    }
    void openShop() {
        // A visible canvas is not enough: without this mode a purchase would be credited at once
        // instead of counting up.
        V::setScreenMode(Screen_PurchaseScreen);
        V::ShopScreenCanvas->setActive(true);
    }
    void openWheel() {
        KRX_LuckyWheel::setLuckyWheelActive(true);
        V::LuckyWheel_Setup(true);
    }
    // A fast clockwise swipe over the top of the wheel, in the game's pixels (origin bottom left).
    void paidSwipe() {
        // Points are given on a 320 x 480 layout measured from the top. On a 640 x 960 screen (75,
        // 170) becomes x = 150 and y = 960 - 340 = 620.
        float w = float(eng::Screen::width()) / 320, h = float(eng::Screen::height()) / 480;
        auto at = [&](float x, float yFromTop) {
            return eng::Vec2(x * w, float(eng::Screen::height()) - yFromTop * h);
        };
        eng::Input::pushTouch(eng::TouchPhase::Began, at(75, 170));
        frames(1);
        // One move per frame gives the swipe its speed. The middle point lies 10 units higher, so
        // the path bends like the rim of the wheel.
        for (float x : {125.f, 195.f, 245.f}) {
            eng::Input::pushTouch(eng::TouchPhase::Moved, at(x, x == 195.f ? 160 : 170));
            frames(1);
        }
        eng::Input::pushTouch(eng::TouchPhase::Ended, at(245, 170));
        frames(1);
    }
    // The back key pressed in one frame and released in the next, where it acts.
    void releaseBack() {
        eng::Input::pushKey(eng::Key::Back, true);
        frames(1);
        eng::Input::pushKey(eng::Key::Back, false);
        frames(1);
    }
    // Adds up the three balances, so a test can check a prize without knowing which of them it
    // went to.
    int prizeTotal() { return coins() + keys() + lives(); }
    ShopScreenManager* manager = nullptr;
    KRX_LuckyWheel* wheel = nullptr;
};

TEST_F(Screens, APurchaseCountsUpForASecondAndKeepsASpendMadeMeanwhile) {
    balances::setCoins(1000);
    openShop();
    hero().PurchaseSuccess("store.0");
    // Half a second, so the count-up is still running and the balance is untouched.
    frames(30);
    EXPECT_EQ(coins(), 1000);
    EXPECT_TRUE(balances::payCoins(500));
    frames(40);
    EXPECT_FALSE(V::bPurchaseWindow_coinAdd);
    // The pack is added to the balance of that moment: 1000 - 500 + 6000. Writing the target fixed
    // at the start, 7000, would undo the spend.
    EXPECT_EQ(coins(), 6500);
}

// Records the host's page notices.
struct NoticeHost : eng::HostActivity {
    void call(const std::string& method, const std::vector<std::string>&) override { notices.push_back(method); }
    std::vector<std::string> notices;
};

TEST_F(Screens, BackFromAShopOpenedAtHomeTakesTheHomeButtonsWay) {
    NoticeHost host;
    eng::HostActivity::install(&host);
    hero().PlayerObj = std::make_shared<KRX_PathInfo>(std::vector<StreetPath>{});
    hero().PlayerObj->pStreets.resize(30);  // no street models: showing street 25 shows nothing
    hero().PlayerObj->pStreetJoints.resize(30);
    // Set beforehand, so that the check below shows the way home clearing it.
    V::bDailyChallenge = true;
    openShop();
    manager->ShopBackBtnEvent();
    // The host is a local variable, so the installed pointer to it must be taken back before the
    // test ends.
    eng::HostActivity::install(nullptr);
    EXPECT_EQ(V::nScreenMode, Screen_HomeScreen);
    EXPECT_TRUE(V::HomeScreenCanvas->activeSelf());
    EXPECT_FALSE(V::bDailyChallenge);
    EXPECT_NE(std::find(host.notices.begin(), host.notices.end(), "ShowHome"), host.notices.end());
}

TEST_F(Screens, TheBackKeyClosesTheNoInternetAlertBeforeTheShop) {
    // This alert has no script and stays open. The test therefore checks the shop's part alone: it
    // must leave the key to the alert.
    V::NoInternetConnectionAlert = eng::Ref<eng::Object>(make("NoInternetConnectionAlert", nullptr));
    openShop();
    frames(1);
    releaseBack();
    EXPECT_TRUE(V::ShopScreenCanvas->activeSelf());
    EXPECT_EQ(V::nScreenMode, Screen_PurchaseScreen);
}

TEST_F(Screens, OpeningTheShopOrChangingItsTabStopsARewardFlyIn) {
    eng::Object* screen = make("DailyChallengeScreenCanvas", nullptr);
    auto* flyIn = screen->add<KRX_CollectionAnim>();
    // Starts a fly-in and tells whether it is under way, which its static parent object shows.
    // Without that check, an empty parent later on would prove nothing.
    auto start = [&] {
        flyIn->SetCanvas_CollectionAnimData(eng::Vec2(10), eng::Vec2(50), eng::Vec2(100), 1, 0.2f, nullptr, 22, 22, 3,
                                            0);
        frames(1);
        return bool(KRX_CollectionAnim::GO_ParentObj);
    };
    ASSERT_TRUE(start());
    openShop();
    frames(1);
    EXPECT_FALSE(KRX_CollectionAnim::GO_ParentObj);
    // Opening the shop ended the first flight, so the tab change needs one of its own to stop.
    ASSERT_TRUE(start());
    manager->BoostbtnEvent();
    frames(1);
    EXPECT_FALSE(KRX_CollectionAnim::GO_ParentObj);
}

TEST_F(Screens, AScrollOfNoDurationLandsOnItsTarget) {
    openShop();
    // With a duration of zero there is no time to divide by, yet the scroll has to finish and
    // leave the rows at 624.
    ShopScreenManager::setScrollValInTab(624, 624, 0, STORETAB);
    frames(2);
    EXPECT_FALSE(ShopScreenManager::isScrolling);
    eng::Transform* rows = V::ShopScreenCanvas->transform().find("StoreTab_Content/Scroll View/Viewport/Content");
    EXPECT_FLOAT_EQ(rows->localPosition().y, 624);
}

TEST_F(Screens, ABoostRowPaysItsLevelOrOpensTheAlertWithTheShortfall) {
    openShop();
    ShopScreenManager::currentTab = BOOSTTAB;
    // The first bottle level costs 20 keys, so 19 leave a shortfall of 1, which the heading shows
    // between its arrows.
    balances::setKeys(19);
    manager->rowPressed(BOOSTTAB, 0);
    eng::Transform* alert = V::ShopScreenCanvas->transform().find("NotEnoughAlert");
    EXPECT_TRUE(alert->object().activeSelf());
    EXPECT_NE(alert->find("Heading")->object().get<eng::Text>()->text.find("> 1 <"), std::string::npos);
    EXPECT_EQ(KRX_Constants::nUpgrade_CurState[0], 0);
    balances::setKeys(20);
    manager->rowPressed(BOOSTTAB, 0);
    EXPECT_EQ(KRX_Constants::nUpgrade_CurState[0], 1);
    EXPECT_EQ(keys(), 0);
}

TEST_F(Screens, AnUpgradeFliesThePaidKeysToItsRowUntilTheFifthLevelWhichHidesThePrice) {
    openShop();
    ShopScreenManager::currentTab = BOOSTTAB;
    eng::Transform* row = V::ShopScreenCanvas->transform().find("BoostTab_Content/Scroll View/Viewport/Content/0");
    // The flight's parent object is looked at one frame after the press.
    auto flying = [&] {
        frames(1);
        return bool(KRX_CollectionAnim::GO_ParentObj);
    };
    balances::setKeys(1000000);
    manager->rowPressed(BOOSTTAB, 0);
    EXPECT_TRUE(flying());
    EXPECT_TRUE(row->find("PriceButton")->object().activeSelf());

    // Put one step below the last level, so that the next press completes the upgrade.
    KRX_Constants::nUpgrade_CurState[0] = 4;
    manager->rowPressed(BOOSTTAB, 0);  // a new press ends the flight before it pays
    EXPECT_EQ(KRX_Constants::nUpgrade_CurState[0], 5);
    EXPECT_FALSE(flying());
    // After the fifth level there is nothing left to buy, so price and description go and the bar
    // stands at five fifths.
    EXPECT_FALSE(row->find("PriceButton")->object().activeSelf());
    EXPECT_FALSE(row->find("Heading2")->object().activeSelf());
    EXPECT_FLOAT_EQ(row->find("HeadingFilledImg")->object().get<eng::Image>()->fillAmount, 1.0f);
}

TEST_F(Screens, EachWatchedStoreVideoPaysItsRewardOnce) {
    KRX_DesktopHost::installed();
    openShop();
    manager->OnStoreRewardVideo(0);
    // 400 frames are more than six seconds: enough for the three seconds of video, the reply and
    // the one-second count-up, with time to spare for a second reward to show.
    frames(400);
    EXPECT_EQ(coins(), 125000);
    manager->OnComboRewardVideo(2);
    frames(400);
    EXPECT_EQ(keys(), 100);
    // The 25 lives of a new counter and 50 from the video.
    EXPECT_EQ(lives(), 75);
    // Taken out by hand, since this fixture has no teardown of its own for the host.
    eng::HostActivity::install(nullptr);
}

TEST_F(Screens, TheShopsBackReturnsToTheWheelThatOpenedItEvenFromItsOwnFreeTab) {
    hero().add_LuckyWheel_SpinCount(0);
    // The shop opens the wheel and the wheel then opens the shop, so each has led to the other.
    // Back has to follow the latest step, to the wheel, and not the first one, which would end at
    // home.
    openShop();
    openWheel();  // from the free tab
    V::ShopScreenCanvas->setActive(false);
    // No spins: the alert's store button opens the shop over the wheel.
    wheel->HS_AlertStore();
    EXPECT_TRUE(V::bLuckyWheel);
    EXPECT_EQ(V::nScreenMode, Screen_PurchaseScreen);
    manager->ShopBackBtnEvent();
    EXPECT_TRUE(V::bLuckyWheel);
    EXPECT_TRUE(wheel->object().activeInHierarchy());
    EXPECT_FALSE(V::HomeScreenCanvas->activeSelf());
}

// A free reward that is not due yet has no button to press: its picture is switched off and the row counts
// down in white; once due, the button is back at full colour with the row's price.
TEST_F(Screens, AFreeRewardThatWaitsHasItsButtonSwitchedOffUntilItIsDue) {
    auto button = [&](int row) {
        eng::Transform* t = V::ShopScreenCanvas->transform().find("FreeTab_Content/Scroll View/Viewport/Content/" +
                                                                  std::to_string(row) + "/PriceButton");
        return t->object().get<eng::Image>();
    };
    auto label = [&](int row) { return button(row)->object().getInChildren<eng::Text>(true); };
    const double now = double(V::currentTimeSecs());
    // The three rows wait for different reasons, and each has its own flag or time. All of them
    // are set, so that no row is due by accident.
    V::dRewardedVideoLastShowIntervelSecShop = now - 5;  // a video watched in the shop
    ShopScreenManager::bRewardedVideoTimeUpShop = false;
    V::bMoreGameEnableInPurchaseWindow = false;  // the more-games page just visited
    V::dMoregamesLastShownIntervalTimeSec = now;
    V::canwhatsappShare = false;  // shared just now
    V::whatsappShareTime = long(now);
    ShopScreenManager::setScrollValInTab(30, 0, 0.6f, FREETAB);
    openShop();
    frames(1);
    // These are the three rows that the settings above make wait.
    for (int row : {0, 2, 4}) {
        EXPECT_FALSE(button(row)->enabled) << "row " << row;
        EXPECT_EQ(label(row)->color, eng::Color(1, 1, 1, 1)) << "row " << row;
    }
    EXPECT_FLOAT_EQ(button(0)->color.a, 0.3f);

    V::dRewardedVideoLastShowIntervelSecShop = now - 3600 * 12;
    V::bMoreGameEnableInPurchaseWindow = true;
    V::whatsappShareTime = long(now) - 3600 * 12;
    // The shop stays open in between, so the rows have to notice by themselves, within one frame,
    // that they are due.
    frames(1);
    for (int row : {0, 2, 4}) {
        EXPECT_TRUE(button(row)->enabled) << "row " << row;
        EXPECT_EQ(label(row)->color, eng::Color(0, 0, 0, 1)) << "row " << row;
    }
    EXPECT_FLOAT_EQ(button(0)->color.a, 1.0f);
}

TEST_F(Screens, LeavingTheWheelMidSpinPaysThePrizeOnce) {
    hero().add_LuckyWheel_SpinCount(1);
    V::setScreenMode(Screen_HomeScreen);
    openWheel();
    int spinsBefore = spins();
    paidSwipe();
    ASSERT_EQ(wheel->spin.nWheelRotationState, correct);
    // The spin is paid for when the swipe sets the wheel going, not when the prize is known.
    EXPECT_EQ(spins(), spinsBefore - 1);
    int before = prizeTotal();
    wheel->HS_HomeBtn(false);
    // Read after the call, because the prize belongs to the angle at which leaving has settled the
    // wheel.
    int segment = KRX_WheelSpin::segmentAt(wheel->spin.fWheel_RotationalAngle);
    EXPECT_EQ(prizeTotal() - before, KRX_WheelSpin::prizes()[segment].value);
    // Another second of frames would show a prize that is paid again later.
    frames(60);
    EXPECT_EQ(prizeTotal() - before, KRX_WheelSpin::prizes()[segment].value);
    EXPECT_TRUE(V::HomeScreenCanvas->activeSelf());
}

TEST_F(Screens, APaidSpinAtRestFliesAndPaysThePrizeThePointerShows) {
    hero().add_LuckyWheel_SpinCount(1);
    openWheel();
    paidSwipe();
    ASSERT_EQ(wheel->spin.nWheelRotationState, correct);
    int before = prizeTotal();
    // The limit, 50 s at 60 frames a second, keeps a wheel that does not stop from hanging the
    // test. The ASSERT after the loop tells the two endings apart.
    for (int i = 0; i < 3000 && wheel->spin.nWheelRotationState != none; ++i) frames(1);
    ASSERT_EQ(wheel->spin.nWheelRotationState, none);
    int segment = KRX_WheelSpin::segmentAt(wheel->spin.fWheel_RotationalAngle);
    // Text, balance and angle must name the same segment, or the player would be paid something
    // other than what the pointer shows.
    EXPECT_EQ(wheel->spin.LuckyOfffer, KRX_WheelSpin::label(segment));
    EXPECT_EQ(prizeTotal() - before, KRX_WheelSpin::prizes()[segment].value);
    frames(1);
    EXPECT_TRUE(KRX_CollectionAnim::GO_ParentObj);
}

TEST_F(Screens, TheWheelOpenedFromTheSaveMeShopLeadsBackToThatShop) {
    // The order builds the history: the revive screen comes first, so it is the previous mode of
    // the key shop.
    V::setScreenMode(Screen_SurviveScreen);
    V::setScreenMode(Screen_NotEnoughKeys);
    V::ShopScreenCanvas->setActive(true);
    openWheel();
    V::ShopScreenCanvas->setActive(false);
    wheel->HS_HomeBtn(false);
    EXPECT_EQ(V::nScreenMode, Screen_NotEnoughKeys);
    // The previous mode has to survive the visit to the wheel as well, because it records that
    // this shop was opened from the revive screen.
    EXPECT_EQ(V::nPrevScreenMode, Screen_SurviveScreen);
    EXPECT_TRUE(V::ShopScreenCanvas->activeSelf());
    EXPECT_FALSE(wheel->object().activeInHierarchy());
    EXPECT_FALSE(V::bLuckyWheel);
}

TEST_F(Screens, ComingBackFromTheKeyShopOffersTheReviveAgainAndItsBackKeyClosesOnlyTheShop) {
    eng::Object* saveMe = make("SaveMeAlertCanvas", nullptr);
    eng::Object* panel = make("SaveMeBG", make("ParentObj", saveMe));
    saveMe->add<SaveMeScript>();
    V::SaveMeAlertCanvas = eng::Ref<eng::Object>(saveMe);
    V::setScreenMode(Screen_SurviveScreen);
    saveMe->get<SaveMeScript>()->HS_NotEnoughKeys();
    // The panel is hidden rather than the whole canvas, which the last part of the test finds
    // still active.
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(V::ShopScreenCanvas->activeSelf());
    frames(120);  // longer than the offer
    releaseBack();
    EXPECT_FALSE(V::ShopScreenCanvas->activeSelf());
    EXPECT_EQ(V::nScreenMode, Screen_SurviveScreen);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(saveMe->activeSelf());  // the same back key did not decline the revive
    EXPECT_FALSE(KRX_Hero::bLevelFailed);
    // The offer's time starts afresh. Two seconds have passed in the shop, so without a new start
    // the offer would have run out on return.
    EXPECT_LT(eng::Time::time() - KRX_Constants::useKeyLifeStartTime, 0.1f);
}

TEST_F(Screens, TheOutOfLivesPopupLeavesTheBackKeyToTheNoInternetAlertOverIt) {
    eng::Object* popup = make("NoMoreLivesCanvas", nullptr);
    // The sorting orders decide who gets the key: the alert at 50 lies over the popup at 40.
    popup->add<eng::Canvas>()->sortingOrder = 40;
    popup->add<NoMoreLives>();
    auto back = [&] {
        releaseBack();
        frames(89);  // past the popup's closing
    };
    frames(1);
    V::NoInternetConnectionAlert = eng::Ref<eng::Object>(make("NoInternetConnectionAlert", nullptr));
    V::NoInternetConnectionAlert->add<eng::Canvas>()->sortingOrder = 50;
    frames(1);
    back();
    EXPECT_TRUE(popup->activeSelf());
    // With the alert gone, the same key must now reach the popup. This also proves that the popup
    // does react to it.
    V::NoInternetConnectionAlert->setActive(false);
    back();
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(Screens, FreeLivesFromAResultScreenLeaveNoResultUnderTheShop) {
    eng::Object* result = make("ChaseEndCanvas", nullptr);
    V::ChaseEndCanvas = eng::Ref<eng::Object>(result);
    eng::Object* popup = make("NoMoreLivesCanvas", nullptr);
    NoMoreLives* lives = popup->add<NoMoreLives>();
    // The popup lies over a result screen here, so its way to the shop has to hide that result
    // too.
    V::setScreenMode(Screen_GameOverScreen);
    lives->HS_GetFree();
    EXPECT_FALSE(result->activeSelf());
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(V::ShopScreenCanvas->activeSelf());
    EXPECT_EQ(V::nScreenMode, Screen_PurchaseScreen);
    EXPECT_EQ(ShopScreenManager::currentTab, FREETAB);
}

// The free rows' buttons show how long to wait ("00 : 59 : 51"); the countdown broke after its second
// colon, its seconds alone on a second line. Only the like row's question may take two lines.
TEST(ShippedShop, TheFreeRowsCountdownStaysOnOneLineInItsButtonOnSmallAndLargeScreens) {
    namespace fs = std::filesystem;
    eng::throwOnFail();
    std::string profile = (fs::temp_directory_path() / "rookrun-shop-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the string's own writable
    // buffer.
    ASSERT_NE(mkdtemp(profile.data()), nullptr);
    eng::AppConfig c;
    c.assetDir = ROOKRUN_TEST_ASSETS;
    c.profileDir = profile;
    c.window = c.draw = c.sound = false;
    c.simulatedClock = true;
    ASSERT_TRUE(eng::App::init(c));
    eng::Object& shop = eng::Resources::requireTemplate("CanvasPrefabs/ShopScreenCanvas");
    for (int row : {0, 2, 4, 5, 6}) {
        eng::Transform* t = shop.transform().find("FreeTab_Content/Scroll View/Viewport/Content/" +
                                                  std::to_string(row) + "/PriceButton/Text");
        ASSERT_NE(t, nullptr) << row;
        const eng::Text& label = *t->object().get<eng::Text>();
        auto& face = eng::ui::faceOf(*label.font);
        // Box and font limits grow by the same factor, but glyph sizes are whole pixels, so a text
        // that fits at one scale need not fit at the other.
        for (float scale : {1.0f, 2.0f}) {  // 320 x 480 and 640 x 960
            eng::ui::TextSettings s;
            s.wrap = label.wrap;
            s.box = t->object().get<eng::RectTransform>()->sizeDelta * scale;
            for (const char* wait : {"00 : 59 : 51", "167 : 59 : 59", "59 : 59"}) {
                // The size is chosen with the wrap and box already set and goes into the same
                // settings, so the line count below is for the size picked for this box.
                s.pixelSize = eng::ui::bestFitSize(face, wait, s, int(std::lround(float(label.minSize) * scale)),
                                                   int(std::lround(float(label.maxSize) * scale)));
                EXPECT_EQ(eng::ui::layoutText(face, wait, s).lines, 1) << "row " << row << ", " << wait;
            }
        }
    }
    // There is no fixture to do this. The engine is shut down first, so that it is done with the
    // profile directory before that is deleted.
    eng::App::shutdown();
    std::error_code ignored;
    fs::remove_all(profile, ignored);
}

}  // namespace
