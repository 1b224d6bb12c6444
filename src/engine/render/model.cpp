// Reading glTF 2.0 binaries into models, and building a model's node tree as objects.
// glTF is right-handed with +z to the model's front; the game's world is left-handed. Mirroring x turns
// one into the other: positions and normals negate x, rotations negate their y and z parts, and matrices
// are conjugated by the mirror. Windings stay as authored: the renderer's left-handed view mirrors too, so
// counter-clockwise is still the front on screen.

#include "engine/render/model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <functional>
#include <glm/gtx/matrix_decompose.hpp>
#include <limits>
#include <type_traits>

#include "engine/resources/resources.h"

namespace eng {

namespace {

// Turns the bytes of a binary glTF file into a Model, and a Model into a tree of objects with
// renderers. Model::load parses the bytes and hands the result to GltfReader, whose steps fill the
// model's lists in a fixed order, each using lists filled before it. Those lists keep glTF's own
// order, so the file's indices work on them unchanged. Mirroring into the game's frame is done
// while reading, so instantiate copies poses as they are. A Model owns its meshes, materials,
// textures and clips, and the objects built from it share them.
const Mat4 kMirror = glm::scale(Mat4(1), Vec3(-1, 1, 1));

Vec3 mirrored(Vec3 v) {
    return Vec3(-v.x, v.y, v.z);
}
// Mirroring x keeps turns about x and reverses turns about y and z: 90 degrees about y, (w 0.707,
// y 0.707), becomes (w 0.707, y -0.707), which is -90 degrees. Quat takes w first.
Quat mirrored(Quat q) {
    return Quat(q.w, q.x, -q.y, -q.z);
}

// One component stored as T, undoing integer normalisation (unsigned ints are never normalised).
template <class T>
float unpack(const uint8_t* q, bool normalized) {
    // Copied bytewise because the data need not be aligned for T.
    T s;
    std::memcpy(&s, q, sizeof s);
    if constexpr (std::is_same_v<T, float>) {
        return s;
    } else if constexpr (std::is_same_v<T, uint32_t>) {
        return float(s);
    } else {
        // Full scale is the largest value of T, so an unsigned byte of 51 gives 51 / 255 = 0.2. A
        // signed byte reaches -128, and -128 / 127 is just below -1, hence the clamp.
        constexpr float kFull = float(std::numeric_limits<T>::max());
        if (!normalized) return float(s);
        if constexpr (std::is_signed_v<T>)
            return std::max(s / kFull, -1.0f);
        else
            return s / kFull;
    }
}

// Fills the rows from components stored as T; a row of three read into four gets 1 as its fourth.
template <class T, size_t N>
void readRows(std::vector<std::array<float, N>>& out, const uint8_t* first, int stride, int components, int size,
              bool normalized) {
    // The rows must already be sized and zeroed by the caller: components the accessor lacks stay
    // 0 and those beyond N are dropped. The 1 put in a fourth place makes colors stored without
    // alpha opaque.
    for (size_t i = 0; i < out.size(); ++i) {
        const uint8_t* p = first + i * size_t(stride);
        for (int c = 0; c < int(N) && c < components; ++c) out[i][size_t(c)] = unpack<T>(p + c * size, normalized);
        if (N == 4 && components == 3) out[i][3] = 1;
    }
}

// Reads an accessor as rows of N floats.
template <int N>
std::vector<std::array<float, N>> readFloats(const tinygltf::Model& m, int accessorIndex, std::string_view file) {
    // An absent accessor (index -1) or one without a buffer view gives an empty result, which
    // callers take as "use the default". An index past the end of a list throws from at() instead.
    std::vector<std::array<float, N>> out;
    if (accessorIndex < 0) return out;
    const auto& acc = m.accessors.at(size_t(accessorIndex));
    if (acc.bufferView < 0) return out;
    const auto& view = m.bufferViews.at(size_t(acc.bufferView));
    const auto& buffer = m.buffers.at(size_t(view.buffer));
    int components = tinygltf::GetNumComponentsInType(uint32_t(acc.type));
    int size = tinygltf::GetComponentSizeInBytes(uint32_t(acc.componentType));
    int stride = acc.ByteStride(view);
    if (components <= 0 || size <= 0 || stride <= 0) failf("{}: unreadable accessor {}", file, accessorIndex);
    size_t start = view.byteOffset + acc.byteOffset;
    // The last row needs only its own components, not a whole stride. Ten rows of three floats at
    // stride 32 need 32 * 9 + 12 = 300 bytes after start; asking for 320 would reject valid
    // interleaved data.
    if (acc.count > 0 && start + size_t(stride) * (acc.count - 1) + size_t(components * size) > buffer.data.size())
        failf("{}: accessor {} runs past its buffer", file, accessorIndex);
    out.resize(acc.count);
    if (out.empty()) return out;
    const uint8_t* first = buffer.data.data() + start;
    // The stored type picks the template, so one reader serves floats, packed colors, joint
    // numbers and matrices alike.
    switch (acc.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            readRows<float>(out, first, stride, components, size, acc.normalized);
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            readRows<uint8_t>(out, first, stride, components, size, acc.normalized);
            break;
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            readRows<int8_t>(out, first, stride, components, size, acc.normalized);
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            readRows<uint16_t>(out, first, stride, components, size, acc.normalized);
            break;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            readRows<int16_t>(out, first, stride, components, size, acc.normalized);
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            readRows<uint32_t>(out, first, stride, components, size, acc.normalized);
            break;
        default:
            failf("{}: accessor {} has an unsupported component type", file, accessorIndex);
    }
    return out;
}

// How many rows an accessor holds, or 0 when they would run past its buffer (reading it then fails).
size_t rowsOf(const tinygltf::Model& m, int accessorIndex) {
    // Returns 0 for bad indices where readFloats would throw, because the result only sizes a
    // reserve; the error is left to the real read.
    if (accessorIndex < 0 || size_t(accessorIndex) >= m.accessors.size()) return 0;
    const auto& acc = m.accessors[size_t(accessorIndex)];
    if (acc.bufferView < 0 || size_t(acc.bufferView) >= m.bufferViews.size() || acc.count == 0) return 0;
    const auto& view = m.bufferViews[size_t(acc.bufferView)];
    if (view.buffer < 0 || size_t(view.buffer) >= m.buffers.size()) return 0;
    const size_t bytes = m.buffers[size_t(view.buffer)].data.size();
    int stride = acc.ByteStride(view);
    // Every row starts at least one byte after the one before, so a count above the buffer's size
    // cannot be real. Rejecting it here keeps a corrupt count from asking for a huge reserve.
    if (stride <= 0 || acc.count > bytes) return 0;
    size_t start = view.byteOffset + acc.byteOffset;
    // Tests only that the last row begins inside the buffer. The full row is checked by readFloats
    // and readIndices.
    size_t end = start + size_t(stride) * (acc.count - 1) + 1;
    return end <= bytes ? acc.count : 0;
}

// Widens 1, 2 and 4 byte indices to 32 bits. The caller must pass an index that is not negative,
// since at() throws for -1. The values are still relative to their own primitive; appendPrimitive
// checks and rebases them.
std::vector<uint32_t> readIndices(const tinygltf::Model& m, int accessorIndex, std::string_view file) {
    std::vector<uint32_t> out;
    const auto& acc = m.accessors.at(size_t(accessorIndex));
    const auto& view = m.bufferViews.at(size_t(acc.bufferView));
    const auto& buffer = m.buffers.at(size_t(view.buffer));
    int size = tinygltf::GetComponentSizeInBytes(uint32_t(acc.componentType));
    int stride = acc.ByteStride(view);
    size_t start = view.byteOffset + acc.byteOffset;
    if (size <= 0 || stride <= 0 ||
        (acc.count > 0 && start + size_t(stride) * (acc.count - 1) + size_t(size) > buffer.data.size()))
        failf("{}: index accessor {} runs past its buffer", file, accessorIndex);
    out.resize(acc.count);
    for (size_t i = 0; i < acc.count; ++i) {
        const uint8_t* p = buffer.data.data() + start + i * size_t(stride);
        uint32_t v = 0;
        if (size == 1) v = *p;
        if (size == 2) {
            uint16_t s;
            std::memcpy(&s, p, 2);
            v = s;
        }
        if (size == 4) std::memcpy(&v, p, 4);
        out[i] = v;
    }
    return out;
}

}  // namespace

// Holds references to the parsed file and the model being filled, so it must not outlive either.
// It is a friend of Model because it writes the private lists.
struct GltfReader {
    const tinygltf::Model& g;
    Model& model;
    std::string_view file;

