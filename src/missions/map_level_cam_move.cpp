/*
 * Moves the main camera along the map's path, keeping its place as a segment index plus a distance
 * into that segment, while MapAPI holds the total distance over the passes. setCameraStartPos puts
 * the camera a few points before the stored level, and checkLateUpdate then runs once a frame:
 * first the entry glide, later drags and flings. Each of these steps goes through moveAlong, which
 * picks the segment and places and turns the camera. The total distance changes only when the
 * index does, and drags then have MapAPI refresh its window of buttons. MapAPI's pool must be
 * filled before setCameraStartPos, or no buttons appear.
 */
#include "missions/map_level_cam_move.h"

#include <algorithm>
#include <cmath>

#include "missions/map_api.h"
#include "missions/map_path.h"
#include "ui/game_view.h"
#include "ui/view_framing.h"

namespace {

constexpr float kCameraHeight = 1.0f;      // above the path
constexpr float kEntryDragFactor = 0.75f;  // base step of a drag and of the glide
constexpr float kStepScale = 0.1f;
constexpr float kFlingScale = 0.75f;
constexpr float kFlingMax = 2.0f;
// A fling released at the cap of 2 dies out after about 112 frames, whatever the frame time.
constexpr float kFlingDecay = 0.018f;  // per frame
constexpr float kTurnRate = 3.25f;     // share of the turn per second of frame time
constexpr double kBoundarySlack = 1e-3;
constexpr int kSegments = MapAPI::kButtonsPerPass;  // segments in one pass

// Remainder with the sign of the dividend, as the start index needs.
int remainder(int a, int b) {
    // The result may be negative: -2 % 200 is -2, which setCameraStartPos clamps to point 0 and
    // which makes moveCameraToMapPoint end the glide at once.
    return a % b;
}

}  // namespace

MapLevelCamMove::MapLevelCamMove() {
    bMapScreenStartAnim = true;
    ftouchVelocityFact = 0;
    velocityFact = 0;
    // These are the same points MapAPI reads, without its lift, so indices agree: on the first
    // pass the button of level n stands beside point n.
    cameraPosList = MapPath::read(MapAPI::kMapPointsAsset).points;
}

// The root softens the effect of a tall screen: 1.44 is passed on as 1.2, and anything below 1
// counts as 1.
float MapLevelCamMove::fieldOfView(float designDegrees, float tallness) {
    return view_framing::fieldOfView(designDegrees, std::sqrt(std::max(1.0f, tallness)));
}

// pMapObj must be set before any method that calls this; the constructor does not need it.
MapAPI& MapLevelCamMove::map() const {
    return *KRX_GameView::pMapObj;
}

eng::Transform* MapLevelCamMove::cameraTransform() const {
    eng::Camera* cam = eng::Camera::main();
    return cam ? &cam->transform() : nullptr;
}

float MapLevelCamMove::seg(int i) const {
    return glm::length(cameraPosList[i + 1] - cameraPosList[i]);
}

double MapLevelCamMove::cum(int i) const {
    double sum = 0;
    for (int k = 0; k < i; ++k) sum += seg(k);
    return sum;
}

// The travelled distance always lies on a segment boundary; one reached within rounding counts as reached,
// so a pass that has just ended is not taken for the end of the one before.
int MapLevelCamMove::passOf(double d) const {
    return std::max(0, static_cast<int>(std::floor((d + kBoundarySlack) / map().fCameraTravesTotalDistance)));
}

// The slack in passOf can count a pass as done slightly early, which would leave a tiny negative
// remainder, hence the clamp to 0.
double MapLevelCamMove::remOf(double d) const {
    return std::max(0.0, d - map().fCameraTravesTotalDistance * passOf(d));
}

