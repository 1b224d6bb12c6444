// The mission map on the shipped path and button models: unlock progress, the window of buttons around the
// camera and how they are dressed, the level numbers, taps on buttons, the map camera and the next level's
// button.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "../shipped_engine.h"
#include "core/hero.h"
#include "core/preference.h"
#include "engine/engine.h"
#include "missions/map_api.h"
#include "missions/map_level_cam_move.h"
#include "ui/game_view.h"
#include "ui/view_framing.h"

namespace {

namespace fs = std::filesystem;

constexpr float kButtonScale = 100;  // the button template's root scale

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::throwOnFail();
        profile = shipped::freshProfile("map");
        eng::AppConfig c = shipped::config(profile, width, height);
        c.seed = 1;
        ASSERT_TRUE(eng::App::init(c));
        eng::Object* cam = eng::Object::create("Main Camera");
        cam->tag = "MainCamera";
        cam->add<eng::Camera>();
        map = std::make_unique<MapAPI>();
        KRX_GameView::pMapObj = map.get();
    }
    void TearDown() override {
        KRX_GameView::pMapObj = nullptr;
        map.reset();
        eng::App::shutdown();
        std::error_code ignored;
        fs::remove_all(profile, ignored);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng::App::stepFrame(1.0 / 60);
    }
    static void setUnlocked(int level) { KRX_Preference::getInstance()->_Set<int>(MapAPI::kUNLOCKLEVELPOINT, level); }
    static void setCurrent(int point) {
        KRX_Preference::getInstance()->_Set<int>(MapAPI::kCurrentCameraPosIndex, point);
    }
    // The map entered with levels up to unlocked open and the camera saved at point current: the buttons
    // placed, then the map camera set on its start, its glide begun.
    MapLevelCamMove enterMap(int unlocked, int current) {
        setUnlocked(unlocked);
        setCurrent(current);
        map->nBtnUnlockedCnt = unlocked;
        map->placeLevelObjects1();
        MapLevelCamMove cam;
        cam.setCameraStartPos();
        return cam;
    }
    eng::Material* slot(int k, size_t s) { return map->button(k)->get<eng::Renderer>()->sharedMaterials.at(s); }
    // Where button k shows on screen, after the camera has been put in front of it.
    eng::Vec2 aimAt(int k) {
        eng::Object* b = map->button(k);
        eng::Vec3 centre = b->transform().position();
        eng::Camera* cam = eng::Camera::main();
        cam->transform().setPosition(centre + eng::Vec3(0, 0.3f, 0) - 2.0f * facing(k));
        cam->transform().lookAt(centre);
        frames(1);  // colliders follow their objects at the next physics step
        eng::Vec3 s = cam->worldToScreenPoint(centre);
        // The corner tests read the pointer itself: put the finger there.
        eng::Input::pushTouch(eng::TouchPhase::Began, {s.x, s.y});
        frames(1);
        eng::Input::pushTouch(eng::TouchPhase::Ended, {s.x, s.y});
        frames(1);
        return {s.x, s.y};
    }
    // The way of travel at button k.
    eng::Vec3 facing(int k) { return glm::normalize(map->listVectorPos[k + 2] - map->listVectorPos[k]); }

    // The same test again on a screen of another size.
    void reopen(int w, int h) {
        TearDown();
        width = w;
        height = h;
        SetUp();
    }
    // The map entered at level n, its glide played out and a second's rest after it.
    MapLevelCamMove glideTo(int n) {
        MapLevelCamMove cam = enterMap(n, n);
        for (int i = 0; i < 660 && (MapLevelCamMove::bMapScreenStartAnim || i < 60); ++i) {
            eng::App::stepFrame(1.0 / 60);
            cam.checkLateUpdate();
        }
        return cam;
    }
    // The corners of button k's face (its tap box) on the screen, in pixels; z is the depth.
    std::vector<eng::Vec3> faceOnScreen(int k) {
        eng::Object* b = map->button(k);
        const auto* face = b->get<eng::BoxCollider>();
        std::vector<eng::Vec3> corners;
        for (int i = 0; i < 8; ++i) {
            const eng::Vec3 half = face->size * 0.5f;
            const eng::Vec3 local =
                face->center + eng::Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
            corners.push_back(eng::Camera::main()->worldToScreenPoint(b->transform().transformPoint(local)));
        }
        return corners;
    }

    int width = 640, height = 960;
    fs::path profile;
    std::unique_ptr<MapAPI> map;
};

