#pragma once
// Shared set-up of the course-content tests: the shipped object rows and patterns, a small street
// network, and a clean run state.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/content_run.h"
#include "content/obj_catalogue.h"
#include "core/constants.h"
#include "streets/path_info.h"

namespace content_fixtures {

inline std::string readSource(const std::string& relative) {
    std::ifstream in(std::string(ROOKRUN_SOURCE_DIR) + "/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The rows of the first section of the shipped game data file.
inline std::vector<std::string> shippedObjectRows() {
    std::istringstream in(readSource("assets/Info/objDetails.txt"));
    std::string line;
    std::vector<std::string> rows;
    int count = -1;
    while (std::getline(in, line)) {
        if (line.empty() || line.starts_with("//")) continue;
        if (count < 0) {
            count = std::stoi(line);
            continue;
        }
        if (static_cast<int>(rows.size()) == count) break;
        rows.push_back(line);
    }
    return rows;
}

inline std::string shippedPatterns() {
    return readSource("assets/Info/Patterns.txt");
}

inline StreetPath straightStreet(int index, eng::Vec3 from, eng::Vec3 dir, int waypoints, int shape = PS_Straight,
                                 int location = LT_City) {
    StreetPath s{"path_" + std::to_string(index) + "_2.0_" + std::to_string(location) + "_" + std::to_string(shape),
                 {}};
    for (int i = 0; i < waypoints; ++i) s.points.push_back(from + dir * static_cast<float>(i));
    return s;
}

// Street 0 runs 40 along +z to a junction; street 1 goes on straight for 30; street 2 turns right for
// 60 (curved, market); street 3 comes in from the left for 50 and is entered at its far end.
inline std::vector<StreetPath> junctionStreets() {
    return {
        straightStreet(0, {0, 0, -40}, {0, 0, 1}, 41),
        straightStreet(1, {0, 0, 2}, {0, 0, 1}, 31),
        straightStreet(2, {2, 0, 1}, {1, 0, 0}, 61, PS_Curved, LT_Market),
        straightStreet(3, {-52, 0, 1}, {1, 0, 0}, 51, PS_Straight, LT_Forest),
    };
}

// The junction streets, then streets far from everything up to `count`, for layouts that name more streets.
inline std::vector<StreetPath> junctionStreetsAndFarOnes(int count) {
    auto streets = junctionStreets();
    for (int i = static_cast<int>(streets.size()); i < count; ++i)
        streets.push_back(straightStreet(i, {1000.0f + 100.0f * i, 0, 0}, {0, 0, 1}, 31));
    return streets;
}

// Loads the shipped catalogue and patterns into the mover and resets the run to a plain chase.
inline void prepare(KRX_PathInfo& mover) {
    KRX_ObjCatalogue::shared().load(shippedObjectRows());
    mover.pKRX_PatternDataLoading = std::make_shared<const KRX_PatternDataLoading>(shippedPatterns());
    KRX_ContentRun::standInRun = HeroRunState{};
    KRX_ContentRun::standInMission = KRX_Missions{};
    KRX_Constants::nKick_Throw_AdjFactor = 1.0f;
    KRX_Constants::Multiplier_Ball = 1.0f;
    KRX_Constants::Multiplier_Bottle = 1.0f;
    KRX_Constants::nDynamicObj_PlacingProb = 30;
    KRX_Constants::fRandValFrObjPlacing = 2.0f;
    KRX_Constants::nSplPow_Pos_AdjFactor = 1;
    KRX_Constants::nSplPow_Neg_AdjFactor = 1;
    KRX_Constants::splPowers_Chase_placedObj.assign(4, std::vector<float>(4, 0.0f));
    mover.CumulativeProbCalc();
}

inline void enterMission(int type, int inner = 0) {
    KRX_ContentRun::standInRun.nGameMode = GMT_Missions;
    KRX_ContentRun::standInMission.nMissionType = type;
    KRX_ContentRun::standInMission.nChallengesInnerItemType = inner;
    KRX_ContentRun::standInMission.nCollectionInnerItemType = inner;
}

// The engine with a simulated clock and no window or sound, for tests that make scene objects.
class EngineSession : public testing::Test {
protected:
    void SetUp() override {
        eng::throwOnFail();
        eng::AppConfig config;
        config.assetDir = dir("assets").string();
        config.profileDir = dir("profile").string();
        config.window = config.draw = config.sound = false;
        config.simulatedClock = true;
        config.seed = 1;
        ASSERT_TRUE(eng::App::init(config));
    }
    void TearDown() override {
        eng::App::shutdown();
        std::error_code ignored;
        for (const auto& d : dirs_) std::filesystem::remove_all(d, ignored);
    }

private:
    std::filesystem::path dir(const char* what) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string("rookrun-content-") + what + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        dirs_.emplace_back(pattern);
        return dirs_.back();
    }
    std::vector<std::filesystem::path> dirs_;
};

}  // namespace content_fixtures
