// The map's path and stored mission records read the same when the process runs in a locale whose
// decimal point is a comma.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "../comma_locale.h"
#include "../shipped_engine.h"
#include "missions/map_api.h"
#include "missions/map_path.h"
#include "missions/missions.h"

namespace {

namespace fs = std::filesystem;

struct CommaLocaleGame : CommaLocaleTest {
    fs::path profile;
    void SetUp() override {
        CommaLocaleTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it starts the engine.
        if (IsSkipped()) return;
        eng::throwOnFail();
        profile = shipped::freshProfile("locale");
        ASSERT_TRUE(eng::App::init(shipped::config(profile)));
        started = true;
    }
    void TearDown() override {
        // TearDown also runs after a skip or a failed start, so the engine is shut down only if it
        // came up, and before its profile folder is removed.
        if (started) eng::App::shutdown();
        std::error_code ignored;
        if (!profile.empty()) fs::remove_all(profile, ignored);
        CommaLocaleTest::TearDown();
    }
    bool started = false;
};

}  // namespace

TEST_F(CommaLocaleGame, TheMapsPathReadsAsItDoesInThePlainLocale) {
    const MapPath path = MapPath::read(MapAPI::kMapPointsAsset);
    // The first read must be done before this call and the second after it, or both would run in
    // the same locale.
    comma_locale::leave();
    const MapPath plain = MapPath::read(MapAPI::kMapPointsAsset);
    EXPECT_EQ(path.points, plain.points);
    EXPECT_EQ(path.yaws, plain.yaws);
    EXPECT_NE(plain.points[1].x, std::round(plain.points[1].x));  // the fractions were read too
}

// All three values have fractions: a reader that expects a comma would stop at the point and turn
// 4.75 into 4.
TEST_F(CommaLocaleGame, AStoredMissionRecordKeepsItsFractions) {
    KRX_Missions m;
    m.fMinDistBtwCollectionObj = 4.75f;
    m.fChallengeCrossedProb = 0.35f;
    m.spdFactor = 1.12f;
    const auto back = KRX_Missions::fromJson(m.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fMinDistBtwCollectionObj, 4.75f);
    EXPECT_EQ(back->fChallengeCrossedProb, 0.35f);
    EXPECT_EQ(back->spdFactor, 1.12f);
}