    void readTextures() {
        for (const auto& image : g.images) {
            std::vector<uint8_t> rgba;
            if (image.bits == 8 && (image.component == 4 || image.component == 3) && image.width > 0) {
                size_t count = size_t(image.width) * size_t(image.height);
                rgba.resize(count * 4);
                // Widens RGB to RGBA with full alpha: pixel 2 of an RGB image is read from bytes 6
                // to 8 and written to bytes 8 to 11.
                for (size_t i = 0; i < count; ++i) {
                    for (int c = 0; c < 4; ++c)
                        rgba[i * 4 + size_t(c)] =
                            c < image.component ? image.image[i * size_t(image.component) + size_t(c)] : 255;
                }
                auto texture = Texture::fromPixels(image.width, image.height, std::move(rgba));
                texture->name = image.name;
                model.textures_.push_back(std::move(texture));
            } else {
                // An image in another format becomes one white pixel instead of being skipped,
                // since materials find textures by image index and a gap would shift all later
                // ones. White leaves the material's color unchanged.
                model.textures_.push_back(Texture::fromPixels(1, 1, {255, 255, 255, 255}));
            }
        }
    }

    void readMaterials() {
        for (const auto& gm : g.materials) {
            auto m = std::make_unique<Material>();
            m->name = gm.name;
            const auto& pbr = gm.pbrMetallicRoughness;
            if (pbr.baseColorFactor.size() == 4)
                m->color = Color(float(pbr.baseColorFactor[0]), float(pbr.baseColorFactor[1]),
                                 float(pbr.baseColorFactor[2]), float(pbr.baseColorFactor[3]));
            int tex = pbr.baseColorTexture.index;
            // A glTF texture only names an image, so the lookup takes two steps: texture to
            // source, then source to textures_. If either index is out of range the material keeps
            // its default mainTexture.
            if (tex >= 0 && size_t(tex) < g.textures.size()) {
                int source = g.textures[size_t(tex)].source;
                if (source >= 0 && size_t(source) < model.textures_.size())
                    m->mainTexture = model.textures_[size_t(source)].get();
            }
            if (gm.emissiveFactor.size() == 3)
                m->emission =
                    Color(float(gm.emissiveFactor[0]), float(gm.emissiveFactor[1]), float(gm.emissiveFactor[2]), 1);
            m->doubleSided = gm.doubleSided;
            if (gm.alphaMode == "BLEND") m->shader = Shader::Transparent;
            // Tested after alphaMode, so a material that is both blended and unlit ends as Unlit.
            if (gm.extensions.count("KHR_materials_unlit")) m->shader = Shader::Unlit;
            model.materials_.push_back(std::move(m));
        }
    }

