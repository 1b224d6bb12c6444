/*
 * Checks which material the hero is drawn with during a key grace or a shield, and where the blob
 * shadows of the hero and the robber hang. The look tests backdate a start time held in
 * KRX_Constants, have the hero draw once and read the material off his renderer, so no frame has
 * to pass. The shadow tests select a hero or set a robber's head, then inspect the projectors kept
 * in KRX_Hero. These times and pointers are static, so SetUp sets the timing afresh and TearDown
 * drops the robber's head.
 */
#include "core/sound_ids.h"
#include "people_fixture.h"
#include "robbers/ai_player.h"
#include "robbers/character_layers.h"

namespace {

class Looks : public fixtures::People {
protected:
    void SetUp() override {
        People::SetUp();
        hero->HeroCharInstantiation();
        hero->changeCharacter(2);
        seeThrough = hero->pHeroTransperent_Material;
        normal = hero->pHeroMaterials[2];
        // A start 100 s before time zero means the five-second grace is long over, so the shield's
        // blink is tested on its own.
        KRX_Constants::useKeyLifeStartTime = -100;
        KRX_Constants::fInvisbleMode_TotTime = 10;
        hero->bInvisibleMode = false;
    }
    void TearDown() override {
        // The robber's shadow test points this static at an object of its own; cleared here so
        // that the pointer does not reach the next test.
        KRX_AIPlayer::AI_Headforshadow = nullptr;
        People::TearDown();
    }
    float now() const { return float(eng::Time::time()); }
    eng::Material* drawnWith() const { return hero->pHero_MeshRenderer->sharedMaterial(); }
    // Draws the frame `elapsed` seconds into a key grace (or a shield, when shield is set).
    void drawAfter(float elapsed, bool shield) {
        if (shield) {
            hero->bInvisibleMode = true;
            KRX_Constants::fInvisbleMode_StartTime = now() - elapsed;
        } else {
            // Backdating stands in for waiting: for elapsed 4.2 at time 20 the start becomes 15.8.
            KRX_Constants::useKeyLifeStartTime = now() - elapsed;
        }
        // Set on every call, since a draw that finds the grace over switches it off.
        hero->bReduceAlpha = true;
        hero->ReducingPlayerAlphaWhileUsingUseKey(false);
    }
    eng::Material* seeThrough = nullptr;
    eng::Material* normal = nullptr;
};

}  // namespace

TEST_F(Looks, TheSeeThroughMaterialShipsBelowFullAlphaSoItsBlinkShows) {
    ASSERT_NE(seeThrough, nullptr);
    EXPECT_LT(seeThrough->color.a, 1.0f);
    EXPECT_NE(seeThrough, normal);
}

TEST_F(Looks, AKeyReviveIsSteadyForFourSecondsThenBlinksOnFixedTimes) {
    drawAfter(2.0f, false);
    EXPECT_NE(drawnWith(), normal);  // this renderer's own copy of the see-through material
    EXPECT_FLOAT_EQ(drawnWith()->color.a, 0.4f);
    EXPECT_EQ(drawnWith()->shader, seeThrough->shader);
    // The blink fills the last second of the five. The samples fall in successive phases, normal
    // and see-through in turn.
    struct {
        float elapsed;
        bool seeThrough;
    } blink[] = {{4.05f, false}, {4.2f, true}, {4.4f, false}, {4.6f, true}, {4.8f, false}, {4.95f, true}};
    for (const auto& b : blink) {
        drawAfter(b.elapsed, false);
        // In the blink the renderer holds the shared material itself, so pointers can be compared;
        // in the steady part it holds a copy.
        EXPECT_EQ(drawnWith(), b.seeThrough ? seeThrough : normal) << b.elapsed;
    }
    EXPECT_TRUE(hero->bReduceAlpha);
    drawAfter(5.01f, false);  // the grace is over: normal look, drawing off
    EXPECT_EQ(drawnWith(), normal);
    EXPECT_FALSE(hero->bReduceAlpha);
}

TEST_F(Looks, TheShieldsBlinkFollowsItsRemainingTimeWhateverItsLength) {
    for (float length : {10.0f, 25.0f}) {
        KRX_Constants::fInvisbleMode_TotTime = length;
        // 1.05 s remain here, just before the last second: 8.95 s elapsed for length 10, 23.95 for
        // length 25.
        drawAfter(length - 1.05f, true);
        EXPECT_FLOAT_EQ(drawnWith()->color.a, 0.4f) << length;
        struct {
            float remaining;
            bool seeThrough;
        } blink[] = {{0.9f, false}, {0.7f, true}, {0.5f, false}, {0.3f, true}, {0.2f, false}, {0.05f, true}};
        for (const auto& b : blink) {
            // The samples count back from the end: 0.7 s left is 9.3 s into the short shield and
            // 24.3 s into the long one, and both must look the same.
            drawAfter(length - b.remaining, true);
            EXPECT_EQ(drawnWith(), b.seeThrough ? seeThrough : normal) << length << " " << b.remaining;
        }
    }
}

