// Culling and the frame budget, counted without a GL context: what is outside the view, beyond the far
// clip or on a layer the camera skips costs nothing, and identical parts share one draw.

#include "render_fixture.h"

namespace {

using namespace rendertest;
using eng::Vec3;

// Builds small scenes of cubes and cameras, calls drawFrame and checks the triangles and draw
// calls it reports. The fixture owns the mesh and the two materials, and the renderers only point
// at them, so they must outlive every draw in a test. SetUp fixes the game's shape at 320 by 480,
// which the screen positions in the camera test rely on; that test draws nothing.
class RenderBudget : public ::testing::Test {
protected:
    void SetUp() override {
        eng::throwOnFail();
        eng::setGameAspect(320, 480);
    }
    std::unique_ptr<eng::Mesh> box = cube();
    std::unique_ptr<eng::Material> red = material({1, 0, 0, 1}), blue = material({0, 0, 1, 1});
    eng::FrameStats draw() {
        eng::FrameStats stats;
        eng::render::drawFrame(stats);
        return stats;
    }
};

TEST_F(RenderBudget, OnlyWhatACameraCanSeeIsCounted) {
    eng::Camera* cam = lookingForward({0, 0, 0});
    cam->farClip = 20;
    // Clears bit 5 only, so layer 5 is skipped and every other layer stays visible.
    cam->cullingMask = ~(1u << 5);
    // x cycles through -1, 0 and 1 while z runs from 4 to 13, inside the far clip of 20.
    for (int i = 0; i < 10; ++i) place(*box, *red, {float(i % 3) - 1, 0, 4.0f + float(i)});  // in view
    place(*box, *red, {0, 0, -5});                                                           // behind
    place(*box, *red, {40, 0, 10});                                                          // off to the side
    place(*box, *red, {0, 0, 30});                                                           // past the far clip
    place(*box, *red, {0, 0, 6}, 5);                                                         // skipped layer
    // Stands in plain view, so only being inactive keeps it out of the count.
    eng::Object* hidden = place(*box, *red, {0, 0, 6});
    hidden->setActive(false);
    auto stats = draw();
    EXPECT_EQ(stats.triangles, 10 * box->triangleCount());
    EXPECT_EQ(stats.drawCalls, 1) << "ten copies of one mesh and material go as one draw";
}

TEST_F(RenderBudget, EachMaterialAndEachCameraCostsADraw) {
    lookingForward({0, 0, 0});
    // Odd cubes are red and even ones blue: two of each, hence one draw per material.
    for (int i = 0; i < 4; ++i) place(*box, i % 2 ? *red : *blue, {0, 0, 4.0f + float(i)});
    EXPECT_EQ(draw().drawCalls, 2);
    lookingForward({0, 0, 0})->depth = 1;
    auto stats = draw();
    // Two materials times two cameras; the triangles double too, as both cameras see all four
    // cubes.
    EXPECT_EQ(stats.drawCalls, 4);
    EXPECT_EQ(stats.triangles, 2 * 4 * box->triangleCount());
}

TEST_F(RenderBudget, RenderersKnowWhetherTheyWereDrawn) {
    lookingForward({0, 0, 0});
    auto* seen = place(*box, *red, {0, 0, 5})->get<eng::MeshRenderer>();
    auto* unseen = place(*box, *red, {0, 0, -5})->get<eng::MeshRenderer>();
    draw();
    EXPECT_TRUE(seen->isVisible());
    EXPECT_FALSE(unseen->isVisible());
}

TEST_F(RenderBudget, CameraMathsIsLeftHandedWithTheOriginAtTheBottomLeft) {
    eng::Camera* cam = lookingForward({0, 1, 0});
    cam->viewport = eng::Rect{0, 0, 1, 1};
    Vec3 right = cam->worldToScreenPoint({1, 1, 5});
    // The screen centre is (160, 240). The point is one unit to the right at camera height, so
    // only x leaves the centre, and z holds the distance ahead, 5.
    EXPECT_GT(right.x, 160);
    EXPECT_NEAR(right.y, 240, 0.01f);
    EXPECT_NEAR(right.z, 5, 1e-4f);
    eng::Ray ray = cam->screenPointToRay({160, 240});
    EXPECT_NEAR(ray.direction.z, 1, 1e-4f);
    Vec3 back = cam->screenToWorldPoint(right);
    EXPECT_NEAR(glm::length(back - Vec3(1, 1, 5)), 0, 1e-3f);
    cam->orthographic = true;
    // Half the view's height: with the camera at y = 1 it spans -1 to 3, so y = 3 lands on the top
    // edge.
    cam->orthographicSize = 2;
    EXPECT_NEAR(cam->worldToScreenPoint({0, 3, 5}).y, 480, 0.01f);  // 2 units above the centre: the top
}

}  // namespace