void MapLevelCamMove::setCameraStartPos() {
    MapAPI& m = map();
    idx = 0;
    velocityFact = 0;
    const int stored = m.getCurrentClickedBtnPosIdx();
    int C = stored;
    if (C == 0) C = m.nBtnUnlockedCnt;
    m.nClickedBtnId = C;
    m.direction = 1;
    ftouchVelocityFact = kEntryDragFactor;
    bMapScreenStartAnim = true;
    onCurrentLevel_ = true;
    turning_ = false;
    // The offset keeps the index in step with the pass that updateTravesDistance computes. Stored
    // 203 gives 200, so index 0 of pass 1, matching (203 - 3) / 200 = 1; subtracting 4 would give
    // index 199 with that same pass. Stored 37 gives 33.
    cameraStartIdx = C % kSegments < 4 ? stored - 3 : stored - 4;
    idx = prevIdx = std::max(0, remainder(cameraStartIdx, kSegments));
    updateTravesDistance();
    nUnlockedLevel = m.getUnlockedLevel();
    if (eng::Camera* cam = eng::Camera::main()) cam->viewport = {0, 0, 8, 1};
    if (eng::Transform* t = cameraTransform()) {
        const eng::Vec3 up(0, kCameraHeight, 0);
        t->setPosition(cameraPosList[idx] + up);
        // The view aims two points ahead. Index 199 gives 201, which wraps to 1, while 198 gives
        // 200, still a valid point. Only from index 0 is the target raised to camera height; the
        // others lie on the path, so the camera looks down at them.
        int f = idx + 2;
        if (f > kSegments) f = f % kSegments;
        eng::Vec3 target = f == 2 ? cameraPosList[2] + up : cameraPosList[f];
        t->lookAt(target);
    }
    // Needs the distance and direction set above, since they decide which buttons are shown.
    m.processPlaceObjectsDetails();
}

void MapLevelCamMove::updateTravesDistance() {
    const int stored = map().getCurrentClickedBtnPosIdx();
    map().fCameraTravesDistance = cum(idx) + map().fCameraTravesTotalDistance * ((stored - 3) / kSegments);
}

void MapLevelCamMove::checkLateUpdate() {
    // Closes a fifth of the gap to the real frame time each frame, so one slow frame does not jerk
    // the turn.
    smoothedDelta_ += (eng::Time::deltaTime() - smoothedDelta_) * 0.2f;
    turned_ = false;
    if (bMapScreenStartAnim)
        moveCameraToMapPoint();
    else if (!KRX_GameView::bMapButtonAnim)
        checkLateUpdateTouchPos();
    // A camera that has stopped still finishes its turn, rather than resting part of the way round a corner.
    if (!turned_) settle();
}

void MapLevelCamMove::moveCameraToMapPoint() {
    // With level 37 stored the glide starts at index 33 and ends here at 35, unless
    // findCameraMovePos stops it sooner.
    if (idx > remainder(cameraStartIdx, kSegments) + 1) {
        bMapScreenStartAnim = false;
        return;
    }
    findCameraMovePos(-1);
    // Adds nothing while the index is unchanged. Moving prevIdx up afterwards keeps
    // setCameTraveDistance from counting the same segment again.
    map().fCameraTravesDistance += glm::length(cameraPosList[idx] - cameraPosList[prevIdx]);
    prevIdx = idx;
}

void MapLevelCamMove::checkLateUpdateTouchPos() {
    const float H = static_cast<float>(eng::Screen::height());
    for (int i = 0; i < eng::Input::touchCount(); ++i) {
        const eng::Touch t = eng::Input::touch(i);
        switch (t.phase) {
            case eng::TouchPhase::Began:
                velocityFact = 0;
                fStartTime = static_cast<float>(eng::Time::time());
                touchBegenY = prevTouchY = pPrevY = H - eng::Input::mousePosition().y;
                break;
            case eng::TouchPhase::Moved: {
                const float y = H - t.position.y;
                if (y != prevTouchY) {
                    touchDistance = touchBegenY - y;
                    findCameraMovePos(touchDistance);
                    const float last = prevTouchY - pPrevY;
                    // When the finger reverses, the distance is counted from the turning point.
                    // For y going 100, 160, 150, this sets the start to 160, so a next y of 145
                    // gives +15 and the camera goes back.
                    if ((last > 0 && y < prevTouchY) || (last < 0 && prevTouchY < y)) touchBegenY = prevTouchY;
                    pPrevY = prevTouchY;
                }
                prevTouchY = y;
                break;
            }
            case eng::TouchPhase::Ended:
                fEndTime = static_cast<float>(eng::Time::time());
                touchEndY = H - eng::Input::mousePosition().y;
                touchDistance = touchBegenY - touchEndY;
                fTimeDiff = fEndTime - fStartTime;
                setVelocityForTouchDistance();
                break;
            default:
                break;
        }
    }
    // touchDistance keeps its value after release, and its sign gives the fling its direction.
    if (velocityFact > 0) findCameraMovePosVelocity(touchDistance);
    setCameTraveDistance(touchDistance);
}

