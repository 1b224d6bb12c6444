#include "missions/map_api.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/file_reading.h"
#include "core/hero.h"
#include "core/preference.h"
#include "missions/map_level_cam_move.h"
#include "missions/map_looks.h"
#include "missions/map_path.h"

namespace {

constexpr const char* kButtonTemplate = "Objects/Map/map_level_btn";
constexpr const char* kStarTemplate = "Objects/Num/Star";
constexpr const char* kDigitTemplates = "Objects/Num/";
constexpr const char* kButtonSuffix = "_mbtn";
constexpr const char* kLockedName = "map_level_btn";
constexpr const char* kNumberName = "LevelID";
constexpr const char* kStarNames[] = {"star1", "star2", "star3"};
constexpr float kPathLift = 0.02f;      // buttons stand this far above the path's points
constexpr float kZigZag = 0.4f;         // buttons alternate this far to either side of the path
constexpr float kPressedScale = 0.8f;   // a held button shrinks to this share of its size
constexpr float kDropRise = 1.0f;       // the next level's button starts this far above its place
constexpr float kDropPull = 0.1f;       // the drop's speed grows by this per frame (units a second)
constexpr float kPulseStep = 0.85f;     // pulse growth per frame, in fixed physics steps
constexpr int kPulseFrames = 12;        // frames up, then as many down
constexpr float kBounceShrink = 0.88f;  // the last bounce of the next level's button
constexpr int kWindowBehind = 2, kWindowAhead = 10;
// The corners of the map screen that belong to the canvas's own buttons, in design units.
constexpr float kCornerLeftX = 50, kCornerRightX = 260, kCornerTop = 55;
constexpr eng::Vec3 kNumberPlace{0, -0.00127f, 0.000704f};

constexpr float kFrontSpace[10] = {0.03f, 0.02f, 0.03f, 0.03f, 0.03f, 0.04f, 0.035f, 0.03f, 0.04f, 0.035f};
constexpr float kDigitSize[10] = {0.0812f, 0.0547f, 0.0745f, 0.078f,  0.0773f,
                                  0.0703f, 0.0755f, 0.0615f, 0.0812f, 0.0758f};
// A level number's digits, laid out from the first one's place towards -x on the number's object.
constexpr float kTwoDigitsStart = 0.082f, kThreeDigitsStart = 0.125f, kFourDigitsStart = 0.14f;
constexpr float kDigitGap = 0.02f, kFourDigitGap = 0.005f;
constexpr float kFourDigitNarrowing = 1.235f;  // a four-digit number's spacings shrink by this
constexpr float kFourDigitScale = 62;
constexpr float kDigitRowY = -0.038f, kFourDigitRowY = -0.03f, kDigitDepth = -0.04f;

KRX_Preference& prefs() {
    return *KRX_Preference::getInstance();
}

bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string buttonName(int level) {
    return std::to_string(level) + kButtonSuffix;
}

eng::Object* childNamed(eng::Object* o, std::string_view name) {
    eng::Transform* t = o ? o->transform().find(name) : nullptr;
    return t ? &t->object() : nullptr;
}

eng::Renderer* rendererOf(eng::Object* o) {
    return o ? o->get<eng::Renderer>() : nullptr;
}

void setSlot(eng::Object* o, size_t slot, eng::Material* m) {
    eng::Renderer* r = rendererOf(o);
    if (!r) return;
    if (r->sharedMaterials.size() <= slot) r->sharedMaterials.resize(slot + 1, nullptr);
    r->sharedMaterials[slot] = m;
}

// A design-space distance along x, in screen pixels (the map's corner tests use it on both axes).
float scaledX(float designUnits) {
    return designUnits * static_cast<float>(eng::Screen::width()) / 320.0f;
}

// The level of a button from its name ("37_mbtn"), or nothing when the name does not start with a number.
std::optional<int> levelOfName(const std::string& name) {
    std::string head = MapAPI::sepName(name);
    if (head.empty()) return std::nullopt;
    char* end = nullptr;
    long v = std::strtol(head.c_str(), &end, 10);
    if (*end != '\0' || v > 1000000000L || v < -1000000000L) return std::nullopt;
    return static_cast<int>(v);
}

// A button's level, or nothing (with a warning) when its name holds no number.
std::optional<int> levelOfButton(const eng::Object& button) {
    auto id = levelOfName(button.name);
    if (!id) eng::warn("map: the button {} has no level number", button.name);
    return id;
}

// The first object with a collider under a screen point, through the main camera.
eng::Object* objectUnder(eng::Vec2 position) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return nullptr;
    auto hit = eng::Physics::raycast(cam->screenPointToRay(position));
    return hit && hit->collider ? &hit->collider->object() : nullptr;
}

}  // namespace