TEST_F(MapTest, ClearingALevelUnlocksTheNextOnlyWhenItIsTheHighest) {
    EXPECT_EQ(map->getUnlockedLevel(), 1);
    EXPECT_EQ(map->getCurrentClickedBtnPosIdx(), 0);
    map->insertLevelStarData(1, 0);
    EXPECT_EQ(map->getUnlockedLevel(), 2);
    EXPECT_EQ(map->getCurrentClickedBtnPosIdx(), 2);
    map->levUnlockPoints(5);  // above the unlocked level: it still unlocks the one after
    EXPECT_EQ(map->getUnlockedLevel(), 6);
    map->insertLevelStarData(1, 3);  // replaying an old level moves only the current point
    EXPECT_EQ(map->getUnlockedLevel(), 6);
    EXPECT_EQ(map->getCurrentClickedBtnPosIdx(), 2);
}

TEST_F(MapTest, ThePathIsAClosedLoopOfOnePassLength) {
    ASSERT_EQ(map->listVectorPos.size(), 201u);
    EXPECT_LT(glm::length(map->listVectorPos[200] - map->listVectorPos[0]), 1e-3f);
    double sum = 0;
    float shortest = 1e9f;
    for (int i = 0; i < 200; ++i) {
        float s = glm::length(map->listVectorPos[i + 1] - map->listVectorPos[i]);
        sum += s;
        shortest = std::min(shortest, s);
    }
    EXPECT_NEAR(sum, MapAPI::kPassLength, 1e-3);
    EXPECT_GT(shortest, 0.3f);
}

TEST_F(MapTest, AFreshMapShowsLevelOneAsCurrentAndLocksTheRest) {
    map->placeLevelObjects1();
    ASSERT_EQ(map->buttonCount(), 200);
    EXPECT_FALSE(map->button(0)->activeSelf());
    map->processPlaceObjectsDetails();
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(map->button(k)->activeSelf()) << k;
    EXPECT_FALSE(map->button(10)->activeSelf());
    EXPECT_EQ(map->button(0)->name, "1_mbtn");
    EXPECT_EQ(slot(0, 1), map->currBtnMaterial);
    EXPECT_NE(map->button(0)->transform().find("LevelID/1_0"), nullptr);
    EXPECT_EQ(map->button(1)->name, "map_level_btn");
    EXPECT_EQ(slot(1, 0), map->BtnLockMaterial);
    EXPECT_EQ(slot(1, 1), map->BtnLockBaseMaterial);
    // The buttons zig-zag to either side of the path.
    auto side = [&](int k) {
        eng::Vec3 d = map->button(k)->transform().position() - map->listVectorPos[k + 1];
        return glm::length(d);
    };
    EXPECT_NEAR(side(0), 0.4f, 1e-3f);
    EXPECT_NEAR(side(1), 0.4f, 1e-3f);
    // Entering the map again builds a new pool instead of adding a second one.
    map->placeLevelObjects1();
    EXPECT_EQ(map->buttonCount(), 200);
}

TEST_F(MapTest, UnlockedButtonsBelowTheHighestTakeThePlainBaseAndTheirKindsIcon) {
    setUnlocked(3);
    KRX_Hero::pGetMissionInfo = [](int index) { return index == 0 ? 4 : 2; };
    map->placeLevelObjects1();
    map->processPlaceObjectsDetails();
    EXPECT_EQ(slot(0, 1), map->BtnMaterial);
    EXPECT_EQ(slot(0, 0), map->ChaseMaterial);
    EXPECT_EQ(slot(1, 0), map->BringBackMaterial);
    EXPECT_EQ(slot(2, 1), map->currBtnMaterial);
    KRX_Hero::pGetMissionInfo = nullptr;
}

TEST_F(MapTest, LevelNumbersAreLaidOutByTheirDigitCount) {
    map->placeLevelObjects1();
    map->placeLevelNum(1, 37);
    eng::Transform* n = map->button(0)->transform().find("LevelID");
    ASSERT_NE(n, nullptr);
    eng::Transform* first = n->find("37_0");
    eng::Transform* second = n->find("37_1");
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(first->localPosition().x, 0.082f - 0.03f);
    EXPECT_FLOAT_EQ(second->localPosition().x, first->localPosition().x - 0.02f - 0.078f / 2 - 0.0615f / 2);
    EXPECT_FLOAT_EQ(second->localPosition().y, -0.038f);
    EXPECT_NEAR(second->lossyScale().x, 76.0f, 1e-3f);  // digits keep their own size on the big button

    map->placeLevelNum(1, 1000);
    frames(1);  // the old number goes at the frame's end
    n = map->button(0)->transform().find("LevelID");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->find("37_0"), nullptr);
    eng::Transform* thousand = n->find("1000_0");
    ASSERT_NE(thousand, nullptr);
    EXPECT_FLOAT_EQ(thousand->localPosition().y, -0.03f);
    EXPECT_FLOAT_EQ(thousand->localScale().x, 62.0f);
    EXPECT_FLOAT_EQ(thousand->localPosition().x, 0.14f - 0.02f / 1.235f);

    map->placeLevelNum(1, 0);  // no number at all
    frames(1);
    EXPECT_EQ(map->button(0)->transform().find("LevelID"), nullptr);
}

