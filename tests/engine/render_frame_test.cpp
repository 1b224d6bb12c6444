// Frames drawn offscreen and read back: placement on screen, lighting, fog, sky, shadows, viewports.

#include "render_fixture.h"

namespace {

using namespace rendertest;
using eng::Color;
using eng::Vec3;

// gl.pixel counts rows from the bottom, so row 0 is the lowest and kHeight - 1 the top one. The
// centre is pixel (32, 48), and the offsets in the tests are pixels at this size; changing it
// means working them out again.
constexpr int kWidth = 64, kHeight = 96;

class RenderFrame : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test draws without a context.
    void SetUp() override {
        eng::throwOnFail();
        ASSERT_TRUE(gl.ready()) << "no offscreen OpenGL ES 3 context: " << SDL_GetError();
    }
    // Members are destroyed in reverse order, so the box goes before the context declared above
    // it.
    OffscreenGl gl{kWidth, kHeight};
    std::unique_ptr<eng::Mesh> box = cube();
};

TEST_F(RenderFrame, ThingsOnTheRightOfTheWorldAppearOnTheRightOfTheScreen) {
    auto red = material({1, 0, 0, 1});
    auto green = material({0, 1, 0, 1});
    place(*box, *red, {-1.5f, 0, 6});
    place(*box, *green, {1.5f, 0, 6});
    lookingForward({0, 0, 0});
    gl.draw();
    // Both boxes lie at the camera's height, so the middle row crosses them.
    int row = kHeight / 2;
    EXPECT_TRUE(near(gl.pixel(kWidth / 2 - 14, row), 255, 0, 0)) << "red box left of centre";
    EXPECT_TRUE(near(gl.pixel(kWidth / 2 + 14, row), 0, 255, 0)) << "green box right of centre";
    EXPECT_TRUE(near(gl.pixel(kWidth / 2, kHeight - 2), 0, 0, 255)) << "background above";
}

TEST_F(RenderFrame, TheSunLightsFacesTurnedToItAndTheSkyLightTheRest) {
    auto white = material({1, 1, 1, 1}, eng::Shader::Lit);
    eng::Object* o = place(*box, *white, {0, 0, 3});
    // Turned by 45 degrees the box shows an edge to the camera, with one face on each side of the
    // centre column.
    o->transform().setLocalRotation(eng::math::euler(0, 45, 0));
    eng::Object* sun = eng::Object::create("Sun");
    sun->add<eng::Light>()->intensity = 1;
    // Travelling towards +x: it lights the box's faces that look to -x, the left one on screen.
    sun->transform().setLocalRotation(eng::math::euler(0, 90, 0));
    lookingForward({0, 0, 0});
    gl.draw();
    // The left face's normal is about (-0.71, 0, -0.71) and the light travels along (1, 0, 0), so
    // it meets that face at 45 degrees. The right face looks away from the sun and has the sky
    // light alone.
    auto lit = gl.pixel(kWidth / 2 - 6, kHeight / 2);
    auto shaded = gl.pixel(kWidth / 2 + 6, kHeight / 2);
    EXPECT_GT(lit[0], shaded[0] + 60);
    EXPECT_GT(shaded[0], 40) << "the sky light keeps the shaded side from going black";
}

TEST_F(RenderFrame, ASeeThroughMaterialBlendsOverWhatIsBehindItWhateverTheOrderMade) {
    auto glass = material({0, 1, 0, 0.5f}, eng::Shader::Transparent);
    auto red = material({1, 0, 0, 1});
    place(*box, *glass, {0, 0, 4});  // made first, still drawn over the wall behind it
    eng::Object* wall = place(*box, *red, {0, 0, 8});
    // Ten units wide and high, the wall fills the view behind the glass and beside it.
    wall->transform().setLocalScale(Vec3(10, 10, 1));
    lookingForward({0, 0, 0});
    gl.draw();
    // The glass is lit (by the sky light alone here), so only the wall's half is exact.
    const auto mixed = gl.pixel(kWidth / 2, kHeight / 2);
    // The glass has no red of its own, so the red is the wall's: 255 * (1 - 0.5) = 127.5. A second
    // layer of glass blended on top would leave about 64.
    EXPECT_NEAR(mixed[0], 128, 6) << "half the wall shows through";
    EXPECT_GT(mixed[1], 40) << "and the glass tints it";
    // Neither material has blue. Blue here would be the background showing through, as it does
    // when the glass is drawn before the wall.
    EXPECT_LT(mixed[2], 10);
    EXPECT_TRUE(near(gl.pixel(2, kHeight / 2), 255, 0, 0)) << "the wall beside the glass";
}

