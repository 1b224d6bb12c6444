// The shipped world through the engine: every street-object template, material and texture the game
// names loads, the game scene holds the objects the game finds by name, and the run camera's view of any
// street stays within the frame budget.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/hero.h"
#include "engine/engine.h"
#include "engine/platform/input_feed.h"
#include "engine/render/render_system.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGameScene = 1;
// Both budgets are upper limits for a single drawn frame, not for a whole street, and a frame that
// lands exactly on one still passes.
constexpr int kTriangleBudget = 15000;
constexpr int kDrawBudget = 150;

// Each test gets its own engine, started on the real asset folder with a new, empty profile
// folder, so nothing saved by one test can reach the next.
class ShippedWorld : public ::testing::Test {
protected:
    fs::path profile;
    void SetUp() override {
        // This comes before init and the tests' own loads, because EXPECT_NO_THROW can report a
        // missing template only if a failed load throws.
        eng::throwOnFail();
        // mkdtemp writes the folder's real name over the six X characters, so the pattern has to
        // be a writable string and is copied to profile only after the call.
        std::string pattern = (fs::temp_directory_path() / "rookrun-world-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        profile = pattern;
        eng::AppConfig c;
        c.assetDir = ROOKRUN_TEST_ASSETS;
        c.profileDir = profile.string();
        c.window = false;
        c.draw = false;
        c.sound = false;
        c.simulatedClock = true;
        c.seed = 1;
        ASSERT_TRUE(eng::App::init(c));
    }
    void TearDown() override {
        eng::App::shutdown();
        // The engine goes down before its profile folder is deleted. With an error code passed in,
        // a folder that can't be removed doesn't throw out of the teardown.
        std::error_code ec;
        fs::remove_all(profile, ec);
    }
};

// Builds 88 paths: the 52 names listed here, 26 letters and 10 digits, each under "Objects/". Odd
// spellings such as "Dimond" are part of the path and must stay as they are, or the lookup asks
// for a different asset.
std::vector<std::string> streetObjectTemplates() {
    std::vector<std::string> names = {
        "3_laneBlock_O",
        "3_laneBlock_R",
        "1_LaneJump_R",
        "1_LaneJump_O",
        "3_laneSlide_R",
        "3_laneSlide_O",
        "3_laneSlide1_R",
        "3_laneSlide1_O",
        "1_LaneSlide_R",
        "1_LaneSlide_O",
        "2_LaneSlide",
        "1_LaneBlock_Barrel_B",
        "1_LaneBlock_Barrel_R",
        "1_LaneBlock_R",
        "1_LaneBlock_O",
        "Car_Cop",
        "Car_FoodVan",
        "Car_Taxi",
        "Car_IceVan",
        "Kick_FootBall-white",
        "Kick_basketBall",
        "Kick_Rugby-blue",
        "Kick_Rugby-brown",
        "Throw_Bottle",
        "Throw_BottleCrackAnim",
        "col_Dimond",
        "col_Carcanet",
        "col_Torc",
        "col_Necklaces",
        "col_Chain",
        "col_Cooler",
        "col_Ring",
        "col_Hat",
        "Bag",
        "suitcase",
        "EndWall",
        "BB_Destination",
        "Glow_Spin",
        "spl_MagnetYellow",
        "spl_MedPlus",
        "spl_MedKit",
        "coin",
        "coinModified",
        "spl_Bomb",
        "spl_Trap",
        "spl_Auto",
        "spl_SpdInc",
        "spl_SpdDec",
        "Dimond",
        "WhiteSmoke",
        "Map/map_level_btn",
        "Num/Star",
    };
    std::vector<std::string> paths;
    for (const auto& n : names) paths.push_back("Objects/" + n);
    // The std::string around the prefix matters: adding a char to a plain literal would move the
    // pointer instead of appending the letter.
    for (char c = 'A'; c <= 'Z'; ++c) paths.push_back(std::string("Objects/Letters/") + c);
    for (char d = '0'; d <= '9'; ++d) paths.push_back(std::string("Objects/Num/") + d);
    return paths;
}

// Uses EXPECT throughout, so one run reports every missing asset instead of stopping at the first.
// Templates report a miss by throwing, while materials and textures are checked for null.
TEST_F(ShippedWorld, EveryStreetObjectTheGameNamesLoads) {
    for (const auto& path : streetObjectTemplates()) {
        SCOPED_TRACE(path);
        EXPECT_NO_THROW(eng::Resources::requireTemplate(path));
    }
    for (const char* m : {"Objects/Materials/kick_FireTrail", "Objects/Map/base_mbtn", "Objects/Map/base_current_mbtn",
                          "Objects/Map/base_mbtn_Glow", "Objects/Map/locked_mbtn", "Objects/Map/locked_base_mbtn",
                          "Objects/Map/collection_mbtn", "Objects/Map/bringback_mbtn", "Objects/Map/lexhunt_mbtn",
                          "Objects/Map/chase_mbtn", "Objects/Map/ball_mbtn", "Objects/Map/challenge_bottle_mbtn",
                          "Objects/Map/challenge_jumpingslide_mbtn", "Objects/Map/default_mbtn", "Materials/Sky"})
        EXPECT_NE(eng::Resources::material(m), nullptr) << m;
    for (const char* t : {"Coin", "Coin_2x", "Coin_3x", "Coin2X_Multiplier", "Coin3X_Multiplier"})
        EXPECT_NE(eng::Resources::texture(std::string("Objects/Materials/Texture/") + t), nullptr) << t;
}

TEST_F(ShippedWorld, TheGameSceneHoldsWhatTheGameFindsInIt) {
    eng::Scenes::load(kGameScene);
    // Stops the test here if the count is off, because the loop below asks the registry for
    // indexes 0 to 29.
    ASSERT_EQ(eng::PathRegistry::count(), 30);
    for (int i = 0; i < 30; ++i) {
        const std::string name = eng::PathRegistry::at(i)->object().name;
        // The number after the first underscore must equal the registry index, so a name ending in
        // "_07" has to sit at index 7. showRunView relies on this when it turns a model's number
        // into a path.
        EXPECT_EQ(std::stoi(name.substr(name.find('_') + 1)), i) << name;
    }
    for (const char* path : {"Terrian/street_00", "Terrian/street_29", "Terrian/Joint_25_26_27",
                             "Terrian/Joint_10_11_12", "StaticObjects/Pit_303Cap", "StaticObjects/Brick29"})
        EXPECT_NE(eng::Object::find(path), nullptr) << path;
    EXPECT_EQ(eng::Object::find("Terrian/street_28"), nullptr) << "the intro route has no street model";
    ASSERT_NE(eng::Object::findWithTag("MainCamera"), nullptr);
    EXPECT_NE(eng::Object::findWithTag("Player"), nullptr);
    // Inactive objects are searched too, so the check holds even when the scene keeps the wheel
    // view switched off until it is needed. The camera is then looked up from the wheel view's own
    // transform, not in the whole scene.
    eng::Object* wheelView = eng::Object::findIncludingInactive("Luckywheel");
    ASSERT_NE(wheelView, nullptr);
    eng::Transform* wheelCamera = wheelView->transform().find("Luckywheel_Cam");
    ASSERT_NE(wheelCamera, nullptr);
    EXPECT_NE(wheelCamera->object().get<eng::Camera>(), nullptr);
    EXPECT_NE(eng::Object::findIncludingInactive("Wheel"), nullptr);
}

// The HUD, briefing and result screens take their faces from the hero controller, which only the scene fills:
// heroes by hero number (through the display order), robbers by number.
TEST_F(ShippedWorld, TheSceneGivesTheHeroControllerAFaceForEveryHeroAndRobber) {
    eng::Scenes::load(kGameScene);
    eng::Object* player = eng::Object::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    KRX_Hero* hero = player->get<KRX_Hero>();
    ASSERT_NE(hero, nullptr);
    // Position is the hero number and the value is the number in the face's name:
    // heroFaceSprites[2] must be "HeroMaterials/face/hero11". The values are 0 to 12, each used
    // once, so no two heroes share a face.
    const int displayOrder[13] = {0, 6, 11, 1, 5, 2, 7, 10, 12, 8, 9, 3, 4};
    ASSERT_EQ(hero->heroFaceSprites.size(), 13u);
    for (int i = 0; i < 13; ++i) {
        // A null sprite ends the test, since the next lines read its name and texture. A sprite
        // can exist without a texture, hence the separate check.
        ASSERT_NE(hero->heroFaceSprites[i], nullptr) << "hero " << i;
        EXPECT_EQ(hero->heroFaceSprites[i]->name, fmt::format("HeroMaterials/face/hero{}", displayOrder[i]));
        EXPECT_NE(hero->heroFaceSprites[i]->texture, nullptr) << "hero " << i;
    }
    ASSERT_EQ(hero->enemyFaceSprite.size(), 10u);
    // Robbers have no display order: the sprite at index i must carry the number i itself.
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(hero->enemyFaceSprite[i], nullptr) << "robber " << i;
        EXPECT_EQ(hero->enemyFaceSprite[i]->name, fmt::format("AIPlayer/Materials/Faces/AIPlayer{}", i));
    }
}