TEST_F(MapTest, TheWindowCrossesIntoTheNextPass) {
    setUnlocked(1000);
    map->nBtnUnlockedCnt = 1000;
    map->placeLevelObjects1();
    // On segment 198 of pass 0 the first buttons already show the next pass's levels.
    double toEnd = 0;
    for (int i = 0; i < 198; ++i) toEnd += glm::length(map->listVectorPos[i + 1] - map->listVectorPos[i]);
    map->fCameraTravesDistance = toEnd;
    map->processPlaceObjectsDetails();
    EXPECT_EQ(map->button(0)->name, "201_mbtn");
    EXPECT_EQ(map->button(199)->name, "200_mbtn");
    // Early in pass 1 the leftovers of pass 0 are hidden.
    double six = 0;
    for (int i = 0; i < 6; ++i) six += glm::length(map->listVectorPos[i + 1] - map->listVectorPos[i]);
    map->fCameraTravesDistance = MapAPI::kPassLength + six;
    map->processPlaceObjectsDetails();
    for (int k = 194; k < 200; ++k) EXPECT_FALSE(map->button(k)->activeSelf()) << k;
    EXPECT_EQ(map->button(6)->name, "207_mbtn");
    EXPECT_TRUE(map->button(6)->activeSelf());
    // Exactly on the pass boundary, rounding must not take the camera back to the end of pass 0.
    map->fCameraTravesDistance = MapAPI::kPassLength - 1e-7;
    EXPECT_EQ(map->segmentReaching(map->fCameraTravesDistance - MapAPI::kPassLength + 1e-7), 0);
    map->processPlaceObjectsDetails();
    EXPECT_EQ(map->button(1)->name, "202_mbtn");
}

TEST_F(MapTest, ATapOnAnUnlockedButtonGivesItsLevel) {
    setUnlocked(2);
    map->placeLevelObjects1();
    map->processPlaceObjectsDetails();
    int got = 0;
    auto take = [&](int level) { got = level; };
    eng::Vec2 p = aimAt(1);
    map->mapButtonEventChecking(p, eng::TouchPhase::Began, take);
    EXPECT_TRUE(map->bButtonClick);
    EXPECT_EQ(slot(1, 1), map->BtnAnimMaterial);
    map->mapButtonEventChecking(p, eng::TouchPhase::Ended, take);
    EXPECT_EQ(got, 2);
    EXPECT_FALSE(map->bButtonClick);
    EXPECT_EQ(map->getCurrentClickedBtnPosIdx(), 2);
    EXPECT_EQ(slot(1, 1), map->currBtnMaterial);
    EXPECT_FLOAT_EQ(map->button(1)->transform().localScale().x, kButtonScale);

    // A release while the pointer is in the bottom-right corner (the canvas's own button) starts nothing.
    got = 0;
    p = aimAt(1);
    map->mapButtonEventChecking(p, eng::TouchPhase::Began, take);
    ASSERT_TRUE(map->bButtonClick);
    eng::Input::pushTouch(eng::TouchPhase::Began, {630, 20});
    frames(1);
    map->mapButtonEventChecking(p, eng::TouchPhase::Ended, take);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(slot(1, 1), map->currBtnMaterial);
    eng::Input::pushTouch(eng::TouchPhase::Ended, {630, 20});
    frames(1);

    // A locked button takes no press.
    got = 0;
    p = aimAt(2);
    map->mapButtonEventChecking(p, eng::TouchPhase::Began, take);
    EXPECT_FALSE(map->bButtonClick);
    map->mapButtonEventChecking(p, eng::TouchPhase::Ended, take);
    EXPECT_EQ(got, 0);
}

