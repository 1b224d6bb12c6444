// The waypoint path list keeps one walk of the scene between changes: it must follow every change of the
// tree, or streets would be read off paths that moved, went or were never seen.

#include "engine_fixture.h"

namespace {

class WaypointPaths : public enginetest::EngineTest {};

eng::Object* path(const std::string& name) {
    eng::Object* o = eng::Object::create(name);
    o->add<eng::WaypointPath>();
    return o;
}

std::vector<std::string> listed() {
    std::vector<std::string> names;
    for (int i = 0; i < eng::PathRegistry::count(); ++i) names.push_back(eng::PathRegistry::at(i)->object().name);
    return names;
}

using Names = std::vector<std::string>;

TEST_F(WaypointPaths, TheListFollowsPathsMadeMovedGivenAComponentAndDestroyed) {
    start();
    eng::Object* a = path("a");
    eng::Object* b = path("b");
    EXPECT_EQ(listed(), (Names{"a", "b"}));

    eng::Object* c = path("c");  // a new root comes last
    EXPECT_EQ(listed(), (Names{"a", "b", "c"}));

    c->transform().setSiblingIndex(0);
    EXPECT_EQ(listed(), (Names{"c", "a", "b"}));

    b->transform().setParent(&c->transform(), false);  // now inside c, so right after it
    EXPECT_EQ(listed(), (Names{"c", "b", "a"}));

    eng::Object* plain = eng::Object::create("plain");
    EXPECT_EQ(listed(), (Names{"c", "b", "a"}));
    plain->add<eng::WaypointPath>();
    EXPECT_EQ(listed(), (Names{"c", "b", "a", "plain"}));

    eng::Object::destroy(c);  // gone from the list at once, its child with it
    EXPECT_EQ(listed(), (Names{"a", "plain"}));
    frames(1);
    EXPECT_EQ(listed(), (Names{"a", "plain"}));
    EXPECT_EQ(eng::PathRegistry::find("a"), a->get<eng::WaypointPath>());
    EXPECT_EQ(eng::PathRegistry::all().size(), 2u);
    EXPECT_THROW(eng::PathRegistry::at(2), eng::EngineError);
}

}  // namespace
