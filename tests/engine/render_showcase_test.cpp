// The whole drawing stack in one frame: a skinned figure swaying on its bones in a foggy street of boxes
// under a sky, with a canvas of Latin and Japanese text over it. ROOKRUN_SHOT=file.png keeps the picture.

#include <nlohmann/json.hpp>

#include "canvas_fixture.h"
#include "engine/animation/controller.h"
#include "engine_fixture.h"
#include "render_fixture.h"

namespace {

using eng::Color;
using eng::Object;
using eng::Vec3;

// Four segments of 0.5 make a figure 2 units tall, with bone s resting at height 0.5 * s.
constexpr int kSegments = 4;
constexpr float kSegmentHeight = 0.5f;

// A column of boxes, each bound wholly to its own bone of a chain standing on the object's origin.
struct Figure {
    // The renderer holds a bare pointer to this mesh, so the Figure must live as long as frames
    // are drawn with it.
    std::unique_ptr<eng::Mesh> mesh = std::make_unique<eng::Mesh>();
    Object* root = nullptr;

    explicit Figure(eng::Material& skin) {
        auto box = rendertest::cube();
        for (int s = 0; s < kSegments; ++s) {
            // The box's indices count from its own first vertex. Adding the number of vertices
            // already in the mesh makes them point at this segment's copy.
            uint32_t base = uint32_t(mesh->positions.size());
            for (size_t i = 0; i < box->positions.size(); ++i) {
                Vec3 p = box->positions[i] * Vec3(0.3f, kSegmentHeight, 0.3f);
                // The box is centred on its origin, so it is lifted to the middle of its segment:
                // s = 0 spans 0 to 0.5, and s = 3 has its centre at 1.75 and spans 1.5 to 2.
                mesh->positions.push_back(p + Vec3(0, kSegmentHeight * (float(s) + 0.5f), 0));
                mesh->normals.push_back(box->normals[i]);
                mesh->colors.push_back(s % 2 ? Color(1, 1, 1, 1) : Color(0.7f, 0.8f, 1, 1));
                // The first joint is the segment's bone and carries the whole weight. The other
                // three slots name bone 0 but weigh nothing.
                mesh->joints.push_back({uint16_t(s), 0, 0, 0});
                mesh->weights.push_back(eng::Vec4(1, 0, 0, 0));
            }
            for (uint32_t index : box->indices) mesh->indices.push_back(base + index);
            // This takes a vertex from the mesh's space into the bone's at rest: bone 3 rests at
            // 1.5, so it moves by -1.5. The entries stand in the order of the joints above and of
            // renderer->bones below; with one out of step, segments would turn about the wrong
            // points.
            mesh->inverseBindMatrices.push_back(glm::translate(eng::Mat4(1), Vec3(0, -kSegmentHeight * float(s), 0)));
        }
        mesh->subMeshes.push_back({0, uint32_t(mesh->indices.size())});
        // The bounds come from the positions, so this waits until every segment is in.
        mesh->recalculateBounds();

        root = Object::create("Figure");
        Object* body = Object::create("Body");
        body->transform().setParent(&root->transform(), false);
        auto* renderer = body->add<eng::SkinnedMeshRenderer>();
        renderer->mesh = mesh.get();
        renderer->sharedMaterials = {&skin};
        Object* parent = root;
        for (int s = 0; s < kSegments; ++s) {
            Object* bone = Object::create("B" + std::to_string(s));
            bone->transform().setParent(&parent->transform(), false);
            // Positions are relative to the parent. B0 stands on the root's origin and each
            // further bone 0.5 above the last, which gives the heights the inverse bind matrices
            // undo.
            bone->transform().setLocalPosition(Vec3(0, s == 0 ? 0 : kSegmentHeight, 0));
            renderer->bones.emplace_back(bone);
            // The next bone hangs under this one, making the paths B0/B1/B2/B3 that kSway names.
            parent = bone;
        }
    }
};

// B0 has no curve, so the foot stays upright. The turns add up along the chain: at 0.5 s B1 leans
// by 30, B2 by 60 and B3 by 90.
const char* kSway = R"({"loop": true, "length": 1, "curves": [
    {"path": "B0/B1", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.5, [0, 0, 30]], [1, [0, 0, 0]]]},
    {"path": "B0/B1/B2", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.5, [0, 0, 30]], [1, [0, 0, 0]]]},
    {"path": "B0/B1/B2/B3", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.5, [0, 0, 30]], [1, [0, 0, 0]]]}]})";

class Showcase : public enginetest::EngineTest {};