TEST_F(MapTest, AHeldButtonIsLetGoWhenTheTouchIsCancelledOrThePoolGoes) {
    map->placeLevelObjects1();
    map->processPlaceObjectsDetails();
    int got = 0;
    auto take = [&](int level) { got = level; };
    eng::Vec2 p = aimAt(0);
    map->mapButtonEventChecking(p, eng::TouchPhase::Began, take);
    ASSERT_TRUE(map->bButtonClick);
    map->mapButtonEventChecking(p, eng::TouchPhase::Canceled, take);
    EXPECT_FALSE(map->bButtonClick);
    EXPECT_EQ(slot(0, 1), map->currBtnMaterial);
    EXPECT_FLOAT_EQ(map->button(0)->transform().localScale().x, kButtonScale);
    EXPECT_EQ(got, 0);

    map->mapButtonEventChecking(p, eng::TouchPhase::Began, take);
    ASSERT_TRUE(map->bButtonClick);
    map->destroyMapBtnObjs();  // Back while the finger is down
    frames(1);
    EXPECT_FALSE(map->bButtonClick);
    map->mapButtonEventChecking(p, eng::TouchPhase::Ended, take);
    EXPECT_EQ(got, 0);
}

TEST_F(MapTest, TheCameraGlidesTowardsTheCurrentLevelOnEntry) {
    MapLevelCamMove cam = enterMap(60, 50);
    EXPECT_EQ(cam.cameraStartIdx, 46);
    EXPECT_EQ(cam.idx, 46);
    for (int i = 0; i < 600 && MapLevelCamMove::bMapScreenStartAnim; ++i) {
        eng::App::stepFrame(1.0 / 60);
        cam.checkLateUpdate();
    }
    EXPECT_FALSE(MapLevelCamMove::bMapScreenStartAnim);
    EXPECT_EQ(cam.idx, 48);
    EXPECT_NEAR(map->fCameraTravesDistance, cam.cum(48), 1e-3);
}

TEST_F(MapTest, TheEntryGlideFromLevel201EndsOnTheNextPass) {
    MapLevelCamMove cam = enterMap(201, 201);
    EXPECT_EQ(cam.idx, 198);
    for (int i = 0; i < 600 && MapLevelCamMove::bMapScreenStartAnim; ++i) {
        eng::App::stepFrame(1.0 / 60);
        cam.checkLateUpdate();
    }
    EXPECT_EQ(cam.idx, 0);
    EXPECT_EQ(cam.getCurrButtonIndex(), 201);
    EXPECT_NEAR(map->fCameraTravesDistance, MapAPI::kPassLength, 1e-3);
}

TEST_F(MapTest, DraggingStopsAtTheUnlockedLevelAndAtTheStartOfTheMap) {
    MapLevelCamMove cam = enterMap(10, 1);  // start index -2: no glide
    cam.checkLateUpdate();
    EXPECT_FALSE(MapLevelCamMove::bMapScreenStartAnim);
    for (int i = 0; i < 2000; ++i) {
        cam.findCameraMovePos(-1);
        cam.setCameTraveDistance(-1);
    }
    EXPECT_EQ(cam.getCurrButtonIndex(), 9);
    for (int i = 0; i < 4000; ++i) {
        cam.findCameraMovePos(1);
        cam.setCameTraveDistance(1);
    }
    EXPECT_EQ(cam.idx, 0);
    EXPECT_EQ(cam.camMoveDist, 0);
    EXPECT_EQ(map->fCameraTravesDistance, 0);

    // A held button keeps the camera where it is.
    map->bButtonClick = true;
    cam.findCameraMovePos(-1);
    EXPECT_EQ(cam.camMoveDist, 0);
}