    // Returns -1 when the attribute is absent, which rowsOf counts as 0 rows and readFloats reads
    // as an empty list.
    static int attributeOf(const tinygltf::Primitive& prim, const char* name) {
        auto it = prim.attributes.find(name);
        return it == prim.attributes.end() ? -1 : it->second;
    }
    static bool drawnAsTriangles(const tinygltf::Primitive& prim) {
        // A mode of -1 means unset, and triangles are glTF's default. Points, lines, strips and
        // fans are left out, both here when reserving and in readMeshes when appending.
        return prim.mode == TINYGLTF_MODE_TRIANGLES || prim.mode == -1;
    }

    // The streams are sized once: grown row by row they would hold up to twice what they use for as long
    // as the model stays loaded.
    void reserveStreams(Mesh& mesh, const tinygltf::Mesh& gmesh) const {
        size_t vertexRows = 0, indexRows = 0;
        bool anySkin = false;
        for (const auto& prim : gmesh.primitives) {
            if (!drawnAsTriangles(prim)) continue;
            size_t rows = rowsOf(g, attributeOf(prim, "POSITION"));
            vertexRows += rows;
            // A primitive without indices gets one index per vertex in appendPrimitive. So 24
            // vertices with 36 indices plus 12 vertices without any reserve 36 vertices and 48
            // indices.
            indexRows += prim.indices >= 0 ? rowsOf(g, prim.indices) : rows;
            anySkin = anySkin || attributeOf(prim, "JOINTS_0") >= 0;
        }
        mesh.positions.reserve(vertexRows);
        mesh.normals.reserve(vertexRows);
        mesh.uvs.reserve(vertexRows);
        mesh.colors.reserve(vertexRows);
        // One skinned primitive is enough to reserve for all vertices, because appendSkin fills
        // the skin streams for the whole mesh.
        if (anySkin) {
            mesh.joints.reserve(vertexRows);
            mesh.weights.reserve(vertexRows);
        }
        mesh.indices.reserve(indexRows);
    }

