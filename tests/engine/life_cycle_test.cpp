// The order in which behaviours are created, shown, stepped, hidden and destroyed.

#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

// Puts objects through creation, switching, parenting, copying and destruction, and checks what
// their behaviours are told and in what order. Probe appends a line to gLog from its callbacks; a
// test acts, steps frames and compares the whole log, so an extra or repeated callback fails as
// surely as a missing one. Tests clear the log midway to leave out the setup they do not care
// about. Where the outcome is a state and not an order, they query the objects directly.
std::vector<std::string> gLog;
std::string gNextLabel = "probe";  // the label of the next probe made, as it logs from its creation on

// The callbacks that run in every frame's other passes are logged only on request, which keeps the
// expected logs of most tests down to created, shown, first, step, hidden and destroyed.
class Probe : public eng::Behaviour {
    ENG_BEHAVIOUR(Probe)
public:
    std::string label = gNextLabel;
    // Has to be set before the probe is attached: on an active object created() runs during the
    // attaching, so setting it on the pointer that add() returns would be too late.
    bool hideWhenCreated = false;
    bool logsWholeFrame = false;       // physics steps, late steps and repaints too
    eng::Ref<eng::Object> wakeOnStep;  // activated from this probe's step()

    static void describe(eng::Describer<Probe>& d) {
        d.field("label", &Probe::label);
        d.field("wakeOnStep", &Probe::wakeOnStep);
    }
    void created() override {
        gLog.push_back(label + " created");
        if (hideWhenCreated) object().setActive(false);
    }
    void shown() override { gLog.push_back(label + " shown"); }
    void hidden() override { gLog.push_back(label + " hidden"); }
    void firstStep() override { gLog.push_back(label + " first"); }
    void fixedStep() override {
        if (logsWholeFrame) gLog.push_back(label + " fixed");
    }
    void lateStep() override {
        if (logsWholeFrame) gLog.push_back(label + " late");
    }
    void repaint() override {
        if (logsWholeFrame) gLog.push_back(label + " repaint");
    }
    void step() override {
        gLog.push_back(label + " step");
        if (wakeOnStep) wakeOnStep->setActive(true);
    }
    void destroyed() override { gLog.push_back(label + " destroyed"); }
};
ENG_REGISTER(Probe)

using Log = std::vector<std::string>;

class LifeCycle : public enginetest::EngineTest {
protected:
    void SetUp() override {
        start();
        gLog.clear();
    }
    // The label goes in first because the probe copies it while being constructed, and on an
    // active object add() has already logged created and shown by the time it returns.
    Probe* probe(eng::Object* o, const std::string& label) {
        gNextLabel = label;
        return o->add<Probe>();
    }
};

TEST_F(LifeCycle, AddingABehaviourCreatesAndShowsItAtOnceAndSetsItUpBeforeItsFirstFrame) {
    eng::Object* o = eng::Object::create("hero");
    probe(o, "a");
    EXPECT_EQ(gLog, (Log{"a created", "a shown"}));
    // Two frames, so that the log shows first once, ahead of the first step, and not again in the
    // second frame.
    frames(2);
    EXPECT_EQ(gLog, (Log{"a created", "a shown", "a first", "a step", "a step"}));
}

TEST_F(LifeCycle, AFrameSetsUpThenRunsPhysicsStepsLateStepsAndTheRepaintInThatOrder) {
    probe(eng::Object::create("ball"), "a")->logsWholeFrame = true;
    eng::Object* parked = eng::Object::create("parked");
    parked->setActive(false);
    // Added to an inactive object, b logs nothing yet: its created and shown come with the
    // activation further down, which is why they stand in the second log and not in the first.
    probe(parked, "b")->logsWholeFrame = true;
    gLog.clear();
    // A frame of 0.02 s holds exactly one fixed step, so fixed appears once for each active probe.
    frames(1, 0.02);
    EXPECT_EQ(gLog, (Log{"a first", "a fixed", "a step", "a late", "a repaint"}));
    gLog.clear();
    parked->setActive(true);  // set up only once active, still before its first physics step
    frames(1, 0.02);
    EXPECT_EQ(gLog, (Log{"b created", "b shown", "b first", "a fixed", "b fixed", "a step", "b step", "a late",
                         "b late", "a repaint", "b repaint"}));
}

