// The robbery scene that opens a chase, played frame by frame on the shipped game scene: the girl stands
// where the hero's run onto the street and the camera's glide after him both pass her by, and the robber's
// walk to her keeps out of the waiting camera without changing how long the scene takes.

#include <algorithm>

#include "missions_fixture.h"
#include "robbers/ai_player.h"
#include "streets/game_intro.h"
#include "ui/game_view.h"

namespace {

// Two figures touch within twice a figure's half width, arms out (world units, along the ground).
constexpr float kFiguresTouch = 0.25f;

float across(eng::Vec3 a, eng::Vec3 b) {
    return glm::length(eng::Vec2(a.x - b.x, a.z - b.z));
}

// The closest each pair came, along the ground, over the whole scene, and its length in frames.
struct SceneGaps {
    float heroToGirl = 1e9f, cameraToGirl = 1e9f;
    float robberToCamera = 1e9f, robberToGirl = 1e9f, robberToHero = 1e9f;
    int frames = 0;
};

class RobberyScene : public missionstest::GameScene {
protected:
    // Starts a chase from the home screen and plays its robbery scene at 60 frames a second.
    SceneGaps playScene() {
        SceneGaps gaps;
        for (int i = 0; i < 60 * 20 && !GameIntro::bIntroOver; ++i) frames(1);
        EXPECT_TRUE(GameIntro::bIntroOver);
        KRX_GameView::Chase_ButtonEvents();
        eng::Camera* camera = eng::Camera::main();
        if (!camera || !h->Heroine) {
            ADD_FAILURE() << "no camera or no girl in the scene";
            return gaps;
        }
        while (gaps.frames < 60 * 20 && !KRX_Hero::bRobbingSceneFinished) {
            frames(1);
            ++gaps.frames;
            const eng::Vec3 girl = h->Heroine->transform().position();
            const eng::Vec3 hero = h->player->transform().position();
            const eng::Vec3 eye = camera->transform().position();
            gaps.heroToGirl = std::min(gaps.heroToGirl, across(hero, girl));
            gaps.cameraToGirl = std::min(gaps.cameraToGirl, across(eye, girl));
            if (eng::Object* robber = KRX_AIPlayer::AI_Player.get()) {
                const eng::Vec3 at = robber->transform().position();
                gaps.robberToCamera = std::min(gaps.robberToCamera, across(at, eye));
                gaps.robberToGirl = std::min(gaps.robberToGirl, across(at, girl));
                gaps.robberToHero = std::min(gaps.robberToHero, across(at, hero));
            }
        }
        EXPECT_TRUE(KRX_Hero::bRobbingSceneFinished);
        return gaps;
    }
};

TEST_F(RobberyScene, TheHeroAndTheCameraPassTheRobbedGirlByWithRoomToSpare) {
    constexpr float kCameraClear = 0.3f;
    const SceneGaps gaps = playScene();
    EXPECT_GE(gaps.heroToGirl, kFiguresTouch);
    EXPECT_GE(gaps.cameraToGirl, kCameraClear);
}

TEST_F(RobberyScene, TheRobberWalksInClearOfTheCameraTheGirlAndTheHeroInTheSceneItsTimingsRestOn) {
    // Nearer than this his head fills a corner of the waiting camera's view.
    constexpr float kCameraClear = 0.4f;
    // The seeded play scripts' timings rest on the scene's length: 4.02 s from the chase button.
    constexpr int kSceneFrames = 241;
    const SceneGaps gaps = playScene();
    EXPECT_GE(gaps.robberToCamera, kCameraClear);
    EXPECT_GE(gaps.robberToGirl, kFiguresTouch);
    EXPECT_GE(gaps.robberToHero, kFiguresTouch);
    EXPECT_EQ(gaps.frames, kSceneFrames);
}

}  // namespace
