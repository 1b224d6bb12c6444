// The shipped people through the engine: every hero, companion and robber template loads with the bones the
// game looks up, at the size the game assumes, and the jump and slide clips really carry the body boxes
// over hurdles and under bars. ROOKRUN_PEOPLE_SHOTS=folder also keeps a line-up and a frame strip per clip.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../content/content_fixtures.h"
#include "content/collision_based_anim_type.h"
#include "content/pattern_data_loading.h"
#include "content/pool_kinds.h"
#include "core/data_tables.h"
#include "core/file_reading.h"
#include "core/lagrange_interpolation.h"
#include "engine/engine.h"

namespace {

namespace fs = std::filesystem;

constexpr float kHeroHeight = 0.487f;
constexpr float kHurdleTop = 0.2f;                        // jump obstacles
constexpr float kBarBottom = 0.3f;                        // slide obstacles
constexpr float kHurdleDepth = 0.16f, kBarDepth = 0.14f;  // along the street
// The game's table from speed ratio (speed / base speed) to the hero's playback speed, and its lift.
const std::vector<float> kPlaybackPoints = {1.0f,  1.0f,  0.75f, 0.97f, 0.5f, 0.9f,
                                            0.25f, 0.75f, 0.1f,  0.65f, 0.0f, 0.6f};
constexpr float kPlaybackLift = 0.15f;
constexpr int kTriangleBudget = 15000;

const char* kBones[] = {
    "Body/hip",
    "Body/hip/thigh.R",
    "Body/hip/spine/chest",
    "Body/hip/spine/chest/neck/head",
    "Body/hip/spine/chest/neck/head/head_end",
    "Body/hip/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R",
    "Body/hip/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R/hand.R_end",
    "Body/hip/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L",
    "Body/hip/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L/hand.L_end",
};

std::vector<std::string> peopleTemplates() {
    std::vector<std::string> out = {"HeroMaterials/Girl"};
    for (int i = 0; i < 13; ++i) {
        out.push_back("HeroMaterials/Hero_" + std::to_string(i));
        out.push_back("HeroMaterials/low/Hero_" + std::to_string(i));
    }
    for (int i = 0; i < 10; ++i) {
        out.push_back("AIPlayer/AIPlayer" + std::to_string(i));
        out.push_back("AIPlayer/low/AIPlayer" + std::to_string(i));
    }
    return out;
}

class ShippedPeople : public ::testing::Test {
protected:
    fs::path profile;
    void SetUp() override {
        eng::throwOnFail();
        std::string pattern = (fs::temp_directory_path() / "rookrun-people-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        profile = pattern;
        eng::AppConfig c;
        c.assetDir = ROOKRUN_TEST_ASSETS;
        c.profileDir = profile.string();
        c.window = false;
        c.draw = true;
        c.width = 960;
        c.height = 540;
        c.sound = false;
        c.simulatedClock = true;
        c.seed = 1;
        ASSERT_TRUE(eng::App::init(c));
    }
    void TearDown() override {
        eng::App::shutdown();
        std::error_code ec;
        fs::remove_all(profile, ec);
    }

    static eng::Object* spawn(const std::string& path, eng::Vec3 at = eng::Vec3(0), float yaw = 0) {
        eng::Object& t = eng::Resources::requireTemplate(path);
        return eng::Object::instantiate(t, at, eng::math::euler(0, yaw, 0));
    }
    static eng::Object& bone(eng::Object& model, const char* path) {
        eng::Transform* t = model.transform().find(path);
        if (!t) throw std::runtime_error(model.name + " has no " + path);
        return t->object();
    }
    // A body box as the hero's selection makes it (bone units), with its world bounds.
    static eng::BoxCollider* box(eng::Object& bone, eng::Vec3 center, eng::Vec3 size) {
        auto* b = bone.add<eng::BoxCollider>();
        b->fitToMeshes();
        b->isTrigger = true;
        b->center = center;
        b->size = size;
        return b;
    }
    static float bottom(const eng::Collider& c) { return c.bounds().center.y - c.bounds().size.y * 0.5f; }
    static float top(const eng::Collider& c) { return c.bounds().center.y + c.bounds().size.y * 0.5f; }
    // Plays a state from its start and poses the model at normalised time t of it; a state number that no
    // transition takes keeps the state playing.
    static void poseAt(eng::Animator& a, const char* state, float t) {
        for (const char* p : {"AnimState", "SurpriseAIstate", "GirlState"})
            if (a.hasParameter(p)) a.setInteger(p, -1);
        a.play(state, -1, 0);
        a.advance(0);
        a.advance(t * a.currentState().length);
    }
    // The longest stretch of a state, in seconds at playback speed 1, during which holds() is true.
    static float longestSeconds(eng::Animator& a, const char* state, const std::function<bool()>& holds) {
        constexpr int kSteps = 200;
        int best = 0, run = 0;
        for (int k = 0; k <= kSteps; ++k) {
            poseAt(a, state, float(k) / kSteps);
            run = holds() ? run + 1 : 0;
            best = std::max(best, run);
        }
        return best > 1 ? float(best - 1) / kSteps * a.currentState().length : 0.0f;
    }
};

}  // namespace

TEST_F(ShippedPeople, EveryCharacterHasTheBonesTheGameLooksUpAtTheSizeItAssumes) {
    for (const std::string& path : peopleTemplates()) {
        SCOPED_TRACE(path);
        eng::Object* m = spawn(path);
        for (const char* b : kBones) EXPECT_NE(m->transform().find(b), nullptr) << b;
        ASSERT_NE(m->getInChildren<eng::SkinnedMeshRenderer>(true), nullptr);
        auto* animator = m->get<eng::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_NE(animator->controller, nullptr);
        // Body boxes are written in bone units: bones stand at a world scale near 25.
        EXPECT_NEAR(bone(*m, "Body/hip/spine/chest").transform().lossyScale().y, 25.0f, 0.5f);
        EXPECT_NEAR(bone(*m, "Body/hip/spine/chest/neck/head/head_end").transform().position().y, kHeroHeight, 0.01f);
        if (path.rfind("AIPlayer/", 0) == 0) {
            EXPECT_NE(m->get<eng::BoxCollider>(), nullptr);
        }
        eng::Object::destroyNow(m);
    }
}

TEST_F(ShippedPeople, JumpsClearHurdlesAndSlidesPassUnderBarsWhileRunningMeetsBoth) {
    eng::Object* hero = spawn("HeroMaterials/low/Hero_0");
    auto* animator = hero->get<eng::Animator>();
    animator->controller = &eng::Resources::require(eng::Resources::controller("Controller/Hero"), "Controller/Hero");
    eng::BoxCollider* thigh = box(bone(*hero, "Body/hip/thigh.R"), {-0.0005f, 0.005f, 0}, {0.004f, 0.01f, 0.002f});
    eng::BoxCollider* chest = box(bone(*hero, "Body/hip/spine/chest"), {0, 0, 0}, {0.004f, 0.008f, 0.002f});

    for (float t : {0.0f, 0.25f, 0.5f, 0.75f}) {
        poseAt(*animator, "Running", t);
        EXPECT_LT(bottom(*thigh), kHurdleTop) << "running at " << t;
        EXPECT_GT(top(*chest), kBarBottom) << "running at " << t;
        EXPECT_LT(bottom(*chest), kBarBottom) << "running at " << t;
    }
    // Around the peak the thigh box rides over the hurdle; at the landing it is back on the ground.
    for (float t : {0.14f, 0.23f, 0.32f}) {
        poseAt(*animator, "Jump", t);
        EXPECT_GT(bottom(*thigh), kHurdleTop) << "jump at " << t;
    }
    poseAt(*animator, "Jump", 0.5f);
    EXPECT_LT(bottom(*thigh), kHurdleTop);
    // From soon after it starts until it rises again the slide keeps the chest box under the bar.
    for (float t : {0.12f, 0.26f, 0.4f}) {
        poseAt(*animator, "Sliding", t);
        EXPECT_LT(top(*chest), kBarBottom) << "slide at " << t;
    }
    poseAt(*animator, "Sliding", 0.75f);
    EXPECT_GT(top(*chest), kBarBottom);
}

// In play a hero runs from the slowest hero's lowest speed to the fastest one's top speed, and his clips play
// faster the faster he runs. At both ends a jump keeps the thigh box over a hurdle, and a slide the chest box
// under a bar, for longer than it takes to pass them.
TEST_F(ShippedPeople, AtTheSlowestAndFastestPaceAJumpPassesAHurdleAndASlidePassesABar) {
    KRX_FileReading reading;
    struct Pace {
        const char* what;
        float speed = 0, ratio = 0;
    };
    Pace slowest{"slowest", 1e9f}, fastest{"fastest", 0};
    for (const std::string& row : KRX_FileReading::HeroDatas) {
        const KRX_HeroData h = KRX_DataTables::parseHeroRow(row, 0);
        if (h.MinSpeed < slowest.speed) slowest = {"slowest", h.MinSpeed, h.MinSpeed / h.BaseSpeed};
        if (h.MaxSpeed > fastest.speed) fastest = {"fastest", h.MaxSpeed, h.MaxSpeed / h.BaseSpeed};
    }
    ASSERT_EQ(KRX_FileReading::HeroDatas.size(), 13u);
    KRX_LagrangeInterPolation playback;
    playback.addReferenceValues(kPlaybackPoints);

    eng::Object* hero = spawn("HeroMaterials/low/Hero_0");
    auto* animator = hero->get<eng::Animator>();
    animator->controller = &eng::Resources::require(eng::Resources::controller("Controller/Hero"), "Controller/Hero");
    eng::BoxCollider* thigh = box(bone(*hero, "Body/hip/thigh.R"), {-0.0005f, 0.005f, 0}, {0.004f, 0.01f, 0.002f});
    eng::BoxCollider* chest = box(bone(*hero, "Body/hip/spine/chest"), {0, 0, 0}, {0.004f, 0.008f, 0.002f});
    const float over = longestSeconds(*animator, "Jump", [&] { return bottom(*thigh) > kHurdleTop; });
    const float under = longestSeconds(*animator, "Sliding", [&] { return top(*chest) < kBarBottom; });
    poseAt(*animator, "Running", 0);
    const float thighDepth = thigh->bounds().size.z, chestDepth = chest->bounds().size.z;

    for (const Pace& pace : {slowest, fastest}) {
        SCOPED_TRACE(pace.what);
        const float rate = playback.getResultValue(pace.ratio) + kPlaybackLift;
        ASSERT_GT(rate, 0.5f);
        EXPECT_GT(pace.speed * over / rate, kHurdleDepth + thighDepth);
        EXPECT_GT(pace.speed * under / rate, kBarDepth + chestDepth);
    }
}

// Every row of every shipped pattern, laid on a street 2 wide: a lane that the row's records leave open
// (no cell's span across the street holds its centre) is open to the running hero as well, so
// no cell's collider meets his body boxes anywhere in his running stride. Records and models are kept
// apart, so a model made wider than its row says is caught here.
TEST_F(ShippedPeople, ALaneAPatternsRecordsLeaveOpenIsOpenToTheRunningHero) {
    KRX_ObjCatalogue::shared().load(content_fixtures::shippedObjectRows());
    KRX_PathInfo street{content_fixtures::junctionStreets()};
    const KRX_PatternDataLoading patterns(content_fixtures::shippedPatterns());
    const float lanes[] = {-street.fTotalOffsetDeviation, 0, street.fTotalOffsetDeviation};
    struct Span {
        float from, to;
    };
    auto across = [](const eng::Collider& c) {
        const auto b = c.bounds();
        return Span{b.center.x - b.size.x / 2, b.center.x + b.size.x / 2};
    };

    // The hero's stride: his body boxes' reach across the street, about his lane's centre.
    eng::Object* hero = spawn("HeroMaterials/Hero_0");
    auto* animator = hero->get<eng::Animator>();
    animator->controller = &eng::Resources::require(eng::Resources::controller("Controller/Hero"), "Controller/Hero");
    const eng::BoxCollider* body[] = {
        box(bone(*hero, "Body/hip/thigh.R"), {-0.0005f, 0.005f, 0}, {0.004f, 0.01f, 0.002f}),
        box(bone(*hero, "Body/hip/spine/chest"), {0, 0, 0}, {0.004f, 0.008f, 0.002f})};
    Span stride{0, 0};
    for (int k = 0; k < 20; ++k) {
        poseAt(*animator, "Running", k / 20.0f);
        for (const auto* b : body) {
            const Span s = across(*b);
            stride = {std::min(stride.from, s.from), std::max(stride.to, s.to)};
        }
    }
    ASSERT_LT(stride.from, 0);
    ASSERT_GT(stride.to, 0);

    auto templateOf = [](int id) -> const char* {
        for (const auto& k : kKrxObstaclePools)
            if (k.objId == id) return k.resource;
        for (const auto& k : kKrxVehiclePools)
            if (k.objId == id) return k.resource;
        return nullptr;
    };
    for (int p = 0; p < patterns.nTotalPatternCount; ++p)
        for (const auto& row : patterns.nPatternDatas[p]) {
            std::vector<Span> records, colliders;
            for (int lane = 0; lane < 3; ++lane) {
                const int cell = row[lane];
                if (cell < 100 || (lane > 0 && cell == row[lane - 1])) continue;
                const auto& r = KRX_ObjCatalogue::shared().row(street.catalogueRowOfObjId(cell));
                const float o = street.patternBasedOffsetSel(r.objType, r.length, 0, lane);
                records.push_back({o - r.length / 2, o + r.length / 2});
                const char* path = templateOf(cell);
                if (!path) continue;  // balls and the bottle are kicked or picked, not run into
                eng::Object* copy = spawn(path, eng::Vec3(o, 0, 0));
                for (const auto* c : copy->getAllInChildren<eng::Collider>()) colliders.push_back(across(*c));
                eng::Object::destroyNow(copy);
            }
            for (float centre : lanes) {
                bool open = true;
                for (const Span& r : records) open = open && !(r.from < centre && centre < r.to);
                if (!open) continue;
                for (const Span& c : colliders)
                    EXPECT_FALSE(c.from < centre + stride.to && centre + stride.from < c.to)
                        << "pattern " << p << ": the lane at " << centre
                        << " is open by its records but a model reaches " << c.from << " to " << c.to;
            }
        }
}

// The people's share of a frame: the hero, the robber and a bystander close to the run camera, drawn in
// a handful of draws and well inside the triangle budget that the streets need most of.
TEST_F(ShippedPeople, TheRunsThreePeopleTakeASmallShareOfTheFrameBudget) {
    const char* shots = std::getenv("ROOKRUN_PEOPLE_SHOTS");
    const fs::path dir = shots ? shots : "";
    eng::Object* cam = eng::Object::create("Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->add<eng::Camera>();
    camera->clear = eng::ClearMode::SolidColor;
    camera->background = eng::Color(0.75f, 0.85f, 0.95f, 1);
    eng::Object* sun = eng::Object::create("Sun");
    sun->add<eng::Light>();
    sun->transform().setRotation(eng::math::euler(50, 30, 0));

    std::vector<eng::Object*> run = {spawn("HeroMaterials/low/Hero_0", eng::Vec3(0, 0, 0)),
                                     spawn("AIPlayer/low/AIPlayer0", eng::Vec3(0.4f, 0, 2)),
                                     spawn("AIPlayer/low/AIPlayer4", eng::Vec3(-0.4f, 0, 3))};
    cam->transform().setPosition(eng::Vec3(0, 0.765f, -1));
    cam->transform().lookAt(eng::Vec3(0, 0.3f, 1.5f));
    eng::FrameStats stats = eng::App::stepFrame(0.02, true);
    EXPECT_GT(stats.triangles, 2000);  // all three are drawn
    EXPECT_LE(stats.triangles, kTriangleBudget / 4);
    EXPECT_LE(stats.drawCalls, 6);
    if (!shots) return;
    eng::App::savePng((dir / "run_view.png").string());
    for (eng::Object* m : run) eng::Object::destroyNow(m);

    // For looking at: a line-up of everyone from the front and from behind, and frame strips of the clips
    // of one controller (ROOKRUN_PEOPLE_STRIP=Controller/..., ROOKRUN_PEOPLE_STATES=state,state).
    camera->orthographic = true;
    camera->orthographicSize = 0.85f;
    std::vector<std::string> everyone;
    for (int i = 0; i < 13; ++i) everyone.push_back("HeroMaterials/low/Hero_" + std::to_string(i));
    everyone.push_back("HeroMaterials/Girl");
    for (int i = 0; i < 10; ++i) everyone.push_back("AIPlayer/low/AIPlayer" + std::to_string(i));
    std::vector<eng::Object*> models;
    for (size_t i = 0; i < everyone.size(); ++i) {
        eng::Object* m =
            spawn(everyone[i], eng::Vec3(float(i % 8) * 0.2f - 0.7f, -float(i / 8) * 0.55f + 0.3f, 0), 180);
        if (auto* a = m->get<eng::Animator>()) a->enabled = false;
        models.push_back(m);
    }
    for (int side = 0; side < 2; ++side) {
        cam->transform().setPosition(eng::Vec3(0, 0.02f, side == 0 ? -3.0f : 3.0f));
        cam->transform().setRotation(eng::math::euler(0, side == 0 ? 0.0f : 180.0f, 0));
        eng::App::stepFrame(0.02, true);
        eng::App::savePng((dir / (side == 0 ? "lineup_front.png" : "lineup_back.png")).string());
    }
    for (eng::Object* m : models) eng::Object::destroyNow(m);

    // Frame strips: eight frames of a clip side by side, from the side and from behind.
    const char* strip = std::getenv("ROOKRUN_PEOPLE_STRIP");
    const std::string controller = strip && std::string(strip).rfind("Controller/", 0) == 0 ? strip : "";
    if (controller.empty()) return;
    eng::AnimatorController* c = eng::Resources::controller(controller);
    ASSERT_NE(c, nullptr);
    const char* states = std::getenv("ROOKRUN_PEOPLE_STATES");
    std::string list = states ? states : "Running";
    camera->orthographicSize = 0.42f;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find(',', start);
        std::string state = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? list.size() : end + 1;
        for (int view = 0; view < 2; ++view) {
            std::vector<eng::Object*> frames;
            for (int f = 0; f < 8; ++f) {
                eng::Object* m = spawn(controller == "Controller/AIPlayerCtrlr"               ? "AIPlayer/low/AIPlayer0"
                                       : controller == "Controller/Surprise_playerController" ? "AIPlayer/low/AIPlayer1"
                                       : controller == "Controller/Heroine"                   ? "HeroMaterials/Girl"
                                                                            : "HeroMaterials/low/Hero_0",
                                       eng::Vec3(float(f) * 0.205f - 0.72f, -0.22f, 0), view == 0 ? 90.0f : 0.0f);
                auto* a = m->get<eng::Animator>();
                a->controller = c;
                a->applyRootMotion = false;
                poseAt(*a, state.c_str(), float(f) / 8.0f);
                a->enabled = false;
                frames.push_back(m);
            }
            cam->transform().setPosition(eng::Vec3(0, 0.0f, -3.0f));
            cam->transform().setRotation(eng::math::euler(0, 0, 0));
            eng::App::stepFrame(0.02, true);
            eng::App::savePng((dir / (state + (view == 0 ? "_side.png" : "_back.png"))).string());
            for (eng::Object* m : frames) eng::Object::destroyNow(m);
        }
    }
}
