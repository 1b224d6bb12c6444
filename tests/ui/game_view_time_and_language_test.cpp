// The game view's own services: the wall-clock time base of stored timers, and its language reload.

#include <cstdint>

#include "core/constants.h"
#include "core/preference.h"
#include "shell_fixture.h"

namespace {

using V = KRX_GameView;

constexpr double kClockOrigin = 1497916800;  // 2017-06-20 00:00 UTC

TEST_F(ShellTest, AClockSetBeforeTheTimeBaseGivesNegativeSecondsCutTowardZero) {
    config.startUtc = kClockOrigin - 90;  // the boot's frames then move it a fraction of a second on
    boot();
    EXPECT_EQ(V::currentTimeSecs(), int64_t{-89});
    EXPECT_GT(V::currentTimeMins(), -1.5f);
    EXPECT_LT(V::currentTimeMins(), -1.48f);  // minutes are not cut to whole ones
}

TEST_F(ShellTest, TheLanguageReloadLoadsTheChosenLanguageAFrameLaterAndReportsAfterItsPause) {
    boot();
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_Language_Idx, std::string("4"));
    bool loaded = false;
    view->startRoutine(V::LoadLangugaeDatas([&] { loaded = true; }));
    frames(2);
    EXPECT_EQ(V::selectedLanguage, 4);
    EXPECT_EQ(KRX_Constants::Settings, "Einstellungen");
    seconds(1.2);
    EXPECT_FALSE(loaded);
    seconds(0.5);
    EXPECT_TRUE(loaded);
}

}  // namespace
