// The menu's carousel on every phone shape, as the game boots it: the heroes stand in the canvas's window,
// which spans the screen's width, with the title and the arrows on the floor under their feet, and a drag
// that starts on the centred hero's head or at his feet turns the ring.

#include <algorithm>
#include <cmath>
#include <string>

#include "screens/home_screen.h"
#include "shell_fixture.h"
#include "ui/game_view.h"

namespace {

using GV = KRX_GameView;

eng::Transform* findDeep(eng::Transform& t, const std::string& name) {
    if (t.object().name == name) return &t;
    for (eng::Object* c : t.object().children())
        if (eng::Transform* found = findDeep(c->transform(), name)) return found;
    return nullptr;
}

class MenuCarousel : public ShellTest {
protected:
    // A point of the world on the screen, in pixels from the top left.
    eng::Vec2 onScreen(eng::Vec3 world) const {
        const eng::Vec3 p = GV::HS_selectionCamera->worldToScreenPoint(world);
        return {p.x, float(eng::Screen::height()) - p.y};
    }
    // A widget of the menu canvas: its top and bottom edges and its left and right, pixels from the top left.
    struct Edges {
        float top, bottom, left, right;
    };
    Edges edges(const char* path) const {
        eng::Transform* t = GV::MenuScreenCanvas->transform().find(path);
        EXPECT_TRUE(t) << path;
        const auto c = t->object().get<eng::RectTransform>()->screenCorners();
        const float h = float(eng::Screen::height());
        return {h - c[1].y, h - c[0].y, c[0].x, c[2].x};
    }
    // Whether a drag that starts at this point and goes 40 pixels to the left turns the ring.
    bool dragTurnsFrom(eng::Vec2 at) {
        const float angle = GV::HScam_cur_angle;
        view->character_Selection_movement(at.x, at.y, eng::TouchPhase::Began);
        view->character_Selection_movement(at.x - 40, at.y, eng::TouchPhase::Moved);
        const bool turned = GV::HScam_cur_angle != angle;
        GV::HScam_cur_angle = angle;
        return turned;
    }
};

}  // namespace

TEST_F(MenuCarousel, TheHeroesStandInTheWindowAboveTheirTitleAndTheArrowsAndADragOnAnyOfThemTurnsTheRing) {
    float feetOn2x3 = 0;  // where the feet stand in the carousel's frame on the first shape, 2:3
    for (const PhoneShape& s : kPhoneShapes) {
        SCOPED_TRACE(s.name());
        bootAt(s);
        untilHome();
        GV::HomeScreenCanvas->get<HomeScreenManager>()->HS_MenuBtn();
        GV::centre_character = 1;  // a hero with a neighbour on either side
        GV::HScam_cur_angle = 290;
        frames(60);
        ASSERT_EQ(GV::nScreenMode, Screen_Menu);
        eng::Transform& hero = GV::characters_List[1]->transform();
        const eng::Vec2 feet = onScreen(hero.position());
        const eng::Vec2 skull = onScreen(findDeep(hero, "head_end")->position());
        const eng::Vec2 chin = onScreen(findDeep(hero, "head")->position());
        const float unit = GV::MenuScreenCanvas->get<eng::CanvasScaler>()->scaleFactor();

        // The camera shows the ring in the frame as the 2:3 screen shows it.
        const eng::Rect frame = GV::carouselFrame();
        const float feetInFrame = (feet.y - frame.y) / frame.height;
        if (feetOn2x3 == 0) feetOn2x3 = feetInFrame;
        EXPECT_NEAR(feetInFrame, feetOn2x3, 0.002f);
        // Room for the hair between the window's top and the skull; the feet above the window's floor, and not
        // far above it.
        EXPECT_GT(skull.y - edges("WindowRim").bottom, 4 * unit);
        EXPECT_LT(feet.y, edges("Floor").top);
        EXPECT_LT(edges("Floor").top - feet.y, 60 * unit) << "a wide bare floor under the heroes";
        // Under the floor line the buy button, the shop row and the shortcuts share the height: on a tall phone
        // the gaps between them grow a little and alike, and no bare band of navy opens between two rows (on
        // 2:3 the widest is 16 units).
        const Edges buy = edges("BuyBut"), shop = edges("Shop"), shortcuts = edges("Settings");
        const float underBuy = shop.top - buy.bottom, underShop = shortcuts.top - shop.bottom;
        EXPECT_LT(underBuy, 30 * unit) << "a bare band under the buy button";
        EXPECT_LT(underShop, 30 * unit) << "a bare band under the shop row";
        EXPECT_LT(std::abs(underBuy - underShop), 8 * unit) << "the rows under the floor are unevenly spaced";
        // The title on the floor between the feet and the window's floor line, the arrows either side of it.
        const Edges title = edges("BuyBut/Description");
        EXPECT_GT(title.top, feet.y);
        EXPECT_LT(title.bottom, edges("Floor").top);
        for (const char* arrow : {"MoveLeft", "MoveRight"}) {
            const Edges a = edges(arrow);
            EXPECT_GT(a.top, feet.y) << arrow;
            EXPECT_LT(a.bottom, edges("Floor").top) << arrow;
            EXPECT_TRUE(a.right < title.left || a.left > title.right) << arrow << " over the title";
        }
        // The neighbours stand whole inside the screen's width.
        for (int neighbour : {0, 2}) {
            eng::Transform& n = GV::characters_List[neighbour]->transform();
            for (const char* joint : {"hand.L", "hand.R", "forearm.L", "forearm.R"}) {
                eng::Transform* j = findDeep(n, joint);
                ASSERT_TRUE(j) << joint;
                const float x = onScreen(j->position()).x;
                EXPECT_GT(x, 4 * unit) << neighbour << " " << joint;
                EXPECT_LT(x, float(eng::Screen::width()) - 4 * unit) << neighbour << " " << joint;
            }
        }
        // A drag turns the ring from the centred hero's head as from his feet.
        EXPECT_TRUE(dragTurnsFrom({skull.x, (skull.y + chin.y) / 2})) << "head";
        EXPECT_TRUE(dragTurnsFrom({feet.x, feet.y - 4 * unit})) << "feet";
        endGame();
    }
}