TEST_F(Looks, AShieldTakenDuringAKeyGraceDecidesTheLookAndKeepsItOnUntilBothEnd) {
    KRX_Constants::useKeyLifeStartTime = now() - 4.6f;  // the grace alone would show see-through now
    hero->bInvisibleMode = true;
    KRX_Constants::fInvisbleMode_StartTime = now() - 9.5f;  // 500 ms left: normal in the shield's blink
    hero->bReduceAlpha = true;
    hero->ReducingPlayerAlphaWhileUsingUseKey(false);
    EXPECT_EQ(drawnWith(), normal);
    EXPECT_TRUE(hero->bReduceAlpha);
    // No frame is stepped between the two draws, so the change of look comes from this flag alone.
    hero->bInvisibleMode = false;  // the shield expires, the grace still runs
    hero->ReducingPlayerAlphaWhileUsingUseKey(false);
    EXPECT_EQ(drawnWith(), seeThrough);
    EXPECT_TRUE(hero->bReduceAlpha);
}

TEST_F(Looks, AResetDuringTheGraceRestoresTheNormalLookAtOnce) {
    drawAfter(1.0f, false);
    hero->ReducingPlayerAlphaWhileUsingUseKey(true);
    EXPECT_EQ(drawnWith(), normal);
    EXPECT_FALSE(hero->bReduceAlpha);
    EXPECT_LT(now() - KRX_Constants::useKeyLifeStartTime, KRX_Constants::useKeyTotLifeTime);  // still protected
    EXPECT_LT(seeThrough->color.a, 1.0f);  // the shared material keeps its alpha for the next time
}

TEST_F(Looks, TheHerosShadowsAreMadeOnceAndTheRunningOneRidesTheSelectedHip) {
    hero->changeCharacter(7);
    // Selecting the same hero again would leave a second projector if the creation were repeated.
    hero->changeCharacter(7);
    int standing = 0, running = 0;
    for (eng::Object* root : eng::Object::roots()) {
        standing += root->name == "shadow_projector";
        running += root->name == "shadow_projector1";
    }
    EXPECT_EQ(standing, 1);
    EXPECT_EQ(running, 0);  // it hangs under the hip, not at the top
    eng::Object* hip = under(model(7), KRX_Constants::Hero_headfor_shadow);
    ASSERT_NE(KRX_Hero::Hero_shadow_projector1.get(), nullptr);
    EXPECT_EQ(KRX_Hero::Hero_shadow_projector1->transform().parent(), &hip->transform());
    EXPECT_EQ(hero->Hero_headPath.get(), hip);
    EXPECT_FALSE(KRX_Hero::Hero_shadow_projector->activeSelf());
    for (eng::Object* shadow : {KRX_Hero::Hero_shadow_projector.get(), KRX_Hero::Hero_shadow_projector1.get()}) {
        auto* blob = shadow->get<eng::BlobShadow>();
        ASSERT_NE(blob, nullptr);
        EXPECT_TRUE(blob->ignoreLayers & (1u << unsigned(KRX_Layers::named("Characters"))));
    }
    // A wider cone casts a wider spot.
    EXPECT_GT(KRX_Hero::Hero_shadow_projector->get<eng::BlobShadow>()->size,
              KRX_Hero::Hero_shadow_projector1->get<eng::BlobShadow>()->size);
}

TEST_F(Looks, TheRunningShadowStaysAtTheHipWhereverTheHeroRuns) {
    // Heroes are selected while parked far off; the running shadow must still come along under the hip.
    for (int number : {2, 5}) {
        hero->changeCharacter(number);
        eng::Object& runner = model(number);
        // Moved after the selection, so the shadow can be near the hip only if it travels with the
        // model.
        runner.transform().setPosition({0.72f, 0.08f, -69.6f});
        const eng::Vec3 hip = under(runner, KRX_Constants::Hero_headfor_shadow)->transform().position();
        const eng::Vec3 shadow = KRX_Hero::Hero_shadow_projector1->transform().position();
        EXPECT_LT(glm::distance(hip, shadow), 0.5f) << number;
    }
}

TEST_F(Looks, TheRobbersShadowStartsAtItsHead) {
    eng::Object* head = eng::Object::create("head");
    head->transform().setPosition(eng::Vec3(3, 0.45f, 7));
    // Must be set before the projector is created, which is expected to start at this object's
    // position.
    KRX_AIPlayer::AI_Headforshadow = head;
    hero->shadowprojectorCreation(false);
    ASSERT_NE(KRX_Hero::AI_shadow_projector.get(), nullptr);
    EXPECT_EQ(KRX_Hero::AI_shadow_projector->name, "shadow_projector_AI");
    EXPECT_EQ(KRX_Hero::AI_shadow_projector->transform().position(), eng::Vec3(3, 0.45f, 7));
    EXPECT_NE(KRX_Hero::AI_shadow_projector->get<eng::BlobShadow>(), nullptr);
}