TEST_F(RenderFrame, LinearFogMeltsDistanceIntoTheFogColour) {
    auto red = material({1, 0, 0, 1});
    lookingForward({0, 0, 0});
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogColor = Color(0.5f, 0.5f, 0.5f, 1);
    eng::RenderSettings::fogStart = 5;
    eng::RenderSettings::fogEnd = 15;
    // The box's front face is half a unit nearer than its centre. At 10.5 it stands at 10, so the
    // fog is (10 - 5) / (15 - 5) = 0.5, red is (255 + 127.5) / 2 = 191 and green is 127.5 / 2 =
    // 64.
    struct Case {
        float distance;
        int red, green;
    };
    // Before the start untouched, halfway between half and half, past the end all fog.
    const Case cases[] = {{3, 255, 0}, {10.5f, 191, 64}, {20, 128, 128}};
    for (const Case& c : cases) {
        eng::Object* o = place(*box, *red, {0, 0, c.distance});
        gl.draw();
        EXPECT_TRUE(near(gl.pixel(kWidth / 2, kHeight / 2), c.red, c.green, c.green, 16)) << "at " << c.distance;
        // The distances grow, so a box left standing would hide the next one behind it.
        eng::Object::destroyNow(o);
    }
}

TEST_F(RenderFrame, FogGoesByEachPixelsOwnDistanceAcrossALargeGround) {
    auto ground = square(400);  // its corners lie far inside the fog
    auto grey = material({0.5f, 0.5f, 0.5f, 1});
    place(*ground, *grey, {0, 0, 0});
    eng::Camera* cam = lookingForward({0, 1, 0});
    // From a height of 1 and looking 45 degrees down, the centre ray meets the ground about 1.41
    // units away, well before the fog starts at 5. Fog worked out at the corners and spread
    // between them would turn this pixel white.
    cam->transform().setLocalRotation(eng::math::euler(45, 0, 0));
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogColor = Color(1, 1, 1, 1);
    eng::RenderSettings::fogStart = 5;
    eng::RenderSettings::fogEnd = 15;
    gl.draw();
    EXPECT_TRUE(near(gl.pixel(kWidth / 2, kHeight / 2), 128, 128, 128, 6)) << "the ground just ahead is clear";
}

TEST_F(RenderFrame, TheSkyIsAGradientFromHorizonToZenith) {
    eng::Material sky;
    sky.shader = eng::Shader::Sky;
    // The colour is the zenith's and the emission the horizon's. Both have full blue, so going up
    // only red and green fall, which is what the checks on the top pixel rely on.
    sky.color = Color(0, 0, 1, 1);
    sky.emission = Color(1, 1, 1, 1);
    eng::RenderSettings::sky = &sky;
    eng::Camera* cam = lookingForward({0, 0, 0});
    // The camera has to ask for the sky; the other tests' cameras clear to a flat colour.
    cam->clear = eng::ClearMode::Sky;
    cam->fieldOfView = 90;
    gl.draw();
    auto top = gl.pixel(kWidth / 2, kHeight - 1);
    auto middle = gl.pixel(kWidth / 2, kHeight / 2);
    auto bottom = gl.pixel(kWidth / 2, 0);
    EXPECT_TRUE(near(middle, 255, 255, 255)) << "the horizon at eye height";
    EXPECT_TRUE(near(bottom, 255, 255, 255)) << "below the horizon stays horizon";
    EXPECT_LT(top[0], 128);
    EXPECT_GT(top[2], 200);
}

