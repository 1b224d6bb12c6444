#pragma once
// A model: one glTF 2.0 file (.glb) with its node tree, meshes, materials, skins and clips. Instantiating
// it builds the node tree as child objects (named as the nodes), with mesh renderers, and skinned meshes
// whose bones are those objects, so game code can find a bone by path and hang colliders on it.
// glTF is right-handed; the loader mirrors x once so everything after it is in the game's left-handed frame.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/render/mesh.h"
#include "engine/render/render.h"
#include "engine/scene/object.h"

namespace eng {

class Model : public Tracked {
public:
    std::string path;  // resource path, for messages

    // Parses .glb bytes; on a malformed file it fails naming the file.
    static std::unique_ptr<Model> load(const std::vector<uint8_t>& glb, std::string_view path);

    // Builds the node tree as children of parent and returns the objects made for the scene's root nodes.
    std::vector<Object*> instantiate(Object& parent) const;

    Mesh* mesh(std::string_view name) const;  // nullptr when absent
    const std::vector<std::unique_ptr<Mesh>>& meshes() const { return meshes_; }
    AnimationClip* clip(std::string_view name) const;  // nullptr when absent
    const std::vector<std::unique_ptr<AnimationClip>>& clips() const { return clips_; }
    Material* material(size_t index) const { return index < materials_.size() ? materials_[index].get() : nullptr; }

    struct Node {
        std::string name;
        int parent = -1;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        int mesh = -1;  // index into meshes()
        int skin = -1;  // index into skins
        std::vector<int> materials;
        std::vector<int> children;
    };
    struct Skin {
        std::vector<int> joints;  // node indices
        int skeleton = -1;        // root joint node, or -1
    };
    std::vector<Node> nodes;
    std::vector<Skin> skins;
    std::vector<int> roots;  // nodes of the default scene

private:
    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::vector<std::unique_ptr<Material>> materials_;
    std::vector<std::unique_ptr<Texture>> textures_;
    std::vector<std::unique_ptr<AnimationClip>> clips_;
    friend struct GltfReader;
};

// "Models/hero#Body" finds the mesh Body in Models/hero.glb; nullptr when either is missing.
Mesh* findMesh(std::string_view pathAndName);

}  // namespace eng
