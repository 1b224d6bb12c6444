/*
 * Flies copies of a reward picture along a quadratic curve, either on a canvas built for them or
 * under a widget of an open screen. A start call clears the previous flight, then fills two
 * parallel lists, the copies and their flight records, in which index i stands for the same copy.
 * The step advances the records by the frame time, places the copies and ends the flight once it
 * finds it over. The lists, the root and the running instance are static, so a start from one
 * screen takes over what another left behind.
 */
#include "ui/collection_anim.h"

#include <algorithm>

namespace {

constexpr eng::Vec2 kDesignSize{320, 480};
constexpr float kMatchWidthAndHeight = 0.5f;
// Where the caption sits on a copy of the text variant, and its box (design units).
constexpr eng::Vec2 kCaptionAt{11.5f, 15.7f};
constexpr eng::Vec2 kCaptionSize{28.41f, 8.52f};
constexpr int kCaptionMinSize = 1, kCaptionMaxSize = 20;

// Accepts an empty reference and leaves the reference empty, so clearing twice does no harm and a
// landed copy reads as gone.
void destroy(eng::Ref<eng::Object>& o) {
    if (o) eng::Object::destroy(o.get());
    o = {};
}

// The canvas that draws an object: the outermost one above it.
const eng::Canvas* drawingCanvas(const eng::Object& o) {
    // The walk goes on to the top and keeps the last canvas it met, so a nested canvas gives way
    // to the one above it. Null when the object stands under no canvas.
    const eng::Canvas* found = nullptr;
    for (const eng::Object* p = &o; p; p = p->parent())
        if (const auto* c = p->get<eng::Canvas>()) found = c;
    return found;
}

eng::Object* makeCopy(const std::string& name, eng::Object& parent, eng::Sprite* sprite, eng::Vec2 size) {
    eng::Object* copy = eng::Object::create(name);
    copy->transform().setParent(&parent.transform());
    auto* r = copy->add<eng::RectTransform>();
    // With both anchors in the parent's bottom left corner, anchoredPosition is an offset from
    // there and sizeDelta is the full size.
    r->anchorMin = r->anchorMax = eng::Vec2(0);
    r->sizeDelta = size;
    auto* image = copy->add<eng::Image>();
    image->sprite = sprite;
    image->raycastTarget = false;  // a flying reward never takes a tap
    return copy;
}

// Copy i's flight along the curve src, center, dst: it flies at a rate of time + i x delay and arrives
// when its progress reaches time.
ChildCanvasData flightOf(int i, eng::Vec2 src, eng::Vec2 center, eng::Vec2 dst, float time, float delay) {
    ChildCanvasData d;
    // With time 1 and delay 0.25, copy 0 gains 1 a second and lands after 1 s, while copy 2 gains
    // 1.5 and lands after about 0.67 s. As time is both the base rate and the goal, copy 0 takes
    // one second for whatever positive time is given; time also sets how far along the curve the
    // flight goes, and 1 ends it at dst.
    d.fAnimTime = time + static_cast<float>(i) * delay;
    d.fAnimTotalTime = time;
    d.vSrc = src;
    d.vCenter = center;
    d.vDst = dst;
    d.bChildAnim = true;
    return d;
}

}  // namespace

void KRX_CollectionAnim::describe(eng::Describer<KRX_CollectionAnim>&) {}

// The middle point pulls the curve without lying on it: at t = 0.5 the weights are 0.25, 0.5 and
// 0.25, so heights of 0, 100 and 0 give 50.
eng::Vec2 KRX_CollectionAnim::bezier(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, float t) {
    const float u = 1.0f - t;
    return u * u * a + 2.0f * u * t * b + t * t * c;
}

// Only one animation runs in the game: a new one first removes whatever the last one left flying, so no
// copy of it can stay frozen over later screens.
void KRX_CollectionAnim::clearRunning() {
    // The root takes the screen-space copies under it along; dropCopies then removes world-space
    // ones, which hang under a screen's widget, and empties both lists.
    destroy(GO_ParentObj);
    dropCopies();
    // The other instance has to stop stepping, or two would advance the same records in one frame.
    // This instance's own flag is left to the caller, which sets it after this call.
    if (running && running.get() != this) running->bCollectAnim = false;
    running = this;
}

eng::Object* KRX_CollectionAnim::makeRoot(int sortingOrder, eng::CanvasMode mode) {
    eng::Object* root = eng::Object::create("parentCanvas");
    root->add<eng::RectTransform>();
    auto* canvas = root->add<eng::Canvas>();
    canvas->mode = mode;
    if (mode == eng::CanvasMode::Camera) canvas->camera = eng::Camera::main();
    // The screens ask for order 0, yet the copies must fly over the screen that gives the reward.
    const eng::Canvas* screen = drawingCanvas(object());
    // Asked for 0 over a screen at 5, the root gets 6; asked for 10, it keeps 10.
    canvas->sortingOrder = screen ? std::max(sortingOrder, screen->sortingOrder + 1) : sortingOrder;
    auto* scaler = root->add<eng::CanvasScaler>();
    scaler->reference = kDesignSize;
    scaler->match = kMatchWidthAndHeight;
    // addScreenCopies reads the scaler through this reference, so it must be set before the copies
    // are made.
    GO_ParentObj = root;
    return root;
}

