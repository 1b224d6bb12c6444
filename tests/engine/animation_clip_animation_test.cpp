// Popup clip animations: the default clip starts when the popup is shown and reports playing at once;
// the next showing starts again from the pose of the first.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/clip_set.h"
#include "engine/engine.h"

namespace {

using eng::Vec3;

// The curve paths are relative to the popup and must match the objects built in SetUp, where Badge
// is a child of Panel. Open has no position or active curve, so it cannot itself undo what Close
// does to them.
const char* kPopupClips = R"({"clips": {
    "Open":  {"length": 0.4, "curves": [{"path": "Panel", "property": "scale", "keys": [[0, [0.5, 0.5, 1]], [0.4, [1, 1, 1]]]}]},
    "Close": {"length": 1, "curves": [{"path": "Panel", "property": "position", "keys": [[0, [0, 0, 0]], [1, [0, -100, 0]]]},
                                      {"path": "Panel/Badge", "property": "active", "keys": [[0, true], [0.5, false]]}]}},
  "default": "Open"})";

class PopupClips : public ::testing::Test {
protected:
    void SetUp() override {
        eng::throwOnFail();
        clips = eng::ClipSet::parse(nlohmann::json::parse(kPopupClips), "Anim/popup.anim.json");
        popup = eng::Object::create("Popup");
        // The popup is hidden before the component is added, so its first showing comes in the
        // tests, after the clips and the default clip have been set.
        popup->setActive(false);
        panel = eng::Object::create("Panel");
        panel->transform().setParent(&popup->transform(), false);
        badge = eng::Object::create("Badge");
        badge->transform().setParent(&panel->transform(), false);
        anim = popup->add<eng::ClipAnimation>();
        anim->clips = clips.get();
        anim->defaultClip = clips->defaultClip;
    }
    std::unique_ptr<eng::ClipSet> clips;
    eng::Object *popup = nullptr, *panel = nullptr, *badge = nullptr;
    eng::ClipAnimation* anim = nullptr;
};

TEST_F(PopupClips, ShowingPlaysTheDefaultClipAndReportsPlayingAtOnce) {
    popup->setActive(true);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_TRUE(anim->isPlaying("Open"));
    // The first key's scale is in place with no advance in between, so the popup is not seen at
    // full size first.
    EXPECT_EQ(panel->transform().localScale(), Vec3(0.5f, 0.5f, 1));
    anim->advance(0.2f);
    // 0.2 s is half of the 0.4 s clip, so the scale is halfway from 0.5 to 1.
    EXPECT_NEAR(panel->transform().localScale().x, 0.75f, 1e-5f);
    // This makes 0.5 s in all, past the clip's end: playing stops and the last key's pose stays.
    anim->advance(0.3f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(panel->transform().localScale(), Vec3(1, 1, 1));
}

TEST_F(PopupClips, TheNextShowingStartsFromTheFirstShowingsPose) {
    popup->setActive(true);
    anim->advance(0.5f);
    ASSERT_TRUE(anim->play("Close"));
    // At 0.6 s Close has moved the panel by 60 of its 100 units and passed the key at 0.5 that
    // switches the badge off.
    anim->advance(0.6f);
    EXPECT_NEAR(panel->transform().localPosition().y, -60, 1e-3f);
    EXPECT_FALSE(badge->activeSelf());
    popup->setActive(false);
    popup->setActive(true);
    // Open animates scale alone, so the position and the badge must come back from the pose kept
    // at the first showing.
    EXPECT_EQ(panel->transform().localPosition(), Vec3(0));
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(anim->isPlaying("Open"));
}

TEST_F(PopupClips, WithoutPlayAutomaticallyShowingPlaysNothing) {
    anim->playAutomatically = false;
    popup->setActive(true);
    EXPECT_FALSE(anim->isPlaying());
    // An unknown name is an ordinary answer here, false or a length of 0, even though failures
    // throw in these tests.
    EXPECT_FALSE(anim->play("Missing"));
    EXPECT_FLOAT_EQ(anim->length("Close"), 1);
    EXPECT_FLOAT_EQ(anim->length("Missing"), 0);
}

TEST(PopupClipFile, MistakesAreNamedWithTheFile) {
    eng::throwOnFail();
    // In order: an unknown property, keys that go back in time, a curve without keys, a default
    // that names no clip, and a file without "clips".
    const char* broken[] = {
        R"({"clips": {"A": {"curves": [{"path": "", "property": "wobble", "keys": [[0, 1]]}]}}})",
        R"({"clips": {"A": {"curves": [{"path": "", "property": "alpha", "keys": [[0.5, 1], [0.1, 0]]}]}}})",
        R"({"clips": {"A": {"curves": [{"path": "", "property": "alpha"}]}}})",
        R"({"clips": {"A": {"curves": []}}, "default": "B"})",
        R"({"clip": {}})",
    };
    for (const char* json : broken) {
        try {
            eng::ClipSet::parse(nlohmann::json::parse(json), "Anim/broken.anim.json");
            ADD_FAILURE() << "accepted " << json;
        } catch (const eng::EngineError& e) {
            EXPECT_NE(e.message.find("Anim/broken.anim.json"), std::string::npos) << e.message;
        }
    }
}

}  // namespace
