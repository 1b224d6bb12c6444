// Object templates and scenes read from JSON, and the errors that name the file and the name.

#include "engine_fixture.h"

namespace {

// Carries one field for each kind of value the tests set from JSON: number, flag, string, vector,
// colour, reference and list. kCoin gives each of them a value, so a kind that is no longer read
// or copied shows up as a failed check.
class Spinner : public eng::Behaviour {
    ENG_BEHAVIOUR(Spinner)
public:
    float fSpeed = 1;
    int nLane = 0;
    bool bLoop = false;
    std::string sName;
    eng::Vec3 axis{0, 1, 0};
    eng::Color tint;
    eng::Ref<eng::Object> target;
    std::vector<int> steps;
    // The names given here are the keys a component entry may use. A key outside this list makes
    // the load fail, as the fSpede case below checks.
    static void describe(eng::Describer<Spinner>& d) {
        d.field("fSpeed", &Spinner::fSpeed)
            .field("nLane", &Spinner::nLane)
            .field("bLoop", &Spinner::bLoop)
            .field("sName", &Spinner::sName)
            .field("axis", &Spinner::axis)
            .field("tint", &Spinner::tint)
            .field("target", &Spinner::target)
            .field("steps", &Spinner::steps);
    }
};
ENG_REGISTER(Spinner)

const char* kCoin = R"({"name":"coin", "tag":"Coin", "layer":8, "position":[0,1,0], "rotation":[0,90,0],
  "scale":[2,2,2],
  "components":[{"type":"Spinner", "fSpeed":3.5, "nLane":2, "bLoop":true, "sName":"gold", "axis":[1,0,0],
                 "tint":"#FF000080", "target":"glow/spark", "steps":[1,2,3]}],
  "children":[{"name":"glow", "active":false, "children":[{"name":"spark"}]}]})";

class Templates : public enginetest::EngineTest {};

TEST_F(Templates, ATemplateSetsPlacementFieldsAndReferencesInsideItself) {
    start({{"Objects/coin.obj.json", kCoin}});
    // Lookups leave out the .obj.json ending that the file itself carries.
    eng::Object& coin = eng::Resources::requireTemplate("Objects/coin");
    EXPECT_TRUE(coin.isTemplate());
    EXPECT_FALSE(coin.activeInHierarchy());                            // parked: never steps
    EXPECT_EQ(&coin, eng::Resources::templateObject("Objects/coin"));  // cached

    // All the checks below read the copy, so they cover both steps: reading the JSON into the
    // template and carrying the values over to an instance.
    eng::Object* copy = eng::Object::instantiate(coin);
    auto* s = copy->get<Spinner>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->fSpeed, 3.5f);
    EXPECT_EQ(s->nLane, 2);
    EXPECT_TRUE(s->bLoop);
    EXPECT_EQ(s->sName, "gold");
    EXPECT_EQ(s->axis, eng::Vec3(1, 0, 0));
    // The colour string is red, green, blue, alpha: the last pair, 80 in hex, is 128 of 255, about
    // half opaque.
    EXPECT_EQ(s->tint, eng::Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(s->steps, (std::vector<int>{1, 2, 3}));
    // The reference points into the copy, not into the template.
    ASSERT_TRUE(s->target);
    // The branch runs through glow, which is inactive, so both the reference and find have to
    // reach into a switched-off part of the tree.
    EXPECT_EQ(s->target.get(), &copy->transform().find("glow/spark")->object());
    EXPECT_EQ(copy->tag, "Coin");
    EXPECT_EQ(copy->layer, 8);
    EXPECT_EQ(copy->transform().localScale(), eng::Vec3(2));
    // Angles are in degrees: 90 about y turns forward from +z to +x. The tolerance allows for
    // rounding in the rotation.
    EXPECT_NEAR(copy->transform().forward().x, 1, 1e-6);
    EXPECT_FALSE(copy->transform().find("glow")->object().activeSelf());
}

TEST_F(Templates, APrefabStartsFromAnotherTemplateAndTakesNewValues) {
    start({{"Objects/coin.obj.json", kCoin},
           {"Objects/bigcoin.obj.json",
            R"({"prefab":"Objects/coin", "name":"bigcoin", "components":[{"type":"Spinner","fSpeed":9}]})"}});
    eng::Object* big = eng::Object::instantiate(eng::Resources::requireTemplate("Objects/bigcoin"));
    EXPECT_EQ(big->name, "bigcoin");
    EXPECT_EQ(big->tag, "Coin");
    // The Spinner entry in bigcoin changes the inherited Spinner instead of adding a second one.
    // It names only fSpeed, so nLane keeps the 2 from coin.
    EXPECT_EQ(big->getAll<Spinner>().size(), 1u);
    EXPECT_EQ(big->get<Spinner>()->fSpeed, 9);
    EXPECT_EQ(big->get<Spinner>()->nLane, 2);
}

