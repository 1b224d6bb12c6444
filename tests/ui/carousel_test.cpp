/*
 * Drives the hero carousel with simulated touches, one call per engine frame, and checks which
 * angle the ring rests at and which model ends up in front and selected. Angle, centre and
 * selection are static members of KRX_GameView, so each Carousel test starts from values its SetUp
 * writes again. The later tests feed stored ownership lists to the code that parses them, then
 * build the ring from stored preferences.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/constants.h"
#include "core/preference.h"
#include "hud_fixture.h"
#include "ui/ui_common_func.h"

using GV = KRX_GameView;
using eng::TouchPhase;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Carousel : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // Model 0 faces front at 270 degrees and each further model adds 20, so model 3 is at 330
        // and model 12 at 510.
        GV::HScam_cur_angle = 270;
        GV::ready_character_idx.fill(0);
        // Only models 0 and 1 count as owned; the tests rely on this to tell whether a centred
        // model becomes the selected one.
        GV::ready_character_idx[0] = GV::ready_character_idx[1] = 1;
        GV::selected_character = 0;
        GV::mov_btn = false;
        // Touch positions are in screen pixels, so they are scaled from design units after the
        // base SetUp has started the engine.
        y = KRX_UIcommonFunc::ScaleY(100);
        startX = KRX_UIcommonFunc::ScaleX(200);
    }
    float turn(float x, TouchPhase phase) {
        view.character_Selection_movement(x, y, phase);
        return GV::HScam_cur_angle;
    }
    // A drag of the given pixels to the left over the given frames, released where it ends.
    void drag(float pixels, int frames) {
        turn(startX, TouchPhase::Began);
        // The last Moved lands exactly at the full distance. No Ended is sent here: the tests send
        // it themselves, so the frames spent on the drag alone set its speed.
        for (int i = 1; i <= frames; ++i) {
            eng::App::stepFrame(kFrame);
            turn(startX - pixels * static_cast<float>(i) / static_cast<float>(frames), TouchPhase::Moved);
        }
    }
    // Settling advances only while calls keep coming, so Ended is repeated once per frame at the
    // release point. `dragged` must hold the distance given to drag(), or the finger would seem to
    // jump.
    float settle(int calls) {
        for (int i = 0; i < calls; ++i) {
            eng::App::stepFrame(kFrame);
            turn(startX - dragged, TouchPhase::Ended);
        }
        return GV::HScam_cur_angle;
    }
    KRX_GameView view;
    float y = 0, startX = 0, dragged = 0;
};

}  // namespace

TEST_F(Carousel, ASlowDragTurnsWithTheFingerAndSettlesBackOnTheNearestModel) {
    dragged = 100;
    drag(dragged, 60);  // a second: far below the fling speed
    EXPECT_NEAR(GV::HScam_cur_angle, 276.5f, 1e-3f);
    eng::App::stepFrame(kFrame);
    turn(startX - dragged, TouchPhase::Ended);
    // 276.5 is 6.5 degrees from model 0 and 13.5 from model 1, so the ring goes back to 270.
    EXPECT_FLOAT_EQ(settle(60), 270.0f);
    EXPECT_EQ(GV::centre_character, 0);
}

TEST_F(Carousel, AFastReleaseCarriesTheRingOneModelFurtherThenSettles) {
    dragged = 100;
    drag(dragged, 3);  // 100 pixels in 0.05 s
    eng::App::stepFrame(kFrame);
    turn(startX - dragged, TouchPhase::Ended);
    float furthest = 0;
    // Settling one frame at a time lets the peak be sampled before the ring turns back.
    for (int i = 0; i < 25; ++i) furthest = std::max(furthest, settle(1));
    EXPECT_NEAR(furthest, 296.5f, 0.1f);  // one model on from the release at 276.5
    // From the peak at 296.5 the nearest model is number 1 at 290, 6.5 degrees back.
    EXPECT_FLOAT_EQ(settle(40), 290.0f);
    EXPECT_EQ(GV::selected_character, 1);  // owned, so it plays
}

TEST_F(Carousel, TheRingStopsAtItsFirstAndLastModelsAndUnownedModelsDoNotPlay) {
    dragged = -KRX_UIcommonFunc::ScaleX(150);  // to the right: below the first model
    drag(dragged, 30);
    EXPECT_FLOAT_EQ(GV::HScam_cur_angle, 270.0f);

    // An angle set past the end is pulled back by the next call, even when the finger does not
    // move.
    GV::HScam_cur_angle = 600;
    turn(startX, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(GV::HScam_cur_angle, 510.0f);

    GV::HScam_cur_angle = 330;  // model 3 in front, not owned
    GV::selected_character = 1;
    view.character_Selection_movement(0, 0, TouchPhase::Stationary);
    EXPECT_EQ(GV::centre_character, 3);
    EXPECT_EQ(GV::selected_character, 1);
}

// Ties round to the even model: 280 is 0.5 steps from the start and gives 0, 300 is 1.5 and gives
// 2, 320 is 2.5 and gives 2. Plain rounding up would give 1 and 3 for the first and last of these.
TEST_F(Carousel, HalfwayBetweenTwoModelsTheEvenOneIsInFront) {
    struct Case {
        float angle;
        int centre;
    } cases[] = {{280, 0}, {300, 2}, {289.9f, 1}, {320, 2}};
    for (const Case& c : cases) {
        GV::HScam_cur_angle = c.angle;
        view.character_Selection_movement(0, 0, TouchPhase::Stationary);
        EXPECT_EQ(GV::centre_character, c.centre) << c.angle;
    }
}

TEST_F(Carousel, AnArrowTurnTakesTwoThirdsOfASecondAndIgnoresTouches) {
    GV::mov_btn = true;
    GV::btn_SourceAngle = 270;
    GV::btn_DestinationAngle = 290;
    GV::HScam_move_tym = 0;
    // The turn is timed from this stamp on the engine's clock, so it has to be taken just before
    // the first frame.
    GV::HSbtn_start_tym = static_cast<float>(eng::Time::time());
    // 45 frames are 0.75 s, a little more than the 40 that two thirds of a second take; the loop
    // ends early once the turn clears mov_btn.
    for (int i = 0; i < 45 && GV::mov_btn; ++i) {
        eng::App::stepFrame(kFrame);
        turn(startX - 300, TouchPhase::Moved);
    }
    EXPECT_FALSE(GV::mov_btn);
    EXPECT_FLOAT_EQ(GV::HScam_cur_angle, 290.0f);
}

// The stored list is indexed by hero id, while `owned` and `playing` use display positions, so an
// entry usually moves when it is read.
TEST(CarouselOwnership, StoredListsAreReadByHeroIdIncludingTheOlderFiveHeroForm) {
    const auto first = GV::restoreOwnedCharacters("", false, 0, false);
    EXPECT_EQ(first.list, "1~0~0~0~0~0~0~0~0~0~0~0~0");
    EXPECT_TRUE(first.listChanged && first.selectionChanged);
    EXPECT_EQ(first.owned[0], 1);
    EXPECT_EQ(first.playing, 0);

    const auto older = GV::restoreOwnedCharacters("1~0~1~0~0", true, 6, true);
    EXPECT_EQ(older.list, "1~0~1~0~0~0~0~0~0~0~0~0~0");
    EXPECT_TRUE(older.listChanged);
    EXPECT_EQ(older.owned[5], 1);  // hero 2 shows at display position 5
    EXPECT_EQ(older.owned[3], 0);
    EXPECT_EQ(older.playing, 1);  // hero 6 shows at display position 1

    // The selection 3 stays 3 here, already a display position, whereas with the five-entry list
    // above 6 was taken as a hero id and became 1.
    const auto current = GV::restoreOwnedCharacters("1~1~0~0~0~0~0~0~0~0~0~0~0~1", true, 3, true);
    EXPECT_FALSE(current.listChanged || current.selectionChanged);
    EXPECT_EQ(current.owned[3], 1);  // hero 1
    EXPECT_EQ(current.playing, 3);
    const auto shortList = GV::restoreOwnedCharacters("1~0~0~0~0~0~1", true, 0, true);
    EXPECT_EQ(shortList.owned[1], 1);   // hero 6
    EXPECT_EQ(shortList.owned[12], 0);  // hero 4 is there; hero 12, at position 8, is missing
    EXPECT_EQ(shortList.owned[8], 0);
}

namespace {

// The carousel built from the shipped heroes.
class CarouselDisplays : public HudFixture {
protected:
    CarouselDisplays() : HudFixture(true) {}
};

}  // namespace

TEST_F(CarouselDisplays, AFirstStartBuildsTheRingAndPlaysTheFreeHeroFacingTheCamera) {
    KRX_GameView view;
    view.InstantiateCharacter_select();
    for (int a = 0; a < 13; ++a) {
        eng::Object* model = GV::characters_List[a];
        ASSERT_TRUE(model) << a;
        EXPECT_EQ(model->name, "option_" + std::to_string(a));
        EXPECT_FALSE(model->activeInHierarchy());
        EXPECT_NEAR(model->transform().localScale().x, 1.085f, 1e-5f);
        EXPECT_TRUE(GV::CS_hero_anim[a]);
    }
    EXPECT_FALSE(GV::heroSelection_onGUICam->activeInHierarchy());
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    // The fallbacks "" and -1 differ from the expected values, so these two checks pass only if
    // the first start really stored both preferences.
    EXPECT_EQ(prefs._Get<std::string>(KRX_Constants::playerPref_hero_purchase, ""), "1~0~0~0~0~0~0~0~0~0~0~0~0");
    EXPECT_EQ(prefs._Get<int>(KRX_Constants::playerPref_hero_menu, -1), 0);
    EXPECT_EQ(GV::playing_character, 0);
    EXPECT_FLOAT_EQ(GV::HScam_cur_angle, 270.0f);
    EXPECT_EQ(GV::ready_character_idx[0], 1);
    EXPECT_EQ(GV::Character_Buy_Coins[4], 2000000);
}

TEST_F(CarouselDisplays, AStoredListAndSelectionTurnTheRingToThePlayingHero) {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    // Both preferences must be stored before InstantiateCharacter_select, which reads them while
    // it builds the ring.
    prefs._Set(KRX_Constants::playerPref_hero_purchase, std::string("1~0~0~0~0~0~1"));
    prefs._Set(KRX_Constants::playerPref_hero_menu, 1);
    KRX_GameView view;
    view.InstantiateCharacter_select();
    EXPECT_EQ(GV::playing_character, 1);
    EXPECT_EQ(GV::ready_character_idx[1], 1);  // hero 6
    EXPECT_FLOAT_EQ(GV::HScam_cur_angle, 290.0f);
}
