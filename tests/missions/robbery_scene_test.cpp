// The robbery scene that opens a chase, played frame by frame on the shipped game scene: the girl stands
// where the hero's run onto the street and the camera's glide after him both pass her by.

#include <algorithm>

#include "missions_fixture.h"
#include "streets/game_intro.h"
#include "ui/game_view.h"

namespace {

class RobberyScene : public missionstest::GameScene {};

float across(eng::Vec3 a, eng::Vec3 b) {
    return glm::length(eng::Vec2(a.x - b.x, a.z - b.z));
}

TEST_F(RobberyScene, TheHeroAndTheCameraPassTheRobbedGirlByWithRoomToSpare) {
    // Two figures touch within twice a figure's half width, arms out (world units, along the ground).
    constexpr float kFiguresTouch = 0.25f;
    constexpr float kCameraClear = 0.3f;
    for (int i = 0; i < 60 * 20 && !GameIntro::bIntroOver; ++i) frames(1);
    ASSERT_TRUE(GameIntro::bIntroOver);
    KRX_GameView::Chase_ButtonEvents();
    ASSERT_TRUE(h->Heroine);
    eng::Camera* camera = eng::Camera::main();
    ASSERT_TRUE(camera);

    float heroGap = 1e9f, cameraGap = 1e9f;
    for (int i = 0; i < 60 * 20 && !KRX_Hero::bRobbingSceneFinished; ++i) {
        frames(1);
        ASSERT_TRUE(h->Heroine);
        const eng::Vec3 girl = h->Heroine->transform().position();
        heroGap = std::min(heroGap, across(h->player->transform().position(), girl));
        cameraGap = std::min(cameraGap, across(camera->transform().position(), girl));
    }
    ASSERT_TRUE(KRX_Hero::bRobbingSceneFinished);
    EXPECT_GE(heroGap, kFiguresTouch);
    EXPECT_GE(cameraGap, kCameraClear);
}

}  // namespace
