#pragma once
// A fling scroller for the immediate-mode repaint pass: it turns touches inside a view rectangle into drag
// increments and flings, eases a fling out over 5 s, and springs content that ended past a bound back in
// one second. Touch positions are pixels from the bottom left; the view rectangle and everything handed to
// the listener count y downwards.

#include "engine/engine.h"

class KRX_GestureDetector {
public:
    virtual ~KRX_GestureDetector() = default;
    virtual void OnScroll(float x, float y) = 0;  // an increment since the previous touch point
    virtual void OnFling(float startx, float starty, float velocityX, float velocityY) = 0;
    virtual void OnViewRectBounceChecking() = 0;
    virtual void onOutOfRectScroll() = 0;
};

enum ScrollType { kScrollHorizontal = 0, kScrollVertical = 1, kScrollBoth = 2 };

class KRX_Scroller {
public:
    KRX_GestureDetector* pListener = nullptr;  // outlives the scroller
    eng::Vec2 mDownPoint{0}, mMovePoint{0}, mDiffPoint{0};
    float fDownTime = 0, fUpTime = 0, fDiffTime = 0;
    eng::Vec2 mFlingStart{0};
    eng::Vec2 mMinMaxX{0}, mMinMaxY{0};  // (min, max)
    eng::Vec2 mVelocity{0};              // pixels per second, measured at the release
    eng::Vec2 mClampedPos{0};            // where a fling last hit its outer limit
    eng::Vec2 mMinVelocity{5, 5};        // design units per second
    bool isFling = false;
    bool isOutOfEdge = false;  // the edge spring runs
    float fFlingTimeInterval = 0, fFlingTotTmeInterval = 5;
    float fEdgeTimeInterval = 0, fEdgeTotTmeInterval = 3;
    eng::Vec2 mEdgeStart{0}, mEdgeEnd{0};
    float fEdgeDistance = 120;  // pixels a fling may pass a bound
    int nScrollType = kScrollHorizontal;

    KRX_Scroller(float edgeDistance, eng::Vec2 minVelocity, int scrollType);

    void setListener(KRX_GestureDetector* listener) { pListener = listener; }
    void handleTouch(const eng::Touch& touch, const eng::Rect& viewRect);
    void handleTouch(eng::Vec2 position, eng::TouchPhase phase, const eng::Rect& viewRect);

    // The velocity used is the one measured at the release.
    void fling(float startX, float startY, float velocityX, float velocityY, float minX, float maxX, float minY,
               float maxY);
    bool computeFlingScroller();  // true while a fling runs (and on the frame it ends)
    float getFlingX();
    float getFlingY();
    bool CalcEdgeEffect();  // true while the spring runs (and on the frame it ends)
    float getEdgeX() const;
    float getEdgeY() const;
    void checkOutOfEdge(float x, float y, float minX, float maxX, float minY, float maxY);
    void forceStopFlingAction();

    static float lineartwean(float t, float from, float to, float duration);
    static float easeInQuad(float t, float from, float to, float duration);
    static float easeOutQuad(float t, float from, float to, float duration);

private:
    void released(eng::Vec2 position, float now);
    float flingAlong(float start, float velocity, eng::Vec2 bounds, float& clamped);
    void springBackFrom(eng::Vec2 at);
    static float ScaleX(float x);
    static float ScaleY(float y);
    static float reScaleX(float x);
    static float reScaleY(float y);
};
