/*
 * Checks what choosing a hero carries with it: model, material, animator, bone pointers, voice
 * pitch, shadow projector and HUD face. The hero tests start with HeroCharInstantiation, which
 * fills the pool of thirteen models and selects a first hero; changeCharacter then moves the
 * choice, and the tests read the controller's fields and the pooled models. The bystander and
 * layer tests need no hero pool. The engine and the controller are made afresh for each test, but
 * KRX_GameView's static members are not, so the tests that set them put them back.
 */
#include "people_fixture.h"
#include "robbers/character_layers.h"
#include "streets/anim_states_cntrler.h"
#include "ui/game_view.h"

namespace {

using Selection = fixtures::People;

// Looked up while the test program's globals are set up, before any SetUp has started the engine,
// so KRX_Layers::named must not need a running App.
const int kCharacters = KRX_Layers::named("Characters");

eng::Mesh* meshOf(eng::Object& o) {
    auto* r = o.getInChildren<eng::SkinnedMeshRenderer>(true);
    return r ? r->mesh : nullptr;
}

// Goes through getAll because get hands back a single component and would hide a second one of the
// same type.
template <class T>
int countIn(eng::Object& o) {
    return int(o.getAll<T>().size());
}

}  // namespace

TEST_F(Selection, HeroNumbersAreDrawnWithTheModelAndMaterialOfTheirAssetNumber) {
    hero->HeroCharInstantiation();
    ASSERT_EQ(hero->HeroCharacters_Low.size(), 13u);
    // Each pair is a hero number and its asset number: hero 1 must show the mesh and material of
    // asset Hero_6, while its object is still named and tagged Hero_1.
    for (auto [number, asset] : {std::pair{0, 0}, {1, 6}, {11, 3}, {12, 4}}) {
        SCOPED_TRACE(number);
        eng::Object& shipped = eng::Resources::requireTemplate("HeroMaterials/low/Hero_" + std::to_string(asset));
        EXPECT_EQ(meshOf(model(number)), meshOf(shipped));
        EXPECT_EQ(hero->pHeroMaterials[size_t(number)],
                  eng::Resources::material("HeroMaterials/Materials/Hero_" + std::to_string(asset)));
        EXPECT_EQ(model(number).name, "Hero_" + std::to_string(number));
        EXPECT_EQ(model(number).tag, "Hero_" + std::to_string(number));
        EXPECT_EQ(model(number).layer, kCharacters);
    }
    // With no carousel to ask, the stored menu choice (none: the first hero) plays.
    EXPECT_EQ(hero->nHeroIndex, 0);
    EXPECT_EQ(hero->player.get(), &model(0));
}

TEST_F(Selection, OnlyTheSelectedHeroStaysActiveWithItsAnimatorTrackerAndMaterial) {
    hero->HeroCharInstantiation();
    hero->changeCharacter(5);
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(model(i).activeSelf(), i == 5);
        if (i != 5) {
            EXPECT_EQ(model(i).transform().position(), eng::Vec3(-1000, -1000, -1000));
        }
    }
    eng::Object& five = model(5);
    // In a chase the chosen hero stands ready for the robbery.
    EXPECT_EQ(five.transform().position(), eng::Vec3(1.1f, 0.042f, -69.751f));
    EXPECT_EQ(hero->player.get(), &five);
    EXPECT_NE(five.get<KRX_AnimStatesCntrler>(), nullptr);
    auto* animator = five.get<eng::Animator>();
    EXPECT_EQ(animator->controller, eng::Resources::controller("Controller/Hero"));
    EXPECT_FALSE(animator->applyRootMotion);
    EXPECT_EQ(hero->pHero_MeshRenderer->sharedMaterial(), hero->pHeroMaterials[5]);
    // Hero 0 was the choice that HeroCharInstantiation made, so this looks at the model that the
    // switch to 5 leaves behind.
    EXPECT_FALSE(model(0).get<eng::Animator>()->enabled);
    // The bone pointers have to be found again under the new model; ones kept from hero 0 would
    // follow a parked skeleton.
    EXPECT_EQ(hero->Hero_HeadPos.get(), under(five, KRX_Constants::Path_Hero_Head));
    EXPECT_EQ(hero->Hero_HandWristPos_Left.get(), under(five, KRX_Constants::Path_Hero_Wrist_Left));
}

