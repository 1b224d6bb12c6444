// Bodies, colliders, trigger and collision contacts, and ray casts.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine_fixture.h"

namespace {

// Logs the other object's name for each contact event, in order and with repeats, so comparing a
// whole list also proves that nothing was reported twice. The names are copies and outlive the
// objects.
class Contacts : public eng::Behaviour {
    ENG_BEHAVIOUR(Contacts)
public:
    std::vector<std::string> entered, left, hit;
    static void describe(eng::Describer<Contacts>&) {}
    void onTriggerEnter(eng::Collider& other) override { entered.push_back(other.object().name); }
    void onTriggerExit(eng::Collider& other) override { left.push_back(other.object().name); }
    void onCollisionEnter(const eng::Collision& c) override { hit.push_back(c.collider->object().name); }
};
ENG_REGISTER(Contacts)

class Physics : public enginetest::EngineTest {
protected:
    void SetUp() override { start(); }

    // Makes an object with a box collider and no body, which makes it a static collider until
    // body() is called on it. The size is the full edge length, so a box of 1 at z 5 has its near
    // face at 4.5. The position is set while there is no parent.
    eng::Object* box(const char* name, eng::Vec3 at, eng::Vec3 size, bool trigger = false) {
        eng::Object* o = eng::Object::create(name);
        o->transform().setLocalPosition(at);
        auto* c = o->add<eng::BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return o;
    }
    // The kind is set before any step runs, so the first step already sees the body as held or
    // flying. A flying one falls unless the caller turns gravity off.
    eng::Body* body(eng::Object* o, bool kinematic) {
        auto* b = o->add<eng::Body>();
        b->isKinematic = kinematic;
        return b;
    }
    // Each frame is 0.02 seconds long, so 50 steps make one second and a speed of 15 covers 0.3 a
    // step.
    void steps(int n) { frames(n, 0.02); }
};

TEST_F(Physics, AKinematicTriggerReportsPlainCollidersMovedOrActivatedIntoIt) {
    eng::Object* hero = box("hero", {0, 0, 0}, {1, 2, 1}, true);
    body(hero, true);
    auto* heroContacts = hero->add<Contacts>();
    // The coin has no body of its own; the hero's kinematic body is enough for the pair to be
    // noticed.
    eng::Object* coin = box("coin", {0, 0, 10}, {0.5f, 0.5f, 0.5f});
    auto* coinContacts = coin->add<Contacts>();
    steps(3);
    EXPECT_TRUE(heroContacts->entered.empty());

    coin->transform().setLocalPosition({0, 0, 0.2f});  // a pooled coin put in place
    steps(1);
    EXPECT_EQ(heroContacts->entered, std::vector<std::string>{"coin"});
    // Both sides are told, though only the hero's collider is a trigger.
    EXPECT_EQ(coinContacts->entered, std::vector<std::string>{"hero"});
    steps(3);
    EXPECT_EQ(heroContacts->entered.size(), 1u);  // entering is reported once

    // The step taken while the coin is inactive lets the old contact end. Coming back inside the
    // hero's box, which reaches up to y 1, then counts as a new entry and gives the second "coin".
    coin->setActive(false);
    steps(1);
    coin->transform().setLocalPosition({0, 0.5f, 0});
    coin->setActive(true);
    steps(1);
    EXPECT_EQ(heroContacts->entered, (std::vector<std::string>{"coin", "coin"}));
}

TEST_F(Physics, ATriggerBoxRidingAnAnimatedBoneFollowsIt) {
    eng::Object* hero = eng::Object::create("hero");
    eng::Object* hand = box("hand", {0, 1, 0}, {0.3f, 0.3f, 0.3f}, true);
    // Passing false keeps the local position as it is, so the hand sits at (0, 1, 0) from the hero
    // wherever the hero goes.
    hand->transform().setParent(&hero->transform(), false);
    body(hand, true);
    auto* contacts = hand->add<Contacts>();
    box("bottle", {5, 1, 0}, {0.2f, 0.4f, 0.2f});
    steps(2);
    // Nothing writes to the hand itself. Its world position becomes (5, 1, 0), right on the
    // bottle, and the physics has to pick that up from the parent.
    hero->transform().setLocalPosition({5, 0, 0});  // the parent moves, the bone with it
    steps(1);
    EXPECT_EQ(contacts->entered, std::vector<std::string>{"bottle"});
}

TEST_F(Physics, AColliderUnderABodysObjectIsAStaticColliderOfItsOwnThatFollowsIt) {
    eng::Object* cart = box("cart", {0, 1, 0}, {1, 1, 1});
    body(cart, true);
    eng::Object* flag = box("flag", {0, 4, 0}, {0.5f, 0.5f, 0.5f});
    // Without the false argument the flag keeps its world place at y 4. Taken as an offset from
    // the cart at y 1 it would stand at y 5, out of the hand's reach.
    flag->transform().setParent(&cart->transform());
    eng::Object* hand = box("hand", {6, 4, 0}, {0.3f, 0.3f, 0.3f}, true);
    body(hand, true);
    auto* contacts = hand->add<Contacts>();
    steps(2);
    hand->transform().setLocalPosition({0, 4, 0});
    steps(1);
    // The name must be the flag's, not the cart's: the collider is not merged into the body above
    // it.
    EXPECT_EQ(contacts->entered, std::vector<std::string>{"flag"});
    cart->transform().setLocalPosition({10, 1, 0});  // the flag goes with its parent
    steps(1);
    EXPECT_EQ(contacts->left, std::vector<std::string>{"flag"});
}

TEST_F(Physics, AShotAtFifteenUnitsASecondNeverPassesThroughAThinTrigger) {
    // The box spans z 2.975 to 3.025. The shot's centre goes 0.13, 0.43 and so on to 2.83 and then
    // 3.13, and with a radius of 0.05 it overlaps the box at neither, so the entry can only come
    // from checking the path between steps.
    eng::Object* robber = box("robber", {0, 0, 3}, {1, 2, 0.05f}, true);
    auto* contacts = robber->add<Contacts>();
    eng::Object* shot = eng::Object::create("shot");
    shot->transform().setLocalPosition({0, 0, 0.13f});  // its steps of 0.3 straddle the thin box
    shot->add<eng::SphereCollider>()->radius = 0.05f;
    eng::Body* b = body(shot, false);
    b->useGravity = false;
    steps(1);
    b->setVelocity({0, 0, 15});
    steps(20);
    EXPECT_EQ(contacts->entered, std::vector<std::string>{"shot"});
    // A trigger reports the shot but must not stop it: 20 steps carry it about 6 units.
    EXPECT_GT(shot->transform().position().z, 3.0f);
}

TEST_F(Physics, ARobbersBoxIsHitOnlyByFlyingBodiesNotByLyingOrHeldOnes) {
    // The robber's plain box runs onto a lying ball and past a held bottle, both already tagged as shots.
    eng::Object* robber = box("robber", {0, 0, 0}, {1, 2, 1});
    // The robber has no body, so it is a static collider moved by its transform, and the log sits
    // on that static side.
    auto* contacts = robber->add<Contacts>();
    body(box("lying ball", {0, 0, 3}, {0.3f, 0.3f, 0.3f}), true)->useGravity = false;
    eng::Object* hand = eng::Object::create("hand");
    hand->transform().setLocalPosition({0, 0, 6});
    eng::Object* bottle = box("held bottle", {0, 0, 0}, {0.2f, 0.4f, 0.2f});
    bottle->transform().setParent(&hand->transform(), false);
    body(bottle, true)->useGravity = false;
    // Steps of 0.25 are exact in a float, so the loop does reach z 7. The box is 1 deep and so
    // overlaps the ball at 3 and the bottle at 6 for several steps each.
    for (float z = 0; z <= 7; z += 0.25f) {
        robber->transform().setLocalPosition({0, 0, z});
        steps(1);
    }
    // The message is evaluated only when the check fails, and then the list has a first entry to
    // read.
    EXPECT_TRUE(contacts->hit.empty()) << contacts->hit.front();

    // The robber was left at z 7 with its face at 7.5. The ball's front starts at 8.85 and closes
    // 0.2 a step, so it arrives after about 7 of the 20 steps. This shows the empty list above was
    // not due to a robber that hears nothing.
    eng::Object* shot = box("flying ball", {0, 0, 9}, {0.3f, 0.3f, 0.3f});
    eng::Body* b = body(shot, false);
    b->useGravity = false;
    steps(1);
    b->setVelocity({0, 0, -10});
    steps(20);
    EXPECT_EQ(contacts->hit, std::vector<std::string>{"flying ball"});
}

TEST_F(Physics, AShotStopsAtAThinWallInsteadOfTunnelling) {
    // The same path and thickness as with the thin trigger, but a solid box: here the shot must be
    // held on the near side as well as reported.
    box("wall", {0, 0, 3}, {4, 4, 0.05f});
    eng::Object* shot = eng::Object::create("shot");
    shot->transform().setLocalPosition({0, 0, 0.13f});  // its steps of 0.3 straddle the thin box
    shot->add<eng::SphereCollider>()->radius = 0.05f;
    eng::Body* b = body(shot, false);
    b->useGravity = false;
    // The log is on the moving body this time, so the flying side is shown to hear of the hit too.
    auto* contacts = shot->add<Contacts>();
    steps(1);
    b->setVelocity({0, 0, 15});
    steps(20);
    EXPECT_LT(shot->transform().position().z, 3.0f);
    EXPECT_EQ(contacts->hit, std::vector<std::string>{"wall"});
}

TEST_F(Physics, GravityPullsFlyingBodiesAndSpinIsCapped) {
    eng::Object* ball = eng::Object::create("ball");
    ball->add<eng::SphereCollider>();
    eng::Body* b = body(ball, false);
    steps(1);
    b->setAngularVelocity({0, 100, 0});
    // Drag is switched off so that only the cap can bring the spin of 100 down to 7; the extra
    // 0.001 allows for rounding.
    b->angularDrag = 0;
    steps(50);
    // The first step counts as well, so gravity has acted for 51 steps of 0.02 seconds, about
    // -10.0 in all.
    EXPECT_NEAR(b->velocity().y, -9.81f * 51 * 0.02f, 0.05f);
    EXPECT_LE(glm::length(b->angularVelocity()), 7.001f);
    EXPECT_LT(ball->transform().position().y, -4.0f);
}

TEST_F(Physics, WhatABodyIsGivenInAStepReachesItWhenItsKindChangesInThatStep) {
    // A held (kinematic) body let go and pushed in the same step, as a ball run past is; and a flying
    // body whose settings change after it was pushed. Each should leave at 3.5 along x.
    using M = eng::ForceMode;
    const float dt = 0.02f;
    struct Case {
        const char* what;
        std::optional<M> mode;  // none: the velocity is set
        float amount;
        bool heldFirst;
    };
    // Force and acceleration act over the length of a step, so their amounts are divided by it:
    // 3.5 / 0.02 is 175, and 175 * 0.02 gives 3.5 again. Impulse and velocity change count in full
    // at once. That one result fits all the modes relies on the default mass being 1.
    const std::vector<Case> cases = {
        {"impulse", M::Impulse, 3.5f, true},    {"velocity change", M::VelocityChange, 3.5f, true},
        {"force", M::Force, 3.5f / dt, true},   {"acceleration", M::Acceleration, 3.5f / dt, true},
        {"velocity", std::nullopt, 3.5f, true}, {"force, then gravity off", M::Force, 3.5f / dt, false},
    };
    std::vector<eng::Body*> bodies;
    for (size_t i = 0; i < cases.size(); ++i) {
        eng::Object* ball = eng::Object::create(cases[i].what);
        // Ten units apart with a radius of 0.2, the balls cannot touch and disturb each other's
        // speed.
        ball->transform().setLocalPosition({0, 0, 10.0f * float(i)});
        ball->add<eng::SphereCollider>()->radius = 0.2f;
        bodies.push_back(body(ball, cases[i].heldFirst));
    }
    // The held bodies have to be in the simulation as kinematic first, or the release would not be
    // a change of kind.
    steps(2);
    for (size_t i = 0; i < cases.size(); ++i) {
        eng::Body& b = *bodies[i];
        // The release comes before the push and no step runs between them, so the push has to
        // survive until the step that carries out the change.
        if (cases[i].heldFirst) b.setKinematic(false);
        if (cases[i].mode)
            b.addForce({cases[i].amount, 0, 0}, *cases[i].mode);
        else
            b.setVelocity({cases[i].amount, 0, 0});
        if (!cases[i].heldFirst) b.useGravity = false;  // rebuilt by the step
    }
    steps(1);
    // Only x is compared, because the released bodies still have gravity on and gain some speed
    // downwards.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_NEAR(bodies[i]->velocity().x, 3.5f, 1e-3f) << cases[i].what;

    // A torque given in the step of the release spins the body.
    eng::Object* spun = eng::Object::create("spun");
    spun->transform().setLocalPosition({0, 0, -10});
    spun->add<eng::SphereCollider>()->radius = 0.2f;
    eng::Body* b = body(spun, true);
    steps(2);
    b->setKinematic(false);
    b->addTorque({0, 1, 0}, M::Force);
    steps(1);
    // A sphere of mass 1 and radius 0.2 has an inertia of 0.4 * 0.04 = 0.016, so a torque of 1 for
    // 0.02 seconds gives about 1.25, well over the bound.
    EXPECT_GT(b->angularVelocity().y, 0.5f);
}

TEST_F(Physics, PhysicsNeverRewritesAPositionItDidNotMove) {
    // Values such as 0.1 and 1/3 have no exact float, so a trip through the physics and back would
    // be likely to change the last bits. The checks below therefore compare exactly, with no
    // tolerance.
    const eng::Vec3 odd{0.1f, 1.0f / 3.0f, 7.7f};
    eng::Object* kinematic = box("k", odd, {1, 1, 1}, true);
    body(kinematic, true);
    eng::Object* plain = box("p", odd + eng::Vec3(0, 0, 0.3f), {1, 1, 1});
    eng::Object* child = box("c", odd, {1, 1, 1});
    // The child keeps the odd values as its local position while its world position is their sum
    // with the parent's, so writing a world position back would show.
    child->transform().setParent(&plain->transform(), false);
    steps(10);
    EXPECT_EQ(kinematic->transform().localPosition(), odd);
    EXPECT_EQ(plain->transform().localPosition(), odd + eng::Vec3(0, 0, 0.3f));
    EXPECT_EQ(child->transform().localPosition(), odd);
}

// The layer is a number, while the ray takes a mask with one bit for each layer, so layer 3 is
// asked for as 1u << 3. No step runs before the rays, so the query itself has to see colliders
// that were only just added.
TEST_F(Physics, ARayFindsTheNearestColliderOnTheAskedLayers) {
    box("near", {0, 0, 5}, {1, 1, 1}, true)->layer = 2;
    box("far", {0, 0, 10}, {1, 1, 1})->layer = 3;
    eng::Ray ray{{0, 0, 0}, {0, 0, 1}};
    auto hit = eng::Physics::raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name, "near");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4);
    // The last argument leaves triggers out, so the nearer box is passed over although its layer
    // is in the mask.
    EXPECT_EQ(eng::Physics::raycast(ray, 1e6f, ~0u, false)->collider->object().name, "far");
    EXPECT_EQ(eng::Physics::raycast(ray, 1e6f, 1u << 3)->collider->object().name, "far");
    // The range of 4 ends before the near face at 4.5.
    EXPECT_FALSE(eng::Physics::raycast(ray, 4.0f));
    EXPECT_FALSE(eng::Physics::raycast({{0, 0, 0}, {0, 0, -1}}));
}

