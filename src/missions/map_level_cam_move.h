#pragma once
// The main camera on the mission map: one unit above the map's path, looking a few points ahead. On entry
// it glides a short way towards the current level, then follows vertical drags and coasts after a fling.
// Its progress over all passes of the path is the map's fCameraTravesDistance, from which the map works
// out which buttons to show. The camera control drives it in its after-frame step on the map screen.

#include <vector>

#include "engine/engine.h"

class MapAPI;

class MapLevelCamMove {
public:
    static inline bool bMapScreenStartAnim = true;  // the entry glide runs

    MapLevelCamMove();
    // The map's vertical field of view (degrees), made for 2:3, on a screen of the given tallness
    // (view_framing). The run's
    // views widen until a tall screen sees as much across as 2:3 does; the map's camera stands beside the
    // sign it has just passed and looks level, so that full widening shrinks the level ahead and fills a
    // lower corner with the sign beside it. The map widens by half as much (in the tangent's ratio): the
    // current sign stays large and whole, and the one beside the camera keeps to the edge.
    static float fieldOfView(float designDegrees, float tallness);
    void setCameraStartPos();
    void checkLateUpdate();

    std::vector<eng::Vec3> cameraPosList;
    int idx = 0;
    int prevIdx = 0;
    int cameraStartIdx = 0;
    int nUnlockedLevel = 1;
    float camMoveDist = 0;
    float ftouchVelocityFact = 0;
    float velocityFact = 0;
    float touchBegenY = 0, prevTouchY = 0, pPrevY = 0, touchEndY = 0;  // pixels from the top
    float touchDistance = 0;
    float fStartTime = 0, fEndTime = 0, fTimeDiff = 0;

    void updateTravesDistance();
    void moveCameraToMapPoint();
    void checkLateUpdateTouchPos();
    void findCameraMovePos(float d);
    void findCameraMovePosVelocity(float d);
    void setVelocityForTouchDistance();
    void setCameTraveDistance(float d);
    int getCurrButtonIndex();
    void resetCameraPos(eng::Vec3 position);
    eng::Vec3 getCameraLookAtPos();

    float seg(int i) const;        // length of segment i (point i to point i + 1)
    double cum(int i) const;       // length of segments 0 .. i - 1
    int passOf(double d) const;    // whole passes in a travelled distance
    double remOf(double d) const;  // what is left of it within its pass

private:
    MapAPI& map() const;
    eng::Transform* cameraTransform() const;
    // One step along the path: forward for d < 0, backward for d > 0, by step units.
    void moveAlong(float d, float step);
    // A frame in which the camera did not move: it goes on turning towards what it should face.
    void settle();
    // Eases the camera's rotation towards facing target, by the share of a turn one frame allows.
    void turnTowards(eng::Vec3 target);
    float smoothedDelta_ = 1.0f / 60;
    bool turned_ = false;          // the camera has turned this frame
    bool onCurrentLevel_ = false;  // it rests where the entry glide left it
    bool turning_ = false;         // it has moved since entry, and turns gradually
};