MapAPI::MapAPI() {
    auto load = [](const char* path) { return eng::Resources::material(path); };
    BtnMaterial = load("Objects/Map/base_mbtn");
    currBtnMaterial = load("Objects/Map/base_current_mbtn");
    BtnAnimMaterial = load("Objects/Map/base_mbtn_Glow");
    BtnLockMaterial = load("Objects/Map/locked_mbtn");
    BtnLockBaseMaterial = load("Objects/Map/locked_base_mbtn");
    CollectionMaterial = load("Objects/Map/collection_mbtn");
    BringBackMaterial = load("Objects/Map/bringback_mbtn");
    LexhuntMaterial = load("Objects/Map/lexhunt_mbtn");
    ChaseMaterial = load("Objects/Map/chase_mbtn");
    BallMaterial = load("Objects/Map/ball_mbtn");
    BottleMaterial = load("Objects/Map/challenge_bottle_mbtn");
    JumpingSlideMaterial = load("Objects/Map/challenge_jumpingslide_mbtn");
    DefaultMaterial = load("Objects/Map/default_mbtn");

    MapPath path = MapPath::read(kMapPointsAsset);
    for (size_t i = 0; i < path.points.size(); ++i) {
        eng::Vec3 p = path.points[i];
        listVectorPos.push_back({p.x, p.y + kPathLift, p.z});
        rotationAngleForPoints.push_back(path.yaws[i]);
    }
    if (!listVectorPos.empty()) prevPosVect = listVectorPos[0];
    std::copy(std::begin(kFrontSpace), std::end(kFrontSpace), charFrontSpace);
    std::copy(std::begin(kDigitSize), std::end(kDigitSize), charSize);
    nBtnUnlockedCnt = getUnlockedLevel();
}

MapAPI::~MapAPI() = default;

// ---- unlock progress ----

int MapAPI::getUnlockedLevel() {
    return prefs()._Get<int>(kUNLOCKLEVELPOINT, 1);
}

int MapAPI::getCurrentClickedBtnPosIdx() {
    nCurrentClickedBtnPosIdx = prefs()._Get<int>(kCurrentCameraPosIndex, 0);
    return nCurrentClickedBtnPosIdx;
}

void MapAPI::setClickedPoint(int n) {
    prefs()._Set<int>(kCurrentCameraPosIndex, n);
}

void MapAPI::levUnlockPoints(int n) {
    if (n >= getUnlockedLevel()) prefs()._Set<int>(kUNLOCKLEVELPOINT, n + 1);
    setClickedPoint(n + 1);
}

void MapAPI::insertLevelStarData(int n, int /*stars: the map keeps none*/) {
    levUnlockPoints(n);
}

void MapAPI::deleteMapData() {}

void MapAPI::getStartAchivements() {
    for (const char* key : {"krxGsvcIdPrefix_FQ", "krxGsvcIdPrefix_Fg", "krxGsvcIdPrefix_Fw", "krxGsvcIdPrefix_GA"}) {
        (void)prefs()._Get<int>(key, 0);
    }
}

// ---- the button pool ----

eng::Vec3 MapAPI::crossVector(eng::Vec3 cur, eng::Vec3 prev) {
    eng::Vec3 d = cur - prev;
    float len = glm::length(d);
    if (len <= 0) return eng::Vec3(0);
    d /= len;
    return {d.z, 0, -d.x};  // up x direction: horizontal, across the way of travel
}