// Each bad template fails, and the message names the file and the offending name.
TEST_F(Templates, BadTemplatesFailNamingTheFileAndTheName) {
    struct Case {
        const char* json;
        const char* named;
    };
    // The second string must occur in the message. For a reference that leads nowhere it is the
    // field's name, not the path it was given.
    const Case cases[] = {
        {R"({"components":[{"type":"NoSuchBehaviour"}]})", "NoSuchBehaviour"},
        {R"({"components":[{"type":"Spinner","fSpede":1}]})", "fSpede"},
        {R"({"components":[{"type":"Spinner","nLane":"two"}]})", "nLane"},
        {R"({"components":[{"type":"Spinner","target":"nowhere"}]})", "target"},
        {R"({"prefab":"Objects/none"})", "Objects/none"},
        {R"({"posiiton":[0,0,0]})", "posiiton"},
        {R"({"name": "broken",)", "malformed"},
    };
    start();
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own path, bad0, bad1 and so on, so nothing kept from one load can
        // answer for the next.
        std::string path = "Objects/bad" + std::to_string(n++);
        enginetest::writeFile(assets / (path + ".obj.json"), c.json);
        try {
            eng::Resources::templateObject(path);
            // Records the failure and goes on, so one template that loads does not hide the cases
            // after it.
            ADD_FAILURE() << "loaded " << c.json;
        } catch (const eng::EngineError& e) {
            EXPECT_NE(e.message.find(path + ".obj.json"), std::string::npos) << e.message;
            EXPECT_NE(e.message.find(c.named), std::string::npos) << e.message;
        }
    }
    // A missing template is an error only where one is required: templateObject answers null,
    // requireTemplate throws.
    EXPECT_EQ(eng::Resources::templateObject("Objects/missing"), nullptr);
    EXPECT_THROW(eng::Resources::requireTemplate("Objects/missing"), eng::EngineError);
}

TEST_F(Templates, ScenesLoadByIndexReplacingAllButKeptObjects) {
    // The place in index.json is the scene's number: Boot is 0 and Game is 1.
    start({{"Scenes/index.json", R"(["Scenes/Boot", "Scenes/Game"])"},
           {"Scenes/Boot.scene.json", R"({"objects":[{"name":"Loading Camera"}, {"name":"Music"}]})"},
           {"Scenes/Game.scene.json", R"({"objects":[{"name":"Terrian","tag":"Street"}]})"}});
    eng::Scenes::load(0);
    EXPECT_EQ(eng::Scenes::currentIndex(), 0);
    eng::Object::keepAcrossScenes(eng::Object::find("Music"));
    // These 1.5 seconds tell the two clocks apart at the end: time() runs on across the change,
    // timeSinceLevelLoad() starts again.
    frames(30, 0.05);  // a second and a half on the loading screen
    eng::SceneLoad* load = eng::Scenes::loadAsync(1);
    int framesTaken = 0;
    // The limit keeps a load that never finishes from hanging the test; the index check after the
    // loop then fails. Until the load is done, the old scene must stay in place.
    while (!load->isDone() && framesTaken < 10) {
        EXPECT_NE(eng::Object::find("Loading Camera"), nullptr);
        frames(1);
        ++framesTaken;
    }
    EXPECT_GT(framesTaken, 1);  // built over frames, not at once
    EXPECT_EQ(eng::Scenes::currentIndex(), 1);
    EXPECT_EQ(eng::Object::find("Loading Camera"), nullptr);
    EXPECT_NE(eng::Object::find("Music"), nullptr);
    EXPECT_NE(eng::Object::findWithTag("Street"), nullptr);
    EXPECT_GT(eng::Time::time(), 1.5);
    EXPECT_LT(eng::Time::timeSinceLevelLoad(), 0.1) << "the scene's clock starts with the scene";
    EXPECT_THROW(eng::Scenes::load(5), eng::EngineError);
}

// Asks for a new scene and destroys its own object from inside a step, the moment when neither may
// happen at once.
class Loader : public eng::Behaviour {
    ENG_BEHAVIOUR(Loader)
public:
    static void describe(eng::Describer<Loader>&) {}
    void step() override {
        eng::Scenes::load(1);
        eng::Object::destroyNow(&object());  // mid-frame: waits for the frame's end
        object().name = "still here";        // so this behaviour may go on
    }
};
ENG_REGISTER(Loader)

TEST_F(Templates, ASceneAskedForFromAStepReplacesTheOldOneWhenTheNextFrameStarts) {
    start({{"Scenes/index.json", R"(["Scenes/Boot", "Scenes/Game"])"},
           {"Scenes/Boot.scene.json", R"({"objects":[{"name":"menu","components":[{"type":"Loader"}]}]})"},
           {"Scenes/Game.scene.json", R"({"objects":[{"name":"Terrian"}]})"}});
    eng::Scenes::load(0);
    // A Ref turns false when its target is destroyed, so it can be tested after the frame, where a
    // plain pointer would dangle.
    eng::Ref<Loader> loader(eng::Object::find("menu")->get<Loader>());
    frames(1);
    // After the first frame the object is gone but the scene is still 0; the second frame brings
    // in scene 1. Outside a frame load acts at once, which is why menu could be found right after
    // load(0).
    EXPECT_FALSE(loader);
    EXPECT_EQ(eng::Scenes::currentIndex(), 0);
    frames(1);
    EXPECT_EQ(eng::Scenes::currentIndex(), 1);
    EXPECT_NE(eng::Object::find("Terrian"), nullptr);
}

}  // namespace