TEST_F(RenderFrame, ABlobShadowDarkensTheGroundBelowUnlessItsLayerIsSkipped) {
    auto ground = square(20);
    auto grey = material({0.8f, 0.8f, 0.8f, 1});
    place(*ground, *grey, {0, 0, 0}, 3);
    // The caster has no mesh, so nothing but the shadow can darken the pixel under it.
    eng::Object* caster = eng::Object::create("Hero");
    caster->transform().setLocalPosition(Vec3(0, 0.5f, 0));
    auto* shadow = caster->add<eng::BlobShadow>();
    shadow->size = 1;
    shadow->strength = 0.8f;
    eng::Camera* cam = lookingForward({0, 5, 0});
    cam->transform().setLocalRotation(eng::math::euler(90, 0, 0));  // looking straight down
    gl.draw();
    auto under = gl.pixel(kWidth / 2, kHeight / 2);
    auto away = gl.pixel(2, 2);
    EXPECT_LT(under[0], away[0] - 60);
    // Bit 3 is the layer the ground was placed on. The second frame is compared with the
    // unshadowed ground of the first, so the shadow must be gone and not just weaker.
    shadow->ignoreLayers = 1u << 3;
    gl.draw();
    EXPECT_TRUE(near(gl.pixel(kWidth / 2, kHeight / 2), away[0], away[1], away[2], 4));
}

TEST_F(RenderFrame, CamerasDrawByDepthIntoViewportsClampedToTheScreen) {
    auto red = material({1, 0, 0, 1});
    place(*box, *red, {0, 0, 3});
    eng::Camera* back = lookingForward({0, 0, 0}, Color(0, 0, 1, 1));
    back->depth = 0;
    eng::Camera* front = lookingForward({0, 0, 0}, Color(0, 1, 0, 1));
    front->depth = 1;
    // With an empty mask this camera draws no object, only its green background, which marks the
    // area of its viewport.
    front->cullingMask = 0;
    // The rectangle spans 0.5 to 1.5 across and -0.5 to 0.5 up. Clamped to the screen it covers
    // columns 32 to 63 and rows 0 to 47, so of the corners only the bottom right is green.
    front->viewport = eng::Rect{0.5f, -0.5f, 1.0f, 1.0f};  // reaches past the right and the bottom
    gl.draw();
    EXPECT_TRUE(near(gl.pixel(kWidth - 1, 0), 0, 255, 0)) << "bottom right: the front camera";
    EXPECT_TRUE(near(gl.pixel(kWidth - 1, kHeight - 1), 0, 0, 255)) << "top right: outside the clamped viewport";
    EXPECT_TRUE(near(gl.pixel(0, 0), 0, 0, 255)) << "bottom left: the back camera";
}

TEST_F(RenderFrame, ACameraCopiedAtRunTimeDrawsWithItsOriginalsSettings) {
    auto red = material({1, 0, 0, 1});
    place(*box, *red, {0, 0, 3}, 3);
    eng::Camera* back = lookingForward({0, 0, 0}, Color(0, 0, 1, 1));
    back->depth = 0;
    eng::Camera* original = lookingForward({0, 0, 0}, Color(0, 1, 0, 1));
    original->depth = 1;
    original->cullingMask = ~(1u << 3);
    // The left half is columns 0 to 31. The box stands across the middle, so two pixels to either
    // side of the centre tell the two cameras apart.
    original->viewport = eng::Rect{0, 0, 0.5f, 1};
    eng::Object* copy = eng::Object::instantiate(original->object());
    eng::Object::destroyNow(&original->object());  // only the copy is left to draw the left half
    ASSERT_NE(copy->get<eng::Camera>(), nullptr);
    gl.draw();
    EXPECT_TRUE(near(gl.pixel(kWidth / 2 - 2, kHeight / 2), 0, 255, 0)) << "the copy's background, box culled";
    EXPECT_TRUE(near(gl.pixel(kWidth / 2 + 2, kHeight / 2), 255, 0, 0)) << "the back camera sees the box";
}

TEST_F(RenderFrame, AQualityChangeTurnsAntiAliasingOnAndOffFromTheNextFrame) {
    auto white = material({1, 1, 1, 1});
    eng::Object* o = place(*box, *white, {0, 0, 3});
    o->transform().setLocalRotation(eng::math::euler(0, 0, 30));  // slanted edges
    lookingForward({0, 0, 0}, {0, 0, 0, 1});
    // Pixels that an edge only partly covers come out between black and white.
    auto blendedEdgePixels = [&](int level) {
        eng::Quality::setLevel(level);
        gl.draw();
        int blended = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (int red = gl.pixel(x, y)[0]; red > 24 && red < 231) ++blended;
        return blended;
    };
    // Off, on and off again, in one context and with the same scene, shows that the level is taken
    // up in both directions.
    EXPECT_EQ(blendedEdgePixels(0), 0);
    EXPECT_GT(blendedEdgePixels(2), 20);
    EXPECT_EQ(blendedEdgePixels(0), 0) << "and off again";
}

}  // namespace
