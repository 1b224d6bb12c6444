// The home scene: the companion who waits beside the hero carries a bag or a suitcase that she or he could
// carry, not a case as wide as the body that holds it, and the two stand clear of the home screen's buttons.

#include <algorithm>
#include <ostream>
#include <vector>

#include "engine/platform/input_feed.h"
#include "missions_fixture.h"
#include "posed_vertices.h"
#include "streets/game_intro.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

float tallest(const eng::Renderer::Bounds& b) {
    return std::max({b.size.x, b.size.y, b.size.z});
}

class HomeScene : public missionstest::GameScene {};

// A box on the screen in pixels, origin bottom left.
struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void add(eng::Vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool valid() const { return x0 < x1 && y0 < y1; }
    Box operator|(const Box& o) const {
        Box b = *this;
        b.add({o.x0, o.y0});
        b.add({o.x1, o.y1});
        return b;
    }
    bool overlaps(const Box& o, float gap) const {
        return x0 < o.x1 + gap && o.x0 < x1 + gap && y0 < o.y1 + gap && o.y0 < y1 + gap;
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1 << "]";
}

// Where the drawn models under an object lie on the screen: every vertex, posed as it is drawn, projected.
Box onScreen(const eng::Camera& cam, const eng::Object* who) {
    Box box;
    missionstest::forEachPosedVertex(*who, [&](eng::Vec3 world) {
        const eng::Vec3 p = cam.worldToScreenPoint(world);
        box.add({p.x, p.y});
    });
    return box;
}

Box widget(const eng::RectTransform& rt) {
    Box box;
    for (eng::Vec2 p : rt.screenCorners()) box.add(p);
    return box;
}

TEST_F(HomeScene, TheCompanionsLoadIsSmallBesideTheCompanion) {
    for (int i = 0; i < 60 * 20 && !GameIntro::bIntroOver; ++i) frames(1);
    ASSERT_TRUE(GameIntro::bIntroOver);
    ASSERT_EQ(KRX_GameView::nScreenMode, Screen_HomeScreen);
    // Display position 0 waits with the girl and her bag; position 1 with the first hero and a suitcase.
    for (int hero : {0, 1}) {
        SCOPED_TRACE(hero);
        h->changeCharacter(hero);
        frames(3);
        ASSERT_TRUE(h->Heroine && h->Endless_Bag);
        const auto* body = h->Heroine->getInChildren<eng::SkinnedMeshRenderer>(true);
        const auto* load = h->Endless_Bag->getInChildren<eng::MeshRenderer>(true);
        ASSERT_TRUE(body && load);
        const float height = body->bounds().size.y;
        ASSERT_GT(height, 0.3f);
        // A bag held in one hand: under a fifth of the carrier's height every way, and by the hand.
        EXPECT_LT(tallest(load->bounds()), height / 5) << "the load is as big as its carrier's body";
        ASSERT_TRUE(h->Heroine_Wrist);
        EXPECT_LT(glm::distance(h->Endless_Bag->transform().position(), h->Heroine_Wrist->transform().position()),
                  0.05f);
    }
}

// The two who wait on the home screen stand in the open, between the side buttons and above the chase
// button, on every phone shape, near enough above it to leave no bare road between, and big enough to see
// who they are.
TEST_F(HomeScene, TheTwoWhoWaitStandClearOfTheButtonsOnEveryShape) {
    for (int i = 0; i < 60 * 20 && !GameIntro::bIntroOver; ++i) frames(1);
    ASSERT_TRUE(GameIntro::bIntroOver);
    ASSERT_TRUE(KRX_GameView::HomeScreenCanvas);
    const eng::Transform& home = KRX_GameView::HomeScreenCanvas->transform();
    const char* buttons[] = {"LifeIcon",      "LifeAdd",    "KeyBg",    "CoinBg",           "LuckyWheel_Icon",
                             "LuckyWheelCnt", "WatchVideo", "Settings", "LeaderBoard",      "AllShare",
                             "Achievement",   "ChaseBtn",   "Missions", "DailyChallengeBtn"};
    struct Shape {
        int w, h;
    };
    const Shape shapes[] = {{320, 480}, {640, 960}, {720, 1280}, {1080, 1920}, {720, 1600}, {1080, 2400}, {768, 1024}};
    // Display position 0 waits with the girl; position 1 with the first hero as the companion.
    for (int hero : {0, 1}) {
        h->changeCharacter(hero);
        for (const Shape& s : shapes) {
            SCOPED_TRACE(testing::Message() << "hero " << hero << ", " << s.w << "x" << s.h);
            eng::setGameAspect(s.w, s.h);
            frames(1);
            eng::App::stepFrame(1.0 / 60, true);  // the 3D view takes the new screen from a drawn frame
            eng::Camera* cam = eng::Camera::main();
            ASSERT_TRUE(cam);
            const float w = float(eng::Screen::width());
            const float unit = std::min(w / 320.0f, float(eng::Screen::height()) / 480.0f);  // pixels a design unit
            std::vector<Box> figures;
            for (const eng::Object* who : {h->Heroine.get(), h->player.get()}) {
                ASSERT_TRUE(who);
                Box box = onScreen(*cam, who);
                if (who == h->Heroine.get() && h->Endless_Bag) box = box | onScreen(*cam, h->Endless_Bag.get());
                ASSERT_TRUE(box.valid());
                figures.push_back(box);
                EXPECT_GE(box.y1 - box.y0, 110 * unit) << "a figure is too small to see who it is";
            }
            const Box pair = figures[0] | figures[1];
            EXPECT_NEAR((pair.x0 + pair.x1) / 2, w / 2, 16 * unit) << "the two are not in the middle";
            // A tall screen shows no wide band of bare road between their feet and the chase button.
            const Box chase = widget(*home.find("ChaseBtn")->object().get<eng::RectTransform>());
            EXPECT_LT(pair.y0 - chase.y1, 60 * unit) << "bare road under the two: " << pair << ", button " << chase;
            for (const char* name : buttons) {
                const eng::Transform* b = home.find(name);
                ASSERT_TRUE(b) << name;
                const Box button = widget(*b->object().get<eng::RectTransform>());
                for (const Box& f : figures)
                    EXPECT_FALSE(f.overlaps(button, 4 * unit))
                        << name << " stands over a figure: figure " << f << ", button " << button;
            }
        }
    }
}

}  // namespace