    // A vertex's four joints and their weights, the weights scaled to add up to 1; without them, all on
    // the first joint.
    static void appendSkin(Mesh& mesh, const std::vector<std::array<float, 4>>& joi,
                           const std::vector<std::array<float, 4>>& wei, size_t i) {
        // The vertex's position is already in the mesh, so size - 1 is its own index. If 100
        // vertices without a skin came first, the first call pads both streams to 100 entries
        // before adding the 101st; on later calls the sizes already match and nothing changes.
        mesh.joints.resize(mesh.positions.size() - 1);
        mesh.weights.resize(mesh.positions.size() - 1, Vec4(0));
        std::array<uint16_t, 4> j{0, 0, 0, 0};
        Vec4 w(1, 0, 0, 0);
        if (i < joi.size() && i < wei.size()) {
            // Joint numbers arrive as floats, which hold every 16-bit integer exactly.
            for (int c = 0; c < 4; ++c) j[size_t(c)] = uint16_t(joi[i][size_t(c)]);
            w = Vec4(wei[i][0], wei[i][1], wei[i][2], wei[i][3]);
            float sum = w.x + w.y + w.z + w.w;
            // Weights (0.5, 0.25, 0, 0) add up to 0.75 and become about (0.667, 0.333, 0, 0). A
            // sum of 0 cannot be divided by, so the vertex then follows the first joint fully.
            w = sum > 0 ? w / sum : Vec4(1, 0, 0, 0);
        }
        mesh.joints.push_back(j);
        mesh.weights.push_back(w);
    }