TEST_F(Showcase, ASwayingSkinnedFigureInFogUnderLatinAndJapaneseText) {
    start();
    eng::setGameAspect(320, 480);
    const Color fog = Color::fromHex("#D8E4EE");
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogColor = fog;
    eng::RenderSettings::fogStart = 6;
    eng::RenderSettings::fogEnd = 18;
    eng::Material sky;
    sky.shader = eng::Shader::Sky;
    sky.color = Color::fromHex("#3FA9F5");
    // With the horizon in the fog's colour, the far end of the street runs into the sky without an
    // edge.
    sky.emission = fog;
    eng::RenderSettings::sky = &sky;

    Object* sun = Object::create("Sun");
    sun->add<eng::Light>();
    sun->transform().setLocalRotation(eng::math::euler(50, 60, 0));

    auto box = rendertest::cube();
    auto ground = rendertest::square(60);
    auto asphalt = rendertest::material(Color::fromHex("#5A6070"), eng::Shader::Lit);
    auto wall = rendertest::material(Color::fromHex("#FFC93C"), eng::Shader::Lit);
    auto skin = rendertest::material(Color::fromHex("#FF5A4E"), eng::Shader::Lit);
    rendertest::place(*ground, *asphalt, {0, 0, 20});
    for (int i = 0; i < 8; ++i)
        for (float side : {-3.0f, 3.0f}) {
            // Scaled to 3 high and centred at 1.5, each house stands on the ground. The rows reach
            // in to x = -2 and x = 2, leaving a street 4 wide with the figure in it.
            Object* house = rendertest::place(*box, *wall, {side, 1.5f, 3.0f + 4.0f * float(i)});
            house->transform().setLocalScale(Vec3(2, 3, 3));
        }

    Figure figure(*skin);
    figure.root->transform().setLocalPosition(Vec3(0, 0, 3));
    figure.root->add<eng::BlobShadow>()->size = 0.6f;
    // The clip and the controller are handed on as bare pointers, so both stay in this scope until
    // the last frame is drawn.
    auto clip = eng::parseClip("Sway", nlohmann::json::parse(kSway), "showcase");
    auto controller =
        eng::AnimatorController::parse(nlohmann::json::parse(R"({"layers":[{"states":{"Sway":{"clip":"Sway"}}}]})"),
                                       "showcase", [&](std::string_view) { return clip.get(); });
    figure.root->add<eng::Animator>()->controller = controller.get();

    Object* eye = Object::create("Camera");
    eye->tag = "MainCamera";
    auto* camera = eye->add<eng::Camera>();
    // The fog is full at 18, so what the far plane cuts off at 30 has already vanished.
    camera->farClip = 30;
    eye->transform().setLocalPosition(Vec3(0, 1.6f, -1));
    eye->transform().setLocalRotation(eng::math::euler(8, 0, 0));

    eng::Font font;
    font.files = enginetest::latinAndJapaneseFaces();
    Object* canvas = enginetest::screenCanvas();
    Object* label = Object::create("Title");
    label->transform().setParent(&canvas->transform(), false);
    auto* rect = label->add<eng::RectTransform>();
    // Anchor and pivot both sit at the middle of the top edge, so the title hangs down from it,
    // into the 90 rows searched for letters below.
    rect->anchorMin = rect->anchorMax = eng::Vec2(0.5f, 1);
    rect->pivot = eng::Vec2(0.5f, 1);
    rect->sizeDelta = eng::Vec2(300, 90);
    auto* text = label->add<eng::Text>();
    text->font = &font;
    text->text = "Rookrun \xE6\x9D\xB1\xE4\xBA\xAC";
    text->fontSize = 40;
    text->color = Color::fromHex("#FFF6E0");
    text->outlineColor = Color::fromHex("#1B2A4E");
    text->outlineWidth = 2;

    // The time counts from the previous call, not from the start: frameAt(0) steps one frame and
    // frameAt(0.5) another 31, which brings the clip close to its widest lean.
    auto frameAt = [&](double seconds) {
        frames(int(seconds * 60));
        eng::FrameStats stats = eng::App::stepFrame(1.0 / 60, true);
        int w = 0, h = 0;
        auto rgba = eng::App::readFrame(w, h);
        EXPECT_EQ(w, 320);
        EXPECT_EQ(h, 480);
        EXPECT_LE(stats.drawCalls, 150);
        EXPECT_LE(stats.triangles, 15000);
        return rgba;
    };
    auto at = [](const std::vector<uint8_t>& rgba, int x, int yFromTop) {
        // Rows run from the top, 320 pixels of four bytes each: pixel (160, 200) starts at (200 *
        // 320 + 160) * 4 = 256640.
        const uint8_t* p = &rgba[(size_t(yFromTop) * 320 + size_t(x)) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    auto still = frameAt(0);
    auto swayed = frameAt(0.5);
    if (const char* out = std::getenv("ROOKRUN_SHOT")) eng::App::savePng(out);

    // The far end of the street is lost in the fog.
    EXPECT_TRUE(rendertest::near(at(swayed, 160, 200), int(fog.r * 255), int(fog.g * 255), int(fog.b * 255), 10));
    // The figure's top leans to the side when its bones turn.
    int changed = 0;
    // The window starts below the title and leaves out the outer columns, so the count is taken
    // around the figure.
    for (int y = 100; y < 400; ++y)
        for (int x = 60; x < 260; ++x) changed += at(still, x, y) != at(swayed, x, y);
    EXPECT_GT(changed, 500);
    int letters = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 320; ++x) {
            auto p = at(swayed, x, y);
            // The title's fill is (255, 246, 224). The fog's red is only 216 and the outline is
            // dark, so neither counts as a letter.
            letters += p[0] > 240 && p[1] > 235 && p[2] > 210;
        }
    EXPECT_GT(letters, 300) << "the title over the scene";
}

}  // namespace