TEST_F(Selection, AMissionPastTheTutorialsLeavesTheChosenHeroForTheLevelSetUp) {
    hero->HeroCharInstantiation();
    hero->nGameMode = 1;
    hero->nMissionID = 5;
    hero->nAIPlayerIndex = 4;
    KRX_GameView::nScreenMode = 1;
    hero->changeCharacter(5);
    // Hero 5 is still at the parking spot of the pool, so in this mode changeCharacter has not
    // moved him to the robbery.
    EXPECT_EQ(model(5).transform().position(), eng::Vec3(-1000, -1000, -1000));
    EXPECT_EQ(hero->nAIPlayerIndex, 4);
    // The screen mode is static and TearDown does not reset it. The EXPECTs above carry on after a
    // failure, so this line is reached even then.
    KRX_GameView::nScreenMode = 0;
}

TEST_F(Selection, SelectingAHeroAgainAddsNoSecondCarryPointBoxOrRelay) {
    hero->HeroCharInstantiation();
    hero->changeCharacter(3);
    hero->changeCharacter(7);
    // This second choice of hero 3 is the one that could add duplicates, because his bones already
    // carry what the first choice put on them.
    hero->changeCharacter(3);
    eng::Object& three = model(3);
    eng::Object* hand = under(three, KRX_Constants::Path_Hero_Wrist);
    ASSERT_NE(hand, nullptr);
    ASSERT_EQ(hand->transform().childCount(), 1);
    eng::Object& wrist = hand->transform().child(0)->object();
    EXPECT_EQ(wrist.name, "AIWRIST");
    EXPECT_EQ(hero->Hero_HandWristPos.get(), &wrist);
    // An offset in the hand bone's own units: at the scale of about 25 noted below, -0.00052 is
    // about -0.013 in the world.
    EXPECT_EQ(wrist.transform().localPosition(), eng::Vec3(-0.00052f, 0.00027f, 0.00054f));
    for (const char* bonePath : {KRX_Constants::Path_Hero_thingR, KRX_Constants::Path_Hero_Chest}) {
        SCOPED_TRACE(bonePath);
        eng::Object& bone = *under(three, bonePath);
        EXPECT_EQ(countIn<eng::Body>(bone), 1);
        EXPECT_EQ(countIn<eng::BoxCollider>(bone), 1);
        EXPECT_EQ(countIn<KRX_EnergyItemCollision>(bone), 1);
        EXPECT_TRUE(bone.get<eng::Body>()->isKinematic);
        EXPECT_TRUE(bone.get<eng::BoxCollider>()->isTrigger);
    }
    // The boxes keep the sizes given in bone units; bones stand at about 25 times the world.
    EXPECT_EQ(under(three, KRX_Constants::Path_Hero_thingR)->get<eng::BoxCollider>()->size,
              eng::Vec3(0.004f, 0.01f, 0.002f));
    // The centre is checked because a box shifted in bone units would move about 25 times as far
    // in the world: 0.01 here would be about 0.25.
    EXPECT_EQ(under(three, KRX_Constants::Path_Hero_Chest)->get<eng::BoxCollider>()->center, eng::Vec3(0));
}

TEST_F(Selection, HeroesOneThreeFourAndSixSpeakHigher) {
    hero->HeroCharInstantiation();
    for (auto [number, pitch] :
         {std::pair{0, 1.0f}, {1, 1.35f}, {2, 1.0f}, {3, 1.35f}, {4, 1.35f}, {6, 1.35f}, {12, 1.0f}}) {
        // One voice source serves all these choices, so going from hero 1 to hero 2 must bring the
        // pitch back from 1.35 to 1.0. Going from 3 to 4 also shows that the pitch is set, not
        // multiplied, which would give about 1.82.
        hero->changeCharacter(number);
        EXPECT_EQ(hero->_AudioSource5->pitch, pitch) << number;
    }
}

TEST_F(Selection, AQualitySwapBetweenHighAndMediumKeepsTheShadowsAsTheyAre) {
    hero->HeroCharInstantiation();
    eng::Object::destroyNow(eng::Object::findIncludingInactive("shadow_projector"));
    struct {
        int mode, previous;
        bool rebuilt;
    } cases[] = {{0, 1, false}, {1, 0, false}, {2, 0, true}, {0, 2, true}, {1, 1, true}};
    for (const auto& c : cases) {
        // Packs the case into one number for the failure message: mode 2 after 0 reads 20, and
        // mode 0 after 2 reads 2.
        SCOPED_TRACE(c.mode * 10 + c.previous);
        // Each case starts with no projector in the scene, so one found after changeCharacter must
        // have been built by that call. In the last case the modes are equal, a plain choice of
        // hero, and the shadows are built.
        if (eng::Object* old = eng::Object::findIncludingInactive("shadow_projector")) eng::Object::destroyNow(old);
        hero->n3dModelUsageMode = c.mode;
        hero->n3dModelUsageMode_Prev = c.previous;
        hero->changeCharacter(0);
        EXPECT_EQ(eng::Object::findIncludingInactive("shadow_projector") != nullptr, c.rebuilt);
    }
}