    // One primitive's vertices and triangles, added to the mesh as a sub-mesh. False when it has no
    // positions (it adds nothing then).
    bool appendPrimitive(Mesh& mesh, const tinygltf::Primitive& prim) const {
        auto attr = [&](const char* n) { return attributeOf(prim, n); };
        auto pos = readFloats<3>(g, attr("POSITION"), file);
        if (pos.empty()) return false;
        auto nor = readFloats<3>(g, attr("NORMAL"), file);
        auto uv = readFloats<2>(g, attr("TEXCOORD_0"), file);
        auto col = readFloats<4>(g, attr("COLOR_0"), file);
        auto joi = readFloats<4>(g, attr("JOINTS_0"), file);
        auto wei = readFloats<4>(g, attr("WEIGHTS_0"), file);
        // Taken before any vertex is added: it is where this primitive's vertices start in the
        // shared streams.
        uint32_t base = uint32_t(mesh.positions.size());
        for (size_t i = 0; i < pos.size(); ++i) {
            mesh.positions.push_back(mirrored(Vec3(pos[i][0], pos[i][1], pos[i][2])));
            // Each stream gets an entry for every vertex, with a default where the file has none,
            // so one index is valid in all streams even when primitives carry different
            // attributes.
            mesh.normals.push_back(i < nor.size() ? mirrored(Vec3(nor[i][0], nor[i][1], nor[i][2])) : Vec3(0, 1, 0));
            mesh.uvs.push_back(i < uv.size() ? Vec2(uv[i][0], uv[i][1]) : Vec2(0));
            mesh.colors.push_back(i < col.size() ? Color(col[i][0], col[i][1], col[i][2], col[i][3])
                                                 : Color(1, 1, 1, 1));
            // Once the mesh has any skin data, later primitives without joints get entries too.
            // This keeps joints either empty or as long as positions.
            if (!joi.empty() || !mesh.joints.empty()) appendSkin(mesh, joi, wei, i);
        }
        std::vector<uint32_t> idx;
        if (prim.indices >= 0) {
            idx = readIndices(g, prim.indices, file);
        } else {
            for (uint32_t i = 0; i < pos.size(); ++i) idx.push_back(i);
        }
        Mesh::SubMesh sub;
        sub.first = uint32_t(mesh.indices.size());
        // One or two indices left over at the end are dropped: 7 indices give 2 triangles.
        for (size_t t = 0; t + 2 < idx.size(); t += 3) {
            uint32_t a = idx[t], b = idx[t + 1], c = idx[t + 2];
            // Compared with this primitive's own vertex count, before base is added. With 24
            // vertices already in the mesh, triangle 0, 1, 2 is stored as 24, 25, 26; an index
            // past the primitive would otherwise reach into the next one's vertices.
            if (a >= pos.size() || b >= pos.size() || c >= pos.size())
                failf("{}: mesh {} has an index past its vertices", file, mesh.name);
            mesh.indices.insert(mesh.indices.end(), {base + a, base + b, base + c});
        }
        sub.count = uint32_t(mesh.indices.size()) - sub.first;
        mesh.subMeshes.push_back(sub);
        return true;
    }

    // All primitives of a glTF mesh become one mesh with a sub-mesh (and a material slot) each.
    void readMeshes(std::vector<std::vector<int>>& materialsOfMesh) {
        for (size_t mi = 0; mi < g.meshes.size(); ++mi) {
            const auto& gmesh = g.meshes[mi];
            auto mesh = std::make_unique<Mesh>();
            mesh->name = gmesh.name.empty() ? fmt::format("mesh{}", mi) : gmesh.name;
            reserveStreams(*mesh, gmesh);
            // Stays parallel to subMeshes: a primitive adds its material only if it also added a
            // sub-mesh. The entry may be -1, for no material, which instantiate turns into the
            // default one.
            std::vector<int> materials;
            for (const auto& prim : gmesh.primitives)
                if (drawnAsTriangles(prim) && appendPrimitive(*mesh, prim)) materials.push_back(prim.material);
            mesh->recalculateBounds();
            materialsOfMesh.push_back(std::move(materials));
            // Added even when no primitive was usable, so that the mesh indices in nodes stay
            // right.
            model.meshes_.push_back(std::move(mesh));
        }
    }

