#include "screens/back_key.h"
#include "screens_fixture.h"

namespace {

class BackKeyTest : public screentest::ScreensTest {};

// One release, two screens polling it: only the one drawn on top acts, and only once.
TEST_F(BackKeyTest, OnlyTheTopmostShownCanvasTakesARelease) {
    startGame();
    eng::Object* below = buildCanvas("SettingsCanvas", {}, 60);
    eng::Object* above = buildCanvas("EditNickNameCanvas", {}, 70);
    eng::Object* toast = buildCanvas("ToastCanvas", {}, 90);
    (void)toast;
    eng::Input::pushKey(eng::Key::Back, true);
    frames(1);
    eng::Input::pushKey(eng::Key::Back, false);
    frames(1);
    EXPECT_FALSE(screens::BackKey::takenBy(*below));
    EXPECT_TRUE(screens::BackKey::takenBy(*above));
    EXPECT_FALSE(screens::BackKey::takenBy(*above));
    above->setActive(false);
    EXPECT_FALSE(screens::BackKey::takenBy(*below));  // the same release is spent
}

}  // namespace
