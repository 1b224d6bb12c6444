// The result screens' hero stands whole on the screen, below the board's card and its score rows, on every
// phone shape, in the winning and the losing pose, wherever his clip takes him: the card's note and the rows
// are never drawn over. He fills the room between the card and the bottom edge as on the 2:3 screen, so a
// tall phone does not leave him small, floating over a bare band above the buttons.

#include <algorithm>

#include "core/data_tables.h"
#include "engine/platform/input_feed.h"
#include "missions_fixture.h"
#include "posed_vertices.h"
#include "streets/game_intro.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

class ResultHero : public missionstest::GameScene {};

// The highest and the lowest point of the posed figure on the screen, in pixels from the bottom.
struct Span {
    float bottom = 1e9f, top = -1e9f;
};
Span onScreen(const eng::Camera& cam, const eng::Object& who) {
    Span s;
    missionstest::forEachPosedVertex(who, [&](eng::Vec3 p) {
        const float y = cam.worldToScreenPoint(p).y;
        s.bottom = std::min(s.bottom, y), s.top = std::max(s.top, y);
    });
    return s;
}

// The lowest edge of a widget on the screen, in pixels from the bottom; hidden widgets are placed all the same.
float bottomOnScreen(const eng::Transform& t) {
    float bottom = 1e9f;
    for (eng::Vec2 p : t.object().get<eng::RectTransform>()->screenCorners()) bottom = std::min(bottom, p.y);
    return bottom;
}

TEST_F(ResultHero, StandsWholeOnTheScreenBelowTheBoardAndItsRowsOnEveryShapeInEveryPose) {
    for (int i = 0; i < 60 * 20 && !GameIntro::bIntroOver; ++i) frames(1);
    ASSERT_TRUE(GameIntro::bIntroOver);
    ASSERT_TRUE(KRX_GameView::pOnGUI_3dObj_Camera);
    if (KRX_GameView::strDeviceID.empty()) KRX_GameView::strDeviceID = "11";  // the mission screen waits for one
    struct Shape {
        int w, h;
    };
    const Shape shapes[] = {{320, 480}, {640, 960}, {720, 1280}, {1080, 1920}, {720, 1600}, {1080, 2400}, {768, 1024}};
    struct Result {
        int gameMode, screenMode;
        bool allCaught;
        const char* canvas;
    };
    // A won and a failed mission; a chase that ended early (the tired pose) and one that caught the tenth
    // robber (the cheer).
    const Result results[] = {{GMT_Missions, Screen_MissionCompleted, false, "MissionEndCanvas"},
                              {GMT_Missions, Screen_GameOverScreen, false, "MissionEndCanvas"},
                              {GMT_EndlessRun, Screen_GameOverScreen, false, "ChaseEndCanvas"},
                              {GMT_EndlessRun, Screen_GameOverScreen, true, "ChaseEndCanvas"}};
    for (const Result& r : results) {
        float feetOn2x3 = -1, topOn2x3 = -1;  // shares of the room under the card, on the first shape, 2:3
        h->nGameMode = r.gameMode;
        h->nAIPlayerIndex = r.allCaught ? KRX_DataTables::kLastRobber : 3;
        KRX_Hero::bLevelUp = r.allCaught;
        for (const Shape& s : shapes) {
            SCOPED_TRACE(testing::Message() << r.canvas << " in screen mode " << r.screenMode
                                            << (r.allCaught ? ", all caught, " : ", ") << s.w << "x" << s.h);
            eng::setGameAspect(s.w, s.h);
            KRX_GameView::setScreenMode(Screen_HomeScreen);
            frames(1);
            KRX_GameView::setScreenMode(r.screenMode);
            eng::App::stepFrame(1.0 / 60, true);  // the 3D view takes the new screen from a drawn frame
            const eng::Object* screen = eng::Object::find(r.canvas);
            ASSERT_TRUE(screen && screen->activeInHierarchy());
            const eng::Camera* cam = KRX_GameView::pOnGUI_3dObj_Camera->get<eng::Camera>();
            const eng::Object* shown = KRX_GameView::pOnGui_3dObj_Hero[size_t(h->nHeroIndex)].get();
            ASSERT_TRUE(cam && shown && shown->activeInHierarchy());
            const float unit = std::min(float(eng::Screen::width()) / 320.0f, float(eng::Screen::height()) / 480.0f);
            // How high and how low he gets over two seconds of his clip (a cheer jumps, a tired hero sags).
            Span reach;
            for (int f = 0; f < 120; f += 4) {
                frames(4);
                const Span now = onScreen(*cam, *shown);
                reach.bottom = std::min(reach.bottom, now.bottom), reach.top = std::max(reach.top, now.top);
            }
            EXPECT_GE(reach.bottom, 0) << "his feet are cut off by the screen's bottom edge";
            for (const char* name : {"BoardCard", "List1", "List2", "List3", "List4"}) {
                const eng::Transform* t = screen->transform().find(name);
                ASSERT_TRUE(t) << name;
                const float gap = (bottomOnScreen(*t) - reach.top) / unit;
                EXPECT_GE(gap, 2) << name << " is drawn over by the hero (design units between them)";
            }
            const float room = bottomOnScreen(*screen->transform().find("BoardCard"));
            const float feet = reach.bottom / room, top = reach.top / room;
            if (feetOn2x3 < 0) feetOn2x3 = feet, topOn2x3 = top;
            EXPECT_NEAR(feet, feetOn2x3, 0.03f) << "his feet stand elsewhere in the room under the card than on 2:3";
            EXPECT_NEAR(top, topOn2x3, 0.03f) << "he fills less or more of the room under the card than on 2:3";
        }
    }
}

}  // namespace