// Pick-ups turn every frame. A capsule turned about its own axis is the same solid where it was; a tilt, or a
// turn that carries an off-centre shape round, puts it somewhere new.
TEST_F(Physics, ATurnedColliderIsMetWhereItsShapeNowLies) {
    // Casts 20 units along +x and gives the name of the first object met, or "nothing", so each
    // check reads as what lies on that line.
    auto hitAlongX = [](eng::Vec3 from) {
        auto hit = eng::Physics::raycast({from, {1, 0, 0}}, 20);
        return hit ? hit->collider->object().name : std::string("nothing");
    };
    eng::Object* coin = eng::Object::create("coin");  // upright, 2 high and 0.6 across
    auto* capsule = coin->add<eng::CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->isTrigger = true;
    eng::Object* gem = eng::Object::create("gem");
    gem->transform().setLocalPosition({0, 0, 10});
    auto* sphere = gem->add<eng::SphereCollider>();
    sphere->radius = 0.2f;
    sphere->center = {0, 0, 1};
    // The coin ends 70 degrees round its own axis and fills the same space. The gem ends 180
    // degrees round, which carries its off-centre sphere from z 11 to z 9.
    for (int i = 0; i < 10; ++i) {
        coin->transform().rotate({0, 7, 0});
        gem->transform().rotate({0, 18, 0});  // half round in ten steps
        steps(1);
    }
    // At y 0.9 the line passes through the rounded top, which ends at 1, and at z 0.5 it misses
    // the upright coin of radius 0.3.
    EXPECT_EQ(hitAlongX({-5, 0.9f, 0}), "coin");
    EXPECT_EQ(hitAlongX({-5, 0, 0.5f}), "nothing");
    EXPECT_EQ(hitAlongX({-5, 0, 9}), "gem");
    EXPECT_EQ(hitAlongX({-5, 0, 11}), "nothing");

    // The box covers z 0.55 to 0.65: outside the upright coin, but within the reach of 1 along z
    // that it has once tipped over.
    eng::Object* hero = box("hero", {0, 0, 0.6f}, {0.1f, 0.1f, 0.1f}, true);
    body(hero, true);
    auto* contacts = hero->add<Contacts>();
    steps(2);
    EXPECT_TRUE(contacts->entered.empty());
    // The tilt has to be about the world's x. The coin is already turned by 70 degrees, so tipping
    // it about its own x would lay it well off the z axis and clear of the hero.
    coin->transform().rotate({90, 0, 0}, true);  // tipped over, it lies along z
    steps(1);
    EXPECT_EQ(contacts->entered, std::vector<std::string>{"coin"});
    EXPECT_EQ(hitAlongX({-5, 0, 0.5f}), "coin");
    EXPECT_EQ(hitAlongX({-5, 0.9f, 0}), "nothing");
}

