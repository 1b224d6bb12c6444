/*
 * Steps the engine frame by frame through two kinds of flying pictures and checks when each one
 * lands and what it leaves behind. Pickups are queued on the hero, and PickupAnimScript lends each
 * entry a widget from a fixed pool until it arrives. Rewards are copies made by KRX_CollectionAnim
 * under a parent object, with their state in static members that all its instances share. Landing
 * times are checked by counting frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "core/bezier_animation.h"
#include "hud_fixture.h"
#include "ui/collection_anim.h"
#include "ui/pickup_anim_script.h"
#include "ui/screen_modes.h"

using GV = KRX_GameView;

namespace {

constexpr double kFrame = 1.0 / 60.0;

eng::Object* canvasObject(const std::string& name, int order = 0) {
    eng::Object* o = eng::Object::create(name);
    o->add<eng::RectTransform>();
    o->add<eng::Canvas>()->sortingOrder = order;
    o->add<eng::CanvasScaler>();
    return o;
}

eng::Object* childWidget(eng::Object& parent, const std::string& name) {
    eng::Object* c = eng::Object::create(name);
    c->transform().setParent(&parent.transform());
    auto* r = c->add<eng::RectTransform>();
    r->anchorMin = r->anchorMax = eng::Vec2(0);
    return c;
}

class PickupFlyIns : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        GV::nScreenMode = Screen_GameScreen;
        eng::Object* canvas = canvasObject("PickupAnimCanvas");
        for (int i = 0; i < 6; ++i) childWidget(*canvas, std::to_string(i))->add<eng::Image>();
        eng::Object* words = canvasObject("WordFindingCanvas");
        for (int i = 0; i < 4; ++i) {
            eng::Object* letter = childWidget(*words, "Char_" + std::to_string(i));
            letter->add<eng::Text>();
            letter->setActive(false);
            GV::WordFindingPickupText[i] = letter;
        }
        // The script collects and hides its pictures as soon as it is added, so the six images
        // must already be children of the canvas.
        script = canvas->add<PickupAnimScript>();
    }
    void TearDown() override {
        // The screen mode is static and would otherwise carry over into the next test.
        GV::nScreenMode = 0;
        HudFixture::TearDown();
    }
    void queuePicture(float speed) {
        // The flight lasts 1 / (2 * speed) seconds: 2/3 s for 0.75 and 1 s for 0.5.
        hero->pBezierAnimation.emplace_back(eng::Vec3(10, 400, 0), eng::Vec3(100, 200, 0), eng::Vec3(300, 20, 0), 0,
                                            speed, 25, 25, 35, 35, 25, 25, nullptr, false);
        hero->nBezierAnimUIelementCount = static_cast<int>(hero->pBezierAnimation.size());
    }
    // Uses the constructor that takes a text, a colour and a size in place of a picture. The
    // separate element count is left alone, and the letters are still given their slots.
    void queueLetter(const std::string& letter) {
        hero->pBezierAnimation.emplace_back(eng::Vec3(10, 400, 0), eng::Vec3(100, 200, 0), eng::Vec3(300, 20, 0), 0,
                                            0.5f, 25, 25, 35, 35, 25, 25, letter, eng::Color(), 20);
    }
    // Adding 0.5 rounds to the nearest frame; plain truncation could turn 2/3 s into 39 frames
    // instead of 40.
    static int framesFor(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }
    PickupAnimScript* script = nullptr;
};

}  // namespace

TEST_F(PickupFlyIns, APoolPictureFliesForItsSpeedThenHidesAndLeavesTheQueue) {
    ASSERT_EQ(script->pickupObj.size(), 6u);
    for (auto& o : script->pickupObj) EXPECT_FALSE(o->activeInHierarchy());
    // The pool index is static, so it is reset for the count of 2 below to hold.
    PickupAnimScript::objVal = 0;
    queuePicture(0.75f);  // arrives after 2/3 s
    queuePicture(0.5f);   // after 1 s
    eng::App::stepFrame(kFrame);
    // The widget is remembered now because its queue entry will be gone by the time it is checked
    // for being hidden.
    eng::Object* fast = hero->pBezierAnimation[0].GO;
    ASSERT_TRUE(fast);
    EXPECT_TRUE(fast->activeInHierarchy());
    EXPECT_EQ(PickupAnimScript::objVal, 2);

    // With the frame above this makes 39 frames, 0.65 s, just short of the first arrival at 0.667
    // s.
    for (int i = 1; i < framesFor(2.0 / 3.0) - 1; ++i) eng::App::stepFrame(kFrame);
    EXPECT_EQ(hero->pBezierAnimation.size(), 2u);
    // Frame 40 falls right on the arrival, where float rounding may go either way, so a 41st is
    // stepped before checking.
    eng::App::stepFrame(kFrame);
    eng::App::stepFrame(kFrame);
    ASSERT_EQ(hero->pBezierAnimation.size(), 1u);
    EXPECT_EQ(hero->nBezierAnimUIelementCount, 1);
    EXPECT_FALSE(fast->activeInHierarchy());

    // 22 more frames bring the total to 63, or 1.05 s, past the second picture's arrival at 1 s.
    for (int i = 0; i < framesFor(1.0 / 3.0) + 2; ++i) eng::App::stepFrame(kFrame);
    EXPECT_TRUE(hero->pBezierAnimation.empty());
    EXPECT_EQ(hero->nBezierAnimUIelementCount, 0);
}

TEST_F(PickupFlyIns, OutsideTheRunNothingMovesAndAStaleCountDoesNoHarm) {
    queuePicture(0.5f);
    GV::nScreenMode = Screen_PauseScreen;
    // Two seconds is twice the flight's length, so a timer running behind the pause screen would
    // have finished it.
    for (int i = 0; i < 120; ++i) eng::App::stepFrame(kFrame);
    ASSERT_EQ(hero->pBezierAnimation.size(), 1u);
    EXPECT_FLOAT_EQ(hero->pBezierAnimation[0].fTime, 0);

    hero->pBezierAnimation.clear();  // a new run clears the list but not its count
    hero->nBezierAnimUIelementCount = 5;
    GV::nScreenMode = Screen_GameScreen;
    // The count says 5 while the list is empty; a loop that trusted the count would read past the
    // end.
    eng::App::stepFrame(kFrame);
    EXPECT_TRUE(hero->pBezierAnimation.empty());
}

TEST_F(PickupFlyIns, WordMissionLettersComeFromTheFourLetterSlotsWhateverTheLastRunLeft) {
    mission().nMissionType = 3;
    // 5 is a valid index among six pictures but not among four letter slots. It starts over at
    // slot 0; a plain remainder, 5 % 4, would give slot 1.
    PickupAnimScript::objVal = 5;  // left by a run with the whole picture pool
    queueLetter("R");
    eng::App::stepFrame(kFrame);
    EXPECT_EQ(hero->pBezierAnimation[0].GO.get(), GV::WordFindingPickupText[0].get());
    EXPECT_EQ(GV::WordFindingPickupText[0]->get<eng::Text>()->text, "R");
    // These take slots 1 to 3 while "R" is still in flight, which leaves no free slot for the next
    // letter.
    for (const char* l : {"O", "O", "K"}) queueLetter(l);
    eng::App::stepFrame(kFrame);
    queueLetter("S");  // the fifth letter in flight takes slot 0 again
    eng::App::stepFrame(kFrame);
    EXPECT_EQ(hero->pBezierAnimation[4].GO.get(), GV::WordFindingPickupText[0].get());
    EXPECT_EQ(GV::WordFindingPickupText[0]->get<eng::Text>()->text, "S");
}

TEST(PickupCurve, TheCurvePassesItsEndsAndLeansTowardItsControlPoint) {
    EXPECT_FLOAT_EQ(PickupAnimScript::bezier(10, 100, 300, 0), 10);
    EXPECT_FLOAT_EQ(PickupAnimScript::bezier(10, 100, 300, 1), 300);
    // A quadratic curve at its middle weighs its points 1/4, 1/2 and 1/4: 2.5 + 50 + 75 = 127.5,
    // where a straight line would be at 155.
    EXPECT_FLOAT_EQ(PickupAnimScript::bezier(10, 100, 300, 0.5f), 127.5f);
}

namespace {

class RewardFlyIns : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        screen = canvasObject("ShopScreenCanvas", 40);
        anim = screen->add<KRX_CollectionAnim>();
    }
    int flying() const {
        int n = 0;
        // The flag adds as 0 or 1, so this counts the copies still in the air, whichever instance
        // started them.
        for (const auto& d : KRX_CollectionAnim::childAnimData) n += d.bChildAnim;
        return n;
    }
    eng::Object* screen = nullptr;
    KRX_CollectionAnim* anim = nullptr;
};

}  // namespace

TEST_F(RewardFlyIns, TenCoinsLandLastFirstAndTheAnimationEndsWithTheSlowest) {
    anim->SetCanvas_CollectionAnimData({160, 240}, {60, 300}, {30, 460}, 1, 0.2f, nullptr, 35, 35, 10, 0);
    ASSERT_TRUE(KRX_CollectionAnim::GO_ParentObj);
    EXPECT_GT(KRX_CollectionAnim::GO_ParentObj->get<eng::Canvas>()->sortingOrder, 40);  // over its screen
    EXPECT_EQ(KRX_CollectionAnim::GO_ParentObj->children().size(), 10u);
    // Copy i lands after 1 / (1 + 0.2 i) s: copy 9 at 0.357 s.
    for (int i = 0; i < 20; ++i) eng::App::stepFrame(kFrame);  // 0.333 s
    EXPECT_EQ(flying(), 10);
    // The margin is narrow: at 0.383 s copy 9 has landed, but copy 8 is due at 1 / 2.6 = 0.385 s.
    for (int i = 0; i < 3; ++i) eng::App::stepFrame(kFrame);  // 0.383 s
    EXPECT_EQ(flying(), 9);
    EXPECT_FALSE(KRX_CollectionAnim::childAnimData[9].bChildAnim);
    // Copy 1 landed at 1 / 1.2 = 0.833 s, so only copy 0, due at 1 s, is left.
    for (int i = 0; i < 34; ++i) eng::App::stepFrame(kFrame);  // 0.95 s
    EXPECT_EQ(flying(), 1);
    EXPECT_TRUE(anim->GetAnimStatus());
    for (int i = 0; i < 5; ++i) eng::App::stepFrame(kFrame);
    EXPECT_FALSE(anim->GetAnimStatus());
    EXPECT_FALSE(KRX_CollectionAnim::GO_ParentObj);
}

TEST_F(RewardFlyIns, ASecondRewardStartedMidFlightRemovesTheFirstOnesCopies) {
    KRX_CollectionAnim* other = canvasObject("DailyChallengeScreenCanvas", 30)->add<KRX_CollectionAnim>();
    anim->SetCanvas_CollectionAnimData({160, 240}, {60, 300}, {30, 460}, 1, 0.2f, nullptr, 35, 35, 10, 0);
    // GO_ParentObj is overwritten by the second reward, so a separate reference is kept to see the
    // first parent object destroyed.
    eng::Ref<eng::Object> firstRoot = KRX_CollectionAnim::GO_ParentObj;
    eng::App::stepFrame(kFrame);
    other->SetCanvas_CollectionAnimDataWithText({100, 100}, {120, 200}, {300, 460}, 1, 0.2f, nullptr, 22, 22, 1, "x2",
                                                nullptr, 0);
    eng::App::stepFrame(kFrame);
    EXPECT_FALSE(firstRoot);  // nothing of the first stays frozen on screen
    // The single copy keeps its own pace: it lands after 1 s, not sooner.
    for (int i = 0; i < 55; ++i) eng::App::stepFrame(kFrame);
    // 56 frames have passed since the second start, 0.933 s. Had it taken over the pace of a later
    // copy from the first reward, it would have landed by now.
    EXPECT_TRUE(other->GetAnimStatus());
    for (int i = 0; i < 6; ++i) eng::App::stepFrame(kFrame);
    EXPECT_FALSE(other->GetAnimStatus());
    EXPECT_FALSE(anim->GetAnimStatus());
    EXPECT_FALSE(KRX_CollectionAnim::GO_ParentObj);
}

TEST_F(RewardFlyIns, AScreenWidgetFlightEndsWithItsSlowestCopyOrWhenItsScreenHides) {
    eng::Object* panel = childWidget(*screen, "CoinPanel");
    anim->SetCanvas_CollectionAnimData_WorldSpace(panel, {0, 0}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0.2f, 0.8f},
                                                  {0.1f, 0.95f}, eng::Vec3(1), eng::Vec3(1), eng::Vec3(1), 1, 0.2f,
                                                  nullptr, 35, 35, 0);
    eng::App::stepFrame(kFrame);
    EXPECT_FALSE(anim->GetAnimStatus());  // no copies: over at once

    // The same flight with ten copies, which are placed under the panel itself.
    anim->SetCanvas_CollectionAnimData_WorldSpace(panel, {0, 0}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0.2f, 0.8f},
                                                  {0.1f, 0.95f}, eng::Vec3(1), eng::Vec3(1), eng::Vec3(1), 1, 0.2f,
                                                  nullptr, 35, 35, 10);
    eng::App::stepFrame(kFrame);
    EXPECT_EQ(panel->children().size(), 10u);
    EXPECT_TRUE(anim->GetAnimStatus());
    // Hiding the screen also hides the panel inside it; the next frame must end the flight and
    // remove the copies long before any could land.
    screen->setActive(false);
    eng::App::stepFrame(kFrame);
    EXPECT_FALSE(anim->GetAnimStatus());
    EXPECT_TRUE(panel->children().empty());
}