TEST_F(Selection, AQualityChangeReselectsTheHeroForTheNewMode) {
    hero->HeroCharInstantiation();
    hero->changeCharacter(3);
    eng::Object::destroyNow(eng::Object::findIncludingInactive("shadow_projector"));
    hero->n3dModelUsageMode = 2;  // Low, from High
    hero->FpsBased3dModelUsage(0);
    EXPECT_EQ(hero->player.get(), &model(3));
    EXPECT_NE(eng::Object::findIncludingInactive("shadow_projector"), nullptr);
    EXPECT_EQ(eng::Quality::level(), 0);
    // The previous mode has caught up with the current one, which is the state that the second
    // call below starts from.
    EXPECT_EQ(hero->n3dModelUsageMode_Prev, 2);

    // The same mode again changes nothing.
    eng::Object::destroyNow(eng::Object::findIncludingInactive("shadow_projector"));
    // Choosing a hero with equal modes builds a projector, as the {1, 1} case above shows, so
    // finding none after this call means that no hero was chosen again.
    hero->FpsBased3dModelUsage(0);
    EXPECT_EQ(eng::Object::findIncludingInactive("shadow_projector"), nullptr);
}

TEST_F(Selection, BystandersArePooledParkedAndSwitchedOff) {
    hero->Surprise_CharInstantiation();
    ASSERT_EQ(hero->SurpriseCharacters.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        eng::Object& b = *hero->SurpriseCharacters[size_t(i)].get();
        EXPECT_EQ(b.name, "SurpriseAIPlayer");
        EXPECT_EQ(b.tag, "SurpriseAIPlayer");
        EXPECT_EQ(b.layer, kCharacters);
        EXPECT_FALSE(b.activeSelf());
        EXPECT_EQ(b.transform().position(), eng::Vec3(-2000, -2000, -2000));
        EXPECT_EQ(b.get<eng::Animator>()->controller,
                  eng::Resources::controller("Controller/Surprise_playerController"));
        // The bystander is switched off, so the search has to include inactive objects. The
        // material follows the place in the pool: bystander 7 wears AIPlayer7.
        EXPECT_EQ(b.getInChildren<eng::SkinnedMeshRenderer>(true)->sharedMaterial(),
                  eng::Resources::material("AIPlayer/Materials/AIPlayer" + std::to_string(i)));
        // The right hand that holds the bottle is found under the model.
        EXPECT_NE(under(b, KRX_Constants::Path_AIPlayerWrist_Right), nullptr);
    }
}

TEST_F(Selection, OnlyTheDirectChildrenOfAnObjectChangeLayer) {
    eng::Object* parent = eng::Object::create("parent");
    eng::Object* child = eng::Object::create("child");
    eng::Object* grandchild = eng::Object::create("grandchild");
    child->transform().setParent(&parent->transform(), false);
    grandchild->transform().setParent(&child->transform(), false);
    KRX_Hero::setLayerToAllChildrens(*parent, "3DUI");
    // Layer 0 here and on the grandchild means that the call left them as they were created.
    EXPECT_EQ(parent->layer, 0);
    EXPECT_EQ(child->layer, KRX_Layers::named("3DUI"));
    EXPECT_EQ(grandchild->layer, 0);
}

TEST_F(Selection, TheHudShowsTheChosenHerosFace) {
    eng::Object* hud = eng::Object::create("HeroFace");
    KRX_GameView::HeroFaceImg = hud->add<eng::Image>();
    // Sized in full before its addresses are handed out: growing the vector later could move the
    // sprites and leave the hero's list pointing at freed memory.
    std::vector<eng::Sprite> faces(13);
    for (eng::Sprite& face : faces) hero->heroFaceSprites.push_back(&face);
    hero->HeroCharInstantiation();
    hero->changeCharacter(4);
    EXPECT_EQ(KRX_GameView::HeroFaceImg->sprite, &faces[4]);
    // The image belongs to this test's engine session, so the static pointer must not outlive it.
    KRX_GameView::HeroFaceImg = nullptr;
}
