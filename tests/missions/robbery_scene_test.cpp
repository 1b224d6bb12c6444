// The robbery scene that opens a chase, played frame by frame on the shipped game scene: the girl stands
// where the hero's run onto the street and the camera's glide after him both pass her by, and the robber's
// walk to her keeps out of the waiting camera without changing how long the scene takes, and he goes from
// the grab into his run without a jump, nor does the bag on its way from her hand to his, which he reaches for;
// his feet keep up with his walk; and on every phone shape the three stand whole on the screen.

#include <algorithm>

#include "engine/platform/input_feed.h"
#include "figures_on_screen.h"
#include "missions_fixture.h"
#include "robbers/ai_player.h"
#include "run/run_animators.h"
#include "streets/game_intro.h"
#include "streets/human_animation_types.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {

// Two figures touch within twice a figure's half width, arms out (world units, along the ground).
constexpr float kFiguresTouch = 0.25f;

float across(eng::Vec3 a, eng::Vec3 b) {
    return glm::length(eng::Vec2(a.x - b.x, a.z - b.z));
}

constexpr float kFrameTime = 1.0f / 60;

// The closest each pair came, along the ground, over the whole scene, its length in frames, and the
// longest move in one frame of the robber and of the bag, counted in the robber's run steps (his mover's
// speed over a frame).
struct SceneGaps {
    float heroToGirl = 1e9f, cameraToGirl = 1e9f;
    float robberToCamera = 1e9f, robberToGirl = 1e9f, robberToHero = 1e9f;
    float robberLongestMove = 0, bagLongestMove = 0;
    float handToBagAtTheSnatch = -1;  // from the robber's carrying hand to the bag in her hand
    // Over his walk to her: the mean speed of the slower of his two feet, the one he stands on, and of him.
    float standingFootSpeed = 0, walkSpeed = 0;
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
        eng::Object* lastRobber = nullptr;
        eng::Vec3 lastRobberAt{0}, lastBagAt{0};
        eng::Vec3 lastFeet[2]{};
        int walkFrames = 0;
        while (gaps.frames < 60 * 20 && !KRX_Hero::bRobbingSceneFinished) {
            const bool inHerHand = !KRX_Hero::bBagInHeroinHand;
            frames(1, kFrameTime);
            ++gaps.frames;
            if (inHerHand && KRX_Hero::bBagInHeroinHand && KRX_AIPlayer::AI_Wrist && h->Endless_Bag)
                gaps.handToBagAtTheSnatch = glm::distance(KRX_AIPlayer::AI_Wrist->transform().position(),
                                                          h->Endless_Bag->transform().position());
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
                const eng::Vec3 bag = h->Endless_Bag ? h->Endless_Bag->transform().position() : at;
                if (robber == lastRobber && KRX_AIPlayer::AI_PlayerObj) {
                    const float runStep = KRX_AIPlayer::AI_PlayerObj->speed * kFrameTime;
                    gaps.robberLongestMove = std::max(gaps.robberLongestMove, across(at, lastRobberAt) / runStep);
                    gaps.bagLongestMove = std::max(gaps.bagLongestMove, glm::distance(bag, lastBagAt) / runStep);
                }
                eng::Transform* feet[2] = {robber->transform().find("Body/hip/thigh.L/shin.L/foot.L"),
                                           robber->transform().find("Body/hip/thigh.R/shin.R/foot.R")};
                if (feet[0] && feet[1]) {
                    if (robber == lastRobber && run_anim::robberState() == Human_Anim_Walking) {
                        gaps.standingFootSpeed += std::min(across(feet[0]->position(), lastFeet[0]),
                                                           across(feet[1]->position(), lastFeet[1])) /
                                                  kFrameTime;
                        gaps.walkSpeed += across(at, lastRobberAt) / kFrameTime;
                        ++walkFrames;
                    }
                    lastFeet[0] = feet[0]->position();
                    lastFeet[1] = feet[1]->position();
                }
                lastRobber = robber;
                lastRobberAt = at;
                lastBagAt = bag;
            }
        }
        EXPECT_TRUE(KRX_Hero::bRobbingSceneFinished);
        if (walkFrames > 0) {
            gaps.standingFootSpeed /= walkFrames;
            gaps.walkSpeed /= walkFrames;
        }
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

