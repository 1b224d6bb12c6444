// The pass over a street's placed objects. Distances are world units along the street, counted from the
// end where the runner entered; lateral values are in the street's own frame.

#include "robbers/runner_look_ahead.h"

#include "content/collision_based_anim_type.h"
#include "core/constants.h"
#include "streets/human_animation_types.h"

namespace {

// Windows before an object's position in which the robber reacts to it.
constexpr float kDynamicNear = 0.75f, kDynamicFar = 1.05f;
constexpr float kStaticFar = 1.6f;
// The runner looks closer.
constexpr float kRunnerDynamicFar = 0.5f;

constexpr int kStaticObject = 0;  // OBJECT_PLACING_TYPE
constexpr int kDynamicObject = 1;

// fLength is the object's extent across the street and fWidth its extent along it. The margin
// widens both sides, edges included: offset 1, length 2 and margin 0 cover lanes 0 to 2.
bool withinAcross(const KRX_ObjInfo& o, float q, float margin) {
    const float half = o.fLength / 2;
    return o.fOffset - half - margin <= q && q <= o.fOffset + half + margin;
}

// With an object of width 1 at 10, the robber reacts from 8.45 to 9.25 and the runner from 9 to
// 10.
bool dynamicInWindow(const KRX_ObjInfo& o, float objectAt, const runner_look::Probe& p) {
    const float halfWidth = o.fWidth / 2;
    if (p.robberRules) return objectAt - halfWidth - kDynamicFar <= p.d && p.d <= objectAt - kDynamicNear;
    return objectAt - halfWidth - kRunnerDynamicFar <= p.d && p.d <= objectAt;
}

// For the same object the robber's window is 7.9 to 10, while the runner's spans just the object
// itself, 9.5 to 10.5.
bool staticInWindow(const KRX_ObjInfo& o, float objectAt, const runner_look::Probe& p) {
    const float halfWidth = o.fWidth / 2;
    if (p.robberRules) return objectAt - halfWidth - kStaticFar <= p.d && p.d <= objectAt;
    return objectAt - halfWidth <= p.d && p.d <= objectAt + halfWidth;
}

bool standsInTheWay(const KRX_ObjInfo& o) {
    return o.objType == Collision_Type_Blocked || o.objType == Collision_Type_SpcialObj ||
           (o.objType == Collision_Type_Vehicle && o.fVechicleSpeed <= 0);
}

}  // namespace

// The first jump or slide in list order ends the pass, even if a nearer object comes later; dodges
// already called stand.
int runner_look::passOverObjects(const std::vector<KRX_ObjInfo>& objects, const Probe& p,
                                 const std::function<void(const KRX_ObjInfo&)>& dodge) {
    for (const KRX_ObjInfo& o : objects) {
        if (o.nPathId != p.pathId) continue;
        // Objects are stored from the street's first end, so a reverse run mirrors them: 20 on a
        // street of 50 becomes 30. Lanes need no mirroring, as q is already in the street's frame.
        const float objectAt = p.travRev ? p.pathLength - o.fDistFrmStrtPnt : o.fDistFrmStrtPnt;
        if (o.objPlaceType == kDynamicObject) {
            if (o.objType == Collision_Type_Kick || o.objType == Collision_Type_Throw) continue;
            if (!withinAcross(o, p.q, 0) || !dynamicInWindow(o, objectAt, p)) continue;
            // A robber already in the jump passes over this object and the scan goes on.
            if (o.objType == Collision_Type_Jump && !(p.robberRules && p.state == Human_Anim_Jumping))
                return Collision_Type_Jump;
            if (o.objType == Collision_Type_Slide && !(p.robberRules && p.state == Human_Anim_Sliding))
                return Collision_Type_Slide;
            if (standsInTheWay(o)) dodge(o);
        } else if (o.objPlaceType == kStaticObject) {
            if (!withinAcross(o, p.q, KRX_Constants::AIPlayerWidth / 3) || !staticInWindow(o, objectAt, p)) continue;
            // Only a pit centred on the street is jumped, whatever the animation state; one off
            // centre is swerved around.
            if (o.objType == Collision_Type_Pit && o.fOffset == 0) return Collision_Type_Jump;
            if (o.objType == Collision_Type_Pit || o.objType == Collision_Type_Blocked) dodge(o);
        }
    }
    return Collision_Type_Escape;
}