TEST_F(LifeCycle, BehavioursStepInCreationOrder) {
    // The objects are made in one order and the probes added in another, with early getting two
    // that are not adjacent. The expected 1, 2, 3 therefore follows the adding of the behaviours,
    // neither the age of their objects nor a grouping by object.
    eng::Object* late = eng::Object::create("late");
    eng::Object* early = eng::Object::create("early");
    probe(early, "1");
    probe(late, "2");
    probe(early, "3");
    gLog.clear();
    frames(1);
    EXPECT_EQ(gLog, (Log{"1 first", "2 first", "3 first", "1 step", "2 step", "3 step"}));
}

TEST_F(LifeCycle, ABehaviourActivatedDuringTheFramePassFirstStepsInTheNextFrame) {
    eng::Object* sleeper = eng::Object::create("sleeper");
    sleeper->setActive(false);
    // Added before the waker's probe, b holds the earlier place in the pass although it wakes
    // later. That place has gone by when a wakes it, and in the next frame it puts b ahead of a.
    probe(sleeper, "b");
    eng::Object* waker = eng::Object::create("waker");
    probe(waker, "a")->wakeOnStep = sleeper;
    gLog.clear();
    frames(1);
    EXPECT_EQ(gLog, (Log{"a first", "a step", "b created", "b shown"}));
    gLog.clear();
    frames(1);
    // The waker's step activates the sleeper again here, and since it is already active nothing
    // more is logged for it.
    EXPECT_EQ(gLog, (Log{"b first", "b step", "a step"}));  // b was made first
}

TEST_F(LifeCycle, DeactivatingHidesChildrenAndTheyStopStepping) {
    eng::Object* parent = eng::Object::create("parent");
    eng::Object* child = eng::Object::create("child");
    child->transform().setParent(&parent->transform());
    probe(parent, "p");
    probe(child, "c");
    frames(1);
    gLog.clear();
    parent->setActive(false);
    EXPECT_EQ(gLog, (Log{"p hidden", "c hidden"}));
    EXPECT_FALSE(child->activeInHierarchy());
    frames(1);
    EXPECT_EQ(gLog.size(), 2u);
    // The child was never switched off itself, only through its parent, so switching the parent on
    // is enough to show it again, parent first as with hiding.
    parent->setActive(true);
    EXPECT_EQ(gLog, (Log{"p hidden", "c hidden", "p shown", "c shown"}));
}