TEST_F(RobberyScene, TheRobberAndTheBagGoFromTheSnatchIntoHisRunWithoutAJump) {
    // He leaves the grab standing and his run starts at its full pace, one run step a frame; the bag in
    // his swinging hand moves up to half as much again. More than two in one frame is a jump the eye sees.
    constexpr float kMostRunStepsInAFrame = 2;
    const SceneGaps gaps = playScene();
    EXPECT_LE(gaps.robberLongestMove, kMostRunStepsInAFrame);
    EXPECT_LE(gaps.bagLongestMove, kMostRunStepsInAFrame);
}

TEST_F(RobberyScene, TheRobbersFeetKeepUpWithHisWalkToTheGirl) {
    // With four poses a step the foot he stands on is never quite still; at a cycle too slow for his pace
    // it slid along at six tenths of his speed.
    constexpr float kMostSlide = 0.45f;  // of his own speed
    const SceneGaps gaps = playScene();
    ASSERT_GT(gaps.walkSpeed, 0.0f) << "no walk seen";
    EXPECT_LE(gaps.standingFootSpeed, kMostSlide * gaps.walkSpeed);
}

TEST_F(RobberyScene, TheRobberReachesForTheBagAsHeSnatchesIt) {
    // His hand had stayed half a body away from it, and the bag flew to him as if she threw it; then, with
    // the bag hanging at her far side, a quarter of a unit.
    constexpr float kReach = 0.15f;
    const SceneGaps gaps = playScene();
    EXPECT_GE(gaps.handToBagAtTheSnatch, 0.0f) << "no snatch seen";
    EXPECT_LE(gaps.handToBagAtTheSnatch, kReach);
}

class RobberyFraming : public missionstest::ChaseOnAShape {};

// Until the camera sets off after the hero, the girl and the hero stand whole on the screen, and so does the
// robber as he grabs the bag: the camera's own view had cut the hero in half at the right edge and the
// robber's feet at the bottom.
TEST_P(RobberyFraming, TheThreeStandWholeOnTheScreenUntilTheCameraFollowsTheHero) {
    ASSERT_NO_FATAL_FAILURE(pressChase());
    eng::App::stepFrame(kFrameTime, true);  // the 3D view takes the screen's shape from a drawn frame
    eng::Camera* camera = eng::Camera::main();
    ASSERT_TRUE(camera && h->Heroine && h->player);
    const float w = float(eng::Screen::width()), height = float(eng::Screen::height());
    const float margin = 2 * std::min(w / 320.0f, height / 480.0f);  // pixels: two design units
    const auto whole = [&](const missionstest::Box& b) {
        return b.valid() && b.x0 >= margin && b.x1 <= w - margin && b.y0 >= margin && b.y1 <= height - margin;
    };
    // The camera's look eases in over the scene's first half second.
    frames(30, kFrameTime);
    bool grabSeen = false;
    for (int i = 0; i < 60 * 20 && !KRX_Hero::bCamStartFollow; ++i) {
        const bool inHerHand = !KRX_Hero::bBagInHeroinHand;
        frames(1, kFrameTime);
        if (KRX_Hero::bCamStartFollow) break;
        SCOPED_TRACE(testing::Message() << "frame " << i);
        for (const eng::Object* who : {h->Heroine.get(), h->player.get()}) {
            const missionstest::Box b = missionstest::onScreen(*camera, who);
            ASSERT_TRUE(whole(b)) << (who == h->player.get() ? "the hero" : "the girl") << " at " << b << " on " << w
                                  << "x" << height;
        }
        if (inHerHand && KRX_Hero::bBagInHeroinHand && KRX_AIPlayer::AI_Player) {
            grabSeen = true;
            const missionstest::Box b = missionstest::onScreen(*camera, KRX_AIPlayer::AI_Player.get());
            EXPECT_TRUE(whole(b)) << "the robber at " << b << " on " << w << "x" << height;
        }
    }
    EXPECT_TRUE(grabSeen);
    EXPECT_TRUE(KRX_Hero::bCamStartFollow);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, RobberyFraming, testing::ValuesIn(missionstest::kPhoneShapes),
                         missionstest::shapeName);

}  // namespace
