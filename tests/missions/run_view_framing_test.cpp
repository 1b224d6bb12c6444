// The words that the run shows over the middle of the screen (the count-down, the catch, the run's end, the
// hints and the first bring-back mission's demonstration) stand clear of the running hero on every phone
// shape, where the camera frames him lower on a taller screen.

#include <string>

#include "engine/platform/input_feed.h"
#include "figures_on_screen.h"
#include "missions_fixture.h"
#include "streets/game_intro.h"
#include "ui/canvas_manager.h"
#include "ui/game_view.h"

namespace {

class RunViewFraming : public missionstest::GameScene, public testing::WithParamInterface<missionstest::Shape> {};

TEST_P(RunViewFraming, TheWordsOverTheMiddleOfTheRunStandClearOfTheRunningHero) {
    eng::setGameAspect(GetParam().w, GetParam().h);
    for (int i = 0; i < 60 * 20 && !GameIntro::bIntroOver; ++i) frames(1);
    ASSERT_TRUE(GameIntro::bIntroOver);
    KRX_GameView::Chase_ButtonEvents();
    for (int i = 0; i < 60 * 20 && !KRX_Hero::bRobbingSceneFinished; ++i) frames(1);
    ASSERT_TRUE(KRX_Hero::bRobbingSceneFinished);
    frames(30);                           // the camera settles behind the running hero
    eng::App::stepFrame(1.0 / 60, true);  // the 3D view takes the screen's shape from a drawn frame
    eng::Camera* camera = eng::Camera::main();
    ASSERT_TRUE(camera && h->player);
    const missionstest::Box hero = missionstest::onScreen(*camera, h->player.get());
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

INSTANTIATE_TEST_SUITE_P(EveryShape, RunViewFraming, testing::ValuesIn(missionstest::kPhoneShapes),
                         missionstest::shapeName);

}  // namespace