// The HUD's power timers, the pickup fly-ins, the briefings and the shop show the hero controller's
// pictures: an empty one draws as a blank square.
TEST_F(ShippedWorld, TheSceneGivesTheHeroControllerEveryPictureTheScreensShow) {
    eng::Scenes::load(kGameScene);
    eng::Object* player = eng::Object::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    KRX_Hero* hero = player->get<KRX_Hero>();
    ASSERT_NE(hero, nullptr);
    // The pointers are copied when this array is built, so the scene has to be loaded first. The
    // text beside each one tells a failure message which field was empty.
    const std::pair<const char*, eng::Sprite*> pictures[] = {
        {"Coin_Img", hero->Coin_Img},
        {"Life_Img", hero->Life_Img},
        {"Key_Img", hero->Key_Img},
        {"LuckyWheel_Img", hero->LuckyWheel_Img},
        {"Coin_2X_Img", hero->Coin_2X_Img},
        {"Coin_3X_Img", hero->Coin_3X_Img},
        {"Magnet_Img", hero->Magnet_Img},
        {"Shield_Img", hero->Shield_Img},
        {"SpeedInc_Img", hero->SpeedInc_Img},
        {"SpeedDec_Img", hero->SpeedDec_Img},
        {"MedkitPlus_Img", hero->MedkitPlus_Img},
        {"MedBox_Img", hero->MedBox_Img},
        {"LearnToChase_Img", hero->LearnToChase_Img},
        {"Ball_Img", hero->Ball_Img},
        {"Bottle_Img", hero->Bottle_Img},
        {"Jump_Img", hero->Jump_Img},
        {"Slide_Img", hero->Slide_Img},
    };
    for (const auto& [name, sprite] : pictures) {
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_NE(sprite->texture, nullptr) << name;
    }
}