// A finger drawn down the screen takes the camera towards higher levels; lifted quickly, the camera coasts
// on, slows and stops, and the shown buttons follow it.
TEST_F(MapTest, ASwipeDownTheScreenMovesTheCameraOnAndItsFlingCoastsToAStop) {
    MapLevelCamMove cam = enterMap(100, 1);  // start index -2: the camera starts on point 0 with no glide
    cam.checkLateUpdate();
    ASSERT_FALSE(MapLevelCamMove::bMapScreenStartAnim);
    auto frame = [&] {
        eng::App::stepFrame(1.0 / 60);
        cam.checkLateUpdate();
    };
    auto along = [&] { return cam.cum(cam.idx) + cam.camMoveDist; };

    eng::Input::pushTouch(eng::TouchPhase::Began, {320, 800});
    frame();
    for (int i = 1; i <= 12; ++i) {
        eng::Input::pushTouch(eng::TouchPhase::Moved, {320, 800.0f - 40 * i});
        frame();
    }
    const double dragged = along();
    EXPECT_GT(dragged, 0.5);
    eng::Input::pushTouch(eng::TouchPhase::Ended, {320, 320});
    frame();
    EXPECT_GT(cam.velocityFact, 1.0f);

    int coasting = 0;
    while (cam.velocityFact > 0 && coasting < 300) {
        frame();
        ++coasting;
    }
    EXPECT_GT(coasting, 50);
    EXPECT_LT(coasting, 120);
    EXPECT_GT(along(), dragged + 3 * cam.seg(0));
    const double stopped = along();
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(along(), stopped);

    // The travelled distance and the window of buttons came along.
    EXPECT_NEAR(map->fCameraTravesDistance, cam.cum(cam.idx), 1e-3);
    ASSERT_TRUE(map->button(cam.idx + 5));
    EXPECT_TRUE(map->button(cam.idx + 5)->activeSelf());
    EXPECT_EQ(map->button(cam.idx + 5)->name, std::to_string(cam.idx + 6) + "_mbtn");
}

TEST_F(MapTest, DraggingBackFromTheSecondPassGoesOnIntoTheEndOfTheFirst) {
    MapLevelCamMove cam = enterMap(300, 203);  // start index 200: point 0 of the second pass
    EXPECT_EQ(cam.idx, 0);
    EXPECT_NEAR(map->fCameraTravesDistance, MapAPI::kPassLength, 1e-3);
    for (int i = 0; i < 600 && MapLevelCamMove::bMapScreenStartAnim; ++i) {
        eng::App::stepFrame(1.0 / 60);
        cam.checkLateUpdate();
    }
    ASSERT_FALSE(MapLevelCamMove::bMapScreenStartAnim);
    EXPECT_GT(cam.getCurrButtonIndex(), 200);

    for (int i = 0; i < 2000 && cam.idx != 199; ++i) {
        cam.findCameraMovePos(1);
        cam.setCameTraveDistance(1);
    }
    ASSERT_EQ(cam.idx, 199);
    EXPECT_EQ(cam.getCurrButtonIndex(), 199);
    EXPECT_NEAR(map->fCameraTravesDistance, cam.cum(199), 1e-3);
    EXPECT_TRUE(map->button(199)->activeSelf());
    EXPECT_EQ(map->button(199)->name, "200_mbtn");

    // Forward again, the camera is back on the second pass.
    for (int i = 0; i < 2000 && cam.idx != 0; ++i) {
        cam.findCameraMovePos(-1);
        cam.setCameTraveDistance(-1);
    }
    ASSERT_EQ(cam.idx, 0);
    EXPECT_EQ(cam.getCurrButtonIndex(), 201);
    EXPECT_EQ(map->button(0)->name, "201_mbtn");
}

TEST_F(MapTest, AReleaseWithNoTimeStartsNoFling) {
    MapLevelCamMove cam;
    cam.touchDistance = 0;
    cam.fTimeDiff = 0;
    cam.setVelocityForTouchDistance();
    EXPECT_EQ(cam.velocityFact, 0);
    cam.touchDistance = 960;  // a whole screen in a tenth of a second: capped
    cam.fTimeDiff = 0.1f;
    cam.setVelocityForTouchDistance();
    EXPECT_FLOAT_EQ(cam.velocityFact, 2.0f);
}

TEST_F(MapTest, TheNextLevelsButtonDropsInThenPulses) {
    setUnlocked(3);
    map->nBtnUnlockedCnt = 3;
    map->placeLevelObjects1();
    map->processPlaceObjectsDetails();
    eng::Transform& t = map->button(2)->transform();
    const eng::Vec3 rest = t.position();
    map->setObject(2);
    EXPECT_NEAR(t.position().y, rest.y + 1.0f, 1e-5f);
    int framesToLand = 0;
    while (t.position().y > rest.y && framesToLand < 500) {
        eng::App::stepFrame(1.0 / 60);
        map->animMapButton1(2);
        ++framesToLand;
    }
    EXPECT_GT(framesToLand, 10);
    EXPECT_LT(framesToLand, 120);
    float biggest = 0;
    for (int i = 0; i < 24; ++i) {
        eng::App::stepFrame(1.0 / 60);
        map->animMapButton1(2);
        biggest = std::max(biggest, t.localScale().x);
    }
    EXPECT_FLOAT_EQ(t.position().y, rest.y);
    EXPECT_NEAR(biggest, kButtonScale * (1.0f + 12 * 0.85f * 0.02f), 1e-3f);
    EXPECT_NEAR(t.localScale().x, kButtonScale, 1e-3f);
    map->setGlowAnim(2);
    map->animMapButtonScale(2);
    EXPECT_EQ(slot(2, 1), map->BtnAnimMaterial);
    EXPECT_NEAR(t.localScale().x, kButtonScale * 0.88f, 1e-3f);
}

}  // namespace