// The first hero raises his fist and has spiky hair, the next wears a bun; each, centred and grown, stands
// whole under the top bar and its pills with room above the hair, and the neighbours' hands keep clear of the
// arrows.
TEST_F(MenuCarousel, EachCentredHeroHasHeadroomUnderTheTopBarAndTheArrowsClearTheNeighbours) {
    for (const PhoneShape& s : kPhoneShapes) {
        SCOPED_TRACE(s.name());
        bootAt(s);
        untilHome();
        GV::HomeScreenCanvas->get<HomeScreenManager>()->HS_MenuBtn();
        frames(10);
        ASSERT_EQ(GV::nScreenMode, Screen_Menu);
        const float unit = GV::MenuScreenCanvas->get<eng::CanvasScaler>()->scaleFactor();
        float bar = 0;  // the lowest edge of the top bar and what hangs from it
        for (const char* path : {"WindowRim", "MenuHomeBtn", "LifeImgBtn", "KeyImgBtn", "CoinImgBtn"})
            bar = std::max(bar, edges(path).bottom);
        // The window runs from side to side: the carousel's view covers the screen's width, and no picture of the
        // canvas but the arrows lies across the window's middle, halfway between the top bar's rim and the floor line.
        const eng::Rect frame = GV::carouselFrame();
        EXPECT_LE(frame.x, 0.5f);
        EXPECT_GE(frame.x + frame.width, float(eng::Screen::width()) - 0.5f);
        const float middle = (edges("WindowRim").bottom + edges("Floor").top) / 2;
        for (eng::Object* child : GV::MenuScreenCanvas->children()) {
            if (!child->activeInHierarchy() || !child->get<eng::Image>()) continue;
            if (child->name == "MoveLeft" || child->name == "MoveRight") continue;
            const Edges e = edges(child->name.c_str());
            EXPECT_FALSE(e.top < middle && e.bottom > middle && e.right > e.left)
                << child->name << " covers the window";
        }
        for (int centre : {0, 1}) {
            SCOPED_TRACE(centre);
            GV::centre_character = centre;
            GV::HScam_cur_angle = 270 + 20 * centre;
            frames(60);
            eng::Transform& hero = GV::characters_List[centre]->transform();
            const eng::Vec2 skull = onScreen(findDeep(hero, "head_end")->position());
            const eng::Vec2 chin = onScreen(findDeep(hero, "head")->position());
            // Spikes or a bun stand up to a quarter of a head above the skull's end, a fist as much above the hand;
            // above them a few units of sky.
            const float above = (chin.y - skull.y) / 4 + 4 * unit;
            EXPECT_GT(skull.y - above, bar) << "the hair reaches the top bar";
            for (const char* hand : {"hand.L", "hand.R"})
                EXPECT_GT(onScreen(findDeep(hero, hand)->position()).y - above, bar) << hand;
            for (int neighbour : {centre - 1, centre + 1}) {
                if (neighbour < 0) continue;
                eng::Transform& n = GV::characters_List[neighbour]->transform();
                for (const char* arrow : {"MoveLeft", "MoveRight"}) {
                    const Edges a = edges(arrow);
                    for (const char* hand : {"hand.L", "hand.R"}) {
                        const eng::Vec2 h = onScreen(findDeep(n, hand)->position());
                        const float apart = std::max({a.left - h.x, h.x - a.right, a.top - h.y, h.y - a.bottom});
                        EXPECT_GT(apart, 8 * unit) << neighbour << " " << hand << " by " << arrow;
                    }
                }
            }
        }
        endGame();
    }
}