// The frame's passes stop looking at a behaviour that does not step. Whichever way it comes back, it steps
// from the next frame in every pass, also when the list closed up the place of one destroyed before it.
TEST_F(LifeCycle, ABehaviourThatStoppedSteppingStepsAgainHoweverItComesBack) {
    // Each way of stopping is paired with a way of coming back. Both take the same three
    // arguments, used or not, so that one loop can run every pair.
    struct Case {
        const char* name;
        void (*stop)(eng::Object& holder, eng::Object& self, Probe& p);
        void (*resume)(eng::Object& holder, eng::Object& self, Probe& p);
    };
    const Case cases[] = {
        {"disabled, then enabled", [](eng::Object&, eng::Object&, Probe& p) { p.setEnabled(false); },
         [](eng::Object&, eng::Object&, Probe& p) { p.setEnabled(true); }},
        {"its object hidden, then shown", [](eng::Object&, eng::Object& self, Probe&) { self.setActive(false); },
         [](eng::Object&, eng::Object& self, Probe&) { self.setActive(true); }},
        {"its parent hidden, then shown", [](eng::Object& holder, eng::Object&, Probe&) { holder.setActive(false); },
         [](eng::Object& holder, eng::Object&, Probe&) { holder.setActive(true); }},
        {"its parent hidden, then taken out from under it",
         [](eng::Object& holder, eng::Object&, Probe&) { holder.setActive(false); },
         [](eng::Object&, eng::Object& self, Probe&) { self.transform().setParent(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made first so that its probe stands ahead of x in the passes; destroying it while x is
        // stopped moves the places behind it.
        eng::Object* before = eng::Object::create("before");
        probe(before, "b");
        eng::Object* holder = eng::Object::create("holder");
        eng::Object* self = eng::Object::create("self");
        self->transform().setParent(&holder->transform());
        Probe* p = probe(self, "x");
        p->logsWholeFrame = true;
        frames(1, 0.02);
        c.stop(*holder, *self, *p);
        // Frames run both before and after the neighbour goes, so the passes meet x stopped in
        // either state of the list.
        frames(2, 0.02);
        eng::Object::destroy(before);
        frames(2, 0.02);
        c.resume(*holder, *self, *p);
        gLog.clear();
        frames(1, 0.02);
        // There is no first in this log: x had its firstStep in the frame before it was stopped,
        // and coming back does not repeat it.
        EXPECT_EQ(gLog, (Log{"x fixed", "x step", "x late", "x repaint"}));
        eng::Object::destroy(holder);
        // In the last case self has left holder and has to be destroyed by itself. In the others
        // this may be a second request, which is allowed. The frame after it carries out the
        // destruction before the next case begins.
        eng::Object::destroy(self);
        frames(1);
    }
}

// The engine keeps each object's activity in the hierarchy rather than climbing its parents when asked: it
// must agree with the climb whatever was switched, moved, copied or parked as a template, in any order.
TEST_F(LifeCycle, ActivityInTheHierarchyFollowsEveryAncestorThroughSwitchingParentingCopiesAndTemplates) {
    // The plain answer the kept one is measured against: starting with the object itself, a single
    // switched-off or template link on the way to the root makes it inactive.
    auto climbed = [](const eng::Object* o) {
        for (; o; o = o->parent())
            if (!o->activeSelf() || o->isTemplate()) return false;
        return true;
    };
    // A lambda cannot name itself, so it is handed in as self. The return type is written out
    // because the recursive call needs it before it could be deduced.
    auto addTree = [](eng::Object* root, std::vector<eng::Object*>& into, auto& self) -> void {
        into.push_back(root);
        for (eng::Object* c : root->children()) self(c, into, self);
    };
    std::vector<eng::Object*> all;
    for (int i = 0; i < 8; ++i) all.push_back(eng::Object::create("o" + std::to_string(i)));
    eng::Object* parked = eng::Object::create("parked");
    all.push_back(parked);
    // With a fixed seed, and remainders taken straight from the generator, a failure comes back at
    // the same step on every run. The library's distributions would not promise the same sequence
    // everywhere.
    std::mt19937 random(7);
    auto pick = [&] { return all[random() % all.size()]; };
    for (int step = 0; step < 600; ++step) {
        // Halfway through, parked becomes a template while whatever was moved under it stays
        // there, and later steps go on moving objects in and out.
        if (step == 300) parked->markTemplate();
        eng::Object* o = pick();
        // Two of the four cases switch, so half the steps on average toggle an object, a quarter
        // move one and a quarter copy one.
        switch (random() % 4) {
            case 0:
            case 1:
                o->setActive(!o->activeSelf());
                break;
            case 2: {
                eng::Object* p = random() % 4 == 0 ? nullptr : pick();
                bool cycle = false;
                // The climb starts at the new parent itself, so it also catches an object put
                // under itself. With o5 under o2, moving o2 under o5 meets o5, then o2, and the
                // move is dropped.
                for (eng::Object* a = p; a; a = a->parent()) cycle = cycle || a == o;
                if (!cycle) o->transform().setParent(p ? &p->transform() : nullptr, random() % 2 == 0);
                break;
            }
            case 3:
                // The limit is on starting a copy, not on the list's length: at 59 objects,
                // copying a tree of 10 still brings it to 69. Every object of the copied tree
                // joins the list, so the children are checked and picked too.
                if (all.size() < 60) addTree(eng::Object::instantiate(*o, &pick()->transform()), all, addTree);
                break;
        }
        // Checked after every step and for every object, so that a wrong answer is reported at the
        // step that caused it and not after later steps have covered it up.
        for (eng::Object* x : all) ASSERT_EQ(x->activeInHierarchy(), climbed(x)) << x->name << " after step " << step;
    }
}

TEST_F(LifeCycle, ACreationStepMayHideItsOwnObject) {
    eng::Object* o = eng::Object::create("popup");
    gNextLabel = "p";
    auto p = std::make_unique<Probe>();
    p->hideWhenCreated = true;
    // attach() takes a probe that is already built, which leaves room to set the flag before
    // created() runs. As the object is inactive once created() returns, neither shown nor hidden
    // is logged; activating it later logs shown alone, without a second created.
    o->attach(std::move(p));
    EXPECT_EQ(gLog, (Log{"p created"}));
    EXPECT_FALSE(o->activeSelf());
    frames(1);
    o->setActive(true);
    EXPECT_EQ(gLog, (Log{"p created", "p shown"}));
}

TEST_F(LifeCycle, DisablingABehaviourHidesItButKeepsItsObjectActive) {
    eng::Object* o = eng::Object::create("o");
    Probe* p = probe(o, "p");
    frames(1);
    gLog.clear();
    p->setEnabled(false);
    frames(1);
    p->setEnabled(true);
    frames(1);
    // One step only: the frame spent disabled adds nothing, and the frame after enabling steps
    // without another first.
    EXPECT_EQ(gLog, (Log{"p hidden", "p shown", "p step"}));
}

TEST_F(LifeCycle, DestructionWaitsForTheFramesEndAndMayBeAskedTwice) {
    eng::Object* o = eng::Object::create("robber");
    probe(o, "r");
    eng::Ref<eng::Object> handle(o);
    gLog.clear();
    eng::Object::destroy(o);
    eng::Object::destroy(o);
    EXPECT_TRUE(handle);  // still there until the frame ends
    frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(gLog, (Log{"r hidden", "r destroyed"}));
    // A handle outlives its object: it tests false once the object is gone, and reaching through
    // it is an engine error, not a read of freed memory.
    EXPECT_THROW(handle->name, eng::EngineError);
}

TEST_F(LifeCycle, DestructionAfterADelayFollowsGameTime) {
    eng::Ref<eng::Object> o(eng::Object::create("coin"));
    eng::Object::destroy(o.get(), 0.5f);
    // 20 frames of 0.02 are 0.4 s, short of the 0.5 s delay; six more make 0.52 s.
    frames(20, 0.02);
    EXPECT_TRUE(o);
    frames(6, 0.02);
    EXPECT_FALSE(o);
}

TEST_F(LifeCycle, LookupsSkipObjectsAwaitingDestructionAtOnce) {
    eng::Object* first = eng::Object::create("robber");
    first->tag = "AIPlayer";
    // No frame runs in this test, so the first robber still exists during the lookups and is
    // passed over for its pending destruction alone.
    eng::Object::destroy(first);
    eng::Object* second = eng::Object::create("robber");
    second->tag = "AIPlayer";
    EXPECT_EQ(eng::Object::findWithTag("AIPlayer"), second);
    EXPECT_EQ(eng::Object::find("robber"), second);
    EXPECT_EQ(eng::Object::findAllWithTag("AIPlayer"), std::vector<eng::Object*>{second});
}

TEST_F(LifeCycle, ABehaviourCanBeRemovedFromASurvivingObject) {
    eng::Object* o = eng::Object::create("o");
    Probe* p = probe(o, "p");
    eng::Ref<Probe> handle(p);
    gLog.clear();
    o->removeComponent(p);
    frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(gLog, (Log{"p hidden", "p destroyed"}));
    EXPECT_EQ(o->get<Probe>(), nullptr);
    EXPECT_EQ(eng::Object::find("o"), o);
}

TEST_F(LifeCycle, LookupsByNameSkipInactiveObjectsButAChildPathFindsThem) {
    eng::Object* canvas = eng::Object::create("Canvas");
    eng::Object* popup = eng::Object::create("Popup");
    eng::Object* button = eng::Object::create("Ok");
    popup->transform().setParent(&canvas->transform());
    button->transform().setParent(&popup->transform());
    popup->setActive(false);
    // The button itself is switched on; it is its parent that hides it from the lookups by name
    // and by full path. The search from the canvas's transform and findIncludingInactive do not
    // mind.
    EXPECT_EQ(eng::Object::find("Ok"), nullptr);
    EXPECT_EQ(eng::Object::find("Canvas/Popup/Ok"), nullptr);
    ASSERT_NE(canvas->transform().find("Popup/Ok"), nullptr);
    EXPECT_EQ(&canvas->transform().find("Popup/Ok")->object(), button);
    EXPECT_EQ(eng::Object::findIncludingInactive("Ok"), button);
}

TEST_F(LifeCycle, ParentingKeepsTheWorldPlacement) {
    eng::Object* parent = eng::Object::create("parent");
    parent->transform().setLocalPosition({10, 0, 5});
    parent->transform().setLocalRotation(eng::math::euler(0, 90, 0));
    parent->transform().setLocalScale({2, 2, 2});
    eng::Object* child = eng::Object::create("child");
    child->transform().setLocalPosition({1, 2, 3});
    // Without a second argument the world placement is kept and the local one worked out anew.
    // Under a parent scaled by 2 and turned about the y axis, the child's height of 2 becomes a
    // local 2 / 2 = 1, and its scale a local 0.5.
    child->transform().setParent(&parent->transform());
    eng::Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
    EXPECT_NEAR(child->transform().lossyScale().x, 1, 1e-6);
    child->transform().setParent(&parent->transform(), false);  // already there: nothing moves
    child->transform().setParent(nullptr, false);
    EXPECT_NE(child->transform().position(), p);  // keeping the local values moves it
}

// A placement that is not a number is an engine error at the write that made it, naming the object, whether
// or not the object is active; the object keeps the placement it had. Infinities are numbers.
TEST_F(LifeCycle, EveryWriterOfAPlacementFailsAtOnceOnAValueThatIsNotANumber) {
    using eng::Quat;
    using eng::Transform;
    using eng::Vec3;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One bad component out of three has to be enough.
    const Vec3 bad(0, nan, 0);
    eng::Object* far = nullptr;  // a parent at infinity: what its children are given in local terms is not a number
    struct Case {
        const char* writer;
        std::function<void(Transform&)> write;
        const char* named;
    };
    // The list is built once while the objects are made anew in each round, so far is captured by
    // reference and read when the write runs. The expected name is the path at the time of the
    // error: already under Far for the parenting, and just coin for the copy, which has no parent.
    const Case cases[] = {
        {"local position", [&](Transform& t) { t.setLocalPosition(bad); }, "Pool/coin"},
        {"local rotation", [&](Transform& t) { t.setLocalRotation(Quat(nan, 0, 0, 0)); }, "Pool/coin"},
        {"local scale", [&](Transform& t) { t.setLocalScale(Vec3(nan, 1, 1)); }, "Pool/coin"},
        {"local angles", [&](Transform& t) { t.setLocalEulerAngles(bad); }, "Pool/coin"},
        {"world position", [&](Transform& t) { t.setPosition(bad); }, "Pool/coin"},
        {"world rotation", [&](Transform& t) { t.setRotation(Quat(1, 0, nan, 0)); }, "Pool/coin"},
        {"world angles", [&](Transform& t) { t.setEulerAngles(bad); }, "Pool/coin"},
        {"local move", [&](Transform& t) { t.translate(bad); }, "Pool/coin"},
        {"world move", [&](Transform& t) { t.translate(bad, true); }, "Pool/coin"},
        {"local turn", [&](Transform& t) { t.rotate(bad); }, "Pool/coin"},
        {"world turn", [&](Transform& t) { t.rotate(bad, true); }, "Pool/coin"},
        {"turn about a point", [&](Transform& t) { t.rotateAround(bad, Vec3(0, 1, 0), 90); }, "Pool/coin"},
        {"parented keeping the world, under a parent at infinity",
         [&](Transform& t) { t.setParent(&far->transform()); }, "Far/coin"},
        {"copied to a place", [&](Transform& t) { eng::Object::instantiate(t.object(), bad, Quat(1, 0, 0, 0)); },
         "coin"},
    };
    for (bool active : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.writer) + (active ? ", active" : ", inactive"));
            eng::Object* pool = eng::Object::create("Pool");
            far = eng::Object::create("Far");
            far->transform().setLocalPosition(Vec3(inf, 0, 0));
            eng::Object* coin = eng::Object::create("coin");
            coin->transform().setParent(&pool->transform());
            coin->transform().setLocalPosition(Vec3(1, 2, 3));
            pool->setActive(active);
            far->setActive(active);
            // Caught by hand because the message is checked as well as the type; reaching the line
            // after the write means that it was accepted.
            try {
                c.write(coin->transform());
                ADD_FAILURE() << "no error";
            } catch (const eng::EngineError& e) {
                EXPECT_NE(
                    e.message.find("\"" + std::string(c.named) + "\" was placed at a position that is not a number"),
                    std::string::npos)
                    << e.message;
            }
            // Position, rotation and scale are all compared, whichever was written: a refused
            // write must leave none of them changed, and the refused parenting must not leave
            // converted local values behind.
            EXPECT_EQ(coin->transform().localPosition(), Vec3(1, 2, 3));
            EXPECT_EQ(coin->transform().localRotation(), Quat(1, 0, 0, 0));
            EXPECT_EQ(coin->transform().localScale(), Vec3(1));
            // Destroyed on the spot because no frame runs between the rounds to carry out an
            // ordinary destroy.
            eng::Object::destroyNow(pool);
            eng::Object::destroyNow(far);
        }
    eng::Object* flung = eng::Object::create("flung");
    flung->transform().setLocalPosition(Vec3(inf, -inf, 0));
    flung->transform().setLocalScale(Vec3(inf));
    // A frame is run to show that infinite placements get through the passes too, not only through
    // the setters.
    frames(1);
    EXPECT_EQ(flung->transform().localPosition().x, inf);
}

TEST_F(LifeCycle, ACopyKeepsItsOriginalsTagLayerScaleCollidersSoundAndBehaviourFields) {
    eng::Object* original = eng::Object::create("coin");
    original->tag = "Coin";
    original->layer = 9;
    original->transform().setLocalScale({0.5f, 0.5f, 0.5f});
    auto* box = original->add<eng::BoxCollider>();
    box->size = {0.3f, 0.6f, 0.9f};
    box->center = {0, 0.25f, 0};
    box->isTrigger = true;
    auto* ring = original->add<eng::AudioSource>();
    ring->setVolume(0.4f);
    ring->pitch = 1.5f;
    ring->loop = true;
    ring->spatialBlend = 1;
    ring->maxDistance = 12;
    probe(original, "gold");
    // Position and rotation are given here but scale is not, so the copy's 0.5 has to come from
    // the original.
    eng::Object* copy = eng::Object::instantiate(*original, eng::Vec3(1, 2, 3), eng::Quat(1, 0, 0, 0));
    ASSERT_NE(copy->get<eng::BoxCollider>(), nullptr);
    EXPECT_EQ(copy->get<eng::BoxCollider>()->size, box->size);
    EXPECT_EQ(copy->get<eng::BoxCollider>()->center, box->center);
    EXPECT_TRUE(copy->get<eng::BoxCollider>()->isTrigger);
    ASSERT_NE(copy->get<eng::AudioSource>(), nullptr);
    EXPECT_EQ(copy->get<eng::AudioSource>()->volume(), 0.4f);
    EXPECT_EQ(copy->get<eng::AudioSource>()->pitch, 1.5f);
    EXPECT_TRUE(copy->get<eng::AudioSource>()->loop);
    EXPECT_EQ(copy->get<eng::AudioSource>()->spatialBlend, 1.0f);
    EXPECT_EQ(copy->get<eng::AudioSource>()->maxDistance, 12.0f);
    EXPECT_EQ(copy->tag, "Coin");
    EXPECT_EQ(copy->layer, 9);
    EXPECT_EQ(copy->transform().localScale(), eng::Vec3(0.5f));
    EXPECT_EQ(copy->transform().position(), eng::Vec3(1, 2, 3));
    ASSERT_NE(copy->get<Probe>(), nullptr);
    EXPECT_EQ(copy->get<Probe>()->label, "gold");
    // The copy goes through its own created and shown before instantiate returns, with no frame
    // needed.
    EXPECT_EQ(gLog, (Log{"gold created", "gold shown", "gold created", "gold shown"}));
}

}  // namespace
