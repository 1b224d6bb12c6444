// The run view on every phone shape: the running hero stands whole on the screen, shoes and all, through
// lane changes, jumps, slides and turns; the words that the run shows over the middle of the screen (the
// count-down, the catch, the run's end, the hints and the first bring-back mission's demonstration) stand
// clear of him; the tap hint's hand leaves what it asks the player to kick, and whom at, in view.

#include <string>
#include <utility>
#include <vector>

#include "content/obj_placing.h"
#include "core/constants.h"
#include "engine/platform/input_feed.h"
#include "figures_on_screen.h"
#include "missions_fixture.h"
#include "robbers/ai_player.h"
#include "streets/game_intro.h"
#include "streets/path_info.h"
#include "streets/touch_handler.h"
#include "ui/canvas_manager.h"
#include "ui/game_view.h"
#include "ui/mission_info_script.h"
#include "ui/tutorial_hand_tap_script.h"

namespace {

class RunViewFraming : public missionstest::ChaseOnAShape {
protected:
    // From boot to a chase whose hero runs with the camera settled behind him.
    void startRunning() {
        ASSERT_NO_FATAL_FAILURE(pressChase());
        for (int i = 0; i < 60 * 20 && !KRX_Hero::bRobbingSceneFinished; ++i) frames(1);
        ASSERT_TRUE(KRX_Hero::bRobbingSceneFinished);
        frames(30);                           // the camera settles behind the running hero
        eng::App::stepFrame(1.0 / 60, true);  // the 3D view takes the screen's shape from a drawn frame
        ASSERT_TRUE(eng::Camera::main() && h->player);
    }
    missionstest::Box heroOnScreen() const { return missionstest::onScreen(*eng::Camera::main(), h->player.get()); }
};

TEST_P(RunViewFraming, TheRunningHeroStandsWholeOnTheScreenBelowTheHudThroughEveryMoveAndATurn) {
    ASSERT_NO_FATAL_FAILURE(startRunning());
    // The run's HUD that hangs lowest from the top: the pause button, the score and the robber's distance.
    const eng::Object* hudCanvas = CanvasManager::getCanvas(ChaseGameCanvas);
    const eng::Object* pauseCanvas = CanvasManager::getCanvas(PauseButtonCanvas);
    ASSERT_TRUE(hudCanvas && pauseCanvas);
    std::vector<std::pair<std::string, missionstest::Box>> hud;
    for (const auto& [canvas, path] : {std::pair{hudCanvas, "ScoreNumber"}, std::pair{hudCanvas, "MapDock/Distance"},
                                       std::pair{pauseCanvas, "PauseBtn"}}) {
        const eng::Transform* t = canvas->transform().find(path);
        ASSERT_TRUE(t) << path;
        hud.emplace_back(path, missionstest::widget(*t->object().get<eng::RectTransform>()));
    }
    // A shield carries him through whatever stands in the way and takes the robber's way at the junction.
    auto shielded = [&] {
        h->bInvisibleMode = h->bReduceAlpha = true;
        KRX_Constants::fInvisbleMode_StartTime = float(eng::Time::time());
    };
    const int moves[] = {Swipe_Left, Swipe_Up, Swipe_Down, Swipe_Right, Swipe_Right, Swipe_Up, Swipe_Down, Swipe_Left};
    const float unit = std::min(eng::Screen::width() / 320.0f, eng::Screen::height() / 480.0f);
    const int firstStreet = h->PlayerObj->currentPathIndex;
    int onNext = 0;   // frames on the street after the first junction, its curve included
    int onCurve = 0;  // frames on the junction's curve
    int offCurve = 0;
    bool toOuterLane = false;
    for (int frame = 0; frame < 60 * 20 && onNext < 60; ++frame) {
        shielded();
        // The moves on the straights; the shield chooses the turn. He comes to the junction in an outer lane,
        // swipes on its curve towards that side (the swipe waits there for the next street) and changes lane
        // as soon as he is on the next street.
        const KRX_PathInfo& mover = *h->PlayerObj;
        const bool first = mover.currentPathIndex == firstStreet && !mover.bMovingFinishdInPath;
        const float left = mover.pathLength[mover.currentPathIndex] - mover.fDistFrmStrtPnt;
        const bool straight = first ? left > 6 : offCurve > 10;
        if (frame % 40 == 20 && straight) KRX_Hero::userInputQueue.push(moves[frame / 40 % std::size(moves)]);
        const bool shifting = h->bLeftLaneShift || h->bRightLaneShift;
        if (first && left < 6 && !toOuterLane && !shifting) {
            toOuterLane = true;
            if (h->offset_Laneoffset == 0) KRX_Hero::userInputQueue.push(Swipe_Left);
        }
        const int outerSide = h->offset_Laneoffset < 0 ? Swipe_Left : Swipe_Right;
        if (mover.bMovingFinishdInPath && ++onCurve == 8) KRX_Hero::userInputQueue.push(outerSide);
        if (!first && !mover.bMovingFinishdInPath && ++offCurve == 3)
            KRX_Hero::userInputQueue.push(outerSide == Swipe_Left ? Swipe_Right : Swipe_Left);
        frames(1);
        ASSERT_FALSE(KRX_Hero::bGameOver);
        if (h->PlayerObj->currentPathIndex != firstStreet) ++onNext;
        const missionstest::Box hero = heroOnScreen();
        ASSERT_TRUE(hero.valid());
        // Inside the screen with a few design units to spare below his shoes and at his sides.
        const float room = 4 * unit;
        ASSERT_TRUE(hero.y0 > room && hero.x0 > room && hero.x1 < eng::Screen::width() - room)
            << "the hero at " << hero << " on the " << eng::Screen::width() << " x " << eng::Screen::height()
            << " screen, frame " << frame << " of the run";
        for (const auto& [path, box] : hud)
            ASSERT_FALSE(box.overlaps(hero, 2 * unit))
                << path << " at " << box << " lies over the hero at " << hero << ", frame " << frame;
    }
    EXPECT_EQ(onNext, 60) << "the run went through a junction";
    EXPECT_GT(onCurve, 8) << "a swipe on the junction's curve";
    EXPECT_TRUE(toOuterLane);
}

TEST_P(RunViewFraming, TheWordsOverTheMiddleOfTheRunStandClearOfTheRunningHero) {
    ASSERT_NO_FATAL_FAILURE(startRunning());
    const missionstest::Box hero = heroOnScreen();
    ASSERT_TRUE(hero.valid());
    const float unit = std::min(eng::Screen::width() / 320.0f, eng::Screen::height() / 480.0f);

    struct Words {
        const eng::Object* canvas;
        const char* path;
    };
    const eng::Object* countDown = CanvasManager::getCanvas(CountDownCanvas);
    ASSERT_TRUE(countDown);
    const Words words[] = {{countDown, "3"},
                           {KRX_GameView::ChaseTapToContinue.get(), "Caught"},
                           {KRX_GameView::ChaseTapToContinue.get(), "TapToContinue"},
                           {KRX_GameView::DistanceExceedCanvas.get(), "ParentObj"},
                           {KRX_GameView::TutorialHandTapCanvas.get(), "Plate"},
                           {KRX_GameView::BBCanvas.get(), "BringBackDemo"},
                           {KRX_GameView::BBCanvas.get(), "GreyLay/TapToContinue"}};
    for (const Words& w : words) {
        ASSERT_TRUE(w.canvas) << w.path;
        const eng::Transform* t = w.canvas->transform().find(w.path);
        ASSERT_TRUE(t) << w.path;
        const missionstest::Box box = missionstest::widget(*t->object().get<eng::RectTransform>());
        EXPECT_FALSE(box.overlaps(hero, 2 * unit))
            << w.canvas->name << "/" << w.path << " at " << box << " lies over the hero at " << hero;
    }
}

// The tap hint of the kicking lesson: its hand pulses beside the way ahead, so the player still sees the ball
// he is asked to kick and the robber it flies at.
TEST_P(RunViewFraming, TheTapHandLeavesTheBallAndTheRobberInView) {
    eng::setGameAspect(GetParam().w, GetParam().h);
    for (int i = 0; i < 60 * 20 && !GameIntro::bIntroOver; ++i) frames(1);
    ASSERT_TRUE(GameIntro::bIntroOver);
    constexpr int kKickLesson = 2;
    KRX_GameView::mission_ButtonEvents(kKickLesson);
    frames(75);  // the briefing slides in
    auto* briefing = KRX_GameView::MissionInfoCanvas->get<MissionInfoScript>();
    ASSERT_TRUE(briefing);
    briefing->HS_TapToContinue();
    eng::Object* tap = TutorialHandTapScript::TapObj.get();
    ASSERT_TRUE(tap);
    for (int i = 0; i < 60 * 40 && !tap->activeInHierarchy(); ++i) frames(1);
    ASSERT_TRUE(tap->activeInHierarchy()) << "no tap hint in the kicking lesson";
    eng::App::stepFrame(1.0 / 60, true);
    eng::Camera* camera = eng::Camera::main();
    ASSERT_TRUE(camera && KRX_AIPlayer::AI_Player);

    // The ball in the hero's lane ahead: the nearest shown ball in front of him.
    const eng::Vec3 at = h->player->transform().position();
    const eng::Vec3 ahead = h->player->transform().forward();
    const eng::Object* ball = nullptr;
    float nearest = 1e9f;
    for (const auto& o : KRX_ObjPlacing::dynObjList) {
        if (!o || !o->activeInHierarchy() || o->name.rfind("50", 0) != 0) continue;  // balls are 500-503
        const eng::Vec3 to = o->transform().position() - at;
        const float along = glm::dot(to, ahead);
        if (along > 0 && along < nearest) nearest = along, ball = o.get();
    }
    ASSERT_TRUE(ball) << "no ball ahead of the hero at the tap hint";

    const missionstest::Box hand = missionstest::widget(*tap->get<eng::RectTransform>());
    const missionstest::Box ballBox = missionstest::onScreen(*camera, ball);
    const missionstest::Box robber = missionstest::onScreen(*camera, KRX_AIPlayer::AI_Player.get());
    ASSERT_TRUE(ballBox.valid() && robber.valid());
    EXPECT_FALSE(hand.overlaps(ballBox, 0)) << "the hand at " << hand << " hides the ball at " << ballBox;
    EXPECT_FALSE(hand.overlaps(robber, 0)) << "the hand at " << hand << " hides the robber at " << robber;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, RunViewFraming, testing::ValuesIn(missionstest::kPhoneShapes),
                         missionstest::shapeName);

}  // namespace
