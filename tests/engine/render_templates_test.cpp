// Templates naming drawing and animation components: models, controllers and cameras found by path, the
// frame loop animating what was built, and mistakes named with their file.

#include "engine_fixture.h"
#include "model_fixture.h"

namespace {

using eng::Object;

class DrawingTemplates : public enginetest::EngineTest {
protected:
    // The keys are asset paths with their extensions. The files name one another without them, and
    // a part inside a model follows a '#', as in Models/rig#Run.
    std::map<std::string, std::string> files() {
        // The binary goes into the string by its iterators, so zero bytes inside it do not end it
        // early.
        auto glb = modeltest::riggedQuadGlb();
        return {
            {"Models/rig.glb", std::string(glb.begin(), glb.end())},
            {"Controller/rig.ctrl.json",
             R"({"layers":[{"default":"Running","states":{"Running":{"clip":"Models/rig#Run","loop":true}}}]})"},
            {"Objects/runner.obj.json", R"({"name":"runner","model":"Models/rig",
              "components":[{"type":"Animator","controller":"Controller/rig"},
                            {"type":"BlobShadow","size":0.4,"ignoreLayers":[8]}],
              "children":[{"name":"Eye","components":[{"type":"Camera","cullingMask":[0,3],"clear":"depth",
                                                        "viewport":[0,0,0.5,1],"far":40}]}]})"},
            {"Objects/bad_camera.obj.json", R"({"name":"bad","components":[{"type":"Camera","clear":"fog"}]})"},
            {"Objects/bad_mesh.obj.json",
             R"({"name":"bad","components":[{"type":"MeshRenderer","mesh":"Models/rig#Nothing"}]})"},
            {"Objects/bad_field.obj.json", R"({"name":"bad","components":[{"type":"Animator","speed":"fast"}]})"},
        };
    }
};

TEST_F(DrawingTemplates, ATemplateBuildsItsModelAndTheFrameLoopAnimatesIt) {
    start(files());
    // The runner is a copy of the loaded template, so references between its objects have to be
    // turned to the copies.
    Object* runner = Object::instantiate(eng::Resources::requireTemplate("Objects/runner"));
    eng::Transform* hips = runner->transform().find("Armature/Hips");
    ASSERT_NE(hips, nullptr);
    auto* skin = runner->transform().find("Armature/Body")->object().get<eng::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->bones.at(0).get(), &hips->object()) << "the copy's skin rides the copy's bones";
    auto* camera = runner->transform().find("Eye")->object().get<eng::Camera>();
    ASSERT_NE(camera, nullptr);
    // Layers are listed by number and become bits: [0, 3] gives 1 + 8 = 9.
    EXPECT_EQ(camera->cullingMask, (1u << 0) | (1u << 3));
    EXPECT_EQ(camera->clear, eng::ClearMode::DepthOnly);
    EXPECT_FLOAT_EQ(camera->viewport.width, 0.5f);
    EXPECT_EQ(runner->get<eng::BlobShadow>()->ignoreLayers, 1u << 8);
    // Thirty frames of 1/60 s play half of the clip; the default state starts without being asked
    // for.
    frames(30, 1.0 / 60);
    EXPECT_NEAR(hips->localPosition().y, 1, 0.05f) << "half a second of the clip";
}

TEST_F(DrawingTemplates, MistakesNameTheTemplateFile) {
    start(files());
    // One word that is no clear mode, one mesh the model does not have, and one string where a
    // number belongs.
    for (const char* path : {"Objects/bad_camera", "Objects/bad_mesh", "Objects/bad_field"}) {
        try {
            eng::Resources::templateObject(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const eng::EngineError& e) {
            // The path has no extension here, so a message giving the full file name matches as
            // well.
            EXPECT_NE(e.message.find(path), std::string::npos) << e.message;
        }
    }
}

}  // namespace