void MapAPI::placeLevelObjects1() {
    // Entering the map again without leaving it (back from the shop) must not leak a second pool.
    destroyMapBtnObjs();
    nBtnUnlockedCnt = getUnlockedLevel();
    eng::Object& button = eng::Resources::requireTemplate(kButtonTemplate);
    eng::Object& star = eng::Resources::requireTemplate(kStarTemplate);
    for (int i = 0; i + 1 < static_cast<int>(listVectorPos.size()); ++i) {
        if (i == 0) prevPosVect = listVectorPos[0];
        eng::Vec3 side = crossVector(listVectorPos[i + 1], prevPosVect);
        eng::Vec3 pos = listVectorPos[i + 1] + (i % 2 == 0 ? kZigZag : -kZigZag) * side;
        eng::Object* b = eng::Object::instantiate(button, pos, eng::math::euler({0, rotationAngleForPoints[i + 1], 0}));
        b->setActive(false);
        buttons_.emplace_back(b);
        for (const char* name : kStarNames) {
            eng::Object* s = eng::Object::instantiate(star, eng::Vec3(0), eng::Quat(1, 0, 0, 0));
            s->name = name;
            s->setActive(false);
            s->transform().setParent(&b->transform());
        }
        prevPosVect = pos;
    }
}

void MapAPI::destroyMapBtnObjs() {
    // A held button dies with the pool: nothing may stay pressed or point at it.
    bButtonClick = false;
    clickedGameObj = {};
    if (buttons_.empty()) return;
    for (auto& b : buttons_)
        if (b) eng::Object::destroy(b.get());
    buttons_.clear();
}

