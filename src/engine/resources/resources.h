#pragma once
// Resources found by path below the asset folder, without extension ("Objects/coin", "Info/objDetails").
// Loaded once and cached; the same path gives the same resource.
//
// Baked formats in build/assets (the baker writes them from assets/):
//   PATH.txt / .xml          text assets (text())
//   PATH.obj.json            object templates and scenes' objects (templateObject())
//   PATH.canvas.json         canvas templates: the same format, widgets as components
//   PATH.mat.json            materials: {"shader":"lit|unlit|transparent|sky|ui", "color":"#RRGGBBAA",
//                            "texture":"path", "tiling":[u,v], "emission":"#RRGGBB", "doubleSided":bool}
//   PATH.png                 textures; PATH.sprite.json {"texture":"path","rect":[x,y,w,h],"border":[l,b,r,t],
//                            "pixelsPerUnit":100} (a plain PNG is also a sprite of its whole size)
//   PATH.ogg                 sound clips (Vorbis); mono for positional sounds
//   PATH.glb                 meshes, skins and clips (glTF 2.0 binary)
//   PATH.ctrl.json           animator controllers (animation/animator.h)
//   PATH.anim.json           clips of the legacy popup animation (animation/clip_animation.h)
//   PATH.font.json           {"file":"/usr/share/fonts/...", "fallback":["..."]} fonts from Debian packages
//
// Object template JSON (one object and its subtree):
//   {"name":"coin", "tag":"Untagged", "layer":0, "active":true,
//    "position":[x,y,z], "rotation":[pitch,yaw,roll] (degrees), "scale":[x,y,z],
//    "model":"Models/coin",              // optional: the glTF's node tree becomes this object's children
//    "components":[ {"type":"MeshRenderer","mesh":"Models/coin#Coin","materials":["Materials/Gold"]},
//                   {"type":"BoxCollider","center":[0,0,0],"size":[1,1,1],"trigger":true},
//                   {"type":"KRX_SpinObj","fSpeed":3} ],          // behaviour fields by name
//    "children":[ ... ],
//    "prefab":"Objects/other"             // optional: start from another template, then apply these values
//   }
// A template that names an unknown component kind, behaviour, method or resource fails to load, saying
// which file and which name.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace eng {

class Material;
class Texture;
class Sprite;
class Font;
class AudioClip;
class AnimatorController;
class ClipSet;
class Mesh;
class Model;

class Resources {
public:
    // The asset folder: found beside the executable (build/assets), or installed (../share/rookrun/assets),
    // or given explicitly.
    static void setRoot(const std::string& dir);
    static const std::string& root();
    static std::string locateRoot(const std::string& executablePath);

    // Each returns nullptr (or nothing) when the resource is missing; require*() makes that an engine error.
    static std::optional<std::string> text(std::string_view path);
    static std::optional<std::vector<uint8_t>> bytes(std::string_view path);
    // A parked prototype: never steps or draws; Object::instantiate() it.
    static Object* templateObject(std::string_view path);
    static Material* material(std::string_view path);
    static Texture* texture(std::string_view path);
    static Sprite* sprite(std::string_view path);
    static Font* font(std::string_view path);
    static AudioClip* audioClip(std::string_view path);
    static AnimatorController* controller(std::string_view path);
    static ClipSet* clips(std::string_view path);
    static Model* model(std::string_view path);
    static bool exists(std::string_view path);

    static std::string requireText(std::string_view path);
    static Object& requireTemplate(std::string_view path);
    template <class T>
    static T& require(T* loaded, std::string_view path) {
        if (!loaded) failf("missing resource: {}", path);
        return *loaded;
    }

    // Drops everything cached (tests).
    static void clear();
};

}  // namespace eng