    void readNodes(const std::vector<std::vector<int>>& materialsOfMesh) {
        for (size_t i = 0; i < g.nodes.size(); ++i) {
            const auto& gn = g.nodes[i];
            Model::Node n;
            n.name = gn.name.empty() ? fmt::format("node{}", i) : gn.name;
            if (gn.matrix.size() == 16) {
                Mat4 m;
                // glTF stores matrices by column, as glm does: element 12 goes to m[3][0], the x
                // of the translation. Skew and perspective from the decomposition are dropped.
                for (int c = 0; c < 16; ++c) m[c / 4][c % 4] = float(gn.matrix[size_t(c)]);
                Vec3 skew;
                Vec4 perspective;
                glm::decompose(m, n.scale, n.rotation, n.position, skew, perspective);
            } else {
                if (gn.translation.size() == 3)
                    n.position = Vec3(float(gn.translation[0]), float(gn.translation[1]), float(gn.translation[2]));
                // glTF stores x, y, z, w while Quat takes w first, so (0, 0, 0, 1) becomes the
                // identity.
                if (gn.rotation.size() == 4)
                    n.rotation = Quat(float(gn.rotation[3]), float(gn.rotation[0]), float(gn.rotation[1]),
                                      float(gn.rotation[2]));
                if (gn.scale.size() == 3) n.scale = Vec3(float(gn.scale[0]), float(gn.scale[1]), float(gn.scale[2]));
            }
            // Both ways of giving a pose meet here, so each is mirrored exactly once. Scale is
            // left alone, as mirroring x twice around a scale along the axes gives the same scale.
            n.position = mirrored(n.position);
            n.rotation = mirrored(n.rotation);
            n.mesh = gn.mesh;
            n.skin = gn.skin;
            if (n.mesh >= 0 && size_t(n.mesh) < materialsOfMesh.size()) n.materials = materialsOfMesh[size_t(n.mesh)];
            n.children = gn.children;
            model.nodes.push_back(std::move(n));
        }
        // A second pass, because a child may come later in the list than its parent. A node that
        // already has a parent is refused, so a child listed twice fails as well.
        for (size_t i = 0; i < model.nodes.size(); ++i)
            for (int c : model.nodes[i].children) {
                if (c < 0 || size_t(c) >= model.nodes.size() || model.nodes[size_t(c)].parent >= 0)
                    failf("{}: node {} has a bad child", file, model.nodes[i].name);
                model.nodes[size_t(c)].parent = int(i);
            }
        int scene = g.defaultScene >= 0 ? g.defaultScene : 0;
        // Without a default scene the first one is used; a file with no scenes at all starts from
        // the nodes without a parent.
        if (size_t(scene) < g.scenes.size()) {
            model.roots = g.scenes[size_t(scene)].nodes;
        } else {
            for (size_t i = 0; i < model.nodes.size(); ++i)
                if (model.nodes[i].parent < 0) model.roots.push_back(int(i));
        }
    }

    void readSkins() {
        for (const auto& gs : g.skins) {
            Model::Skin skin;
            skin.joints = gs.joints;
            // If the file names no skeleton root, the first joint stands in; -1 is left only for a
            // skin without joints.
            skin.skeleton = gs.skeleton >= 0 ? gs.skeleton : (gs.joints.empty() ? -1 : gs.joints.front());
            auto mats = readFloats<16>(g, gs.inverseBindMatrices, file);
            std::vector<Mat4> inverse;
            for (size_t j = 0; j < gs.joints.size(); ++j) {
                // A joint without a matrix in the file gets the identity, so there is one matrix
                // per joint in joint order.
                Mat4 m(1);
                if (j < mats.size())
                    for (int c = 0; c < 16; ++c) m[c / 4][c % 4] = mats[j][size_t(c)];
                // The mirror goes on both sides because the matrix both takes in and gives out
                // coordinates that are now mirrored. A plain translation by (2, 3, 4) becomes one
                // by (-2, 3, 4).
                inverse.push_back(kMirror * m * kMirror);
            }
            model.skins.push_back(skin);
            // Every mesh drawn with this skin binds with its matrices.
            for (const auto& n : model.nodes)
                if (n.skin == int(model.skins.size() - 1) && n.mesh >= 0)
                    model.meshes_[size_t(n.mesh)]->inverseBindMatrices = inverse;
        }
    }

