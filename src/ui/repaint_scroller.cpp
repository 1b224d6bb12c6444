#include "ui/repaint_scroller.h"

#include <algorithm>
#include <cmath>

#include "ui/ui_common_func.h"

namespace {

// The share of span covered at u of 0..1 on an ease-out, multiplied left to right: span x u x (2 - u).
float easedOut(float span, float u) {
    return span * u * (2 - u);
}

float now() {
    return float(eng::Time::time());
}

}  // namespace

KRX_Scroller::KRX_Scroller(float edgeDistance, eng::Vec2 minVelocity, int scrollType)
    : mMinVelocity(minVelocity), fEdgeDistance(edgeDistance), nScrollType(scrollType) {}

float KRX_Scroller::ScaleX(float x) {
    return KRX_UIcommonFunc::ScaleX(x);
}

float KRX_Scroller::ScaleY(float y) {
    return KRX_UIcommonFunc::ScaleY(y);
}

float KRX_Scroller::reScaleX(float x) {
    return KRX_UIcommonFunc::reScaleX(x);
}

float KRX_Scroller::reScaleY(float y) {
    return KRX_UIcommonFunc::reScaleY(y);
}

void KRX_Scroller::handleTouch(const eng::Touch& touch, const eng::Rect& viewRect) {
    handleTouch(touch.position, touch.phase, viewRect);
}

void KRX_Scroller::handleTouch(eng::Vec2 p, eng::TouchPhase phase, const eng::Rect& view) {
    if (isOutOfEdge) return;
    const float fromTop = float(eng::Screen::height()) - p.y;
    const bool inside =
        view.x <= p.x && p.x <= view.x + view.width && view.y <= fromTop && fromTop <= view.y + view.height;
    if (!inside) return;
    switch (phase) {
        case eng::TouchPhase::Began:
            mDownPoint = p;
            fDownTime = now();
            isFling = false;
            break;
        case eng::TouchPhase::Moved:
            mMovePoint = p;
            mDiffPoint = {p.x - mDownPoint.x, mDownPoint.y - p.y};
            mDownPoint = p;
            fDownTime = now();
            if (pListener) pListener->OnScroll(mDiffPoint.x, mDiffPoint.y);
            break;
        case eng::TouchPhase::Ended:
            released(p, now());
            break;
        default:
            break;
    }
}

void KRX_Scroller::released(eng::Vec2 p, float at) {
    fUpTime = at;
    fDiffTime = fUpTime - fDownTime;
    mDiffPoint = {p.x - mDownPoint.x, mDownPoint.y - p.y};
    // No time since the last point gives no speed (rather than an endless or undefined one).
    const eng::Vec2 v = fDiffTime > 0 ? mDiffPoint / fDiffTime : eng::Vec2(0);
    const bool useX = nScrollType != kScrollVertical, useY = nScrollType != kScrollHorizontal;
    mVelocity = {useX ? v.x : 0, useY ? v.y : 0};
    // Speeds either way; the minimum is given in design units per second.
    const bool slowX = std::abs(mVelocity.x) <= ScaleX(mMinVelocity.x);
    const bool slowY = std::abs(mVelocity.y) <= ScaleY(mMinVelocity.y);
    const bool slow = nScrollType == kScrollHorizontal ? slowX
                      : nScrollType == kScrollVertical ? slowY
                                                       : slowX && slowY;
    if (slow) {
        isFling = false;
        if (pListener) pListener->OnViewRectBounceChecking();
        return;
    }
    isOutOfEdge = false;
    mDownPoint = p;
    if (pListener) pListener->OnFling(mClampedPos.x, mClampedPos.y, mVelocity.x, mVelocity.y);
}

void KRX_Scroller::fling(float startX, float startY, float, float, float minX, float maxX, float minY, float maxY) {
    mFlingStart = {startX, startY};
    mMinMaxX = {minX, maxX};
    mMinMaxY = {minY, maxY};
    fFlingTimeInterval = 0;
    isFling = true;
}

// start + v x u x (2 - u) over the fling's length: the whole travel is one second's worth of the speed.
// Past a bound by more than fEdgeDistance the fling stops at that limit.
float KRX_Scroller::flingAlong(float start, float velocity, eng::Vec2 bounds, float& clamped) {
    const float pos = start + easedOut(velocity, fFlingTimeInterval / fFlingTotTmeInterval);
    const float low = bounds.x - fEdgeDistance, high = bounds.y + fEdgeDistance;
    if (pos >= low && pos <= high) return pos;
    clamped = pos < low ? low : high;
    fFlingTimeInterval = fFlingTotTmeInterval;
    return clamped;
}

float KRX_Scroller::getFlingX() {
    return flingAlong(mFlingStart.x, mVelocity.x, mMinMaxX, mClampedPos.x);
}

float KRX_Scroller::getFlingY() {
    return flingAlong(mFlingStart.y, mVelocity.y, mMinMaxY, mClampedPos.y);
}

bool KRX_Scroller::computeFlingScroller() {
    if (!isFling) return false;
    if (fFlingTimeInterval >= fFlingTotTmeInterval) {
        isFling = false;
        const float x = getFlingX(), y = getFlingY();
        checkOutOfEdge(x, y, mMinMaxX.x, mMinMaxX.y, mMinMaxY.x, mMinMaxY.y);
    }
    fFlingTimeInterval = std::min(fFlingTimeInterval + eng::Time::deltaTime(), fFlingTotTmeInterval);
    return true;
}

void KRX_Scroller::checkOutOfEdge(float x, float y, float minX, float maxX, float minY, float maxY) {
    const bool outX = x < minX || x > maxX, outY = y < minY || y > maxY;
    if (!outX && !outY) return;
    // An axis in range stays where it is while the other springs back.
    mEdgeStart = {x, y};
    mEdgeEnd = {std::clamp(x, minX, std::max(minX, maxX)), std::clamp(y, minY, std::max(minY, maxY))};
    fEdgeTimeInterval = 0;
    isOutOfEdge = true;
}

// The clock runs at fEdgeTotTmeInterval times the frame time, so the spring lasts one second.
bool KRX_Scroller::CalcEdgeEffect() {
    if (!isOutOfEdge) return false;
    if (fEdgeTimeInterval >= fEdgeTotTmeInterval) isOutOfEdge = false;
    fEdgeTimeInterval = std::min(fEdgeTimeInterval + eng::Time::deltaTime() * fEdgeTotTmeInterval, fEdgeTotTmeInterval);
    return true;
}

float KRX_Scroller::getEdgeX() const {
    return mEdgeStart.x + easedOut(mEdgeEnd.x - mEdgeStart.x, fEdgeTimeInterval / fEdgeTotTmeInterval);
}

float KRX_Scroller::getEdgeY() const {
    return mEdgeStart.y + easedOut(mEdgeEnd.y - mEdgeStart.y, fEdgeTimeInterval / fEdgeTotTmeInterval);
}

void KRX_Scroller::forceStopFlingAction() {
    isFling = false;
    isOutOfEdge = false;
}

float KRX_Scroller::lineartwean(float t, float from, float to, float d) {
    return from + (to - from) * t / d;
}

float KRX_Scroller::easeInQuad(float t, float from, float to, float d) {
    const float u = t / d;
    return from + (to - from) * (u * u);
}

float KRX_Scroller::easeOutQuad(float t, float from, float to, float d) {
    return from + easedOut(to - from, t / d);
}