void KRX_CollectionAnim::addScreenCopies(eng::Vec2 src, eng::Vec2 center, eng::Vec2 dst, float time, float delay,
                                         eng::Sprite* sprite, float width, float height, int count) {
    // Pixels per design unit: at a factor of 2, pixel 300 lies at 150 units. The records stay in
    // pixels and are divided at each placement.
    const float ppu = GO_ParentObj->get<eng::CanvasScaler>()->scaleFactor();
    for (int i = 0; i < count; ++i) {
        eng::Object* copy = makeCopy("childcanvas" + std::to_string(i), *GO_ParentObj, sprite, {width, height});
        copy->get<eng::RectTransform>()->anchoredPosition = src / ppu;  // at the start before it first draws
        GO_ChildObj.emplace_back(copy);
        ChildCanvasData d = flightOf(i, src, center, dst, time, delay);
        d.vCurrPos = src;
        childAnimData.push_back(d);
    }
}

void KRX_CollectionAnim::startScreenFlight(eng::CanvasMode mode, eng::Vec2 src, eng::Vec2 center, eng::Vec2 dst,
                                           float time, float delay, eng::Sprite* sprite, float width, float height,
                                           int count, int sortingOrder) {
    // Must come before makeRoot, as it would destroy the new root too. With a count of 0 the root
    // stays empty and the next step ends the flight.
    clearRunning();
    bCollectAnim = true;
    bisWorldCanvas = false;
    makeRoot(sortingOrder, mode);
    addScreenCopies(src, center, dst, time, delay, sprite, width, height, count);
}

void KRX_CollectionAnim::SetCanvas_CollectionAnimData(eng::Vec2 src, eng::Vec2 center, eng::Vec2 dst, float time,
                                                      float delay, eng::Sprite* sprite, float width, float height,
                                                      int count, int sortingOrder) {
    startScreenFlight(eng::CanvasMode::Overlay, src, center, dst, time, delay, sprite, width, height, count,
                      sortingOrder);
}

void KRX_CollectionAnim::SetCanvas_CollectionAnimDataWithText(eng::Vec2 src, eng::Vec2 center, eng::Vec2 dst,
                                                              float time, float delay, eng::Sprite* sprite, float width,
                                                              float height, int count, const std::string& text,
                                                              eng::Font* font, int sortingOrder) {
    SetCanvas_CollectionAnimData(src, center, dst, time, delay, sprite, width, height, count, sortingOrder);
    // The start emptied the list first, so the entries are this flight's copies alone. Each
    // caption is a child of its copy and moves and goes away with it.
    for (size_t i = 0; i < GO_ChildObj.size(); ++i) {
        eng::Object* caption = eng::Object::create("textObj" + std::to_string(i));
        caption->transform().setParent(&GO_ChildObj[i]->transform());
        auto* r = caption->add<eng::RectTransform>();
        r->anchoredPosition = kCaptionAt;
        r->sizeDelta = kCaptionSize;
        auto* t = caption->add<eng::Text>();
        t->text = text;
        t->font = font;
        t->bestFit = true;
        t->minSize = kCaptionMinSize;
        t->maxSize = kCaptionMaxSize;
    }
}

void KRX_CollectionAnim::SetCanvas_CollectionAnimData_CameraSpace(eng::Vec2 src, eng::Vec2 center, eng::Vec2 dst,
                                                                  float time, float delay, eng::Sprite* sprite,
                                                                  float width, float height, int count,
                                                                  int sortingOrder) {
    startScreenFlight(eng::CanvasMode::Camera, src, center, dst, time, delay, sprite, width, height, count,
                      sortingOrder);
}

void KRX_CollectionAnim::SetCanvas_CollectionAnimData_WorldSpace(eng::Object* parent, eng::Vec2 startPos,
                                                                 eng::Vec2 midPos, eng::Vec2 endPos, eng::Vec2 src,
                                                                 eng::Vec2 center, eng::Vec2 dst, eng::Vec3 srcScale,
                                                                 eng::Vec3 centerScale, eng::Vec3 dstScale, float time,
                                                                 float delay, eng::Sprite* sprite, float width,
                                                                 float height, int count) {
    clearRunning();
    bCollectAnim = true;
    bisWorldCanvas = true;
    // The flag is already set, so with nothing to fly the next step finds no records and clears
    // it.
    if (count <= 0 || !parent) return;
    for (int i = 0; i < count; ++i) {
        eng::Object* copy = makeCopy("childcanvas" + std::to_string(i), *parent, sprite, eng::Vec2(width, height));
        copy->transform().setLocalScale(srcScale);
        GO_ChildObj.emplace_back(copy);
        ChildCanvasData d = flightOf(i, src, center, dst, time, delay);
        d.startPos = startPos;
        d.midPos = midPos;
        d.endPos = endPos;
        d.vSrcScale = d.vCurrScale = srcScale;
        d.vCenterScale = centerScale;
        d.vDstScale = dstScale;
        childAnimData.push_back(d);
    }
}