// A static collider that nothing touched since the last step is passed over. What moves it without writing
// to it (an object above it, a new parent) or changes its shape must still put it where it now lies.
TEST_F(Physics, AStaticColliderIsFoundWhereverWhatHoldsItOrItsSettingsPutIt) {
    // The crate hangs from the stall and the stall from the street, so it starts at z 0 + 10 + 2 =
    // 12. The cart stands apart as another parent to move to.
    struct Scene {
        eng::Object *street, *stall, *crate, *cart;
        eng::BoxCollider* box;
    };
    struct Case {
        const char* what;
        void (*change)(Scene&);
        eng::Vec3 centre;  // where the crate then lies, and half its width along x
        float halfX;
        bool trigger = false;
    };
    const eng::Vec3 before{0, 0, 12};
    // Each centre is worked out through the parents. Turning the stall by 90 degrees swings the
    // crate's offset from (0, 0, 2) to (2, 0, 0), giving (2, 0, 10). Doubling the street gives 2 *
    // 12 = 24 and a half width of 1. On the cart, which is scaled by 2 at z 30, the kept offset of
    // 2 gives 30 + 4 = 34.
    const Case cases[] = {
        {"the street moves",
         [](Scene& s) {
             s.street->transform().setLocalPosition({0, 0, 5});
         },
         {0, 0, 17},
         0.5f},
        {"the stall turns",
         [](Scene& s) {
             s.stall->transform().setLocalEulerAngles({0, 90, 0});
         },
         {2, 0, 10},
         0.5f},
        {"the street grows", [](Scene& s) { s.street->transform().setLocalScale(eng::Vec3(2)); }, {0, 0, 24}, 1},
        {"it goes onto the cart",
         [](Scene& s) { s.crate->transform().setParent(&s.cart->transform(), false); },
         {0, 0, 34},
         1},
        {"its box widens", [](Scene& s) { s.box->size.x = 3; }, before, 1.5f},
        {"its box shifts",
         [](Scene& s) {
             s.box->center = {0, 0, 1};
         },
         before + eng::Vec3(0, 0, 1), 0.5f},
        {"it becomes a trigger", [](Scene& s) { s.box->isTrigger = true; }, before, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        s.street = eng::Object::create("street");
        s.stall = eng::Object::create("stall");
        s.stall->transform().setParent(&s.street->transform(), false);
        s.stall->transform().setLocalPosition({0, 0, 10});
        s.crate = box("crate", {0, 0, 2}, {1, 1, 1});
        s.crate->transform().setParent(&s.stall->transform(), false);
        s.box = s.crate->get<eng::BoxCollider>();
        s.cart = eng::Object::create("cart");
        s.cart->transform().setLocalPosition({0, 0, 30});
        s.cart->transform().setLocalScale(eng::Vec3(2));
        // The second step finds nothing changed, so the collider already counts as untouched when
        // the case alters something.
        steps(2);
        ASSERT_TRUE(eng::Physics::raycast({before - eng::Vec3(50, 0, 0), {1, 0, 0}}, 100));

        c.change(s);
        steps(1);
        // In the trigger case the ray leaves triggers out, so meeting nothing is the proof that
        // the new setting arrived.
        auto hit = eng::Physics::raycast({c.centre - eng::Vec3(50, 0, 0), {1, 0, 0}}, 100, ~0u, !c.trigger);
        if (c.trigger) {
            EXPECT_FALSE(hit);
        } else {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider->object().name, "crate");
            // The ray comes from -x and meets the near face: -1.5 for the widened box, 2 - 0.5 =
            // 1.5 for the turned stall.
            EXPECT_NEAR(hit->point.x, c.centre.x - c.halfX, 0.05f);  // Bullet keeps a margin round boxes
        }
        // A crate that moved must also be gone from its old place. Cases that keep the centre are
        // left out, since the crate still lies there.
        if (c.centre != before) {
            EXPECT_FALSE(eng::Physics::raycast({before - eng::Vec3(50, 0, 0), {1, 0, 0}}, 100));
        }
        // Both trees go before the next case, or a leftover crate could answer its rays. The cart
        // has to go too, because in one case the crate hangs from it.
        eng::Object::destroyNow(s.street);
        eng::Object::destroyNow(s.cart);
    }
}

