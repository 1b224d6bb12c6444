/*
 * Boots a two-scene game at the loading scene and steps simulated frames, so the timings below
 * count frames and not wall time. The loading screen has to outlive the scene change: its bar goes
 * on filling while the game scene is already current, and later it and its camera leave with the
 * game scene still standing.
 */
#include "ui/loading_screen.h"
#include "../engine/engine_fixture.h"

namespace {

// A boot scene with the loading screen and its camera, and an empty game scene.
const std::map<std::string, std::string> kScenes = {
    {"Scenes/index.json", R"(["Scenes/boot", "Scenes/game"])"},
    {"Scenes/boot.scene.json", R"({"objects":[
        {"name":"Loading Camera","components":[{"type":"Camera"}]},
        {"name":"LoadingScreen","components":[{"type":"RectTransform"},{"type":"Canvas"},{"type":"LoadingScreen"}],
         "children":[{"name":"CharacterClr","components":[{"type":"RectTransform"},
                      {"type":"Image","imageType":"filled","fill":0}]}]}]})"},
    {"Scenes/game.scene.json", R"({"objects":[{"name":"City"}]})"},
};

class LoadingScreenTest : public enginetest::EngineTest {};

TEST_F(LoadingScreenTest, TheBarFillsAtAFixedRateAndTheGameSceneLoadsBehindIt) {
    start(kScenes);
    eng::Scenes::load(0);
    frames(60);  // one second: 50 physics steps
    eng::Object* screen = eng::Object::find("LoadingScreen");
    ASSERT_NE(screen, nullptr);
    // The scene file starts this image at fill 0, so whatever it shows now was gained in the
    // physics steps since the load.
    auto* fill = screen->transform().find("CharacterClr")->object().get<eng::Image>();
    EXPECT_NEAR(fill->fillAmount, 50 * LoadingScreen::kStepGain, 0.02f);
    EXPECT_EQ(eng::Scenes::currentIndex(), 1);
    EXPECT_NE(eng::Object::find("City"), nullptr);
}

TEST_F(LoadingScreenTest, ItRemovesItselfAndItsCameraAboutASecondAfterPassingNineTenths) {
    start(kScenes);
    eng::Scenes::load(0);
    frames(60 * 2);  // two seconds: the removal is asked for at about 2.0 s
    EXPECT_NE(eng::Object::find("LoadingScreen"), nullptr);
    // Ninety more frames reach 3.5 s, half a second beyond the expected removal at about 3.0 s.
    frames(60 * 3 / 2);
    EXPECT_EQ(eng::Object::find("LoadingScreen"), nullptr);
    EXPECT_EQ(eng::Object::find("Loading Camera"), nullptr);
    EXPECT_NE(eng::Object::find("City"), nullptr);
}

}  // namespace
