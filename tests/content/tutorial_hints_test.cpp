/*
 * Puts a single record on the hero's street, calls CheckCollisions_Tutorial once and compares the
 * hint number it leaves in KRX_GameView::nArrowAnimType.
 */
#include <gtest/gtest.h>

#include "content/collision_based_anim_type.h"
#include "content/objects.h"
#include "ui/game_view.h"

namespace {

KRX_ObjInfo ahead(int type, float dist, float offset, float length) {
    return KRX_ObjInfo(1, 4, dist, offset, eng::Vec3(0), eng::Vec3(0), 0, type, "x", length, 0.2f, 0.2f, 0, false, 0, 5,
                       3, false);
}

int hintFor(KRX_ObjInfo r, float x, float offset, int mission = 1, bool holding = false) {
    KRX_Objects store;
    store.ObjListInCurPathOfHero = {r};
    // The hint is static, so it is set to -1 first; a call that asks for no move then yields -1
    // and not the number of the case before.
    KRX_GameView::nArrowAnimType = -1;
    store.CheckCollisions_Tutorial(x, eng::Vec3(0), offset, false, 30, 3.5f, 4, holding, mission);
    return KRX_GameView::nArrowAnimType;
}

}  // namespace

TEST(TutorialHints, TheHandShowsTheMoveTheNextObstacleOrPickUpAsksFor) {
    struct Case {
        KRX_ObjInfo r;
        float x, offset;
        int mission;
        int hint;
    };
    // The records from ahead() are 0.2 wide, so the jump hint starts 2.7 before the hurdle, at
    // 7.3: a hero at 7.5 sees it, one at 7.0 does not.
    const Case cases[] = {
        {ahead(Collision_Type_Jump, 10, 0, 1.4f), 7.5f, 0, 1, 0},   // within 2.5 + width before it
        {ahead(Collision_Type_Jump, 10, 0, 1.4f), 7.0f, 0, 1, -1},  // too early
        {ahead(Collision_Type_Slide, 10, 0, 1.4f), 9, 0.4f, 1, 1},
        {ahead(Collision_Type_Blocked, 10, 0, 0.6f), 9, 0, 1, 3},  // centre: move right
        {ahead(Collision_Type_Blocked, 10, 0.4f, 0.6f), 9, 0.4f, 1, 2},
        {ahead(Collision_Type_Kick, 10, 0.4f, 0.3f), 9, 0.4f, 1, 4},  // tap to kick
        {ahead(Collision_Type_Kick, 10, 0.4f, 0.3f), 9, 0, 1, -1},
        {ahead(Collision_Type_Throw, 10, 0.4f, 0.1f), 6, 0, 0, 3},  // the first tutorial steers to the bottle
        {ahead(Collision_Type_Throw, 10, 0.4f, 0.1f), 6, 0, 1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hintFor(c.r, c.x, c.offset, c.mission), c.hint) << c.r.objType << " at " << c.x;
    EXPECT_EQ(hintFor(ahead(Collision_Type_Throw, 10, 0.4f, 0.1f), 6, 0, 0, true), -1);  // already holding one
}
