// The hop of bouncing pick-ups: a copy shown on the street hops from its own rest height and starts its
// cycle afresh, however long its parked template has been hopping.

#include <gtest/gtest.h>

#include "content/obj_placing.h"
#include "content/street_object_motion.h"
#include "content_fixtures.h"
#include "run/hero_run_flags.h"

using namespace content_fixtures;

namespace {

using F = HeroRunFlags;
constexpr double kFrame = 1.0 / 60;

struct Bouncing : EngineSession {
    void SetUp() override {
        EngineSession::SetUp();
        F::bStrtButton = F::bRobbingSceneFinished = true;
        F::bPauseButton = F::bGameOver = F::bLevelUp = false;
        KRX_ObjPlacing::spl_PotionBig = eng::Object::create("spl_MedKit");
        KRX_ObjPlacing::spl_PotionBig->transform().setPosition(KRX_ObjPlacing::tPos);
        KRX_ObjPlacing::spl_PotionBig->add<KRX_ObjBouncing>();
    }
    void TearDown() override {
        KRX_ObjPlacing::splPowersInstanceList.clear();
        KRX_ObjPlacing::spl_PotionBig.reset();
        F::bStrtButton = F::bRobbingSceneFinished = false;
        EngineSession::TearDown();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::App::stepFrame(kFrame);
    }
};

}  // namespace

TEST_F(Bouncing, APowerShownLateInARunStartsItsHopAtRest) {
    frames(432);  // 7.2 s of running: the parked template is 3.2 s into its cycle
    KRX_ObjInfo big(1, 2, 10, 0, {0, 0, 10}, eng::Vec3(0), 902, 9, "spl_MedKit", 0.3f, 0.3f, 0.4f, 0, false, 0, 5, 3,
                    false);
    KRX_ObjPlacing::splPowersPlacing({big});
    ASSERT_EQ(KRX_ObjPlacing::splPowersInstanceList.size(), 1u);
    eng::Object& shown = *KRX_ObjPlacing::splPowersInstanceList[0];
    const float rest = shown.transform().position().y;
    frames(1);
    EXPECT_FLOAT_EQ(shown.transform().position().y, rest);  // cycle time 0: at its rest height
    frames(19);
    const float t = 19 * kFrame;
    EXPECT_NEAR(shown.transform().position().y - rest, KRX_ObjBouncing::sineBounce(t, 0.1f, 0.75f, 0.25f), 1e-4f);
}