// Wherever the map opens, once the entry glide has stopped and the camera has turned, the current level's
// sign is in view, clear of the screen's edges and the map canvas's corners, with its face towards the
// camera: also where the path turns a corner just before or after it. Level 200 (the pass's last button,
// which the camera passes over) is left to the search.
TEST_F(MapTest, TheMapOpensFacingTheCurrentLevelsSign) {
    const float w = 640, h = 960;
    for (int n = 1; n < MapAPI::kButtonsPerPass; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        MapLevelCamMove cam = enterMap(n, n);
        for (int i = 0; i < 600 && MapLevelCamMove::bMapScreenStartAnim; ++i) {
            eng::App::stepFrame(1.0 / 60);
            cam.checkLateUpdate();
        }
        for (int i = 0; i < 60; ++i) {  // a second's rest
            eng::App::stepFrame(1.0 / 60);
            cam.checkLateUpdate();
        }
        eng::Camera* c = eng::Camera::main();
        eng::Object* sign = map->button(n - 1);
        const eng::Vec3 s = c->worldToScreenPoint(sign->transform().position() + eng::Vec3(0, 0.08f, 0));
        EXPECT_GT(s.z, 0);
        EXPECT_GT(s.x, 0.1f * w);
        EXPECT_LT(s.x, 0.9f * w);
        EXPECT_GT(s.y, 0.12f * h);
        EXPECT_LT(s.y, 0.88f * h);
        // The sign's face looks along its yaw; the camera should be within 30 degrees of straight in front.
        const float yaw = glm::radians(map->rotationAngleForPoints[n]);
        const eng::Vec3 face(std::sin(yaw), 0, std::cos(yaw));
        eng::Vec3 toCamera = c->transform().position() - sign->transform().position();
        toCamera.y = 0;
        EXPECT_GT(glm::dot(face, glm::normalize(toCamera)), std::cos(glm::radians(30.0f)));
        map->destroyMapBtnObjs();
    }
}

// On every shape the map opens with the current level's sign whole on the screen and large enough to tap, and
// the sign just passed, which stands beside the camera, no more than peeking in at an edge.
TEST_F(MapTest, OnEveryShapeTheCurrentSignIsWholeAndTheOneBesideTheCameraKeepsToTheEdge) {
    const std::vector<std::pair<int, int>> shapes = {{640, 960}, {720, 1280}, {720, 1600}, {1080, 2400}, {768, 1024}};
    for (auto [w, h] : shapes) {
        reopen(w, h);
        eng::Camera::main()->fieldOfView = MapLevelCamMove::fieldOfView(60, view_framing::tallness());
        for (int n : {10, 40, 75, 120, 160}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " level " + std::to_string(n));
            glideTo(n);
            float left = w, right = 0, top = h, bottom = 0;
            for (eng::Vec3 s : faceOnScreen(n - 1)) {
                EXPECT_GT(s.z, 0);
                left = std::min(left, s.x), right = std::max(right, s.x);
                bottom = std::min(bottom, s.y), top = std::max(top, s.y);
            }
            EXPECT_GE(left, 0);
            EXPECT_LE(right, w);
            EXPECT_GE(bottom, 0);
            EXPECT_LE(top, h);
            EXPECT_GT((right - left) / w, 0.18f);  // about a fifth of the width, as on 2:3
            // The sign before: its face's box, cut to the screen.
            float l = w, r = 0, b = h, t = 0;
            for (eng::Vec3 s : faceOnScreen(n - 2)) {
                if (s.z <= 0) continue;
                l = std::min(l, s.x), r = std::max(r, s.x), b = std::min(b, s.y), t = std::max(t, s.y);
            }
            const float shown = std::max(0.0f, std::min(r, float(w)) - std::max(l, 0.0f)) *
                                std::max(0.0f, std::min(t, float(h)) - std::max(b, 0.0f));
            EXPECT_LT(shown / (w * h), 0.07f);  // at most twice its share on 2:3
            map->destroyMapBtnObjs();
        }
    }
}