bool KRX_CollectionAnim::GetCanvasAnimStatus() const {
    // Looks at the screen-space root alone, so it is also true during a world-space flight, which
    // has no root; GetAnimStatus covers both kinds.
    return !GO_ParentObj || GO_ParentObj->children().empty();
}

void KRX_CollectionAnim::dropCopies() {
    for (auto& copy : GO_ChildObj) destroy(copy);
    GO_ChildObj.clear();
    childAnimData.clear();
}

void KRX_CollectionAnim::HideCanvas() {
    bCollectAnim = false;
    destroy(GO_ParentObj);
    GO_ChildObj.clear();
    childAnimData.clear();
}

void KRX_CollectionAnim::step() {
    if (!bCollectAnim) return;
    if (bisWorldCanvas)
        moveWorldCopies();
    else
        moveScreenCopies();
}

void KRX_CollectionAnim::moveScreenCopies() {
    // The fallback of 1 only avoids reading a root that is gone.
    const float ppu = GO_ParentObj ? GO_ParentObj->get<eng::CanvasScaler>()->scaleFactor() : 1.0f;
    const float dt = eng::Time::deltaTime();
    bool flying = false;
    for (size_t i = 0; i < childAnimData.size() && i < GO_ChildObj.size(); ++i) {
        ChildCanvasData& d = childAnimData[i];
        if (!d.bChildAnim) continue;
        d.fAnimStartTime += dt * d.fAnimTime;
        // A copy destroyed from elsewhere counts as landed, so it can't hold the flight open.
        if (d.fAnimStartTime >= d.fAnimTotalTime || !GO_ChildObj[i]) {
            d.bChildAnim = false;
            d.fAnimStartTime = 0;
            // The emptied reference stays in the list: erasing it would shift the later copies
            // away from their records.
            destroy(GO_ChildObj[i]);
            continue;
        }
        flying = true;
        d.vCurrPos = bezier(d.vSrc, d.vCenter, d.vDst, d.fAnimStartTime);
        if (auto* r = GO_ChildObj[i]->get<eng::RectTransform>()) r->anchoredPosition = d.vCurrPos / ppu;
    }
    // Over when nothing flies any more, however many copies landed in the same frame.
    if (!flying) {
        bCollectAnim = false;
        destroy(GO_ParentObj);
    }
}

// Ending on copy 0 relies on a delay of zero or more; with a negative one the later copies would
// be slower and be removed in mid-flight.
void KRX_CollectionAnim::moveWorldCopies() {
    const float dt = eng::Time::deltaTime();
    for (size_t i = 0; i < childAnimData.size() && i < GO_ChildObj.size(); ++i) {
        ChildCanvasData& d = childAnimData[i];
        if (!d.bChildAnim) continue;
        d.fAnimStartTime += dt * d.fAnimTime;
        if (d.fAnimStartTime >= d.fAnimTotalTime) {
            // Only hidden here; dropCopies destroys the landed copies together at the end.
            if (GO_ChildObj[i]) GO_ChildObj[i]->setActive(false);
            d.bChildAnim = false;
            d.fAnimStartTime = 0;
            continue;
        }
        auto* r = GO_ChildObj[i] ? GO_ChildObj[i]->get<eng::RectTransform>() : nullptr;
        // The progress above has already advanced, so a missing copy still lands in time and the
        // flight can end.
        if (!r) continue;
        r->anchorMin = r->anchorMax = bezier(d.vSrc, d.vCenter, d.vDst, d.fAnimStartTime);
        r->anchoredPosition = bezier(d.startPos, d.midPos, d.endPos, d.fAnimStartTime);
    }
    // Copy 0 flies slowest: once it has landed, all have.
    if (childAnimData.empty() || !childAnimData[0].bChildAnim) {
        dropCopies();
        bCollectAnim = false;
    }
}

void KRX_CollectionAnim::hidden() {
    // World-space copies belong to the screen being hidden and are dropped with it; a screen-space
    // flight is left alone, having its own root. The flag test keeps an idle instance from
    // dropping copies that another one is flying.
    if (!bCollectAnim || !bisWorldCanvas) return;
    dropCopies();
    bCollectAnim = false;
}

ENG_REGISTER(KRX_CollectionAnim)
