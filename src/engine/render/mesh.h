#pragma once
// A mesh: vertex streams, triangles split into sub-meshes (one per material) and, for skinned meshes, the
// inverse bind matrices of its joints. Vertices are in the game's left-handed frame; fronts wind
// counter-clockwise as seen on screen.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/scene/handle.h"

namespace eng {

class Mesh : public Tracked {
public:
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  // empty: flat lighting from the sun only
    std::vector<Vec2> uvs;      // empty: (0, 0)
    std::vector<Color> colors;  // empty: white
    // Skin: up to four joints per vertex, indices into the renderer's bone list.
    std::vector<std::array<uint16_t, 4>> joints;
    std::vector<Vec4> weights;
    std::vector<Mat4> inverseBindMatrices;

    std::vector<uint32_t> indices;
    struct SubMesh {
        uint32_t first = 0, count = 0;  // a range of indices
    };
    std::vector<SubMesh> subMeshes;

    Vec3 boundsMin{0}, boundsMax{0};  // in the mesh's own frame
    bool skinned() const { return !joints.empty() && !inverseBindMatrices.empty(); }
    int triangleCount() const { return int(indices.size() / 3); }
    // Recomputes boundsMin/boundsMax from the positions; call after changing them.
    void recalculateBounds();
    // Marks the vertex data changed so the renderer uploads it again.
    void markChanged() { ++version; }

    // For the renderer: buffers and the vertex data version they hold.
    uint32_t version = 1;
    uint32_t gpuVersion = 0;
    uint32_t vao = 0, vbo = 0, ibo = 0;
};

}  // namespace eng