// What the game shows on a street run forward: the street, its two junctions and the streets that leave its
// far end (the side streets appear just before it; counted all the way along to be safe).
void showRunView(eng::Object& terrain, int street) {
    // Gives the positions of a street's first and last waypoints. It uses the path registry, so it
    // works for any street number, with or without a model.
    auto ends = [](int i) {
        auto w = eng::PathRegistry::at(i)->waypoints();
        return std::pair{w.front()->position(), w.back()->position()};
    };
    const eng::Vec3 farEnd = ends(street).second;
    // Two digits match the model names and keep the search below exact: street 2 looks for "_02",
    // which can't be found inside "Joint_25_26_27".
    const std::string number = fmt::format("{:02}", street);
    for (eng::Object* model : terrain.children()) {
        const std::string& name = model->name;
        bool shown = name == "street_" + number;
        // A joint lists the streets it connects, so "Joint_25_26_27" is shown for street 25, 26 or
        // 27. This brings in the junctions at both ends of the street.
        if (name.rfind("Joint_", 0) == 0) shown = name.find("_" + number) != std::string::npos;
        if (name.rfind("street_", 0) == 0) {
            // Skips the seven characters of "street_", so "street_05" gives 5. Both ends are
            // compared with the far end because a neighbouring street may be laid out in either
            // direction; within 5 units counts as touching.
            const auto [first, last] = ends(std::stoi(name.substr(7)));
            shown = shown || glm::distance(first, farEnd) < 5 || glm::distance(last, farEnd) < 5;
        }
        // Set on every child, shown or not, so models left on for the previous street are switched
        // off again. A child that is neither a street nor a joint is hidden.
        model->setActive(shown);
    }
}

}  // namespace

