/*
 * Feeds made-up touches and key releases to a KRX_TouchHandler, one ProcessInputFrame call per
 * frame, and reads the swipe and tap codes it puts into the static KRX_Hero::userInputQueue. The
 * handler remembers a touch from frame to frame, so the order of began, moved and ended calls is
 * part of each case. Since it reads nothing while a code is waiting, a test has to drain the queue
 * before its next gesture. The angle function is checked on its own at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/hero.h"
#include "streets/anim_states_cntrler.h"
#include "streets/touch_handler.h"

namespace {

constexpr int kThreshold = 10;  // a 320 x 480 screen

class TouchInput : public testing::Test {
protected:
    // Queue and threshold are static and outlive the fixture, so they are set anew for each test;
    // the handler is a fresh member anyway.
    void SetUp() override {
        KRX_Hero::userInputQueue = {};
        KRX_Hero::nPixelFrTouchCalc = kThreshold;
    }

    static eng::Touch touch(eng::TouchPhase phase, float x, float y) {
        eng::Touch t;
        t.phase = phase;
        t.position = {x, y};
        return t;
    }
    // Touches passed together count as one frame, which is how a press and release within a single
    // frame is made.
    void frame(std::vector<eng::Touch> touches) {
        KRX_InputFrame f;
        f.touches = std::move(touches);
        handler.ProcessInputFrame(f);
    }
    void began(float x, float y) { frame({touch(eng::TouchPhase::Began, x, y)}); }
    void moved(float x, float y) { frame({touch(eng::TouchPhase::Moved, x, y)}); }
    void ended(float x, float y) { frame({touch(eng::TouchPhase::Ended, x, y)}); }

    // Empties the queue as well as returning its codes, which lets the handler read input again.
    std::vector<int> drain() {
        std::vector<int> codes;
        for (; !KRX_Hero::userInputQueue.empty(); KRX_Hero::userInputQueue.pop())
            codes.push_back(KRX_Hero::userInputQueue.front());
        return codes;
    }

    KRX_TouchHandler handler;
};

}  // namespace

TEST_F(TouchInput, SwipeDirectionsFollowTheScreenWithYUp) {
    struct {
        float dx, dy;
        int code;
    } cases[] = {
        {20, 5, Swipe_Right},  {5, 20, Swipe_Up},     {-20, 5, Swipe_Left},
        {-5, -20, Swipe_Down}, {20, -5, Swipe_Right}, {0, 20, Swipe_Up},
    };
    // No end of touch is sent between cases, so every Began must start a new gesture. The offset
    // (20, -5) lies at about 346 degrees and must still count as right, across the wrap at 360.
    for (const auto& c : cases) {
        began(100, 200);
        moved(100 + c.dx, 200 + c.dy);
        EXPECT_EQ(drain(), std::vector<int>{c.code}) << c.dx << ", " << c.dy;
    }
}

TEST_F(TouchInput, ASlowSwipeCountsOnceItPassesTheThresholdAndOnlyOnce) {
    began(100, 200);
    // Distance counts from the start of the touch, not from the last move: 4 and 8 stay below 10,
    // and 12 passes it although each step is just 4 pixels.
    moved(104, 200);
    moved(108, 200);
    EXPECT_TRUE(drain().empty());
    moved(112, 200);
    moved(150, 200);
    moved(150, 260);
    EXPECT_EQ(drain(), std::vector<int>{Swipe_Right});
}

TEST_F(TouchInput, ShortTouchesAreTapsAboveTheBottomButtons) {
    began(100, 200);
    // Five pixels of travel stay below the threshold of 10, so the release is a tap.
    moved(105, 200);
    ended(105, 200);
    EXPECT_EQ(drain(), std::vector<int>{Swipe_Tap});

    // 9.375 % of 480 is 45, so a touch at height 40 gives no code.
    began(100, 40);  // inside the bottom 9.375 % of 480 pixels
    ended(100, 40);
    EXPECT_TRUE(drain().empty());

    // Pressed and released within one frame.
    frame({touch(eng::TouchPhase::Began, 50, 300), touch(eng::TouchPhase::Ended, 50, 300)});
    EXPECT_EQ(drain(), std::vector<int>{Swipe_Tap});
}

TEST_F(TouchInput, ASwipeThatComesBackToItsStartIsAlsoATap) {
    began(100, 200);
    moved(100, 240);
    EXPECT_EQ(drain(), std::vector<int>{Swipe_Up});
    // Back within 3 pixels of the start, the release is judged by that distance, though the touch
    // has already given a swipe.
    moved(100, 203);
    ended(100, 203);
    EXPECT_EQ(drain(), std::vector<int>{Swipe_Tap});
}

TEST_F(TouchInput, NothingIsReadWhileTheQueueHoldsACode) {
    began(100, 200);
    KRX_Hero::userInputQueue.push(Swipe_Up);
    began(300, 300);  // not seen: the touch keeps its first position
    KRX_Hero::userInputQueue.pop();
    // From (100, 200) this is 50 pixels straight down. Had the second Began been taken, the move
    // from (300, 300) would run mainly to the left, so the code tells which start was kept.
    moved(100, 150);
    EXPECT_EQ(drain(), std::vector<int>{Swipe_Down});
}

TEST_F(TouchInput, KeysActOnReleaseOnePerFrame) {
    KRX_InputFrame both;
    // With both released in one frame, left wins and right is dropped rather than queued.
    both.leftReleased = both.rightReleased = true;
    handler.ProcessInputFrame(both);
    EXPECT_EQ(drain(), std::vector<int>{Swipe_Left});

    KRX_InputFrame space;
    space.spaceReleased = true;
    handler.ProcessInputFrame(space);
    EXPECT_EQ(drain(), std::vector<int>{Swipe_Tap});
}

TEST_F(TouchInput, TheUpKeyRestartsTheJumpClockButAnUpSwipeDoesNot) {
    // The flag is static and SetUp() leaves it alone, so the test sets it before each part that
    // expects it to change or stay.
    KRX_AnimStatesCntrler::bAnimstrtNorTime = true;
    began(100, 200);
    moved(100, 260);
    EXPECT_TRUE(KRX_AnimStatesCntrler::bAnimstrtNorTime);
    drain();
    began(100, 200);
    moved(100, 140);  // a down swipe restarts it
    EXPECT_FALSE(KRX_AnimStatesCntrler::bAnimstrtNorTime);
    drain();

    KRX_AnimStatesCntrler::bAnimstrtNorTime = true;
    KRX_InputFrame up;
    up.upReleased = true;
    handler.ProcessInputFrame(up);
    EXPECT_FALSE(KRX_AnimStatesCntrler::bAnimstrtNorTime);
}

TEST(TouchAngle, MeasuresCounterClockwiseFromTheRight) {
    // Equal points have no direction; -1 lies outside the range of angles and cannot be mistaken
    // for 0, which means right.
    EXPECT_EQ(KRX_TouchHandler::angleBtwTwoPts(0, 0, 0, 0), -1);
    EXPECT_EQ(KRX_TouchHandler::angleBtwTwoPts(0, 0, 5, 0), 0);
    EXPECT_EQ(KRX_TouchHandler::angleBtwTwoPts(0, 0, 0, 5), 90);
    EXPECT_EQ(KRX_TouchHandler::angleBtwTwoPts(0, 0, -5, 0), 180);
    EXPECT_EQ(KRX_TouchHandler::angleBtwTwoPts(0, 0, 0, -5), 270);
    EXPECT_NEAR(KRX_TouchHandler::angleBtwTwoPts(0, 0, -1, -1), 225, 1e-4);
    EXPECT_NEAR(KRX_TouchHandler::angleBtwTwoPts(0, 0, 1, -1), 315, 1e-4);
    EXPECT_NEAR(KRX_TouchHandler::angleBtwTwoPts(0, 0, -1, 1), 135, 1e-4);
}