// The static colliders' boxes are kept by the sync; the bodies' boxes must still follow the bodies in the step.
TEST_F(Physics, ADroppedCrateLandsOnTheFloorAndAMovedHeldBodyIsFoundWhereItIsNow) {
    // The centre at -0.5 and a height of 1 put the top at y 0, so the crate, half a unit high,
    // comes to rest with its centre at 0.25.
    eng::Object* floor = box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto* contacts = floor->add<Contacts>();
    eng::Object* crate = box("crate", {0, 2, 0}, {0.5f, 0.5f, 0.5f});
    body(crate, false);
    // The fall of 1.75 takes about 0.6 seconds; the rest of the two seconds lets the crate settle,
    // and resting there must not add more hits.
    steps(100);
    EXPECT_NEAR(crate->transform().position().y, 0.25f, 0.05f);
    EXPECT_EQ(contacts->hit, std::vector<std::string>{"crate"});

    eng::Object* held = box("held", {0, 5, 20}, {1, 1, 1});
    body(held, true);
    steps(1);
    // The new place is beyond the floor, which ends at x 5, so the ray straight down can meet only
    // the held box.
    held->transform().setLocalPosition({20, 5, 0});
    steps(1);
    auto hit = eng::Physics::raycast({{20, 10, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name, "held");
}

TEST_F(Physics, LayersThatIgnoreEachOtherReportNoContacts) {
    eng::Physics::ignoreLayerCollision(8, 9);
    eng::Object* hero = box("hero", {0, 0, 0}, {1, 1, 1}, true);
    hero->layer = 8;
    body(hero, true);
    auto* contacts = hero->add<Contacts>();
    box("own shot", {0, 0, 0}, {0.2f, 0.2f, 0.2f})->layer = 9;
    // The robber lies on a layer that is not ignored and shows that the hero still reports
    // contacts; both small boxes are inside its box from the start.
    box("robber", {0, 0, 0.2f}, {0.2f, 0.2f, 0.2f})->layer = 0;
    steps(2);
    EXPECT_EQ(contacts->entered, std::vector<std::string>{"robber"});
}

TEST_F(Physics, SpawningAndDestroyingFromAContactIsSafe) {
    // Destroys and creates objects while the contacts are still being handed out. The crumb
    // appears at the origin, inside the hero, so it can be eaten in its turn and leave another;
    // the test asks only that one exists. The type is not set up with ENG_BEHAVIOUR and so
    // supplies clone itself.
    struct Eater : eng::Behaviour {
        void onTriggerEnter(eng::Collider& other) override {
            eng::Object::destroy(&other.object());
            eng::Object::create("crumb")->add<eng::SphereCollider>();
        }
        std::unique_ptr<eng::Component> clone() const override { return std::make_unique<Eater>(*this); }
    };
    eng::Object* hero = box("hero", {0, 0, 0}, {1, 1, 1}, true);
    body(hero, true);
    hero->add<Eater>();
    // The Ref turns false once the coin is destroyed, where a plain pointer would be left
    // dangling.
    eng::Ref<eng::Object> coin(box("coin", {0, 0, 0}, {0.2f, 0.2f, 0.2f}));
    steps(3);
    EXPECT_FALSE(coin);
    EXPECT_NE(eng::Object::find("crumb"), nullptr);
}

TEST_F(Physics, AnAddedBoxFitsTheObjectsOwnModelInItsOwnFrame) {
    // Two opposite corners are enough to give the bounds, which have to be recalculated after the
    // positions are written.
    eng::Mesh barrel;  // 2 wide, 1 high and 4 deep, standing on its node
    barrel.positions = {{-1, 0, -2}, {1, 1, 2}};
    barrel.recalculateBounds();
    eng::Mesh halo;  // an effect hung on the obstacle, far larger than it
    halo.positions = {{-10, -10, -10}, {10, 10, 10}};
    halo.recalculateBounds();

    eng::Object* obstacle = eng::Object::create("Obstacle");
    obstacle->transform().setEulerAngles(eng::Vec3(0, 45, 0));  // turned and scaled in the world
    obstacle->transform().setLocalScale(eng::Vec3(2));
    eng::Object* node = eng::Object::create("barrel");  // as a model builds its nodes
    // The mark makes this node count as part of the obstacle's own model. Glow is not marked, so
    // its large mesh stays out of the fit.
    node->markModelNode();
    node->transform().setParent(&obstacle->transform(), false);
    node->transform().setLocalPosition(eng::Vec3(0, 0.5f, 0));
    node->add<eng::MeshRenderer>()->mesh = &barrel;
    eng::Object* glow = eng::Object::create("Glow");
    glow->transform().setParent(&obstacle->transform(), false);
    glow->add<eng::MeshRenderer>()->mesh = &halo;

    auto* fitted = obstacle->add<eng::BoxCollider>();
    // The barrel's bounds are centred at y 0.5 and its node is raised by 0.5, which gives a centre
    // of 1. The obstacle's turn of 45 degrees and scale of 2 do not enter, because the box is
    // measured in the obstacle's own frame.
    EXPECT_EQ(fitted->size, eng::Vec3(2, 1, 4));
    EXPECT_EQ(fitted->center, eng::Vec3(0, 1, 0));

    auto* own = glow->add<eng::BoxCollider>();  // a mesh of its own is all it fits
    EXPECT_EQ(own->size, eng::Vec3(20));
    EXPECT_EQ(own->center, eng::Vec3(0));

    auto* bare = eng::Object::create("Marker")->add<eng::BoxCollider>();
    EXPECT_EQ(bare->size, eng::Vec3(1)) << "without a mesh the unit box";
    // The renderers point at meshes that live in this function, so the objects have to go before
    // it returns.
    eng::Object::destroyNow(obstacle);
}

}  // namespace