// From the run camera, 1 behind and 0.765 above the hero, every few waypoints of every street.
TEST_F(ShippedWorld, TheRunCameraSeesEveryStreetWithinTheFrameBudget) {
    // The portrait shape affects how much of the world the camera takes in, so it is set before
    // any frame is measured.
    eng::setGameAspect(320, 480);
    eng::Scenes::load(kGameScene);
    eng::Object* terrain = eng::Object::find("Terrian");
    ASSERT_NE(terrain, nullptr);
    eng::Camera* camera = eng::Object::findWithTag("MainCamera")->get<eng::Camera>();
    for (int street = 0; street < 30; ++street) {
        // Street 28 has a path but no model, as the scene test above checks.
        if (street == 28) continue;
        showRunView(*terrain, street);
        auto waypoints = eng::PathRegistry::at(street)->waypoints();
        // Leaves out the first two and last two waypoints and takes every sixth between them: with
        // 20 waypoints it measures 2, 8 and 14. The bound also keeps k + 1 inside the list, and
        // adding on the left avoids an unsigned subtraction that would wrap on a short list.
        for (size_t k = 2; k + 2 < waypoints.size(); k += 6) {
            const eng::Vec3 hero = waypoints[k]->position();
            const eng::Vec3 dir = glm::normalize(waypoints[k + 1]->position() - hero);
            // For a hero at the origin facing +z, the camera stands at (0, 0.765, -1) and looks at
            // (0, 0.72, 0.3), slightly downwards and just past the hero.
            camera->transform().setPosition(hero - dir + eng::Vec3(0, 0.765f, 0));
            camera->transform().lookAt(hero + dir * 0.3f + eng::Vec3(0, 0.72f, 0));
            // New counters for each view, so the totals compared below belong to this frame alone.
            // The frame is drawn by a direct call because the fixture's settings leave drawing
            // off.
            eng::FrameStats stats;
            eng::render::drawFrame(stats);
            EXPECT_LE(stats.triangles, kTriangleBudget) << "street " << street << " at waypoint " << k;
            EXPECT_LE(stats.drawCalls, kDrawBudget) << "street " << street << " at waypoint " << k;
        }
    }
}

// The result screens are drawn by the result hero's camera one unit ahead of it, with the hero standing closer:
// as overlays with an open bottom they showed the run's world behind, with a second hero and the robber in it.
TEST_F(ShippedWorld, TheResultScreensHideTheRunAndLeaveTheResultHeroInFront) {
    for (const char* path : {"CanvasPrefabs/ChaseEndCanvas", "CanvasPrefabs/MissionEndCanvas"}) {
        SCOPED_TRACE(path);
        // Inspects the template itself, so no scene has to be loaded and no copy of the screen is
        // made.
        eng::Object& screen = eng::Resources::requireTemplate(path);
        ASSERT_NE(screen.get<eng::Canvas>(), nullptr);
        EXPECT_EQ(screen.get<eng::Canvas>()->mode, eng::CanvasMode::Camera);
        eng::Transform* backdrop = screen.transform().find("Backdrop");
        ASSERT_NE(backdrop, nullptr);
        auto* rect = backdrop->object().get<eng::RectTransform>();
        ASSERT_NE(rect, nullptr);
        // Anchors at (0, 0) and (1, 1) tie the backdrop to opposite corners of its parent, so it
        // stretches with the screen. The image checked next is what gives it something to draw.
        EXPECT_EQ(rect->anchorMin, eng::Vec2(0, 0));
        EXPECT_EQ(rect->anchorMax, eng::Vec2(1, 1));
        EXPECT_NE(backdrop->object().get<eng::Image>(), nullptr);
    }
}
