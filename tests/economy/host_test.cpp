/*
 * Checks the desktop host, which plays the part of the platform's video pages and answers the
 * game's requests. A video asked for through the bridge puts the game in the background, and its
 * reply goes to a canvas found by name; stepping frames is what moves this on. The host is
 * installed for the whole process, so the fixture removes it after a test.
 */
#include "economy/host_bridge.h"
#include "economy/host_entries.h"
#include "economy_fixture.h"
#include "host/desktop_host.h"

namespace {

// Counts the host's replies on the object named as the shop canvas.
class ReplyCounter : public eng::Behaviour {
    ENG_BEHAVIOUR(ReplyCounter)
public:
    // Replies are delivered by object name and method name, so the string has to match the one the
    // host sends.
    static void describe(eng::Describer<ReplyCounter>& d) { d.method("StoreGetCoinsCallBack", &ReplyCounter::coins); }
    void coins() { ++replies; }
    int replies = 0;
};
ENG_REGISTER(ReplyCounter)

class DesktopHost : public coretest::CoreTest {
protected:
    void SetUp() override {
        start();
        KRX_DesktopHost::installed();
        eng::Object* shop = eng::Object::create("ShopScreenCanvas");
        counter = shop->add<ReplyCounter>();
    }
    void TearDown() override {
        // Removed before the base class tears the engine down, so that no later test starts with
        // this host in place.
        eng::HostActivity::install(nullptr);
        CoreTest::TearDown();
    }
    ReplyCounter* counter = nullptr;
};

TEST_F(DesktopHost, AVideoPausesTheGameForThreeSecondsAndThenRewardsOnce) {
    KRX_HostBridge::ShowAD("ShowVideo_StoreCoin");
    EXPECT_FALSE(eng::App::inBackground());  // nothing happens inside the call
    frames(1);
    EXPECT_TRUE(eng::App::inBackground());
    EXPECT_TRUE(eng::HostActivity::current()->showsPage());
    // At 60 frames a second this makes 171 frames or 2.85 s, still inside the video; the next 20
    // frames reach 3.18 s.
    frames(170);
    EXPECT_EQ(counter->replies, 0);
    frames(20);
    EXPECT_FALSE(eng::App::inBackground());
    // Two more seconds leave room for the reply and would also reveal a second one.
    frames(120);
    EXPECT_EQ(counter->replies, 1);
}

TEST_F(DesktopHost, TheBackKeyClosesTheVideoEarlyWithoutAReplyAndTheGameNeverSeesIt) {
    KRX_HostBridge::ShowAD("ShowVideo_StoreCoin");
    frames(10);
    eng::Input::pushKey(eng::Key::Back, true);
    frames(1);
    eng::Input::pushKey(eng::Key::Back, false);
    eng::App::stepFrame(1.0 / 60);
    // A released key is reported for one frame, so the check follows that single step directly.
    EXPECT_FALSE(eng::Input::keyUp(eng::Key::Back));
    EXPECT_FALSE(eng::App::inBackground());
    // Longer than a full video, so a reply that was merely late would be counted.
    frames(300);
    EXPECT_EQ(counter->replies, 0);
}

TEST_F(DesktopHost, EveryRequestedVideoHasAReplyOnItsOwnCanvas) {
    for (const char* m : {"ShowVideo_StoreCoin", "ShowVideo_StoreKey", "ShowVideo_StoreLife", "ShowVideo_StoreSpin",
                          "ShowVideo_Combo1", "ShowVideo_Combo2", "ShowVideo_Combo3", "ShowVideo_SaveMe",
                          "ShowVideo_CHSDoubleCoins", "ShowVideo_HSDoubleCoins"})
        EXPECT_TRUE(KRX_DesktopHost::videoReply(m).has_value()) << m;
    EXPECT_EQ(KRX_DesktopHost::videoReply("ShowVideo_HSDoubleCoins")->method, "HSDoubleCoinCallBack");
    EXPECT_FALSE(KRX_DesktopHost::videoReply("ShowShop").has_value());
}

TEST_F(DesktopHost, AHostControlledEntryIsHiddenByTheHostsAnswer) {
    eng::Object* canvas = eng::Object::create("SettingsCanvas");
    eng::Object* entry = eng::Object::create("PolicyBtn");
    entry->transform().setParent(&canvas->transform());
    entry->add<eng::Button>();
    entry->add<PolicyManager>();
    EXPECT_TRUE(entry->activeSelf());
    // The answer does not come inside the add call: the entry is still active before these frames
    // and hidden after them.
    frames(2);
    EXPECT_FALSE(entry->activeSelf());
    // Hidden for good: showing the canvas again asks nothing more.
    canvas->setActive(false);
    canvas->setActive(true);
    frames(2);
    EXPECT_FALSE(entry->activeSelf());
}

}  // namespace
