#pragma once
// Keyframed curves that move an object's subtree: joints of a model (from its glTF animations, found by
// name anywhere under the animated object) or properties of a popup's widgets (from ".anim.json", found by
// path from the animated object). Animators and popup clip animations both sample these.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core.h"
#include "engine/scene/object.h"

namespace eng {

enum class ClipProperty {
    Position,          // local position
    Rotation,          // local rotation as a quaternion (x, y, z, w)
    Euler,             // local rotation as Euler degrees
    Scale,             // local scale
    AnchoredPosition,  // RectTransform
    Alpha,             // CanvasGroup, else the Graphic's colour alpha
    Color,             // Graphic colour
    Active,            // > 0.5 is active
};

struct ClipCurve {
    std::string path;     // a '/'-path from the animated object ("" is itself), or a joint name
    bool byName = false;  // joints: found by name anywhere below the animated object
    ClipProperty property = ClipProperty::Position;
    bool step = false;  // held keys instead of interpolation
    std::vector<float> times;
    std::vector<Vec4> values;  // unused components are 0
    Vec4 sample(float time) const;
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<ClipCurve> curves;
};

// Finds the objects a clip's curves animate, once per animated object.
class ClipBinding {
public:
    void bind(Object& root, const AnimationClip& clip);
    // Object of curve i, or nullptr when the subtree has none by that name or path.
    Object* target(size_t curve) const;

private:
    std::vector<Ref<Object>> targets_;
};

// Writes a sampled value onto its target object.
void applyCurveValue(Object& target, ClipProperty property, Vec4 value);
// Reads the target's current value of a property (to remember a pose).
Vec4 readCurveValue(const Object& target, ClipProperty property);
// Blends two values of a property; rotations by slerp, everything else linearly.
Vec4 blendCurveValue(ClipProperty property, Vec4 a, Vec4 b, float t);

// Parses one clip of the ".anim.json" form (clip_animation.h); failures name the file and the clip.
std::unique_ptr<AnimationClip> parseClip(const std::string& name, const nlohmann::json& json, std::string_view file);

}  // namespace eng
