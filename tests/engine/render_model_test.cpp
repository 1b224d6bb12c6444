// Models from glTF binaries: the node tree becomes named objects in the game's left-handed frame, a
// skinned mesh rides bones that are objects, and the model shows its front to a camera in front of it.

#include "model_fixture.h"
#include "render_fixture.h"

namespace {

using namespace rendertest;
using eng::Vec3;

class RenderModel : public ::testing::Test {
protected:
    void SetUp() override { eng::throwOnFail(); }
    // The model is loaded while the fixture is built, before SetUp and before a test makes its own
    // OffscreenGl.
    std::unique_ptr<eng::Model> model = eng::Model::load(modeltest::riggedQuadGlb(), "Models/rig.glb");
};

TEST_F(RenderModel, NodesBecomeNamedObjectsMirroredIntoTheGamesFrame) {
    eng::Object* root = eng::Object::create("Rig");
    model->instantiate(*root);
    eng::Transform* hips = root->transform().find("Armature/Hips");
    ASSERT_NE(hips, nullptr);
    EXPECT_EQ(hips->localPosition(), Vec3(-1, 0, 0));
    auto* skin = root->transform().find("Armature/Body")->object().get<eng::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->bones.size(), 1u);
    // The bone has to be the very object found by path, since moving that object is what moves the
    // skin.
    EXPECT_EQ(skin->bones[0].get(), &hips->object());
    // The renderer points at the model's own mesh rather than a copy, so the model must outlive
    // its instances.
    EXPECT_EQ(skin->mesh, model->mesh("BodyMesh"));
    EXPECT_EQ(skin->sharedMaterial()->shader, eng::Shader::Unlit);
    ASSERT_NE(model->clip("Run"), nullptr);
    EXPECT_FLOAT_EQ(model->clip("Run")->length, 1);
    EXPECT_EQ(model->clip("Walk"), nullptr);
}

TEST_F(RenderModel, ASkinnedModelShowsItsFrontAndFollowsItsBones) {
    OffscreenGl gl(64, 96);
    ASSERT_TRUE(gl.ready());
    eng::Object* root = eng::Object::create("Rig");
    model->instantiate(*root);
    // In front of the model, looking back at it.
    eng::Camera* cam = lookingForward({0, 0.5f, 3});
    // Without the half turn the camera would look along +z, away from the model at the origin.
    cam->transform().setLocalRotation(eng::math::euler(0, 180, 0));
    gl.draw();
    EXPECT_TRUE(near(gl.pixel(32, 48), 255, 0, 0)) << "the quad's front faces the camera";
    eng::Transform* hips = root->transform().find("Armature/Hips");
    // Only the bone moves; Body stays where it was. At height 5 the quad is out of view, so the
    // background shows only if the vertices follow the bone.
    hips->setLocalPosition(Vec3(hips->localPosition().x, 5, hips->localPosition().z));
    gl.draw();
    EXPECT_TRUE(near(gl.pixel(32, 48), 0, 0, 255)) << "the quad went up with its bone";
}

TEST_F(RenderModel, DamagedFilesFailNamingTheFile) {
    auto bytes = modeltest::riggedQuadGlb();
    // The first half keeps the file's valid header but ends short of the length that header
    // states.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + long(bytes.size() / 2));
    for (const auto& damaged : {std::vector<uint8_t>{}, std::vector<uint8_t>{'n', 'o', 'p', 'e'}, cut}) {
        try {
            eng::Model::load(damaged, "Models/broken.glb");
            // Reached only when load returns, which fails the test without ending the loop.
            ADD_FAILURE() << "accepted " << damaged.size() << " bytes";
        } catch (const eng::EngineError& e) {
            EXPECT_NE(e.message.find("Models/broken.glb"), std::string::npos);
        }
    }
}

}  // namespace
