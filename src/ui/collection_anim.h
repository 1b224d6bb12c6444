#pragma once
// The reward fly-in of the front-end screens: a handful of copies of a reward's picture fly along one curve
// from where it was given to its counter. One animation runs at a time in the whole game, so the copies
// and their flight records are shared by every screen's instance.

#include <string>
#include <vector>

#include "engine/engine.h"

// One flying copy.
struct ChildCanvasData {
    bool bChildAnim = false;
    float fAnimTotalTime = 0;                // the progress at which the copy arrives
    float fAnimStartTime = 0;                // progress so far, also the curve's parameter
    float fAnimTime = 0;                     // progress per second
    eng::Vec2 vSrc{0}, vCenter{0}, vDst{0};  // screen pixels from the bottom left, or anchor fractions
    eng::Vec2 vCurrPos{0};
    eng::Vec3 vSrcScale{1}, vCenterScale{1}, vDstScale{1}, vCurrScale{1};
    eng::Vec2 startPos{0}, midPos{0}, endPos{0};  // anchored offsets of the world-space variant
};

class KRX_CollectionAnim : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_CollectionAnim)
public:
    static void describe(eng::Describer<KRX_CollectionAnim>& d);

    static inline eng::Ref<eng::Object> GO_ParentObj;  // the root the screen-space copies hang under
    static inline std::vector<eng::Ref<eng::Object>> GO_ChildObj;
    static inline std::vector<ChildCanvasData> childAnimData;
    static inline eng::Ref<eng::Object> startObj, endObj;  // declared for the screens; unused
    // The instance whose animation runs: only it moves the shared copies.
    static inline eng::Ref<KRX_CollectionAnim> running;

    bool bCollectAnim = false;
    bool bisWorldCanvas = false;

    // Copies on a canvas of their own over the screen; points in screen pixels from the bottom left,
    // sizes in design units. Copy i flies at a rate of time + i x delay, so the last one lands first.
    void SetCanvas_CollectionAnimData(eng::Vec2 src, eng::Vec2 center, eng::Vec2 dst, float time, float delay,
                                      eng::Sprite* sprite, float width, float height, int count, int sortingOrder);
    void SetCanvas_CollectionAnimDataWithText(eng::Vec2 src, eng::Vec2 center, eng::Vec2 dst, float time, float delay,
                                              eng::Sprite* sprite, float width, float height, int count,
                                              const std::string& text, eng::Font* font, int sortingOrder);
    void SetCanvas_CollectionAnimData_CameraSpace(eng::Vec2 src, eng::Vec2 center, eng::Vec2 dst, float time,
                                                  float delay, eng::Sprite* sprite, float width, float height,
                                                  int count, int sortingOrder);
    // Copies under a widget of an open screen: anchors (fractions of the parent) and anchored offsets
    // each follow their own curve.
    void SetCanvas_CollectionAnimData_WorldSpace(eng::Object* parent, eng::Vec2 startPos, eng::Vec2 midPos,
                                                 eng::Vec2 endPos, eng::Vec2 src, eng::Vec2 center, eng::Vec2 dst,
                                                 eng::Vec3 srcScale, eng::Vec3 centerScale, eng::Vec3 dstScale,
                                                 float time, float delay, eng::Sprite* sprite, float width,
                                                 float height, int count);
    void HideCanvas();
    bool GetAnimStatus() const { return bCollectAnim; }
    // True when no screen-space copy is left.
    bool GetCanvasAnimStatus() const;

    void step() override;
    void hidden() override;

    // The curve at t: (1 - t)^2 a + 2 (1 - t) t b + t^2 c.
    static eng::Vec2 bezier(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, float t);

private:
    void clearRunning();
    void dropCopies();
    eng::Object* makeRoot(int sortingOrder, eng::CanvasMode mode);
    void startScreenFlight(eng::CanvasMode mode, eng::Vec2 src, eng::Vec2 center, eng::Vec2 dst, float time,
                           float delay, eng::Sprite* sprite, float width, float height, int count, int sortingOrder);
    void addScreenCopies(eng::Vec2 src, eng::Vec2 center, eng::Vec2 dst, float time, float delay, eng::Sprite* sprite,
                         float width, float height, int count);
    void moveScreenCopies();
    void moveWorldCopies();
};
