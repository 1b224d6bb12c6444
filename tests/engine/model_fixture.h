/*
 * Builds a complete binary glTF file in memory, so tests need no asset on disk. Seven raw arrays
 * are packed into one binary chunk, and the byte offset of each becomes a buffer view. Accessors
 * name views by index, and the mesh, skin and animation name accessors and nodes by index. The
 * JSON is then written out, padded and framed together with the binary chunk. As everything is
 * linked by position, moving an array or node means renumbering whatever points at it.
 */
#pragma once
// A tiny rigged model written as glTF binary bytes: a root "Armature" with a joint "Hips" one unit to its
// (right-handed) +x, and "Body", a red quad facing +z from y 0 to 1, skinned wholly to Hips. Its clip
// "Run" lifts Hips by 2 over one second.

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace modeltest {

inline std::vector<uint8_t> riggedQuadGlb() {
    std::vector<uint8_t> bin;
    // Returns the offset at which the array starts, taken before the buffer grows. Padding to a
    // multiple of 4 keeps the next array aligned and the finished chunk at a length GLB allows.
    auto put = [&bin](const void* data, size_t size) {
        size_t at = bin.size();
        bin.resize(at + size);
        std::memcpy(bin.data() + at, data, size);
        while (bin.size() % 4) bin.push_back(0);
        return at;
    };
    const float positions[] = {-0.5f, 0, 0, 0.5f, 0, 0, 0.5f, 1, 0, -0.5f, 1, 0};
    // These index the skin's joint list, not the nodes: entry 0 there is node 1, Hips.
    const uint8_t joints[16] = {0};
    const float weights[] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    const uint16_t indices[] = {0, 1, 2, 0, 2, 3};
    // Column-major inverse of the joint's bind placement, a move by +1 in x.
    const float inverseBind[] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1};
    const float times[] = {0, 1};
    // An animated translation replaces the node's own, so both keys repeat the x of 1; leaving it
    // out would pull Hips back to the root.
    const float lifts[] = {1, 0, 0, 1, 2, 0};
    // A braced list is evaluated left to right, so the calls pack the arrays in this order:
    // offsets 0, 48, 64, 128, 140, 204 and 212.
    size_t views[7] = {
        put(positions, sizeof positions), put(joints, sizeof joints),           put(weights, sizeof weights),
        put(indices, sizeof indices),     put(inverseBind, sizeof inverseBind), put(times, sizeof times),
        put(lifts, sizeof lifts)};
    const size_t sizes[7] = {sizeof positions,   sizeof joints, sizeof weights, sizeof indices,
                             sizeof inverseBind, sizeof times,  sizeof lifts};
    nlohmann::json views_json = nlohmann::json::array();
    for (int i = 0; i < 7; ++i)
        views_json.push_back({{"buffer", 0}, {"byteOffset", views[i]}, {"byteLength", sizes[i]}});
    // Each componentType must agree with its C++ array: 5126 goes with the floats, 5121 with the
    // uint8_t joints and 5123 with the uint16_t indices.
    nlohmann::json j = {
        {"asset", {{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", {{{"nodes", {0}}}}},
        {"nodes",
         {{{"name", "Armature"}, {"children", {1, 2}}},
          {{"name", "Hips"}, {"translation", {1, 0, 0}}},
          {{"name", "Body"}, {"mesh", 0}, {"skin", 0}}}},
        {"meshes",
         {{{"name", "BodyMesh"},
           {"primitives",
            {{{"attributes", {{"POSITION", 0}, {"JOINTS_0", 1}, {"WEIGHTS_0", 2}}},
              {"indices", 3},
              {"material", 0}}}}}}},
        {"materials",
         {{{"name", "Red"},
           {"pbrMetallicRoughness", {{"baseColorFactor", {1, 0, 0, 1}}}},
           {"extensions", {{"KHR_materials_unlit", nlohmann::json::object()}}}}}},
        {"extensionsUsed", {"KHR_materials_unlit"}},
        {"skins", {{{"joints", {1}}, {"inverseBindMatrices", 4}}}},
        {"animations",
         {{{"name", "Run"},
           {"channels", {{{"sampler", 0}, {"target", {{"node", 1}, {"path", "translation"}}}}}},
           {"samplers", {{{"input", 5}, {"output", 6}}}}}}},
        {"buffers", {{{"byteLength", bin.size()}}}},
        {"bufferViews", views_json},
        {"accessors",
         {{{"bufferView", 0},
           {"componentType", 5126},
           {"count", 4},
           {"type", "VEC3"},
           {"min", {-0.5, 0, 0}},
           {"max", {0.5, 1, 0}}},
          {{"bufferView", 1}, {"componentType", 5121}, {"count", 4}, {"type", "VEC4"}},
          {{"bufferView", 2}, {"componentType", 5126}, {"count", 4}, {"type", "VEC4"}},
          {{"bufferView", 3}, {"componentType", 5123}, {"count", 6}, {"type", "SCALAR"}},
          {{"bufferView", 4}, {"componentType", 5126}, {"count", 1}, {"type", "MAT4"}},
          {{"bufferView", 5}, {"componentType", 5126}, {"count", 2}, {"type", "SCALAR"}, {"min", {0}}, {"max", {1}}},
          {{"bufferView", 6}, {"componentType", 5126}, {"count", 2}, {"type", "VEC3"}}}},
    };
    // Spaces are used as padding because they are still valid JSON, which zero bytes would not be.
    std::string text = j.dump();
    while (text.size() % 4) text.push_back(' ');
    std::vector<uint8_t> glb;
    // Writes the low byte first, as GLB wants, whatever the host's byte order: 2 becomes 02 00 00
    // 00.
    auto word = [&glb](uint32_t v) {
        for (int b = 0; b < 4; ++b) glb.push_back(uint8_t(v >> (8 * b)));
    };
    word(0x46546C67);  // "glTF"
    word(2);
    // The total counts the 12-byte header and 8 bytes ahead of each chunk, so it can only be
    // worked out once both chunks are padded.
    word(uint32_t(12 + 8 + text.size() + 8 + bin.size()));
    word(uint32_t(text.size()));
    word(0x4E4F534A);  // "JSON"
    glb.insert(glb.end(), text.begin(), text.end());
    word(uint32_t(bin.size()));
    word(0x004E4942);  // "BIN"
    glb.insert(glb.end(), bin.begin(), bin.end());
    return glb;
}

}  // namespace modeltest