    void readClips() {
        for (size_t ai = 0; ai < g.animations.size(); ++ai) {
            const auto& ga = g.animations[ai];
            auto clip = std::make_unique<AnimationClip>();
            clip->name = ga.name.empty() ? fmt::format("clip{}", ai) : ga.name;
            for (const auto& ch : ga.channels) {
                // A channel with no known node or sampler is skipped rather than failing the whole
                // file.
                if (ch.target_node < 0 || size_t(ch.target_node) >= model.nodes.size()) continue;
                if (ch.sampler < 0 || size_t(ch.sampler) >= ga.samplers.size()) continue;
                const auto& sampler = ga.samplers[size_t(ch.sampler)];
                ClipCurve curve;
                curve.byName = true;
                // The curve finds its target by node name, the same name instantiate gives the
                // node's object.
                curve.path = model.nodes[size_t(ch.target_node)].name;
                curve.step = sampler.interpolation == "STEP";
                bool cubic = sampler.interpolation == "CUBICSPLINE";
                auto times = readFloats<1>(g, sampler.input, file);
                auto values = readFloats<4>(g, sampler.output, file);
                if (ch.target_path == "translation")
                    curve.property = ClipProperty::Position;
                else if (ch.target_path == "rotation")
                    curve.property = ClipProperty::Rotation;
                else if (ch.target_path == "scale")
                    curve.property = ClipProperty::Scale;
                else
                    continue;  // morph weights are not used
                for (size_t k = 0; k < times.size(); ++k) {
                    // A cubic key holds in-tangent, value, out-tangent: the value is the middle one.
                    size_t at = cubic ? k * 3 + 1 : k;
                    // With fewer values than times, the curve ends at the last complete key.
                    if (at >= values.size()) break;
                    Vec4 v(values[at][0], values[at][1], values[at][2], values[at][3]);
                    // The same mirroring as for node poses, so animated and resting poses agree;
                    // here the quaternion is still in x, y, z, w order. Positions and scales have
                    // three components and were read with a fourth of 1, which is set back to 0.
                    if (curve.property == ClipProperty::Position) v = Vec4(-v.x, v.y, v.z, 0);
                    if (curve.property == ClipProperty::Rotation) v = Vec4(v.x, -v.y, -v.z, v.w);
                    if (curve.property == ClipProperty::Scale) v.w = 0;
                    curve.times.push_back(times[k][0]);
                    curve.values.push_back(v);
                    // The clip lasts until the latest key of any of its curves.
                    clip->length = std::max(clip->length, times[k][0]);
                }
                if (!curve.times.empty()) clip->curves.push_back(std::move(curve));
            }
            model.clips_.push_back(std::move(clip));
        }
    }
};

// Starts from the first position, not from zero, or the box of a mesh away from the origin would
// stretch to include it. Points (2, 1, 0) and (5, 3, 0) give exactly those corners. Does not touch
// version, so changed positions still need markChanged.
void Mesh::recalculateBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = Vec3(0);
        return;
    }
    boundsMin = boundsMax = positions.front();
    for (const Vec3& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
}

std::unique_ptr<Model> Model::load(const std::vector<uint8_t>& glb, std::string_view path) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model g;
    std::string err, warning;
    if (glb.empty() || !loader.LoadBinaryFromMemory(&g, &err, &warning, glb.data(), unsigned(glb.size()), ""))
        failf("{}: not a readable glTF binary{}{}", path, err.empty() ? "" : ": ", err);
    auto model = std::make_unique<Model>();
    model->path = std::string(path);
    GltfReader reader{g, *model, path};
    std::vector<std::vector<int>> materialsOfMesh;
    // The order matters: materials look up textures_, nodes copy the material lists that
    // readMeshes made, skins go through the nodes to reach their meshes, and clips take their
    // targets' names from the nodes.
    reader.readTextures();
    reader.readMaterials();
    reader.readMeshes(materialsOfMesh);
    reader.readNodes(materialsOfMesh);
    reader.readSkins();
    reader.readClips();
    return model;
}