eng::Object* MapAPI::button(int k) const {
    if (k < 0 || k >= static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[k].get();
}

int MapAPI::segmentReaching(double r) const {
    // The camera always stands on a segment boundary; a boundary reached within rounding counts as reached.
    constexpr double kBoundarySlack = 1e-3;
    double sum = 0;
    for (int i = 0; i + 1 < static_cast<int>(listVectorPos.size()); ++i) {
        sum += glm::length(listVectorPos[i + 1] - listVectorPos[i]);
        if (sum >= r - kBoundarySlack) return i;
    }
    return 0;
}

void MapAPI::processPlaceObjectsDetails() {
    const double T = fCameraTravesTotalDistance;
    const double D = fCameraTravesDistance;
    constexpr double kBoundarySlack = 1e-3;  // a pass that ends within rounding has ended
    int p = std::max(0, static_cast<int>(std::floor((D + kBoundarySlack) / T)));
    double r = std::max(0.0, D - T * p);
    int end = segmentReaching(r);
    int segments = static_cast<int>(listVectorPos.size()) - 1;
    int b = segments * p + end + 1;
    constexpr int kLast = kButtonsPerPass - 1;
    if (direction == 1) {
        if (end >= 5) {
            if (end == 5 && b >= kButtonsPerPass + 1)
                for (int k = kLast - 5; k <= kLast; ++k) btnObjectDeActived(k);
            btnObjectDeActived(end - 5);
        }
        if (end >= kLast - 5) {
            if (!(end == kLast && !MapLevelCamMove::bMapScreenStartAnim))
                for (int k = 0; k <= 6; ++k) btnObjectActived(k, p + 1);
            for (int k = kLast - 3; k <= kLast; ++k) btnObjectActived(k, p);
            return;
        }
        for (int k = std::max(0, end - kWindowBehind); k < end + kWindowAhead && k <= kLast; ++k)
            btnObjectActived(k, p);
    } else {
        if (end <= kLast - 10) btnObjectDeActived(end + 10);
        if (end == kLast - 9)
            for (int k = 0; k <= 9; ++k) btnObjectDeActived(k);
        if (end == 0 && b >= 5) {
            for (int k = kLast - 3; k <= kLast; ++k) btnObjectActived(k, p - 1);
            return;
        }
        if (end >= 0 && end <= kLast - 2)
            for (int k = end; k >= std::max(0, end - 2); --k) btnObjectActived(k, p);
    }
}

eng::Material* MapAPI::iconOfKind(int kind) const {
    switch (kind) {
        case ML_Collection:
            return CollectionMaterial;
        case ML_BringBack:
            return BringBackMaterial;
        case ML_WordHunt:
            return LexhuntMaterial;
        case ML_Chase:
            return ChaseMaterial;
        case ML_Ball:
            return BallMaterial;
        case ML_Bottle:
            return BottleMaterial;
        case ML_JumpOrSlide:
            return JumpingSlideMaterial;
        default:
            return DefaultMaterial;
    }
}

void MapAPI::btnObjectActived(int k, int p) {
    int points = static_cast<int>(listVectorPos.size());
    if (k > points - 1) return;
    eng::Object* b = button(k);
    if (!b) return;
    int n = p * (points - 1) + k + 1;
    bool locked = n > nBtnUnlockedCnt;
    const std::string wanted = locked ? std::string(kLockedName) : buttonName(n);
    if (b->activeSelf() && b->name == wanted) return;
    b->setActive(true);
    // The point's own yaw; a pitched button's angles cannot be read back unambiguously.
    b->transform().setEulerAngles({-90, rotationAngleForPoints[k + 1], 0});
    if (locked) {
        setSlot(b, 0, BtnLockMaterial);
        setSlot(b, 1, BtnLockBaseMaterial);
        b->name = kLockedName;
        if (eng::Object* number = childNamed(b, kNumberName)) number->setActive(false);
        return;
    }
    if (b->name != wanted || !childNamed(b, kNumberName)) placeLevelNum(k + 1, n);
    b->name = wanted;
    setSlot(b, 1, n < nBtnUnlockedCnt ? BtnMaterial : currBtnMaterial);
    int kind = KRX_Hero::pGetMissionInfo ? KRX_Hero::pGetMissionInfo(n - 1) : -1;
    setSlot(b, 0, iconOfKind(kind));
    for (const char* star : kStarNames)
        if (eng::Object* s = childNamed(b, star)) s->setActive(false);
}

void MapAPI::btnObjectDeActived(int k) {
    eng::Object* b = button(k);
    if (!b) return;
    for (const char* star : kStarNames)
        if (eng::Object* s = childNamed(b, star)) s->setActive(false);
    setSlot(b, 0, BtnLockMaterial);
    b->setActive(false);
}

std::string MapAPI::mapPointGen(int n) {
    return std::to_string(n);
}

std::string MapAPI::sepName(const std::string& name) {
    return name.substr(0, name.find('_'));
}

void MapAPI::placeLevelNum(int index, int level) {
    int points = static_cast<int>(listVectorPos.size());
    eng::Object* b = button(index > points - 1 ? 0 : index - 1);
    if (!b) return;
    if (eng::Object* old = childNamed(b, kNumberName)) {
        old->name.clear();  // gone at the frame's end; no lookup may find it before then
        eng::Object::destroy(old);
    }
    if (level <= 0) return;
    eng::Object* number = eng::Object::create(kNumberName);
    // Attached keeping its world size: the number is laid out in world units on the big-scaled button.
    number->transform().setParent(&b->transform(), true);
    number->transform().setLocalEulerAngles({90, 0, 0});
    number->transform().setLocalPosition(eng::Vec3(0));
    const std::string digits = mapPointGen(level);
    const size_t L = digits.size();
    float prevX = 0;
    int prevDigit = 0;
    for (size_t i = 0; i < L; ++i) {
        int c = digits[i] - '0';
        eng::Object& tmpl = eng::Resources::requireTemplate(std::string(kDigitTemplates) + digits[i]);
        eng::Object* d = eng::Object::instantiate(tmpl, number->transform().position(), eng::Quat(1, 0, 0, 0));
        d->name = digits + "_" + std::to_string(i);
        d->transform().setParent(&number->transform(), true);
        d->transform().setLocalRotation(eng::Quat(1, 0, 0, 0));
        if (L <= 3) {
            float x = 0;
            if (L > 1) {
                float first = (L == 2 ? kTwoDigitsStart : kThreeDigitsStart) - charFrontSpace[digits[0] - '0'];
                x = i == 0 ? first : prevX - kDigitGap - charSize[prevDigit] / 2 - charSize[c] / 2;
            }
            d->transform().setLocalPosition({x, kDigitRowY, kDigitDepth});
            prevX = x;
        } else if (L == 4) {
            float x = i == 0
                          ? kFourDigitsStart - charFrontSpace[digits[0] - '0'] / kFourDigitNarrowing
                          : prevX - kFourDigitGap - charSize[prevDigit] / (2 * kFourDigitNarrowing) - charSize[c] / 2;
            d->transform().setLocalPosition({x, kFourDigitRowY, kDigitDepth});
            d->transform().setLocalScale(eng::Vec3(kFourDigitScale));
            prevX = x;
        }
        prevDigit = c;
    }
    number->transform().setLocalPosition(kNumberPlace);
}

// ---- touches ----

void MapAPI::mapButtonEventChecking(eng::Vec2 position, eng::TouchPhase phase,
                                    const std::function<void(int)>& callback) {
    const eng::Vec2 m = eng::Input::mousePosition();
    switch (phase) {
        case eng::TouchPhase::Began:
            pressButton(objectUnder(position), m);
            return;
        case eng::TouchPhase::Moved:
            (void)objectUnder(position);
            return;
        case eng::TouchPhase::Ended:
            if (!bButtonClick) return;
            letGoOfButton();
            releaseButton(objectUnder(position), m, callback);
            bButtonClick = false;
            return;
        case eng::TouchPhase::Canceled:
            // A cancelled touch lets the button go and starts nothing.
            if (bButtonClick) letGoOfButton();
            bButtonClick = false;
            return;
        case eng::TouchPhase::Stationary:
            return;
    }
}

// A touch that begins on an unlocked level's button, away from the top left corner, holds it: glowing and
// shrunk until the touch ends.
void MapAPI::pressButton(eng::Object* o, eng::Vec2 touch) {
    if (!o) return;
    if (touch.x <= scaledX(kCornerLeftX) && touch.y <= scaledX(kCornerTop)) return;
    if (!endsWith(o->name, kButtonSuffix)) return;
    auto id = levelOfButton(*o);
    if (!id || *id > nBtnUnlockedCnt) return;
    clickedGameObj = o;
    if (eng::Renderer* r = rendererOf(o)) tmpMats = r->sharedMaterials;
    setSlot(o, 1, BtnAnimMaterial);
    localScaleVect = o->transform().localScale();
    o->transform().setLocalScale(localScaleVect * kPressedScale);
    bButtonClick = true;
}

// The held button takes back its size and materials.
void MapAPI::letGoOfButton() {
    if (eng::Object* held = clickedGameObj.get()) {
        held->transform().setLocalScale(localScaleVect);
        if (eng::Renderer* r = rendererOf(held)) r->sharedMaterials = tmpMats;
    }
}

// Ending on the held button, away from the top right corner, chooses its level.
void MapAPI::releaseButton(eng::Object* o, eng::Vec2 touch, const std::function<void(int)>& callback) {
    const bool inRightCorner = !(touch.x < scaledX(kCornerRightX) || touch.y > scaledX(kCornerTop));
    if (!o || inRightCorner || !endsWith(o->name, kButtonSuffix) || o != clickedGameObj.get()) return;
    auto id = levelOfButton(*o);
    if (!id) return;
    nClickedBtnId = *id;
    if (*id > nBtnUnlockedCnt) return;
    setClickedPoint(*id);
    bButtonClick = false;
    if (callback) callback(*id);
}

// ---- the next level's button ----

void MapAPI::setObject(int i) {
    eng::Object* b = button(i % kButtonsPerPass);
    if (i < 0 || !b) return;
    tmpVectPosObj = b->transform().position();
    if (getUnlockedLevel() == i + 1) b->transform().setPosition(tmpVectPosObj + eng::Vec3(0, kDropRise, 0));
    bStartAnim = false;
}

void MapAPI::animMapButton1(int i) {
    eng::Object* b = button(i % kButtonsPerPass);
    if (i < 0 || !b) return;
    eng::Transform& t = b->transform();
    if (t.position().y > tmpVectPosObj.y) {
        if (getUnlockedLevel() == i + 1) {
            t.setPosition(t.position() - eng::Vec3(0, eng::Time::deltaTime() * kDropPull * ntmp, 0));
            ++ntmp;
        }
        return;
    }
    if (!bStartAnim) {
        localScaleVect = t.localScale();
        fScaleFact = 1;
        bStartAnim = true;
    }
    t.setPosition(tmpVectPosObj);
    const float a = kPulseStep * eng::Time::fixedDeltaTime();
    if (bCheckAnim) {
        fScaleFact -= a;
        if (--nCnt == 0) bCheckAnim = false;
    } else {
        fScaleFact += a;
        if (++nCnt == kPulseFrames) bCheckAnim = true;
    }
    t.setLocalScale(localScaleVect * fScaleFact);
}

void MapAPI::setGlowAnim(int i) {
    if (i < 0) return;
    setSlot(button(i % kButtonsPerPass), 1, BtnAnimMaterial);
}

void MapAPI::animMapButtonScale(int i) {
    eng::Object* b = button(i % kButtonsPerPass);
    if (i < 0 || !b) return;
    b->transform().setLocalScale(b->transform().localScale() * kBounceShrink);
    ntmp = 0;
}
