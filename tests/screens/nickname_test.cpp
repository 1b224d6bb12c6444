/*
 * Tests how the nickname popup cleans, stores and confirms a name. The popup lies over the
 * settings canvas, and whether that canvas is shown decides what confirming does: over settings
 * the popup just closes, otherwise the player goes on to the map. type() fills the field and runs
 * a frame, in which the popup removes spaces, so the confirm handler is called on the cleaned
 * text. Results are read back from the stored preferences as well as from the game's static name.
 */
#include "core/preference.h"
#include "screens/nickname_screen.h"
#include "screens_fixture.h"
#include "ui/screen_modes.h"

namespace {

class NickName : public screentest::ScreensTest {
protected:
    eng::Object* settingsCanvas = nullptr;
    eng::Object* canvas = nullptr;
    NickNameScreenManager* popup = nullptr;
    eng::InputField* field = nullptr;
    void SetUp() override {
        startGame();
        settingsCanvas = buildCanvas("SettingsCanvas", {}, 60);
        // Left shown, so the tests start with the popup over settings; the one about the map hides
        // it.
        KRX_GameView::SettingsCanvas = settingsCanvas;
        open();
    }
    // Builds a new popup with an empty field and points the members and the game at it, so a test
    // can go on after the last one closed.
    void open() {
        canvas = buildCanvas("EditNickNameCanvas", screentest::kNickNameParts, 70);
        field = part(canvas, "MasterObj/InputField")->add<eng::InputField>();
        part(canvas, "MasterObj/Button")->add<eng::Button>();
        popup = canvas->add<NickNameScreenManager>();
        KRX_GameView::EditNickNameCanvas = canvas;
        // Gives the new popup a frame to start before a test types or presses.
        frames(1);
    }
    void type(const std::string& name) {
        field->text = name;
        frames(1);
    }
};

TEST_F(NickName, ThreeEmptyPressesOverSettingsCloseThePopupAsGuest) {
    popup->HS_nickNameOk();
    popup->HS_nickNameOk();
    EXPECT_TRUE(canvas->activeSelf());
    popup->HS_nickNameOk();
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_EQ(KRX_GameView::strNickName, "Guest");
    EXPECT_EQ(eng::Prefs::getString(KRX_GameView::kGetNickName), "Guest");
    // The Guest path does not mark a nickname as given.
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(KRX_GameView::kNickNameAvailable, 0), 0);
}

TEST_F(NickName, SpacesAreTakenOutAsTheNameIsTyped) {
    type("Road Runner ");
    EXPECT_EQ(field->text, "RoadRunner");
    // Three spaces are cleaned to an empty field, so the press below is the first of the three
    // empty ones and leaves the popup open.
    type("   ");
    popup->HS_nickNameOk();
    EXPECT_TRUE(canvas->activeSelf());  // only spaces count as an empty press
}

// Whatever else is typed is kept as it stands and comes back intact after a restart.
TEST_F(NickName, AnyOtherNameIsStoredAsTypedAndSurvivesARestart) {
    // Markup, quotes, multi-byte letters and statement punctuation would show any filtering or
    // escaping. None of the names has a space, since spaces are removed.
    const std::string names[] = {"<b>Max</b>", "O'Neil\"s", "a@b.c", "Jürgen", "ロブ", "x');DROP_TABLE_t;--"};
    for (const std::string& name : names) {
        open();
        type(name);
        popup->HS_nickNameOk();
        EXPECT_FALSE(canvas->activeSelf()) << name;
        EXPECT_EQ(KRX_GameView::strNickName, name);
        EXPECT_EQ(eng::Prefs::getString(KRX_GameView::kGetNickName), name);
    }
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(KRX_GameView::kNickNameAvailable, 0), 1);
    restart();
    // Each name replaced the one before, so the last one is what the restart must bring back.
    EXPECT_EQ(eng::Prefs::getString(KRX_GameView::kGetNickName), names[5]);
}

TEST_F(NickName, ControlCharactersAndBrokenTextAreDropped) {
    EXPECT_EQ(NickNameScreenManager::cleaned("Max\n\tPower", nullptr), "MaxPower");
    // \xC3 opens a two-byte UTF-8 character, but "c" cannot continue it: only the broken byte goes
    // and the "c" stays.
    EXPECT_EQ(NickNameScreenManager::cleaned(std::string("Ab\xC3") + "c", nullptr), "Abc");
    // A complete three-byte character is kept. The literal is split because "\xAC5" would be read
    // as one longer hex escape.
    EXPECT_EQ(NickNameScreenManager::cleaned("\xE2\x82\xAC"
                                             "5",
                                             nullptr),
              "\xE2\x82\xAC"
              "5");
}

TEST_F(NickName, ConfirmedWithSettingsClosedItTakesThePlayerToTheMap) {
    settingsCanvas->setActive(false);
    type("Runner");
    popup->HS_nickNameOk();
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_EQ(hero().nGameMode, 1);
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_MapScreen);
}

TEST_F(NickName, TheBackKeyOverSettingsStoresGuestForAnEmptyFieldAndOtherwiseJustCloses) {
    type("Kept");
    releaseBack();
    EXPECT_FALSE(canvas->activeSelf());
    // This must come before the Guest half below, which stores the same key. It shows that the
    // back key discards a typed name.
    EXPECT_FALSE(eng::Prefs::hasKey(KRX_GameView::kGetNickName));
    open();
    releaseBack();
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_EQ(eng::Prefs::getString(KRX_GameView::kGetNickName), "Guest");
}

}  // namespace
