// Clip events raised in a real frame's animation pass whose handlers spawn and destroy animated objects,
// as the game's kicks, throws and hand-overs do: the pass stays sound and the changes land in order.

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

std::vector<std::string> gTicks;  // the names of the objects whose clip event fired, in order

// On its clip's event: logs, then destroys one object and spawns copies of another.
class Ticker : public eng::Behaviour {
    ENG_BEHAVIOUR(Ticker)
public:
    eng::Ref<eng::Object> destroys;
    eng::Ref<eng::Object> copies;
    eng::Ref<eng::Object> wakes;
    int copyCount = 0;
    std::vector<eng::Ref<eng::Object>> spawned;

    void tick(int) {
        gTicks.push_back(object().name);
        if (destroys) eng::Object::destroy(destroys.get());
        if (wakes) wakes->setActive(true);
        for (int i = 0; i < copyCount && copies; ++i) spawned.emplace_back(eng::Object::instantiate(*copies));
    }
    static void describe(eng::Describer<Ticker>& d) { d.method("Tick", &Ticker::tick); }
};
ENG_REGISTER(Ticker)

// One looping second with its event halfway.
const char* kTickController =
    R"({"layers":[{"default":"Tick","states":{"Tick":{"length":1,"loop":true,
        "events":[{"time":0.5,"function":"Tick","int":0}]}}}]})";

class ClipEventsInAFrame : public enginetest::EngineTest {
protected:
    void SetUp() override {
        gTicks.clear();
        start({{"Controller/tick.ctrl.json", kTickController}});
    }

    eng::Object* ticking(const char* name) {
        eng::Object* o = eng::Object::create(name);
        o->add<eng::Animator>()->controller = eng::Resources::controller("Controller/tick");
        o->add<Ticker>();
        return o;
    }
    // Runs frames until some event has fired; false after two seconds.
    bool untilTicked() {
        for (int i = 0; i < 120 && gTicks.empty(); ++i) frames(1);
        return !gTicks.empty();
    }
};

TEST_F(ClipEventsInAFrame, AnObjectDestroyedByAnEarlierEventRaisesNoneOfItsOwnAndIsGoneAfterTheFrame) {
    eng::Object* first = ticking("First");
    eng::Object* second = ticking("Second");
    eng::Ref<eng::Object> third = ticking("Third");
    first->get<Ticker>()->destroys = third;
    ASSERT_TRUE(untilTicked());
    EXPECT_EQ(gTicks, (std::vector<std::string>{"First", "Second"}));
    EXPECT_FALSE(third) << "destroyed at the end of the frame";
    EXPECT_EQ(eng::Object::find("Third"), nullptr);
    frames(70);  // a loop, with room for rounding
    EXPECT_EQ(gTicks, (std::vector<std::string>{"First", "Second", "First", "Second"}))
        << "the survivors tick on, each once a loop";
    (void)second;
}

TEST_F(ClipEventsInAFrame, AnAnimatorWokenByAnEarlierEventAnimatesInTheSamePass) {
    eng::Object* waker = ticking("Waker");
    eng::Object* sleeper = ticking("Sleeper");
    sleeper->setActive(false);
    waker->get<Ticker>()->wakes = sleeper;
    ASSERT_TRUE(untilTicked());
    EXPECT_NEAR(sleeper->get<eng::Animator>()->currentState().normalizedTime, 1.0f / 60, 1e-6f)
        << "it comes after the waker in the pass, which looks at it once something woke";
}

TEST_F(ClipEventsInAFrame, CopiesSpawnedByAnEventStartFreshAndFirstAnimateInTheNextFrame) {
    eng::Object* spawner = ticking("Spawner");
    eng::Object* model = ticking("Model");
    auto* ticker = spawner->get<Ticker>();
    ticker->copies = model;
    ticker->copyCount = 40;  // enough to make the pass's list of animators grow under it
    ASSERT_TRUE(untilTicked());
    ASSERT_EQ(ticker->spawned.size(), 40u);
    ASSERT_EQ(gTicks.size(), 2u) << "the copies raise nothing in the pass that made them";
    for (const auto& copy : ticker->spawned) {
        ASSERT_TRUE(copy);
        EXPECT_FLOAT_EQ(copy->get<eng::Animator>()->currentState().normalizedTime, 0);
    }
    frames(1);
    EXPECT_NEAR(ticker->spawned[0]->get<eng::Animator>()->currentState().normalizedTime, 1.0f / 60, 1e-6f);
    // Half a second later the copies reach their own event; the spawner's next one is half a second after.
    frames(31);
    EXPECT_EQ(gTicks.size(), 2u + 40u);
}

}  // namespace
