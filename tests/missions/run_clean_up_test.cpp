/*
 * Sets up a run's leftovers by hand, calls destroyUnwantedGameobjects once on a bare KRX_Hero, and
 * checks which objects are marked for destruction, which survive and which hero state is cleared.
 */
#include <gtest/gtest.h>

#include "../content/content_fixtures.h"
#include "content/objects.h"
#include "core/hero.h"

namespace {

using CleanUp = content_fixtures::EngineSession;

eng::Object* tagged(const char* name, const char* tag) {
    auto* o = eng::Object::create(name);
    o->tag = tag;
    return o;
}

}  // namespace

TEST_F(CleanUp, ARunsLeftoversGoAndTheHeldBottleIsForgotten) {
    auto* ball = tagged("501", "KickObj");
    auto* bottle = tagged("700", "Untagged");
    auto* finish = tagged("flag", "Finish");
    auto* keep = tagged("100", "Obj");
    auto* runnersBottle = eng::Object::create("SurpriseAIPlayerThrowObj");
    auto* bystander = eng::Object::create("SurpriseAIPlayer");
    KRX_Hero hero;
    hero.SurpriseCharacters = {bystander};
    hero.isSurpriseAiAvailable = true;
    hero.missionEndWall = eng::Object::create("EndGate");
    hero.bThrwObjPicked = true;
    // Starts at 3 so that the -1 expected below can only come from the clean-up.
    KRX_Objects::PickedObj_InstanceID = 3;

    hero.destroyUnwantedGameobjects();
    for (auto* gone : {ball, bottle, finish, runnersBottle}) EXPECT_TRUE(gone->isPendingDestroy()) << gone->name;
    EXPECT_FALSE(keep->isPendingDestroy());
    EXPECT_FALSE(hero.missionEndWall);
    EXPECT_FALSE(hero.bThrwObjPicked);
    EXPECT_EQ(KRX_Objects::PickedObj_InstanceID, -1);
    EXPECT_FALSE(hero.isSurpriseAiAvailable);
    // The bystander listed in SurpriseCharacters ends as the pool first sets bystanders up:
    // inactive and parked at -2000 on each axis.
    EXPECT_FALSE(bystander->activeSelf());
    EXPECT_EQ(bystander->transform().position(), eng::Vec3(-2000, -2000, -2000));
}