void MapLevelCamMove::setVelocityForTouchDistance() {
    const float H = static_cast<float>(eng::Screen::height());
    // A release with no time between touch-down and up (or no distance) starts no fling.
    const float speed = fTimeDiff > 0 ? std::fabs(touchDistance / H / fTimeDiff * kFlingScale) : 0.0f;
    // Half the screen height in 0.2 s gives 0.5 / 0.2 * 0.75 = 1.875; in 0.1 s it would be 3.75
    // and is capped at 2.
    velocityFact = std::isfinite(speed) ? std::min(speed, kFlingMax) : 0.0f;
}

void MapLevelCamMove::findCameraMovePos(float d) {
    MapAPI& m = map();
    if (d == 0 || m.bButtonClick) return;
    // Negative d means forward. With 37 levels unlocked, forward movement stops once the current
    // button is 36; going back stays possible.
    if (d < 0 && getCurrButtonIndex() >= nUnlockedLevel - 1) {
        bMapScreenStartAnim = false;
        return;
    }
    const int C = m.nClickedBtnId;
    const int p = passOf(m.fCameraTravesDistance);
    if (bMapScreenStartAnim && getCurrButtonIndex() == C) {
        bMapScreenStartAnim = false;
        return;
    }
    if (p == 0 && bMapScreenStartAnim && ((C == 1 && idx == 0) || (C == 2 && idx == 1))) bMapScreenStartAnim = false;
    if (C == kSegments * p + idx + kSegments + 1 && bMapScreenStartAnim)
        bMapScreenStartAnim = false;
    else if (idx == 1 && m.getCurrentClickedBtnPosIdx() == kSegments * p + idx + 2)
        bMapScreenStartAnim = false;
    // Only the sign of d matters, not how far the finger went. A segment of 1.4 at 1/60 s with a
    // factor of 0.75 gives a step of about 0.077.
    moveAlong(d, (seg(idx) * eng::Time::deltaTime() + ftouchVelocityFact) * kStepScale);
}

void MapLevelCamMove::findCameraMovePosVelocity(float d) {
    MapAPI& m = map();
    if (d == 0 || m.bButtonClick) return;
    if (d < 0 && getCurrButtonIndex() >= nUnlockedLevel - 1) {
        bMapScreenStartAnim = false;
        return;
    }
    const float step = (seg(idx) * eng::Time::deltaTime() + velocityFact) * kStepScale;
    velocityFact -= kFlingDecay;
    moveAlong(d, step);
}

// camMoveDist is the distance past point idx. Going back from 0.05 by 0.08 leaves -0.03, and
// adding the previous segment's length puts the camera near that segment's end. At most one
// segment is crossed per call, so steps must stay shorter than a segment.
void MapLevelCamMove::moveAlong(float d, float step) {
    MapAPI& m = map();
    const int last = static_cast<int>(cameraPosList.size()) - 2;  // the last segment's index
    if (d > 0) {
        camMoveDist -= step;
        if (camMoveDist <= 0) {
            if (idx >= 1) {
                idx -= 1;
                m.direction = -1;
                camMoveDist += seg(idx);
            } else if (m.fCameraTravesDistance > 0) {
                idx = last;  // into the pass before
                camMoveDist += seg(last);
            } else {
                camMoveDist = 0;  // the start of the map
            }
        }
    } else {
        camMoveDist += step;
        const int old = idx;
        if (camMoveDist > seg(old)) {
            if (idx < last) {
                idx += 1;
                m.direction = 1;
            } else {
                idx = 0;  // into the next pass
            }
            camMoveDist -= seg(old);
        }
    }
    // Neighbouring points must differ, or there is no direction to normalize.
    const eng::Vec3 a = cameraPosList[idx], b = cameraPosList[idx + 1];
    resetCameraPos(a + camMoveDist * glm::normalize(b - a));
}