// Mesh names are tried before node names, and the first match wins where names repeat.
Mesh* Model::mesh(std::string_view name) const {
    for (const auto& m : meshes_)
        if (m->name == name) return m.get();
    // A mesh may also be named by the node that carries it.
    for (const auto& n : nodes)
        if (n.name == name && n.mesh >= 0) return meshes_[size_t(n.mesh)].get();
    return nullptr;
}

AnimationClip* Model::clip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c->name == name) return c.get();
    return nullptr;
}

namespace {

// One material shared by every slot without its own, in all models; changing it changes them all.
Material* defaultMaterial() {
    static Material material;
    return &material;
}

}  // namespace

std::vector<Object*> Model::instantiate(Object& parent) const {
    // Parallel to nodes. Entries stay null for nodes the roots do not lead to, and the renderer
    // pass skips those.
    std::vector<Object*> made(nodes.size(), nullptr);
    // A std::function because the lambda calls itself for the children. It captures locals by
    // reference and must not be kept after this call.
    std::function<Object*(int, Object&)> build = [&](int index, Object& under) {
        const Node& n = nodes[size_t(index)];
        Object* o = Object::create(n.name);
        o->markModelNode();
        o->layer = parent.layer;
        // Parented first, so the pose set next is relative to the object above. The layer comes
        // from the outer parent at every depth.
        o->transform().setParent(&under.transform(), false);
        o->transform().setLocalPosition(n.position);
        o->transform().setLocalRotation(n.rotation);
        o->transform().setLocalScale(n.scale);
        made[size_t(index)] = o;
        for (int c : n.children) build(c, *o);
        return o;
    };
    std::vector<Object*> roots_made;
    for (int r : roots)
        if (r >= 0 && size_t(r) < nodes.size()) roots_made.push_back(build(r, parent));

    // Renderers once every node exists, since a skin's bones may lie anywhere in the tree.
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        if (!made[i] || n.mesh < 0 || size_t(n.mesh) >= meshes_.size()) continue;
        Mesh* m = meshes_[size_t(n.mesh)].get();
        Renderer* renderer = nullptr;
        // Needs a valid skin on the node as well as joints and bind matrices on the mesh.
        // Otherwise the mesh is drawn rigidly by a plain renderer.
        if (n.skin >= 0 && size_t(n.skin) < skins.size() && m->skinned()) {
            auto* skinned = made[i]->add<SkinnedMeshRenderer>();
            skinned->mesh = m;
            const Skin& skin = skins[size_t(n.skin)];
            // A joint without an object still adds a null bone: vertices refer to bones by
            // position in this list, so skipping one would shift the rest.
            for (int j : skin.joints)
                skinned->bones.emplace_back(j >= 0 && size_t(j) < made.size() ? made[size_t(j)] : nullptr);
            if (skin.skeleton >= 0 && size_t(skin.skeleton) < made.size())
                skinned->rootBone = made[size_t(skin.skeleton)];
            renderer = skinned;
        } else {
            auto* plain = made[i]->add<MeshRenderer>();
            plain->mesh = m;
            renderer = plain;
        }
        // Slot k belongs to sub-mesh k. The slots refer to the model's own materials, so a change
        // to one shows on all instances.
        for (int mat : n.materials)
            renderer->sharedMaterials.push_back(
                mat >= 0 && size_t(mat) < materials_.size() ? materials_[size_t(mat)].get() : defaultMaterial());
    }
    return roots_made;
}

Mesh* findMesh(std::string_view pathAndName) {
    // Splits at the first '#', so a mesh name may contain more of them but the path may not.
    size_t hash = pathAndName.find('#');
    if (hash == std::string_view::npos) return nullptr;
    Model* model = Resources::model(pathAndName.substr(0, hash));
    return model ? model->mesh(pathAndName.substr(hash + 1)) : nullptr;
}

}  // namespace eng