void MapLevelCamMove::setCameTraveDistance(float d) {
    MapAPI& m = map();
    // Between boundaries nothing changes, so the button window is refreshed only when the index
    // moves.
    if (d == 0 || m.fCameraTravesDistance < 0 || idx == prevIdx) return;
    const double L = glm::length(cameraPosList[idx] - cameraPosList[prevIdx]);
    m.fCameraTravesDistance += d < 0 ? L : -L;
    if (m.fCameraTravesDistance < 0) m.fCameraTravesDistance = 0;
    m.processPlaceObjectsDetails();
    prevIdx = idx;
}

// Finds the first segment whose end reaches the remainder. After 36 whole segments this is button
// 36 on the first pass and 236 on the second; at distance 0 it is 1. Without the slack, rounding
// could give the next button.
int MapLevelCamMove::getCurrButtonIndex() {
    const double D = map().fCameraTravesDistance;
    const int p = passOf(D);
    const double r = remOf(D);
    double sum = 0;
    for (int i = 0; i + 1 < static_cast<int>(cameraPosList.size()); ++i) {
        sum += seg(i);
        if (sum >= r - kBoundarySlack) return i + 1 == kSegments ? i + 1 + kSegments * (p - 1) : i + 1 + kSegments * p;
    }
    return kSegments * p + 1;
}

eng::Vec3 MapLevelCamMove::getCameraLookAtPos() {
    const int n = static_cast<int>(cameraPosList.size());
    int a;
    if (map().direction != -1) {
        // Looks three points ahead, treating the path as a loop: with 201 points, indices 197 and
        // 198 look at point 0 and 199 at point 1.
        a = idx == n - 3 ? 0 : idx == n - 2 ? 1 : idx + 3;
        if (a > n - 2) a = 0;
    } else {
        a = idx + 1;
    }
    eng::Transform* t = cameraTransform();
    const eng::Vec3 from = t ? t->position() : eng::Vec3(0);
    const eng::Vec3 target = cameraPosList[a] + eng::Vec3(0, kCameraHeight, 0);
    const eng::Vec3 dir = glm::normalize(target - from);
    // turnTowards uses only the direction, so the length just has to be nonzero; at the start of a
    // segment 1 stands in.
    return from + dir * (camMoveDist != 0 ? camMoveDist : 1.0f);
}

void MapLevelCamMove::resetCameraPos(eng::Vec3 position) {
    eng::Transform* t = cameraTransform();
    if (!t) return;
    // The position must be set before the turn, because getCameraLookAtPos measures from it.
    t->setPosition(position + eng::Vec3(0, kCameraHeight, 0));
    if (!bMapScreenStartAnim) onCurrentLevel_ = false;  // moved by a finger
    turning_ = true;
    turnTowards(getCameraLookAtPos());
}

void MapLevelCamMove::settle() {
    if (!turning_) return;  // still as it was set on entry, facing where it should
    if (!onCurrentLevel_ || bMapScreenStartAnim) {
        turnTowards(getCameraLookAtPos());
        return;
    }
    // Where the entry glide stopped, the view turns to the path at the current level, so its sign shows
    // even where the path turns a corner just ahead.
    const int point = (map().nClickedBtnId - 1) % kSegments + 1;
    // Level 237 gives point 37, and level 400 gives 200 rather than 0.
    if (map().nClickedBtnId >= 1) turnTowards(cameraPosList[point] + eng::Vec3(0, kCameraHeight, 0));
}

void MapLevelCamMove::turnTowards(eng::Vec3 target) {
    eng::Transform* t = cameraTransform();
    if (!t) return;
    turned_ = true;
    const eng::Vec3 look = target - t->position();
    if (glm::length(look) <= 0) return;
    // At 1/60 s this covers about 5% of the remaining angle per frame, so the turn slows as it
    // nears the target.
    t->setRotation(eng::math::slerp(t->rotation(), eng::math::lookRotation(look), smoothedDelta_ * kTurnRate));
}
